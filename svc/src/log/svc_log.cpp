#include "service_manager.h"

#include "core/op_args.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "log/log_filter.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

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
    log.logTime = QDateTime::fromSecsSinceEpoch(q.value(1).toLongLong())
                      .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                      .toStdString();
    log.logType = q.value(2).toInt();
    log.logModule = q.value(3).toInt();
    log.logResult = q.value(4).toInt();
    log.logUser = q.value(5).toString().toStdString();
    log.logTextId = q.value(6).toInt();
    log.logParam1 = q.value(7).toString().toStdString();
    log.logParam2 = q.value(8).toString().toStdString();
    return log;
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
    LogSearch search;
    if (!LogFilter::Parse(QString::fromUtf8(condition), search.where, search.binds))
        return SVC_ERR_INVALID_PARAM;
    logLevelRestriction(s.user, search.where, search.binds);
    m_core->opLog().flush(); // entries of a moment ago are counted
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM op_log")) || !q.next())
        return SVC_ERR_DB_OPERATE;
    search.maxId = q.value(0).toLongLong();
    search.where = search.where.isEmpty() ? QStringLiteral("id <= ?")
                                          : QStringLiteral("(%1) AND id <= ?").arg(search.where);
    search.binds << search.maxId;
    if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM op_log WHERE ") + search.where,
                         search.binds)
        || !q.next())
        return SVC_ERR_DB_OPERATE;
    *count = q.value(0).toUInt();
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
    QVariantList binds = search.binds;
    // LIMIT -1: every entry from start on.
    binds << (count == 0 ? qint64(-1) : qint64(count)) << start;
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.setForwardOnly(true);
    if (!RunStatement(q,
                         QStringLiteral("SELECT id, fl_log_time, fl_log_type, fl_log_module,"
                                        " fl_log_result, fl_log_user, text_id, param1, param2"
                                        " FROM op_log WHERE ")
                             + search.where
                             + QStringLiteral(" ORDER BY fl_log_time DESC, id DESC LIMIT ? OFFSET ?"),
                         binds))
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        logs.push_back(logRow(q));
    return 0;
}
