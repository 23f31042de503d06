#pragma once

#include <QtGlobal>

class QSqlDatabase;

namespace omnilo::svc {

// The demo's plate captures: 3,000 over the 30 days before now on the plate cameras
// (devices 41 to 43), 150 of them alarms, the monitoring tasks they matched and a capture of
// every odd case a record can hold.
bool SeedDemoVehicles(QSqlDatabase& db, qint64 now);
// The fixture's: 100 captures of the two-channel plate camera (device 3) on fixed dates from
// 2024-03-01, 45 of them alarms, and three tasks.
bool SeedFixtureVehicles(QSqlDatabase& db);

} // namespace omnilo::svc
