// Alarm-to-wall tasks: wall layouts with cameras that a plan puts on a wall, kept apart
// from the walls' own scenes.
#include "service_manager.h"

#include "alarm/alarm_plan_rows.h"
#include "core/batch_delete.h"
#include "core/op_args.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "site/site_rows.h"

#include <QPoint>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>
#include <set>

using namespace omnilo::svc;

namespace {

// Both limits count QString UTF-16 code units, not UTF-8 bytes. For example, 64 Chinese characters
// pass the name limit although they take 192 bytes.
const int kAlarmTaskNameMax = 64;
const int kAlarmTaskRemarksMax = 128;

QString alarmTaskString(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

std::string alarmTaskText(const QVariant& v)
{
    return v.toString().toUtf8().toStdString();
}

// The name must hold 1 to 64 units; remarks may be empty and hold up to 128.
int alarmTaskFieldsCheck(const CVideoWallScene& task)
{
    const int name = alarmTaskString(task.name).size();
    if (name < 1 || name > kAlarmTaskNameMax || alarmTaskString(task.remarks).size() > kAlarmTaskRemarksMax)
        return SVC_ERR_INVALID_PARAM;
    return 0;
}

// The refusals a task meets in the store: an unknown wall, another task's name.
int alarmTaskStoreCheck(QSqlQuery& q, const CVideoWallScene& task, long long ownId)
{
    // The wall is checked first, so a task naming an unknown wall gets SVC_ERR_NOT_FOUND even if
    // its name also clashes. ownId leaves the task itself out of the name count, and add passes
    // -1.
    if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM video_wall WHERE id = ?"),
                      {task.wallId}) ||
        !q.next())
        return SVC_ERR_DB_OPERATE;
    if (q.value(0).toLongLong() == 0)
        return SVC_ERR_NOT_FOUND;
    if (!RunStatement(q,
                      QStringLiteral("SELECT COUNT(*) FROM alarm_task WHERE name = ? AND id <> ?"),
                      {alarmTaskString(task.name), ownId}) ||
        !q.next())
        return SVC_ERR_DB_OPERATE;
    return q.value(0).toLongLong() > 0 ? SVC_ERR_NAME_IN_USE : 0;
}

// Windows made in an editor carry negative ids: each gets the next id free in the task.
void giveAlarmTaskWindowIds(CVideoWallScene& task)
{
    // Every id of 0 or below is replaced by the smallest positive id not yet used in the task.
    // With ids {3, -1, -5, 1}, used starts as {1, 3}; -1 becomes 2 and -5 becomes 4. Two windows
    // sharing a positive id keep it.
    std::set<int> used;
    for (const CVideoWallSceneWndBean& w : task.wnds) {
        if (w.wndId > 0)
            used.insert(w.wndId);
    }
    int next = 1;
    for (CVideoWallSceneWndBean& w : task.wnds) {
        if (w.wndId > 0)
            continue;
        while (used.count(next))
            ++next;
        w.wndId = next;
        used.insert(next);
    }
}

// All stored windows and panes of the task are deleted and rewritten, so the store mirrors
// task.wnds exactly. order_no records list position so readAlarmTaskLayout restores the same
// window order. The caller must already have set task.id.
bool writeAlarmTaskLayout(QSqlQuery& q, const CVideoWallScene& task)
{
    if (!RunStatement(q, QStringLiteral("DELETE FROM alarm_task_wnd WHERE task_id = ?"), {task.id}) ||
        !RunStatement(q, QStringLiteral("DELETE FROM alarm_task_pane WHERE task_id = ?"), {task.id}))
        return false;
    int order = 0;
    for (const CVideoWallSceneWndBean& w : task.wnds) {
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO alarm_task_wnd(task_id, order_no, wnd_id,"
                                         " marker, wnd_no, locked, name, layout, layer, x1, y1,"
                                         " x2, y2, output, full_screen, seq_id, seq_paused)"
                                         " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {task.id, order++, w.wndId, w.marker, w.wndNo, w.locked,
                           alarmTaskString(w.name), w.layout, w.layer, w.area.left(), w.area.top(),
                           w.area.right(), w.area.bottom(), w.output, w.fullScreen, w.seqId,
                           w.seqPaused}))
            return false;
        // The pane map's key is written as pane_idx, and readAlarmTaskLayout uses pane_idx both as
        // the key and as paneIndex.
        for (const auto& entry : w.panes) {
            const CVideoWallSceneSubWndInfo& p = entry.second;
            if (!RunStatement(q,
                              QStringLiteral("INSERT INTO alarm_task_pane(task_id, wnd_id,"
                                             " pane_idx, chn_id, chn_type, stream, state,"
                                             " task_ref, preset) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              {task.id, w.wndId, entry.first, p.chnId, p.chnType, p.stream,
                               p.playState, qlonglong(p.taskId), p.preset}))
                return false;
        }
    }
    return true;
}

