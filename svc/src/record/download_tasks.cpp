/*
 * Keeps download tasks as rows of the store's download_task table, one row per task id, and posts
 * task events through the dispatcher. Each function holds the store's mutex while it uses the
 * connection. WriteDownloadTask replaces the row with the same id, so it serves both for creating
 * and for updating a task. StopLeftDownloadTasks handles tasks that an earlier run left waiting or
 * running.
 */
#include "record/download_tasks.h"

#include "core/dispatcher.h"
#include "event_records.h"
#include "service_manager.h"
#include "core/store.h"
#include "svc_errors.h"
#include <QFile>
#include <QFileInfo>

#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

// Returns nullopt both when the query fails and when no row has this id. Columns are read by their
// position in the SELECT, so a new column needs the same place in both the list and the indexes.
std::optional<CDownloadTaskBean> ReadDownloadTask(Store& store, int taskId)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("SELECT progress, state, chn_id, start_time, end_time, folder,"
                             " file_name, source, rec_type, speed, result FROM download_task"
                             " WHERE id = ?"));
    q.addBindValue(taskId);
    if (!q.exec() || !q.next())
        return std::nullopt;
    CDownloadTaskBean task;
    task.taskId = taskId;
    task.progress = q.value(0).toInt();
    task.state = q.value(1).toInt();
    task.channelId = q.value(2).toLongLong();
    task.startTime = q.value(3).toInt();
    task.endTime = q.value(4).toInt();
    task.folder = q.value(5).toString().toStdString();
    task.fileName = q.value(6).toString().toStdString();
    task.source = q.value(7).toInt();
    task.recordType = q.value(8).toInt();
    task.speed = q.value(9).toInt();
    task.result = q.value(10).toInt();
    return task;
}

// The bind calls follow the column list one for one. A shift in either would store values under
// the wrong columns without any error.
bool WriteDownloadTask(Store& store, const CDownloadTaskBean& task)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO download_task (id, progress, state, chn_id,"
                             " start_time, end_time, folder, file_name, source, rec_type, speed,"
                             " result) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(task.taskId);
    q.addBindValue(task.progress);
    q.addBindValue(task.state);
    q.addBindValue(task.channelId);
    q.addBindValue(task.startTime);
    q.addBindValue(task.endTime);
    q.addBindValue(QString::fromStdString(task.folder));
    q.addBindValue(QString::fromStdString(task.fileName));
    q.addBindValue(task.source);
    q.addBindValue(task.recordType);
    q.addBindValue(task.speed);
    q.addBindValue(task.result);
    return q.exec();
}

// Returns false both when the statement fails and when no row had this id.
bool DeleteDownloadTask(Store& store, int taskId)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    q.prepare(QStringLiteral("DELETE FROM download_task WHERE id = ?"));
    q.addBindValue(taskId);
    return q.exec() && q.numRowsAffected() > 0;
}

bool StopLeftDownloadTasks(Store& store)
{
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    // A task that was writing left a file without its suffix that no one will finish: it
    // goes, and the task ends failed rather than naming a file that does not exist.
    if (!q.prepare(QStringLiteral("SELECT folder, file_name FROM download_task WHERE state = ?")))
        return false;
    q.addBindValue(int(TASK_STATE_RUNNING));
    if (!q.exec())
        return false;
    const QString suffix = QStringLiteral(".ts");
    while (q.next()) {
        // Folder and file name are joined as they are, with no separator added. For example "rec/"
        // and "a.ts" give "rec/a.ts", and the file removed is "rec/a".
        QString partial = q.value(0).toString() + q.value(1).toString();
        if (!partial.endsWith(suffix))
            continue;
        partial.chop(suffix.size());
        if (QFileInfo(partial).isFile())
            QFile::remove(partial);
    }
    // Frees the SELECT's results before the same query object is prepared again.
    q.finish();
    // Running tasks are marked before waiting ones. This matters because both end in the stopped
    // state, and a waiting task changed first would be indistinguishable from a stopped one. A
    // failure here returns before the waiting tasks are touched.
    if (!q.prepare(QStringLiteral("UPDATE download_task SET state = ?, result = ? WHERE state = ?")))
        return false;
    q.addBindValue(int(TASK_STATE_STOPPED));
    q.addBindValue(int(SVC_ERR_FILE_WRITE));
    q.addBindValue(int(TASK_STATE_RUNNING));
    if (!q.exec())
        return false;
    q.prepare(QStringLiteral("UPDATE download_task SET state = ? WHERE state = ?"));
    q.addBindValue(int(TASK_STATE_STOPPED));
    q.addBindValue(int(TASK_STATE_WAITING));
    return q.exec();
}

void RaiseDownloadTaskEvent(Dispatcher& dispatcher, const CDownloadTaskBean& task)
{
    // lParam1 carries the task id and lParam2 the download kind. The whole task record travels
    // with the event.
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_BATCH_TASK;
    event->lParam1 = task.taskId;
    event->lParam2 = TASK_KIND_DOWNLOAD;
    event->downloadTask = task;
    dispatcher.post(EVT_GROUP_TASK, event);
}

} // namespace omnilo::svc
