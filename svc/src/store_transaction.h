#pragma once

#include <functional>

class QSqlQuery;

namespace omnilo::svc {

class Store;

// Runs the statements of one change in a transaction under the store's lock: body returns
// false to roll it back. 0 when committed, SVC_ERR_DB_OPERATE otherwise.
int WriteInTransaction(Store& store, const std::function<bool(QSqlQuery&)>& body);

} // namespace omnilo::svc
