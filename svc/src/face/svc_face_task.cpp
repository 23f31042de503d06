// Face monitoring tasks: one library compared on a set of cameras for a period.
#include "service_manager.h"

#include "core/batch_delete.h"
#include "core/op_args.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "face/face_rows.h"
#include "site/site_rows.h"

#include <QSqlQuery>
#include <QVariant>

#include <map>

using namespace omnilo::svc;

namespace {

// The column order here is the order in which readFaceTask reads by index, so changing one needs
// the other.
const char kFaceTaskColumns[] =
    "id, status, lib_id, lib_type, name, remark, threshold, begin_time, end_time";

// Reads by position in the order of kFaceTaskColumns; the channel list is filled separately by
// readTaskChannels.
CFaceTaskInfo readFaceTask(const QSqlQuery& q)
{
    CFaceTaskInfo t;
    t.nId = q.value(0).toLongLong();
    t.nStatus = q.value(1).toInt();
    t.nLibId = q.value(2).toLongLong();
    t.nLibType = tagFaceLibType(q.value(3).toInt());
    t.strName = q.value(4).toString().toStdString();
    t.strRemark = q.value(5).toString().toStdString();
    t.nThreshold = q.value(6).toInt();
    t.nBeginTime = q.value(7).toInt();
    t.nEndTime = q.value(8).toInt();
    return t;
}

// Each task's channels, in the order they were given.
bool readTaskChannels(Store& store, std::list<CFaceTaskInfo>& tasks)
{
    std::map<long long, std::list<long long>> channels;
    // Reads the channels of every task in one query, not just those of the given tasks, and groups
    // them by task id; rowid order keeps the order in which writeTaskChannels inserted them.
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT task_id, chn_id FROM face_task_chn ORDER BY task_id, rowid"),
        {},
        [&channels](const QSqlQuery& q) {
            channels[q.value(0).toLongLong()].push_back(q.value(1).toLongLong());
        });
    // A task with no channel rows gets an empty list. Tasks are filled even when the select
    // failed, and the failure is reported only through the return value.
    for (CFaceTaskInfo& t : tasks)
        t.listChnId = channels[t.nId];
    return ok;
}

QString taskText(const std::string& text)
{
    // Decodes as UTF-8 with an explicit length, so the name length checked below counts UTF-16
    // code units, not bytes.
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

// The checks a task passes before the store is asked.
bool taskFieldsValid(const CFaceTaskInfo& task)
{
    const int nameLength = taskText(task.strName).size();
    // For example, a threshold of 0 or 101, an empty channel list, or a begin time equal to the
    // end time all fail, and the library type must be black or white.
    return nameLength >= 1 && nameLength <= kFaceTaskNameMax &&
           (task.nLibType == FACE_LIB_BLACK || task.nLibType == FACE_LIB_WHITE) &&
           task.nThreshold >= 1 && task.nThreshold <= 100 && task.nBeginTime < task.nEndTime &&
           !task.listChnId.empty();
}

// The checks against the store: the library, the channels of other tasks, the task count.
int taskAllowed(QSqlQuery& q, const CFaceTaskInfo& task, bool adding)
{
    // The library must exist and its stored type must match the task's, so a black-list task
    // cannot point at a white library.
    if (!RunStatement(q, QStringLiteral("SELECT type FROM face_lib WHERE id = ?"), {task.nLibId}))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    if (q.value(0).toInt() != int(task.nLibType))
        return SVC_ERR_INVALID_PARAM;
    if (!adding) {
        // Modifying requires the task to exist already; adding skips this check.
        if (!RunStatement(
                q, QStringLiteral("SELECT COUNT(*) FROM face_task WHERE id = ?"), {task.nId}) ||
            !q.next())
            return SVC_ERR_DB_OPERATE;
        if (q.value(0).toLongLong() == 0)
            return SVC_ERR_NOT_FOUND;
    }
    for (long long chn : task.listChnId) {
        // A channel may belong to only one task. When modifying, the task's own rows are excluded
        // so it may keep its channels; when adding, only rows of task -1 are excluded.
        if (!RunStatement(q,
                          QStringLiteral("SELECT COUNT(*) FROM face_task_chn WHERE chn_id = ?"
                                         " AND task_id <> ?"),
                          {chn, adding ? -1LL : task.nId}) ||
            !q.next())
            return SVC_ERR_DB_OPERATE;
        if (q.value(0).toLongLong() > 0)
            return SVC_ERR_FACE_CHN_IN_USE;
    }
    if (adding) {
        // The limit counts tasks of both library types together.
        if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM face_task"), {}) || !q.next())
            return SVC_ERR_DB_OPERATE;
        if (q.value(0).toLongLong() >= kFaceTaskLimit)
            return SVC_ERR_FACE_TASK_LIMIT;
    }
    return 0;
}

bool writeTaskChannels(QSqlQuery& q, long long taskId, const std::list<long long>& channels)
{
    // The old rows are deleted first, so the given list replaces the task's channels instead of
    // extending them.
    if (!RunStatement(q, QStringLiteral("DELETE FROM face_task_chn WHERE task_id = ?"), {taskId}))
        return false;
    for (long long chn : channels) {
        if (!RunStatement(
                q,
                QStringLiteral("INSERT OR IGNORE INTO face_task_chn(task_id, chn_id) VALUES(?, ?)"),
                {taskId, chn}))
            return false;
    }
    return true;
}

QVariantList taskValues(const CFaceTaskInfo& task)
{
    // The values follow the column order of both the INSERT and the UPDATE below; the UPDATE
    // appends the id for its WHERE.
    return {task.nStatus,
            task.nLibId,
            int(task.nLibType),
            taskText(task.strName),
            taskText(task.strRemark),
            task.nThreshold,
            task.nBeginTime,
            task.nEndTime};
}

} // namespace

