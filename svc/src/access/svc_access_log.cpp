// The doors' events: searching them by time, door, person and card.
#include "service_manager.h"

#include "access/acs_log_rows.h"
#include "core/op_args.h"
#include "core/query_where.h"
#include "core/svc_core.h"

using namespace omnilo::svc;

namespace {

constexpr int kAccessRecordRight = 16;

// The door event search's keys; the event time is stored as seconds.
const std::vector<QueryKey>& acsLogQueryKeys()
{
    static const std::vector<QueryKey> keys = {
        {0, "person_name", QueryKeyKind::Text, true},
        {1, "door_name", QueryKeyKind::Text, true},
        {2, "event_time", QueryKeyKind::Number},
        {3, "card_no", QueryKeyKind::Text, true},
    };
    return keys;
}

// Bounds on the time, "contains" on the texts; nothing else.
bool acsLogOperatorFits(const CAcsLogQueryCond& cond)
{
    return cond.field == 2 ? cond.op == 3 || cond.op == 4 : cond.op == 5;
}

} // namespace

int CServiceManager::FindACSLogs(CAcsLogQueryInfo& query, std::list<CAcsLog>& records, int* total)
{
    SVC_ENTER("FindACSLogs", query.start, query.count, query.condCount);
    if (const int rc = m_core->requireRight(kAccessRecordRight))
        return rc;
    if (!total || query.count < 1 || query.start < 0
        || query.condCount != static_cast<int>(query.conds.size()))
        return SVC_ERR_INVALID_PARAM;
    std::vector<QueryTerm> terms;
    for (const CAcsLogQueryCond& cond : query.conds) {
        if (!acsLogOperatorFits(cond))
            return SVC_ERR_INVALID_PARAM;
        terms.push_back({cond.field, cond.op, cond.value});
    }
    QString where;
    QVariantList binds;
    if (!QueryWhere(acsLogQueryKeys(), terms, where, binds))
        return SVC_ERR_INVALID_PARAM;
    int found = 0;
    if (!SelectAcsLogs(m_core->store(), where, binds, query.start, query.count, records, found))
        return SVC_ERR_DB_OPERATE;
    *total = found;
    return 0;
}
