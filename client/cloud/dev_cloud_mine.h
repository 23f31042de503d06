#pragma once

#include "cloud/cloud_tick_list.h"

#include "device_records.h"
#include "svc_types.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <list>

namespace Ui {
class DevCloudMine;
}
class CloudDevModelEx;
class CloudTimeSyncThread;

// The cloud account's own devices under the client's management, on the cloud device page:
// release, time sync, and the row buttons edit, configuration, remote configuration, restart.
class DevCloudMine : public QWidget
{
    Q_OBJECT

public:
    explicit DevCloudMine(QWidget* parent = nullptr);
    ~DevCloudMine() override;

    // Fetches the own managed devices; the ticks are emptied.
    void RefreshDevList();
    // Shows the records a status refresh fetched.
    void UpdateDevList(const std::list<CDeviceBean>& devices, bool clearChecks);

    CloudDevModelEx* model() const { return m_model; }
    CloudTimeSyncThread* timeSyncThread() const { return m_timeSync; }
    const QList<CDeviceBean>& devices() const { return m_devices; }

signals:
    void click_AddBtn();
    void devManage_sig(const std::list<DEV_ID>& ids, bool manage);

public slots:
    void on_oAddBtn_clicked();
    void on_oModifyBtn_clicked();
    void on_oDelBtn_clicked();
    void on_oShareBtn_clicked();
    void on_oRecordBtn_clicked();
    void on_oCancelManageBtn_clicked();
    void mouseEnterView(const QModelIndex& index);
    void doRemoteConfig();
    void doRestart();
    void doConfig();
    void onTableViewHeaderClicked(int column);
    void onFilter(const QString& text);
    void on_oTableView_doubleClicked(const QModelIndex& index);
    void on_btnTimeSync_clicked();
    void TimeSyncfinished(const QList<int>& results);
    void upateCheckedList(CHN_ID id);

private:
    void ShowDevices(const std::list<CDeviceBean>& devices, const QString& countText);

    Ui::DevCloudMine* ui;        // owned
    CloudDevModelEx* m_model;    // owned
    QList<CDeviceBean> m_devices;
    CloudTimeSyncThread* m_timeSync; // owned, stopped and waited for by the destructor
};
