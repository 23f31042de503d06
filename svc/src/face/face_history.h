#pragma once

#include <QtGlobal>

class QSqlQuery;

namespace omnilo::svc {

// Stored face history for the demo site and the tests: captures and alarms (blacklist and
// whitelist, members of both genders) spread over the 30 days before now, drawn from a fixed
// seed. Their pictures come from a small pool written once under Face/Pool/ and shared by
// the rows; some captures lack their face picture, some every picture, two share a picture
// name and one source holds a comma. Runs inside the caller's transaction.
bool SeedFaceHistory(QSqlQuery& q, int captures, int alarms, qint64 now);

} // namespace omnilo::svc
