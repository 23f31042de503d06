/*
 * Declares the status dialog, which owns the table model, the row delegate and the status worker.
 * m_all holds every row, and m_displayed holds the copies the table shows. The public accessors
 * expose the displayed rows, the model, the worker and the refresh timer.
 */
#pragma once

#include "base/dialog_ex.h"
#include "tree/c_dev_status_bean.h"
#include "tree/dev_status_view_delegate.h"
#include "tree/refresh_status_thread.h"

#include <QList>
#include <QModelIndex>

#include <list>
#include <map>

class EncodeDevStatusModelEx;
class QTimer;

namespace Ui {
class CStatusWindow;
}

// Online, recording and disk states of the encoding devices and their cameras.
class CStatusWindow : public DialogEx
{
    Q_OBJECT

public:
    explicit CStatusWindow(QWidget* parent = nullptr);
    ~CStatusWindow() override;

    // Reloads the rows from the service manager, restarts the worker and collapses the table.
    void LoadDeviceStatus();

    // One line per disk: "Disk1 : Running".
    static QString DiskToolTipText(const CDiskListInfo& disks);

    const QList<CDevStatusBean>& DisplayedRows() const { return m_displayed; }
    EncodeDevStatusModelEx* Model() const { return m_model; }
    RefreshStatusThread& Worker() { return m_worker; }
    QTimer* Timer() const { return m_timer; }

public slots:
    void OnClickBtnRefresh();
    void OnAutoRefresh();
    void OnClickBtnCancel();
    void on_checkBox_clicked();
    void on_spinBox_valueChanged(int value);
    void OnExpandRow(int row);
    void mouseEnterDevView(const QModelIndex& index);
    void OnRecStatusChanged(const QString& key, bool recording);
    void OnDiskChanged(long deviceId, quintptr disks);

private:
    void StartStatusRefresh();
    void ShowDeviceRows();

    Ui::CStatusWindow* ui; // owned
    QTimer* m_timer;       // child
    EncodeDevStatusModelEx* m_model; // owned
    // Device id mapped to its cameras, as the last load returned them.
    std::map<long long, std::list<CCameraInfo>> m_devices;
    // Each kept device row, followed by its camera rows.
    QList<CDevStatusBean> m_all;
    // The rows the model shows: device rows, plus camera rows of the expanded devices.
    QList<CDevStatusBean> m_displayed;
    RefreshStatusThread m_worker;
    DevStatusViewDelegate m_delegate;
};