int CServiceManager::FaceGetTaskList(int type, std::list<CFaceTaskInfo>& tasks)
{
    SVC_ENTER("FaceGetTaskList", type);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (type != FACE_LIB_BLACK && type != FACE_LIB_WHITE)
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    // The store's lock is held across both selects.
    QMutexLocker lock(&store.mutex());
    std::list<CFaceTaskInfo> found;
    const bool ok =
        SelectRows(store,
                   QStringLiteral("SELECT %1 FROM face_task WHERE lib_type = ? ORDER BY id")
                       .arg(QLatin1String(kFaceTaskColumns)),
                   {type},
                   [&found](const QSqlQuery& q) { found.push_back(readFaceTask(q)); }) &&
        readTaskChannels(store, found);
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // The caller's list is replaced only when both reads succeed.
    tasks.swap(found);
    return 0;
}

int CServiceManager::FaceGetTaskInfo(long long id, CFaceTaskInfo& task)
{
    SVC_ENTER("FaceGetTaskInfo", id);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    Store& store = m_core->store();
    QMutexLocker lock(&store.mutex());
    std::list<CFaceTaskInfo> found;
    const bool ok =
        SelectRows(store,
                   QStringLiteral("SELECT %1 FROM face_task WHERE id = ?")
                       .arg(QLatin1String(kFaceTaskColumns)),
                   {id},
                   [&found](const QSqlQuery& q) { found.push_back(readFaceTask(q)); }) &&
        readTaskChannels(store, found);
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (found.empty())
        return SVC_ERR_NOT_FOUND;
    task = found.front();
    return 0;
}

int CServiceManager::FaceAddTaskInfo(CFaceTaskInfo& task)
{
    SVC_ENTER("FaceAddTaskInfo", task.strName, task.nLibId, task.listChnId);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (!taskFieldsValid(task))
        return SVC_ERR_INVALID_PARAM;
    long long newId = -1;
    // The checks, the insert and the channel rows all run inside InTransaction; any nonzero code
    // the lambda returns becomes the call's result.
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (const int refused = taskAllowed(q, task, true))
            return refused;
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO face_task(status, lib_id, lib_type, name,"
                                         " remark, threshold, begin_time, end_time)"
                                         " VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
                          taskValues(task)))
            return int(SVC_ERR_DB_OPERATE);
        // The new id is taken right after the INSERT, before writeTaskChannels reuses the same
        // query.
        newId = q.lastInsertId().toLongLong();
        return writeTaskChannels(q, newId, task.listChnId) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    // task.nId is written back only on success, and listeners are notified only after the
    // transaction has returned.
    task.nId = newId;
    RaiseFaceTaskChanged(m_core->dispatcher());
    return 0;
}

int CServiceManager::FaceModifyTaskInfo(CFaceTaskInfo& task)
{
    SVC_ENTER("FaceModifyTaskInfo", task.nId, task.nStatus, task.strName, task.listChnId);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (!taskFieldsValid(task))
        return SVC_ERR_INVALID_PARAM;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (const int refused = taskAllowed(q, task, false))
            return refused;
        QVariantList values = taskValues(task);
        // The id goes last, for the WHERE placeholder that follows the eight SET values.
        values << task.nId;
        if (!RunStatement(q,
                          QStringLiteral("UPDATE face_task SET status = ?, lib_id = ?,"
                                         " lib_type = ?, name = ?, remark = ?, threshold = ?,"
                                         " begin_time = ?, end_time = ? WHERE id = ?"),
                          values))
            return int(SVC_ERR_DB_OPERATE);
        return writeTaskChannels(q, task.nId, task.listChnId) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    RaiseFaceTaskChanged(m_core->dispatcher());
    return 0;
}

int CServiceManager::FaceDeleteTaskInfoList(std::list<CBatchTaskResult>& items)
{
    std::list<long long> ids;
    // The ids are collected for the trace only; DeleteRowsById receives the items themselves,
    // along with the statement that removes each task's channel rows.
    for (const CBatchTaskResult& item : items)
        ids.push_back(item.m_llId);
    SVC_ENTER("FaceDeleteTaskInfoList", ids);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    std::list<long long> removed;
    const int rc = DeleteRowsById(*m_core, "FaceDeleteTaskInfoList", items,
                                  QStringLiteral("face_task"),
                                  {QStringLiteral("DELETE FROM face_task_chn WHERE task_id = ?")},
                                  removed);
    if (rc)
        return rc;
    // Listeners are notified only when at least one task was removed.
    if (!removed.empty())
        RaiseFaceTaskChanged(m_core->dispatcher());
    return 0;
}
