#pragma once

#include "base/wait_task_dialog.h"

#include "device_records.h"

#include <list>

namespace Ui {
class DevCloudDetail;
}
class DevCloudMineManage;
class DevCloudShareManage;

// "Device Details": every device of the cloud account, own above and shared below, taken
// into the client's management or released behind the dialog's waiting overlay.
class DevCloudDetail : public WaitTaskDialog
{
    Q_OBJECT

public:
    explicit DevCloudDetail(QWidget* parent);
    ~DevCloudDetail() override;

    void RefreshDevList();
    void UpdateDevList(const std::list<CDeviceBean>& own, const std::list<CDeviceBean>& shared,
                       int managedCount);
    void SetShareListVisible(bool show);
    void OnTaskFinished(int result, TaskThread* task) override;

    DevCloudMineManage* mineList() const;
    DevCloudShareManage* shareList() const;

public slots:
    void on_pushButton_clicked();
    void OnDevManage(const std::list<DEV_ID>& ids, bool manage);
    void showMax();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::DevCloudDetail* ui; // owned
    bool m_maximised = false;
    bool m_shownOnce = false;
};
