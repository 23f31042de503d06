#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

class QSqlQuery;

namespace omnilo::svc {

class Store;

// Runs the statements of one change in a transaction under the store's lock: body returns
// 0 to commit or the code that rolls the change back. SVC_ERR_DB_OPERATE when the
// transaction itself fails.
int InTransaction(Store& store, const std::function<int(QSqlQuery&)>& body);

// The same for a body that only succeeds or fails: false rolls back with SVC_ERR_DB_OPERATE.
int WriteInTransaction(Store& store, const std::function<bool(QSqlQuery&)>& body);

// Prepares and runs one statement with its values bound in order.
bool RunStatement(QSqlQuery& q, const QString& sql, const QVariantList& binds);

} // namespace omnilo::svc
