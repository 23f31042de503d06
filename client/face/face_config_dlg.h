#pragma once

#include "base/dialog_ex.h"

#include "face_records.h"

namespace Ui {
class FaceConfigDlg;
}

class FaceConfigChnPanel;

// Adds or edits one monitoring task: its name, library, period, threshold, remarks and
// cameras. Written through the library on OK; the task list follows the library's event.
class FaceConfigDlg : public DialogEx
{
    Q_OBJECT

public:
    // Task id -1 opens an empty dialog for a new task.
    FaceConfigDlg(int taskId, int libType, QWidget* parent);
    ~FaceConfigDlg() override;

    void LoadLibraries();
    void ShowTaskInfo(const CFaceTaskInfo& task);
    FaceConfigChnPanel* ChannelPanel() const;

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void setThreholdValue(int lValue);

private:
    void RenameForStyle();
    void SetUpTimes();

    Ui::FaceConfigDlg* ui; // owned
    bool m_isNew = true;
    int m_taskId = -1;
    int m_status = 1;
    int m_libType = 0;
};
