#pragma once

#include <QJsonObject>
#include <QString>

namespace omnilo::svc {

class Store;

// The configuration archive: a zip with one entry, "config.json", holding a format version
// and the records 0-3, 100-102, 200-202 and 901 in the store's form, without passwords.

// The archive's JSON for the records as stored now; the passwords are left out.
QJsonObject ConfigArchiveContent(Store& store);
// Writes the archive at path; 0, or 6 when it cannot be written (nothing is left behind).
int WriteConfigArchive(const QString& path, const QJsonObject& content);
// Reads and checks an archive: exactly the one entry, of a bounded size, a known format
// version, only the known records, each an object of its record's fields and their types
// (whole numbers for the ints) whose record passes the checks of SetSysConfig. 0 with the
// records by id, or 2 for anything else, one failing record refusing the archive.
int ReadConfigArchive(const QString& path, QJsonObject& records);
// Puts the records of an archive into the store in one transaction, keeping the passwords
// stored here; 0, or the store's code.
int ApplyConfigArchive(Store& store, const QJsonObject& records);

} // namespace omnilo::svc
