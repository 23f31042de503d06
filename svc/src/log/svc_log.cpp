#include "service_manager.h"

#include "core/local_time_text.h"
#include "core/op_args.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "log/log_filter.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <string>

using namespace omnilo::svc;

namespace {

// What the session's user may see: an operator his own entries, an administrator also the
// operators', a super administrator everything.
void logLevelRestriction(const CUserBean& user, QString& where, QVariantList& binds)
{
    if (user.userLevel <= 0)
        return;
    const QString me = QString::fromStdString(user.userName);
    const QString clause =
        user.userLevel == 1
            ? QStringLiteral("(fl_log_user = ? OR fl_log_user IN (SELECT name FROM usr WHERE level = 2))")
            : QStringLiteral("fl_log_user = ?");
    where = where.isEmpty() ? clause : QStringLiteral("(%1) AND %2").arg(where, clause);
    binds << me;
}

CLogBean logRow(const QSqlQuery& q)
{
    CLogBean log;
    log.logId = q.value(0).toLongLong();
    log.logTime = LocalTimeText(q.value(1).toLongLong());
    log.logType = q.value(2).toInt();
    log.logModule = q.value(3).toInt();
    log.logResult = q.value(4).toInt();
    log.logUser = q.value(5).toString().toStdString();
    log.logTextId = q.value(6).toInt();
    log.logParam1 = q.value(7).toString().toStdString();
    log.logParam2 = q.value(8).toString().toStdString();
    return log;
}

// The distinct values of a column of the log that pass the test, walking the column's index
// from one value to the next: a few steps where the values are few (users, device names,
// results); false past kLogListedValues.
bool logValuesPassing(QSqlQuery& q, const QString& column, const QString& test,
                      const QVariant& value, QVariantList& matches)
{
    constexpr int kLogListedValues = 256;
    const QString sql =
        QStringLiteral("WITH RECURSIVE v(x) AS (SELECT MIN(%1) FROM op_log UNION ALL"
                       " SELECT (SELECT MIN(%1) FROM op_log WHERE %1 > x) FROM v"
                       " WHERE x IS NOT NULL LIMIT %2)"
                       " SELECT x, %3 FROM v WHERE x IS NOT NULL")
            .arg(column)
            .arg(kLogListedValues + 2)
            .arg(test.arg(QStringLiteral("x")));
    if (!RunStatement(q, sql, {value}))
        return false;
    int seen = 0;
    matches.clear();
    while (q.next()) {
        if (++seen > kLogListedValues)
            return false;
        if (q.value(1).toInt() != 0)
            matches << q.value(0);
    }
    return true;
}

// Whether a page is read walking the time order rather than as SQLite would choose: an
// index of another column gives the matches out of time order (a name list does), and
// sorting them all for each page costs more than walking the rows before the page, unless
// the matches are few among many.
bool logByTime(const LogSearch& search, long long offset, long long limit)
{
    if (limit < 0 || search.total <= 0)
        return false;
    const double walked = double(offset + limit) * double(search.span) / double(search.total);
    return walked <= 4.0 * double(search.total);
}

} // namespace

int CServiceManager::LogQueryElement(const char* condition, unsigned int* count)
{
    SVC_ENTER("LogQueryElement", condition);
    const SessionState s = m_core->session();
    if (s.status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (!condition || !count)
        return SVC_ERR_INVALID_PARAM;
    m_core->opLog().flush(); // entries of a moment ago are counted
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    LogSearch search;
    if (!LogFilter::Parse(QString::fromUtf8(condition), search.where, search.binds,
                          [&q](const QString& column, const QString& test, const QVariant& value,
                               QVariantList& matches) {
                              return logValuesPassing(q, column, test, value, matches);
                          }))
        return SVC_ERR_INVALID_PARAM;
    logLevelRestriction(s.user, search.where, search.binds);
    if (!q.exec(QStringLiteral("SELECT (SELECT COALESCE(MAX(id), 0) FROM op_log),"
                               " (SELECT COALESCE(MIN(id), 0) FROM op_log)"))
        || !q.next())
        return SVC_ERR_DB_OPERATE;
    search.maxId = q.value(0).toLongLong();
    search.span = search.maxId - q.value(1).toLongLong() + 1;
    search.where = search.where.isEmpty() ? QStringLiteral("id <= ?")
                                          : QStringLiteral("(%1) AND id <= ?").arg(search.where);
    search.binds << search.maxId;
    if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM op_log WHERE ") + search.where,
                         search.binds)
        || !q.next())
        return SVC_ERR_DB_OPERATE;
    *count = q.value(0).toUInt();
    search.total = q.value(0).toLongLong();
    search.removals = m_core->logKeeper().opLogRemovals();
    search.valid = true;
    m_core->setLogSearch(search);
    return 0;
}

int CServiceManager::LogGetElement(int start, unsigned int count, std::list<CLogBean>& logs)
{
    logs.clear();
    SVC_ENTER("LogGetElement", start, count);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    const LogSearch search = m_core->logSearch();
    if (!search.valid || start < 0)
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    // LIMIT -1: every entry from start on.
    long long limit = count == 0 ? -1 : static_cast<long long>(count);
    long long offset = start;
    bool oldestFirst = false;
    // While the search's rows are all there its count places a page from either end; a page
    // past the middle is read from the oldest entry on, so that no deep OFFSET is walked.
    if (count != 0 && m_core->logKeeper().opLogRemovals() == search.removals) {
        if (start >= search.total)
            return 0;
        const long long end = std::min(search.total, offset + limit);
        const long long older = search.total - end;
        if (older < offset) {
            oldestFirst = true;
            limit = end - offset;
            offset = older;
        }
    }
    QVariantList binds = search.binds;
    binds << limit << offset;
    tzset(); // the zone as it is now, as QDateTime would take it
    QSqlQuery q(store.db());
    q.setForwardOnly(true);
    const QString order = oldestFirst ? QStringLiteral(" ORDER BY fl_log_time, id")
                                      : QStringLiteral(" ORDER BY fl_log_time DESC, id DESC");
    if (!RunStatement(q,
                         QStringLiteral("SELECT id, fl_log_time, fl_log_type, fl_log_module,"
                                        " fl_log_result, fl_log_user, text_id, param1, param2"
                                        " FROM op_log")
                             + (logByTime(search, offset, limit) ? QStringLiteral(" INDEXED BY op_log_search")
                                                                 : QString())
                             + QStringLiteral(" WHERE ") + search.where + order
                             + QStringLiteral(" LIMIT ? OFFSET ?"),
                         binds))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        if (oldestFirst)
            logs.push_front(logRow(q));
        else
            logs.push_back(logRow(q));
    }
    return 0;
}
