/*
 * Supplies the task list's cells from the shared task list: each task's scene id, narrowed to int,
 * keys its tick, column 1 is the task's name, and column 2 looks the wall up in the library each
 * time the cell is asked for.
 */
#include "alarmplan/alarm_config_wall_model.h"

#include "base/svc.h"

AlarmConfigWallModel::AlarmConfigWallModel(QTableView* view, QList<CVideoWallSceneInfo>* tasks,
                                           QObject* parent)
    : RecordCheckModel(view, tasks, parent)
{
    m_headerTexts = QStringList{QStringLiteral("√"), tr("Name"), tr("Video Wall")};
}

int AlarmConfigWallModel::RecordId(const CVideoWallSceneInfo& task) const
{
    return static_cast<int>(task.sceneId);
}

QVariant AlarmConfigWallModel::CellText(const CVideoWallSceneInfo& task, int column) const
{
    switch (column) {
    case 1: return QString::fromUtf8(task.name.c_str());
    case 2: {
        CVideoWallInfo wall;
        // A failed wall lookup gives a blank cell, not a stale name.
        if (Svc()->VideoWallGetWall(task.wallId, wall) != 0)
            return QString();
        return QString::fromUtf8(wall.name.c_str());
    }
    default: return {};
    }
}
