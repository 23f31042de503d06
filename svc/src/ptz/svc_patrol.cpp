// Sequence resources.
#include "service_manager.h"

#include "core/op_args.h"
#include "ptz/patrol_rows.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QMap>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

using namespace omnilo::svc;

namespace {

// The sequence page's permission number: no catalogue right, so any logged-in user.
constexpr int kSequenceWriteRight = 11;

// Limits checked by checkRecord: name length, interval from 5 to 300 inclusive, and at most 256
// entries.
const int kMaxNameLength = 64;
const int kMinInterval = 5;
const int kMaxInterval = 300;
const size_t kMaxElements = 256;

// -1 when the query fails, else whether it returned a row.
int hasRow(QSqlQuery& q, const QString& sql, const QVariantList& binds)
{
    if (!RunStatement(q, sql, binds))
        return -1;
    return q.next() ? 1 : 0;
}

int checkRecord(const CPatrolBean& patrol)
{
    // The length counts QString (UTF-16) units of the UTF-8 name, not bytes: 64 Chinese characters
    // pass although they take 192 bytes; an empty name fails.
    const int nameLength = QString::fromStdString(patrol.name).size();
    if (nameLength < 1 || nameLength > kMaxNameLength)
        return SVC_ERR_INVALID_PARAM;
    if (patrol.interval < kMinInterval || patrol.interval > kMaxInterval)
        return SVC_ERR_INVALID_PARAM;
    if (patrol.resList.size() > kMaxElements)
        return SVC_ERR_INVALID_PARAM;
    return 0;
}

// 0 when no other sequence than `self` carries the name.
int checkNameFree(QSqlQuery& q, const CPatrolBean& patrol, long long self)
{
    // self excludes the sequence being edited, so keeping its own name passes; adding passes -1,
    // while assigned ids start at 1.
    const int taken = hasRow(q,
                             QStringLiteral("SELECT id FROM patrol WHERE name = ? AND id <> ?"),
                             {QString::fromStdString(patrol.name), self});
    if (taken < 0)
        return SVC_ERR_DB_OPERATE;
    return taken ? int(SVC_ERR_NAME_IN_USE) : 0;
}

// Every list follows the change through this one event.
void raiseChanged(SvcCore& core)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_SEQUENCE_CHANGED;
    core.dispatcher().post(EVT_GROUP_SEQUENCE, event);
}

// One result per item; `apply` gives the item's code. The event follows when any succeeded.
int batch(SvcCore& core,
          std::list<CBatchTaskResult>& items,
          const std::function<int(QSqlQuery&, long long)>& apply)
{
    // Items are handled in order inside one transaction; each gets its own m_nResult, so a missing
    // id is marked SVC_ERR_NOT_FOUND and the loop goes on.
    bool changed = false;
    const int rc = InTransaction(core.store(), [&](QSqlQuery& q) {
        for (CBatchTaskResult& item : items) {
            const int exists =
                hasRow(q, QStringLiteral("SELECT id FROM patrol WHERE id = ?"), {item.m_llId});
            if (exists < 0)
                return int(SVC_ERR_DB_OPERATE);
            item.m_nResult = exists ? apply(q, item.m_llId) : int(SVC_ERR_NOT_FOUND);
            // A store failure, in the existence check or from apply, ends the whole batch with
            // SVC_ERR_DB_OPERATE; later items keep their old m_nResult.
            if (item.m_nResult == SVC_ERR_DB_OPERATE)
                return int(SVC_ERR_DB_OPERATE);
            changed = changed || item.m_nResult == 0;
        }
        return 0;
    });
    // One event for the batch, raised only when the transaction returned 0 and at least one item
    // succeeded; an all-missing batch returns 0 with no event.
    if (rc == 0 && changed)
        raiseChanged(core);
    return rc;
}

} // namespace

int CServiceManager::PatrolQueryElement(std::list<CPatrolBean>& patrols, int withElements)
{
    SVC_ENTER("PatrolQueryElement", withElements);
    // A QMap keyed by id makes the result come out in ascending id order whatever order the rows
    // arrive in.
    QMap<long long, CPatrolBean> found;
    Store& store = m_core->store();
    bool ok = SelectRows(store,
                         QStringLiteral("SELECT id, enable, interval, name, remarks FROM patrol"),
                         {},
                         [&](const QSqlQuery& q) {
                             CPatrolBean& p = found[q.value(0).toLongLong()];
                             p.id = q.value(0).toLongLong();
                             p.enable = q.value(1).toInt();
                             p.interval = q.value(2).toInt();
                             p.name = q.value(3).toString().toStdString();
                             p.remarks = q.value(4).toString().toStdString();
                         });
    // withElements 0 skips the second query, so each sequence comes back with an empty resList.
    if (ok && withElements) {
        ok = SelectRows(store,
                        QStringLiteral("SELECT patrol_id, chn_id, stream, preset, dev_key"
                                       " FROM patrol_res ORDER BY patrol_id, order_no"),
                        {},
                        [&](const QSqlQuery& q) {
                            // Entry rows arrive grouped and ordered by the ORDER BY; a row whose
                            // patrol_id has no header row is dropped.
                            auto it = found.find(q.value(0).toLongLong());
                            if (it == found.end())
                                return;
                            CPatrolRes res;
                            res.channel = q.value(1).toLongLong();
                            res.stream = q.value(2).toInt();
                            res.preset = q.value(3).toInt();
                            res.devKey = q.value(4).toString().toStdString();
                            it->resList.push_back(res);
                        });
    }
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    patrols.assign(found.cbegin(), found.cend());
    return 0;
}

