/*
 * Runs the batch delete in one store transaction, setting a result on each item and collecting the
 * deleted ids; these reach the caller's list only when the transaction returns 0.
 */
#include "batch_delete.h"

#include "store_transaction.h"
#include "svc_errors.h"
#include "svc_core.h"

#include <QSqlQuery>

namespace omnilo::svc {

int DeleteRowsById(SvcCore& core, const char* op, std::list<CBatchTaskResult>& items,
                   const QString& table, const QStringList& dependents,
                   std::list<long long>& removed)
{
    const QString deleteRow = QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table);
    std::list<long long> deleted;
    const int rc = InTransaction(core.store(), [&](QSqlQuery& q) {
        // Cleared at the start of the body, so it holds only ids deleted by this run of it.
        deleted.clear();
        for (CBatchTaskResult& item : items) {
            if (const int forced = core.itemFault(op, item.m_llId)) {
                item.m_nResult = forced;
                continue;
            }
            if (!RunStatement(q, deleteRow, {item.m_llId}))
                return int(SVC_ERR_DB_OPERATE);
            // No affected row means the id was absent; its dependents are not touched and the
            // batch goes on.
            if (q.numRowsAffected() <= 0) {
                item.m_nResult = SVC_ERR_NOT_FOUND;
                continue;
            }
            for (const QString& dependent : dependents) {
                if (!RunStatement(q, dependent, {item.m_llId}))
                    return int(SVC_ERR_DB_OPERATE);
            }
            item.m_nResult = 0;
            deleted.push_back(item.m_llId);
        }
        return 0;
    });
    // On failure, items may still carry results set before the error, but no id is appended.
    if (rc == 0)
        removed.splice(removed.end(), deleted);
    return rc;
}

} // namespace omnilo::svc
