#pragma once

class QSqlDatabase;

namespace omnilo::svc {

// The demo site's alarm history: 2,000 alarms of its video channels over the 30 days before
// now, the same ones at every seeding apart from the dates.
bool SeedDemoAlarmHistory(QSqlDatabase& db);

} // namespace omnilo::svc
