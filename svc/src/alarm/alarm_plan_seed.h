#pragma once

class QSqlDatabase;

namespace omnilo::svc {

// The demo's alarm plans and alarm-to-wall tasks, after its channels and walls; the
// fixture's one plan and one task.
bool SeedDemoAlarmPlans(QSqlDatabase& db);
bool SeedFixtureAlarmPlans(QSqlDatabase& db);

} // namespace omnilo::svc
