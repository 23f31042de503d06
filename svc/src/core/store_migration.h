#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QSqlDatabase;

namespace omnilo::svc {

// The versions of the store's tables, kept in the file's user_version (0: written before
// versions). The declared schema, the store's CREATE statements, is always the latest
// version; step N turns a store of version N-1 into one of version N. Everything runs in
// the caller's transaction, so a failed step leaves the file as it was.
class StoreMigration
{
public:
    explicit StoreMigration(QStringList declared);

    static int LatestVersion();
    // Creates what is declared in a file without tables.
    bool create(QSqlDatabase& db);
    // Runs the steps after `from`, then writes the latest version: also when no step runs,
    // so that a file that cannot be written fails here.
    bool upgrade(QSqlDatabase& db, int from);
    QString error() const { return m_error; }

private:
    using Step = bool (StoreMigration::*)(QSqlDatabase&);
    // Step N at index N-1; the latest version is their count.
    static const std::vector<Step>& Steps();

    // The step for tables, and columns with a default, that the declaration has and the
    // file lacks: creates them and keeps every row.
    bool addDeclared(QSqlDatabase& db);
    bool encipherPasswords(QSqlDatabase& db);
    // Login passwords hashed, permission numbers turned into catalogue rights.
    bool hashUserPasswords(QSqlDatabase& db);
    // Templates, plans in force since always and the schedule start of a store from before.
    bool addRecordSchedules(QSqlDatabase& db);
    bool execDeclared(QSqlDatabase& db);
    bool writeVersion(QSqlDatabase& db, int version);
    bool fail(const QString& what, const QString& cause);

    QStringList m_declared;
    QString m_error;
};

} // namespace omnilo::svc
