#pragma once

#include "patrol_records.h"

class QSqlQuery;

namespace omnilo::svc {

// Writes a sequence and its entries in their order under its id, replacing what was there.
bool WritePatrolRows(QSqlQuery& q, const CPatrolBean& patrol);
// Deletes a sequence with its entries.
bool DeletePatrolRows(QSqlQuery& q, long long id);

} // namespace omnilo::svc
