#pragma once

class QSqlQuery;

namespace omnilo::svc {

// 1 when the id is a device group (a logic group below the logic root -1), 0 when not, -1
// on failure.
int IsDeviceGroup(QSqlQuery& q, long long id);

} // namespace omnilo::svc