// The order of these values must match the INSERT column list in AlarmAddTask and the SET list in
// AlarmModifyTask, which appends the id for its WHERE.
QVariantList alarmTaskValues(const CVideoWallScene& t)
{
    return {t.wallId, alarmTaskString(t.name), alarmTaskString(t.remarks), t.groupId, t.groupSeqRunning,
            t.groupSeqId};
}

int readAlarmTaskLayout(Store& store, CVideoWallScene& task)
{
    // byId keeps pointers to elements of task.wnds, so appending later windows must not move
    // earlier ones. Windows are appended to whatever task.wnds already holds; AlarmGetTask passes
    // a fresh scene.
    std::map<int, CVideoWallSceneWndBean*> byId;
    bool ok = SelectRows(
        store,
        QStringLiteral("SELECT wnd_id, marker, wnd_no, locked, name, layout, layer, x1, y1, x2,"
                       " y2, output, full_screen, seq_id, seq_paused FROM alarm_task_wnd"
                       " WHERE task_id = ? ORDER BY order_no"),
        {task.id},
        [&](const QSqlQuery& q) {
            CVideoWallSceneWndBean w;
            w.wndId = q.value(0).toInt();
            w.marker = q.value(1).toInt();
            w.wndNo = q.value(2).toInt();
            w.locked = q.value(3).toInt();
            w.name = alarmTaskText(q.value(4));
            w.layout = q.value(5).toInt();
            w.layer = q.value(6).toInt();
            w.area = QRect(QPoint(q.value(7).toInt(), q.value(8).toInt()),
                           QPoint(q.value(9).toInt(), q.value(10).toInt()));
            w.output = q.value(11).toLongLong();
            w.fullScreen = q.value(12).toInt();
            w.seqId = q.value(13).toLongLong();
            w.seqPaused = q.value(14).toInt();
            task.wnds.push_back(w);
            // With two window rows sharing a wnd_id, the map points at the later one, and both
            // windows' panes attach there.
            byId[w.wndId] = &task.wnds.back();
        });
    // The pane query runs only if the window query succeeded.
    ok = ok && SelectRows(store,
                          QStringLiteral("SELECT wnd_id, pane_idx, chn_id, chn_type, stream, state,"
                                         " task_ref, preset FROM alarm_task_pane WHERE task_id = ?"),
                          {task.id},
                          [&](const QSqlQuery& q) {
                              const auto w = byId.find(q.value(0).toInt());
                              // A pane row whose wnd_id matches no window row is skipped, not
                              // reported.
                              if (w == byId.end())
                                  return;
                              CVideoWallSceneSubWndInfo p;
                              p.paneIndex = q.value(1).toInt();
                              p.chnId = q.value(2).toLongLong();
                              p.chnType = q.value(3).toInt();
                              p.stream = q.value(4).toInt();
                              p.playState = q.value(5).toInt();
                              p.taskId = static_cast<unsigned int>(q.value(6).toLongLong());
                              p.preset = q.value(7).toInt();
                              // A repeated pane index for the same window leaves only the last row
                              // read.
                              w->second->panes[p.paneIndex] = p;
                          });
    return ok ? 0 : int(SVC_ERR_DB_OPERATE);
}

} // namespace

// Lists summaries only: id, wall, name and remarks. Group fields and layouts need AlarmGetTask.
int CServiceManager::AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& tasks)
{
    tasks.clear();
    SVC_ENTER("AlarmGetAllTasks");
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    std::list<CVideoWallSceneInfo> found;
    if (!SelectRows(m_core->store(),
                    QStringLiteral("SELECT id, wall_id, name, remarks FROM alarm_task ORDER BY id"),
                    {},
                    [&found](const QSqlQuery& q) {
                        CVideoWallSceneInfo t;
                        t.sceneId = q.value(0).toLongLong();
                        t.wallId = q.value(1).toLongLong();
                        t.name = alarmTaskText(q.value(2));
                        t.remarks = alarmTaskText(q.value(3));
                        found.push_back(t);
                    }))
        return SVC_ERR_DB_OPERATE;
    tasks.swap(found);
    return 0;
}

