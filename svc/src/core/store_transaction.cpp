/*
 * Each change runs as one transaction while the store's mutex is held, and is refused outright
 * when the store refuses writes; the body's return code chooses commit or rollback. RunStatement
 * binds its values positionally, in list order.
 */
#include "core/store_transaction.h"

#include "core/store.h"
#include "svc_errors.h"

#include <QSqlQuery>

namespace omnilo::svc {

int InTransaction(Store& store, const std::function<int(QSqlQuery&)>& body)
{
    QMutexLocker lock(&store.mutex());
    if (store.writesRefused())
        return SVC_ERR_DB_OPERATE;
    QSqlDatabase db = store.db();
    if (!db.transaction())
        return SVC_ERR_DB_OPERATE;
    QSqlQuery q(db);
    const int rc = body(q);
    if (rc != 0 || !db.commit()) {
        db.rollback();
        // A nonzero code from the body wins over a failed commit; SVC_ERR_DB_OPERATE is returned
        // only when the body succeeded and the commit did not.
        return rc != 0 ? rc : SVC_ERR_DB_OPERATE;
    }
    return 0;
}

int WriteInTransaction(Store& store, const std::function<bool(QSqlQuery&)>& body)
{
    return InTransaction(store, [&body](QSqlQuery& q) { return body(q) ? 0 : SVC_ERR_DB_OPERATE; });
}

bool RunStatement(QSqlQuery& q, const QString& sql, const QVariantList& binds)
{
    if (!q.prepare(sql))
        return false;
    for (const QVariant& v : binds)
        q.addBindValue(v);
    return q.exec();
}

} // namespace omnilo::svc
