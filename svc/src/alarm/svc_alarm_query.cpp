// Searching the stored alarms: counting, paging the counted result, and batches for export.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/store.h"
#include "core/svc_core.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

using namespace omnilo::svc;

namespace {

QString alarmQueryText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

std::string alarmQueryUtf8(const QVariant& v)
{
    return v.toString().toUtf8().toStdString();
}

bool alarmQueryNumber(const std::string& text, qint64& out)
{
    bool ok = false;
    out = alarmQueryText(text).trimmed().toLongLong(&ok);
    return ok;
}

// The stored time is local "yyyy-MM-dd HH:mm:ss", which orders as text.
QString alarmQueryTimeText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The condition as a WHERE clause with bound values; false for an item it cannot take.
bool alarmQueryWhere(const CAlarmQueryCond& cond, QString& where, QVariantList& binds)
{
    QStringList terms;
    for (const CAlarmQueryCondItem& item : cond.items) {
        const char* column = nullptr;
        bool numeric = true;
        switch (item.key) {
        case 1: column = "alarm_time"; break;
        case 2: column = "type"; break;
        case 3: column = "source_name"; numeric = false; break;
        case 4: column = "level"; break;
        case 5: column = "state"; break;
        case 6: column = "ack_user"; numeric = false; break;
        case 10: column = "sub_type"; break;
        default: return false;
        }
        const QString col = QLatin1String(column);
        if (item.key == 1 && item.op == 7) {
            if (!item.value.empty())
                return false;
            continue; // the order, which every search has
        }
        if (item.op == 9) {
            QStringList marks;
            for (const QString& part :
                 alarmQueryText(item.value).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                qint64 n = 0;
                if (numeric) {
                    if (!alarmQueryNumber(part.toStdString(), n))
                        return false;
                    binds << n;
                } else {
                    binds << part;
                }
                marks << QStringLiteral("?");
            }
            // An empty list matches nothing.
            terms << (marks.isEmpty() ? QStringLiteral("0")
                                      : col + QStringLiteral(" IN (") + marks.join(',') + ')');
            continue;
        }
        if (item.op == 5) {
            if (numeric)
                return false;
            // instr() takes the text literally, "%" and "_" included.
            terms << QStringLiteral("instr(%1, ?) > 0").arg(col);
            binds << alarmQueryText(item.value);
            continue;
        }
        const char* cmp = item.op == 0 ? "=" : item.op == 3 ? ">=" : item.op == 4 ? "<=" : nullptr;
        if (!cmp)
            return false;
        if (item.key == 1) {
            qint64 seconds = 0;
            if (!alarmQueryNumber(item.value, seconds))
                return false;
            binds << alarmQueryTimeText(seconds);
        } else if (numeric) {
            qint64 n = 0;
            if (!alarmQueryNumber(item.value, n))
                return false;
            binds << n;
        } else {
            binds << alarmQueryText(item.value);
        }
        terms << col + QLatin1Char(' ') + QLatin1String(cmp) + QStringLiteral(" ?");
    }
    where = terms.isEmpty() ? QStringLiteral("1") : terms.join(QStringLiteral(" AND "));
    return true;
}

const char kAlarmQueryColumns[] =
    "SELECT id, type, sub_type, source_id, source_name, alarm_time, level, state, ack_user,"
    " ack_time, remarks FROM alarm WHERE ";

// Newest first; the id keeps alarms of one second in a fixed order.
const char kAlarmQueryOrder[] = " ORDER BY alarm_time DESC, id DESC LIMIT ? OFFSET ?";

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
    m_core->alarms().flush(); // alarms raised a moment ago are counted
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM alarm")) || !q.next())
        return SVC_ERR_DB_OPERATE;
    search.maxId = q.value(0).toLongLong();
    search.where = QStringLiteral("(%1) AND id <= ?").arg(search.where);
    search.binds << search.maxId;
    if (!q.prepare(QStringLiteral("SELECT COUNT(*) FROM alarm WHERE ") + search.where))
        return SVC_ERR_DB_OPERATE;
    for (const QVariant& v : qAsConst(search.binds))
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return SVC_ERR_DB_OPERATE;
    total = q.value(0).toInt();
    search.valid = true;
    m_core->setAlarmSearch(search);
    return 0;
}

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
    const int n = count > 0x7fffffffu ? 0x7fffffff : static_cast<int>(count);
    return alarmQueryRows(m_core->store(), search.where, search.binds, start, n, alarms);
}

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
