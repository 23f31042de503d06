#pragma once

#include "cloud/cloud_share_dev_item.h"

#include "device_records.h"
#include "svc_types.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <list>

namespace Ui {
class DevCloudShare;
}
class CloudShareDevModelEx;
class CloudTimeSyncThread;

// The devices other accounts share with the cloud account that the client manages, below the
// own ones on the cloud device page: release, time sync, rename, the row buttons and the
// cancelling of shares. A press on the tool bar folds the table.
class DevCloudShare : public QWidget
{
    Q_OBJECT

public:
    explicit DevCloudShare(QWidget* parent = nullptr);
    ~DevCloudShare() override;

    // Fetches the managed shared devices; the ticks are emptied.
    void RefreshDevList();
    // Shows the records a status refresh fetched.
    void UpdateDevList(const std::list<CDeviceBean>& devices, bool clearChecks);
    void SetTableVisible(bool show);
    bool IsTableVisible() const;

    CloudShareDevModelEx* model() const { return m_model; }
    const QList<CloudShareDevItem>& devices() const { return m_devices; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void click_title();
    void devManage_sig(const std::list<DEV_ID>& ids, bool manage);

public slots:
    void mouseEnterView(const QModelIndex& index);
    void doRemoteConfig();
    void doRestart();
    void doConfig();
    void onTableViewHeaderClicked(int column);
    void onFilter(const QString& text);
    void on_oCancelShareBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oCancelManageBtn_clicked();
    void on_oTableView_doubleClicked(const QModelIndex& index);
    void on_btnTimeSync_clicked();
    void TimeSyncfinished(const QList<int>& results);
    void upateCheckedList(CHN_ID id);

private:
    void ShowDevices(const std::list<CDeviceBean>& devices, const QString& countText);

    Ui::DevCloudShare* ui;          // owned
    CloudShareDevModelEx* m_model;  // owned
    QList<CloudShareDevItem> m_devices;
    CloudTimeSyncThread* m_timeSync; // owned, stopped and waited for by the destructor
};
