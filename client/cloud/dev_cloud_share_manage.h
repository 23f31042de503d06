#pragma once

#include "cloud/cloud_share_dev_item.h"

#include "device_records.h"
#include "svc_types.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <list>

namespace Ui {
class DevCloudShareManage;
}
class CloudShareDevManageModelEx;
class QAction;

// Every device other accounts share with the cloud account, in the device details dialog:
// taken into the client's management or released, renamed, its share cancelled; filtered by
// state. A press on the tool bar folds the table.
class DevCloudShareManage : public QWidget
{
    Q_OBJECT

public:
    explicit DevCloudShareManage(QWidget* parent = nullptr);
    ~DevCloudShareManage() override;

    void RefreshDevList();
    void UpdateDevList(const std::list<CDeviceBean>& devices, qint64 managedCount,
                       bool clearChecks);
    void SetTableVisible(bool show);
    bool IsTableVisible() const;

    CloudShareDevManageModelEx* model() const { return m_model; }
    const QList<CloudShareDevItem>& devices() const { return m_devices; }
    qint64 managedCount() const { return m_managedCount; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void click_title();
    void devManage_sig(const std::list<DEV_ID>& ids, bool manage);

public slots:
    void mouseEnterView(const QModelIndex& index);
    void show_ViewContextMenu(const QPoint& point);
    void doRemoteConfig();
    void doRestart();
    void onTableViewHeaderClicked(int column);
    void onFilter(const QString& text);
    void on_oCancelShareBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oBatchManageBtn_clicked();
    void on_oCancelManageBtn_clicked();
    void on_oTableView_doubleClicked(const QModelIndex& index);

private:
    void ShowDevices(const std::list<CDeviceBean>& devices);

    Ui::DevCloudShareManage* ui;          // owned
    CloudShareDevManageModelEx* m_model;  // owned
    QList<CloudShareDevItem> m_devices;
    QAction* m_configAction;  // child
    QAction* m_restartAction; // child
    // Devices the client manages, own and shared; 0 until the first status update, so the
    // library's own limit is what holds then.
    qint64 m_managedCount = 0;
};
