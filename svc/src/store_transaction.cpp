/*
 * Runs one write as a transaction on the calling thread's connection while holding the store's
 * lock.
 */
#include "store_transaction.h"

#include "store.h"
#include "svc_errors.h"

#include <QSqlQuery>

namespace omnilo::svc {

int WriteInTransaction(Store& store, const std::function<bool(QSqlQuery&)>& body)
{
    QMutexLocker lock(&store.mutex());
    QSqlDatabase db = store.db();
    if (!db.transaction())
        return SVC_ERR_DB_OPERATE;
    QSqlQuery q(db);
    // A false body skips the commit; either failure rolls back.
    if (!body(q) || !db.commit()) {
        db.rollback();
        return SVC_ERR_DB_OPERATE;
    }
    return 0;
}

} // namespace omnilo::svc
