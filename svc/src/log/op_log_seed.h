#pragma once

class QSqlDatabase;

namespace omnilo::svc {

// The demo site's operation log: 300 entries over the last 20 days, of every type and
// module, several users, failures, and texts with commas, quotes and line breaks.
bool SeedDemoOperationLog(QSqlDatabase& db);
// The fixture's: a few entries of admin, mgr1 and op1 within the last hours.
bool SeedFixtureOperationLog(QSqlDatabase& db);

} // namespace omnilo::svc
