// Searching the stored alarms: counting, paging the counted result, and batches for export.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/query_where.h"
#include "core/store.h"
#include "core/svc_core.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// A NULL column becomes an empty std::string, because a null QVariant converts to an empty
// QString.
std::string alarmQueryUtf8(const QVariant& v)
{
    return v.toString().toUtf8().toStdString();
}

// The alarm search's keys.
const std::vector<QueryKey>& alarmQueryKeys()
{
    // This is a function-local static, so it is built once on first use. A condition item's key
    // must equal one of these numbers to reach the column beside it.
    static const std::vector<QueryKey> keys = {
        {1, "alarm_time", QueryKeyKind::Time},
        {2, "type", QueryKeyKind::Number},
        {3, "source_name", QueryKeyKind::Text},
        {4, "level", QueryKeyKind::Number},
        {5, "state", QueryKeyKind::Number},
        {6, "ack_user", QueryKeyKind::Text},
        {10, "sub_type", QueryKeyKind::Number},
    };
    return keys;
}

// The condition as a WHERE clause with bound values; false for an item it cannot take.
bool alarmQueryWhere(const CAlarmQueryCond& cond, QString& where, QVariantList& binds)
{
    std::vector<QueryTerm> terms;
    terms.reserve(cond.items.size());
    for (const CAlarmQueryCondItem& item : cond.items)
        terms.push_back({item.key, item.op, item.value});
    return QueryWhere(alarmQueryKeys(), terms, where, binds);
}

// The column order here is the index order alarmQueryRows reads (0 is id … 10 is remarks). The
// text ends in WHERE, so every caller must pass a non-empty condition.
const char kAlarmQueryColumns[] =
    "SELECT id, type, sub_type, source_id, source_name, alarm_time, level, state, ack_user,"
    " ack_time, remarks FROM alarm WHERE ";

// Newest first; the id keeps alarms of one second in a fixed order.
const char kAlarmQueryOrder[] = " ORDER BY alarm_time DESC, id DESC LIMIT ? OFFSET ?";

// Appends to alarms without clearing; each caller clears its own list. The store mutex is held for
// the whole prepare, exec and read.
int alarmQueryRows(Store& store, const QString& where, const QVariantList& binds, int start,
                   int count, std::list<CAlarmBean>& alarms)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.setForwardOnly(true);
    if (!q.prepare(QLatin1String(kAlarmQueryColumns) + where + QLatin1String(kAlarmQueryOrder)))
        return SVC_ERR_DB_OPERATE;
    for (const QVariant& v : binds)
        q.addBindValue(v);
    // LIMIT and OFFSET are bound after the condition's own values because they are the last two
    // placeholders in the statement text.
    q.addBindValue(count);
    q.addBindValue(start);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        CAlarmBean a;
        a.alarmId = q.value(0).toLongLong();
        a.alarmType = q.value(1).toInt();
        a.alarmSubType = q.value(2).toInt();
        a.sourceId = q.value(3).toLongLong();
        a.sourceName = alarmQueryUtf8(q.value(4));
        a.alarmTime = alarmQueryUtf8(q.value(5));
        a.level = q.value(6).toInt();
        a.state = q.value(7).toInt();
        a.ackUser = alarmQueryUtf8(q.value(8));
        a.ackTime = alarmQueryUtf8(q.value(9));
        a.remarks = alarmQueryUtf8(q.value(10));
        alarms.push_back(std::move(a));
    }
    return 0;
}

} // namespace

int CServiceManager::AlarmQueryElement(const CAlarmQueryCond& cond, int& total)
{
    SVC_ENTER("AlarmQueryElement", cond.offset, cond.count);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    AlarmSearch search;
    if (!alarmQueryWhere(cond, search.where, search.binds))
        return SVC_ERR_INVALID_PARAM;
    // The search is pinned to the highest id at count time. Later AlarmGetElement pages then see
    // exactly the counted rows: with MAX(id) 500 and total 120, an alarm 501 raised afterwards
    // never shifts a page.
    m_core->alarms().flush(); // alarms raised a moment ago are counted
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM alarm")) || !q.next())
        return SVC_ERR_DB_OPERATE;
    search.maxId = q.value(0).toLongLong();
    // The parentheses keep an OR inside the condition from escaping the bound. "a OR b" becomes
    // "(a OR b) AND id <= ?".
    search.where = QStringLiteral("(%1) AND id <= ?").arg(search.where);
    search.binds << search.maxId;
    if (!q.prepare(QStringLiteral("SELECT COUNT(*) FROM alarm WHERE ") + search.where))
        return SVC_ERR_DB_OPERATE;
    for (const QVariant& v : qAsConst(search.binds))
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return SVC_ERR_DB_OPERATE;
    total = q.value(0).toInt();
    // The valid flag makes AlarmGetElement refuse to page until a count has stored a search.
    search.valid = true;
    m_core->setAlarmSearch(search);
    return 0;
}

// Does not flush pending alarms: the stored condition already bounds rows to id <= maxId from the
// count. start is the offset into that counted set.
int CServiceManager::AlarmGetElement(int start, unsigned int count, std::list<CAlarmBean>& alarms)
{
    alarms.clear();
    SVC_ENTER("AlarmGetElement", start, count);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    const AlarmSearch search = m_core->alarmSearch();
    if (!search.valid || start < 0)
        return SVC_ERR_INVALID_PARAM;
    if (count == 0)
        return 0;
    // Counts above INT_MAX are clamped before the int bind; for example, 0xFFFFFFFF becomes
    // 2147483647.
    const int n = count > 0x7fffffffu ? 0x7fffffff : static_cast<int>(count);
    return alarmQueryRows(m_core->store(), search.where, search.binds, start, n, alarms);
}

// Ignores the stored search and looks up one alarm by id. It flushes first so an alarm raised a
// moment ago can be found.
int CServiceManager::AlarmGetElement(long long alarmId, CAlarmBean& alarm)
{
    SVC_ENTER("AlarmGetElement", alarmId);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    m_core->alarms().flush();
    std::list<CAlarmBean> found;
    if (const int rc = alarmQueryRows(m_core->store(), QStringLiteral("id = ?"), {alarmId}, 0, 1, found))
        return rc;
    if (found.empty())
        return SVC_ERR_NOT_FOUND;
    alarm = found.front();
    return 0;
}

// A one-shot query: no id bound and no stored search. A negative offset or count is refused, and a
// count of 0 returns an empty list with 0.
int CServiceManager::AlarmQueryElement(const CAlarmQueryCond& cond, std::list<CAlarmBean>& alarms)
{
    alarms.clear();
    SVC_ENTER("AlarmQueryElement", cond.offset, cond.count);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    QString where;
    QVariantList binds;
    if (!alarmQueryWhere(cond, where, binds) || cond.offset < 0 || cond.count < 0)
        return SVC_ERR_INVALID_PARAM;
    if (cond.count == 0)
        return 0;
    m_core->alarms().flush();
    return alarmQueryRows(m_core->store(), where, binds, cond.offset, cond.count, alarms);
}
