#pragma once

class QSqlQuery;

namespace omnilo::svc {

// Inside a transaction: deletes a device and its sub-devices with their channels, group
// members, favourites, wall bindings and keyboard numbers. keyboardChanged is set when a
// keyboard number went.
bool RemoveSiteDevice(QSqlQuery& q, long long id, bool& keyboardChanged);

} // namespace omnilo::svc