int CServiceManager::AlarmGetTask(long long id, CVideoWallScene& task)
{
    SVC_ENTER("AlarmGetTask", id);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    Store& store = m_core->store();
    // The lock is held across both the task row read and its layout read.
    QMutexLocker lock(&store.mutex());
    CVideoWallScene read;
    bool found = false;
    if (!SelectRows(store,
                    QStringLiteral("SELECT id, wall_id, name, remarks, group_id, group_seq_running,"
                                   " group_seq_id FROM alarm_task WHERE id = ?"),
                    {id},
                    [&](const QSqlQuery& q) {
                        read.id = q.value(0).toLongLong();
                        read.wallId = q.value(1).toLongLong();
                        read.name = alarmTaskText(q.value(2));
                        read.remarks = alarmTaskText(q.value(3));
                        read.groupId = q.value(4).toLongLong();
                        read.groupSeqRunning = q.value(5).toInt();
                        read.groupSeqId = q.value(6).toLongLong();
                        found = true;
                    }))
        return SVC_ERR_DB_OPERATE;
    // task is assigned only after both reads succeed, so on any error the caller's scene is
    // unchanged.
    if (!found)
        return SVC_ERR_NOT_FOUND;
    if (const int rc = readAlarmTaskLayout(store, read))
        return rc;
    task = read;
    return 0;
}

int CServiceManager::AlarmAddTask(CVideoWallScene& task)
{
    SVC_ENTER("AlarmAddTask", task.name, task.wallId, task.wnds.size());
    if (const int rc = m_core->requireRight(kAlarmConfigurationRight))
        return rc;
    if (const int rc = alarmTaskFieldsCheck(task))
        return rc;
    CVideoWallScene written = task;
    // LED entries are dropped from the copy because no alarm_task table written here stores them,
    // and the caller gets the scene back without them.
    written.leds.clear();
    // Window ids are settled before the transaction. The ids written to the store are the same
    // ones returned to the caller.
    giveAlarmTaskWindowIds(written);
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        if (const int refused = alarmTaskStoreCheck(q, written, -1))
            return refused;
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO alarm_task(wall_id, name, remarks, group_id,"
                                         " group_seq_running, group_seq_id)"
                                         " VALUES(?, ?, ?, ?, ?, ?)"),
                          alarmTaskValues(written)))
            return int(SVC_ERR_DB_OPERATE);
        // The task id must be known before the layout write, because every window and pane row
        // carries task_id.
        written.id = q.lastInsertId().toLongLong();
        return writeAlarmTaskLayout(q, written) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    task = written;
    RaiseAlarmPlanEvent(m_core->dispatcher(), EVT_ALARM_TASK_CHANGED);
    return 0;
}

int CServiceManager::AlarmModifyTask(CVideoWallScene& task)
{
    SVC_ENTER("AlarmModifyTask", task.id, task.name, task.wallId, task.wnds.size());
    if (const int rc = m_core->requireRight(kAlarmConfigurationRight))
        return rc;
    if (const int rc = alarmTaskFieldsCheck(task))
        return rc;
    CVideoWallScene written = task;
    written.leds.clear();
    giveAlarmTaskWindowIds(written);
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        // The task to change is identified by task.id itself, unlike AlarmModifyPlan, which takes
        // a separate id argument.
        if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM alarm_task WHERE id = ?"),
                          {written.id}) ||
            !q.next())
            return int(SVC_ERR_DB_OPERATE);
        if (q.value(0).toLongLong() == 0)
            return int(SVC_ERR_NOT_FOUND);
        // Passing its own id keeps the task's unchanged name from counting as a clash.
        if (const int refused = alarmTaskStoreCheck(q, written, written.id))
            return refused;
        QVariantList values = alarmTaskValues(written);
        values << written.id;
        if (!RunStatement(q,
                          QStringLiteral("UPDATE alarm_task SET wall_id = ?, name = ?, remarks = ?,"
                                         " group_id = ?, group_seq_running = ?, group_seq_id = ?"
                                         " WHERE id = ?"),
                          values))
            return int(SVC_ERR_DB_OPERATE);
        return writeAlarmTaskLayout(q, written) ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc)
        return rc;
    task = written;
    RaiseAlarmPlanEvent(m_core->dispatcher(), EVT_ALARM_TASK_CHANGED);
    return 0;
}

int CServiceManager::AlarmDelTask(std::list<CBatchTaskResult>& items)
{
    SVC_ENTER("AlarmDelTask", PlanBatchIds(items));
    if (const int rc = m_core->requireRight(kAlarmConfigurationRight))
        return rc;
    std::list<long long> removed;
    // Each id's window and pane rows are removed by the two listed statements along with its
    // alarm_task row. removed receives the ids actually deleted.
    const int rc = DeleteRowsById(*m_core, "AlarmDelTask", items, QStringLiteral("alarm_task"),
                                  {QStringLiteral("DELETE FROM alarm_task_wnd WHERE task_id = ?"),
                                   QStringLiteral("DELETE FROM alarm_task_pane WHERE task_id = ?")},
                                  removed);
    if (rc)
        return rc;
    // The event is raised only when at least one task was removed.
    if (!removed.empty())
        RaiseAlarmPlanEvent(m_core->dispatcher(), EVT_ALARM_TASK_CHANGED);
    return 0;
}
