#pragma once

#include "base/dialog_ex.h"

#include "svc_types.h"
#include "wall_records.h"

class WallScene;

namespace Ui {
class AlarmConfigWallDlg;
}

// "Alarm to Video Wall Task Info": one alarm-to-wall task's name, remarks, wall and layout,
// laid out on the wall's canvas in the alarm task mode, which never changes the wall itself.
// exec() gives 1 only after the task was saved.
class AlarmConfigWallDlg : public DialogEx
{
    Q_OBJECT
public:
    // Task id -1 makes a new task on the given wall (-1: none chosen yet); any other task id
    // edits that task, and the wall id is not used.
    AlarmConfigWallDlg(qint64 taskId, qint64 wallId, QWidget* parent);
    ~AlarmConfigWallDlg() override;

    qint64 TaskId() const { return m_taskId; }
    // The canvas, for the editor's tests.
    WallScene* canvas() const { return m_scene; }

public slots:
    void OnSelWall(int index);
    void OnSelChanged();
    void OnSelCamera(CHN_ID channel);
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void OnSplitJoint();
    void OnSortByPos();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void FillWalls();
    void LoadTask();
    // Shows the wall with the layout on the canvas and gives the control bar the canvas.
    void ShowOnCanvas(const CVideoWallInfo& wall, const CADUCapability& cap,
                      const CVideoWallScene& scene);
    void PlayChecked(bool selectedWindowOnly);

    Ui::AlarmConfigWallDlg* ui; // owned
    WallScene* m_scene;         // owned by the form's layout
    qint64 m_taskId;
    bool m_newTask;
};
