/*
 * Holds the task chosen for each wall as a map from wall id to task id. When the task list could
 * not be read, it holds the raw ids instead, until Place sorts them under their walls. Set and
 * Place build the map, Press toggles one wall's entry and Prune drops stale entries.
 */
#include "alarmplan/wall_task_choice.h"

void WallTaskChoice::Set(const QList<qint64>& taskIds, const std::list<CVideoWallSceneInfo>& tasks)
{
    m_choice.clear();
    m_kept.clear();
    for (qint64 id : taskIds) {
        for (const CVideoWallSceneInfo& task : tasks) {
            if (task.sceneId == id) {
                // emplace never overwrites, so ids 7 then 9 on wall 2 leave wall 2 with 7.
                m_choice.emplace(task.wallId, id); // the first id of a wall wins
                break;
            }
        }
    }
}

void WallTaskChoice::Keep(const QList<qint64>& taskIds)
{
    m_choice.clear();
    m_kept = taskIds;
}

void WallTaskChoice::Place(const std::list<CVideoWallSceneInfo>& tasks)
{
    // Set clears m_kept, so it is handed a copy rather than a reference to the list it empties.
    if (!m_kept.isEmpty())
        Set(QList<qint64>(m_kept), tasks);
}

void WallTaskChoice::Press(qint64 wallId, qint64 taskId)
{
    const auto it = m_choice.find(wallId);
    if (it != m_choice.end() && it->second == taskId)
        m_choice.erase(it);
    else
        m_choice[wallId] = taskId;
}

void WallTaskChoice::Prune(const std::list<CVideoWallSceneInfo>& tasks)
{
    for (auto it = m_choice.begin(); it != m_choice.end();) {
        bool listed = false;
        for (const CVideoWallSceneInfo& task : tasks)
            listed = listed || (task.sceneId == it->second && task.wallId == it->first);
        // An entry stays only when some task has both its task id and its wall id.
        it = listed ? std::next(it) : m_choice.erase(it);
    }
}

bool WallTaskChoice::IsChosen(qint64 wallId, qint64 taskId) const
{
    const auto it = m_choice.find(wallId);
    return it != m_choice.end() && it->second == taskId;
}

QList<qint64> WallTaskChoice::Tasks() const
{
    // Kept ids, while any exist, win over the map, which Keep has emptied.
    if (!m_kept.isEmpty())
        return m_kept;
    QList<qint64> ids;
    for (const auto& entry : m_choice)
        ids << entry.second;
    return ids;
}
