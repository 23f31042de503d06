#pragma once

#include "base/wait_task_widget.h"

#include "event_records.h"
#include "observer.h"
#include "svc_types.h"

#include <list>

namespace Ui {
class DevCloud;
}
class CloudRefreshCoalescer;
class DevCloudDetail;

// "Cloud Device" of the device management page: the cloud account's login, its own managed
// devices and the devices shared with it, kept current from the library's device events.
class DevCloud : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit DevCloud(QWidget* parent);
    ~DevCloud() override;

    // Nothing of the page depends on the server user's rights.
    void updateRights() {}

    void OnTaskFinished(int result, TaskThread* task) override;
    // On a library thread: only signals leave it.
    void Update(CEventBean* event) override;

    DevCloudDetail* detail() const { return m_detail; }
    bool loggedIn() const;

signals:
    void update_sig();
    void devDelete_sig(CHN_ID id);

public slots:
    void on_oLoginBtn_clicked();
    void on_btnSwitchUser_clicked();
    void on_oRegBtn_clicked();
    void on_btnLogout_clicked();
    void on_btnRefresh_clicked();
    void on_btnDevDetails_clicked();
    void on_pushButton_clicked();
    void OnAddElement();
    void OnDevManage(const std::list<DEV_ID>& ids, bool manage);
    void OnUpdate();
    void OnRefreshDevStatus();

private:
    void LoginThroughDialog();
    void EnterLoggedIn(const QString& account);
    void EnterLoggedOut();
    void SetShareListVisible(bool visible);

    Ui::DevCloud* ui;                 // owned
    DevCloudDetail* m_detail;         // owned, a top-level dialog
    CloudRefreshCoalescer* m_refresh; // child
};
