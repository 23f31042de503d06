#pragma once

class QSqlDatabase;

namespace omnilo::svc {

// Fills an empty store: the demo site with its organisations, devices, channels and users,
// or a small fixture for tests. Both hold the same two users.
bool SeedDemoSite(QSqlDatabase& db);
bool SeedFixture(QSqlDatabase& db);

} // namespace omnilo::svc
