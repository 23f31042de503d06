#pragma once

#include <QString>

namespace omnilo::svc {

// Writes the member import sample into the folder: "members.csv" in the import template's
// form for the demo site's attributes, with photos beside it and in "photos/". Rows that
// import, and rows that show each refusal: no ID number, a photo over 512 KB, a missing
// photo, bytes that are no picture, a repeated ID number. false when a file is not written.
bool WriteFaceImportSample(const QString& folder);

} // namespace omnilo::svc
