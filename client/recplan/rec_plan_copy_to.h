#pragma once

#include "tree/copy_to_dlg.h"

#include <QList>

class RecPlanCopyPanel;

// "Copy To" of the recording schedules: the cameras to which a camera's plan is copied.
class RecPlanCopyTo : public CopyToDlg
{
    Q_OBJECT

public:
    // sourceDevices holds the device of the camera whose plan is copied.
    RecPlanCopyTo(const QList<qlonglong>& sourceDevices, QWidget* parent = nullptr);

    // The checked channels, each once.
    void GetSelectedIds(QList<qlonglong>& ids);

public slots:
    void on_btnOk_clicked() override;

private:
    RecPlanCopyPanel* m_tree; // owned by the form
};
