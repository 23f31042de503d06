/*
 * Shared helpers for group changes: QueryFlag reduces a one-value query to 1, 0 or -1, and
 * ChangeAndNotify posts its event only after InTransaction returns 0.
 */
#include "site/tree_change.h"

#include "service_manager.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace omnilo::svc {

int QueryFlag(QSqlQuery& q, const QString& sql, const QVariantList& binds)
{
    if (!RunStatement(q, sql, binds))
        return -1;
    return q.next() && q.value(0).toLongLong() != 0 ? 1 : 0;
}

int ChangeAndNotify(SvcCore& core, int eventType, const std::function<int(QSqlQuery&)>& body)
{
    // A failing change returns its code and posts no event.
    if (const int rc = InTransaction(core.store(), body))
        return rc;
    auto event = std::make_shared<CEventBean>();
    event->eventType = eventType;
    core.dispatcher().post(EVT_GROUP_DEVICE, event);
    return 0;
}

} // namespace omnilo::svc