int CServiceManager::PatrolGetElement(long long id, CPatrolBean& patrol)
{
    SVC_ENTER("PatrolGetElement", id);
    CPatrolBean found;
    bool any = false;
    Store& store = m_core->store();
    bool ok = SelectRows(store,
                         QStringLiteral("SELECT id, enable, interval, name, remarks FROM patrol"
                                        " WHERE id = ?"),
                         {id},
                         [&](const QSqlQuery& q) {
                             any = true;
                             found.id = q.value(0).toLongLong();
                             found.enable = q.value(1).toInt();
                             found.interval = q.value(2).toInt();
                             found.name = q.value(3).toString().toStdString();
                             found.remarks = q.value(4).toString().toStdString();
                         });
    // The entry query runs even when no header matched; the call still returns SVC_ERR_NOT_FOUND
    // because any stays false.
    ok = ok && SelectRows(store,
                          QStringLiteral("SELECT chn_id, stream, preset, dev_key FROM patrol_res"
                                         " WHERE patrol_id = ? ORDER BY order_no"),
                          {id},
                          [&](const QSqlQuery& q) {
                              CPatrolRes res;
                              res.channel = q.value(0).toLongLong();
                              res.stream = q.value(1).toInt();
                              res.preset = q.value(2).toInt();
                              res.devKey = q.value(3).toString().toStdString();
                              found.resList.push_back(res);
                          });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!any)
        return SVC_ERR_NOT_FOUND;
    // patrol is written only on success, so a failed lookup leaves the caller's record as it was.
    patrol = found;
    return 0;
}

int CServiceManager::PatrolAddElement(CPatrolBean& patrol)
{
    SVC_ENTER("PatrolAddElement", patrol.name, patrol.interval, patrol.resList.size());
    if (const int rc = m_core->requireRight(kSequenceWriteRight))
        return rc;
    // Validation runs before the transaction, so a bad record never reaches the store.
    if (const int rc = checkRecord(patrol))
        return rc;
    // Working on a copy means the caller's patrol gets its new id only after the transaction
    // succeeds.
    CPatrolBean stored = patrol;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (const int taken = checkNameFree(q, stored, -1))
            return taken;
        // The new id is one above the current largest: ids 1, 2 and 5 give 6, an empty table gives
        // 1; ids freed below the maximum are not reused.
        if (!RunStatement(q, QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM patrol"), {}) || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        stored.id = q.value(0).toLongLong();
        return WritePatrolRows(q, stored) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc != 0)
        return rc;
    patrol.id = stored.id;
    raiseChanged(*m_core);
    return 0;
}

int CServiceManager::PatrolModifyElement(CPatrolBean& patrol)
{
    SVC_ENTER(
        "PatrolModifyElement", patrol.id, patrol.name, patrol.interval, patrol.resList.size());
    if (const int rc = m_core->requireRight(kSequenceWriteRight))
        return rc;
    if (const int rc = checkRecord(patrol))
        return rc;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        // Modification requires an existing id, since WritePatrolRows alone would create the row
        // through INSERT OR REPLACE.
        const int exists =
            hasRow(q, QStringLiteral("SELECT id FROM patrol WHERE id = ?"), {patrol.id});
        if (exists < 0)
            return int(SVC_ERR_DB_OPERATE);
        if (!exists)
            return int(SVC_ERR_NOT_FOUND);
        if (const int taken = checkNameFree(q, patrol, patrol.id))
            return taken;
        // The whole entry list is replaced, so the caller must send every entry, not just changed
        // ones.
        return WritePatrolRows(q, patrol) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc == 0)
        raiseChanged(*m_core);
    return rc;
}

int CServiceManager::PatrolDelElements(std::list<CBatchTaskResult>& items)
{
    SVC_ENTER("PatrolDelElements", items.size());
    if (const int rc = m_core->requireRight(kSequenceWriteRight))
        return rc;
    // batch has already confirmed the id exists, so apply only reports store failures.
    return batch(*m_core, items, [](QSqlQuery& q, long long id) {
        return DeletePatrolRows(q, id) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
}

int CServiceManager::PatrolEnable(int enable, std::list<CBatchTaskResult>& items)
{
    SVC_ENTER("PatrolEnable", enable, items.size());
    if (const int rc = m_core->requireRight(kSequenceWriteRight))
        return rc;
    // Only 0 or 1 is accepted, checked before any item is touched.
    if (enable != 0 && enable != 1)
        return SVC_ERR_INVALID_PARAM;
    // An item already in the requested state still counts as a success and leads to the event.
    return batch(*m_core, items, [enable](QSqlQuery& q, long long id) {
        return RunStatement(q, QStringLiteral("UPDATE patrol SET enable = ? WHERE id = ?"), {enable, id})
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
}
