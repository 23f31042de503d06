#pragma once

#include "view_records.h"

class QSqlQuery;

namespace omnilo::svc {

// Writes a view and its pane bindings under its id, replacing what was there.
bool WriteViewRows(QSqlQuery& q, const CViewBean& view);
// Deletes a view with its bindings.
bool DeleteViewRows(QSqlQuery& q, long long id);

} // namespace omnilo::svc
