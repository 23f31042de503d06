#pragma once

#include "common/record_check_model.h"

#include "wall_records.h"

// The task list's table: a check column keyed by the tasks' 32-bit ids, the name and the name
// of the task's wall (asked from the library each time; empty when the wall is gone). Reads
// the list's tasks in place and swaps them when sorting.
class AlarmConfigWallModel : public RecordCheckModel<CVideoWallSceneInfo>
{
    Q_OBJECT
public:
    AlarmConfigWallModel(QTableView* view, QList<CVideoWallSceneInfo>* tasks, QObject* parent);

protected:
    int RecordId(const CVideoWallSceneInfo& task) const override;
    QVariant CellText(const CVideoWallSceneInfo& task, int column) const override;
};
