#pragma once

#include "device_records.h"
#include "svc_types.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <list>

namespace Ui {
class DevCloudMineManage;
}
class CloudDevManageModelEx;
class QAction;

// Every own device of the cloud account, in the device details dialog: taken into the
// client's management or released, added, renamed and deleted; filtered by state.
class DevCloudMineManage : public QWidget
{
    Q_OBJECT

public:
    explicit DevCloudMineManage(QWidget* parent = nullptr);
    ~DevCloudMineManage() override;

    void RefreshDevList();
    void UpdateDevList(const std::list<CDeviceBean>& devices, qint64 managedCount,
                       bool clearChecks);

    CloudDevManageModelEx* model() const { return m_model; }
    const QList<CDeviceBean>& devices() const { return m_devices; }
    qint64 managedCount() const { return m_managedCount; }

signals:
    void devManage_sig(const std::list<DEV_ID>& ids, bool manage);

public slots:
    void on_oAddBtn_clicked();
    void on_oModifyBtn_clicked();
    void on_oDelBtn_clicked();
    void on_oShareBtn_clicked();
    void on_oRecordBtn_clicked();
    void on_oBatchManageBtn_clicked();
    void on_oCancelManageBtn_clicked();
    void mouseEnterView(const QModelIndex& index);
    void show_ViewContextMenu(const QPoint& point);
    void doRemoteConfig();
    void doRestart();
    void onTableViewHeaderClicked(int column);
    void onFilter(const QString& text);
    void on_oTableView_doubleClicked(const QModelIndex& index);

private:
    Ui::DevCloudMineManage* ui;     // owned
    CloudDevManageModelEx* m_model; // owned
    QList<CDeviceBean> m_devices;
    QAction* m_configAction;  // child
    QAction* m_restartAction; // child
    // Devices the client manages, own and shared; 0 until the first status update, so the
    // library's own limit is what holds then.
    qint64 m_managedCount = 0;
};
