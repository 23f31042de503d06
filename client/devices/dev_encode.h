#pragma once

#include "base/wait_task_widget.h"

#include "device_records.h"
#include "event_records.h"
#include "observer.h"
#include "svc_types.h"

#include <QList>
#include <QModelIndex>

class CStatusWindow;
class DecodeManagerViewEx;
class DevSearchForm;
class EncodeDevModelEx;
class QLabel;
class QTimer;
class TimeSyncThread;

namespace Ui {
class DevEncode;
}

// The "Encoding Device" page: the encoders with status, model and version and four
// operation buttons a row; adds (at most 64), edits, deletes, restarts and sets clocks.
// Reloads 500 ms after a list event, repaints 500 ms after a status event.
class DevEncode : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    static constexpr int kMaxEncoders = 64;
    static constexpr int kDelayMs = 500;

    explicit DevEncode(QWidget* parent);
    ~DevEncode() override;

    void updateRights();
    void ShowSearchArea(bool show);
    void Update(CEventBean* event) override;
    void OnTaskFinished(int result, TaskThread* task) override;

    const QList<CDeviceBean>& Devices() const { return m_devices; }
    EncodeDevModelEx* model() const { return m_model; }
    DecodeManagerViewEx* view() const;
    DevSearchForm* searchForm() const;
    TimeSyncThread* timeSyncWorker() const { return m_timeSync; }
    CStatusWindow* statusWindow() const { return m_statusWindow; }
    QTimer* refreshTimer() const { return m_refreshAllTimer; }
    QTimer* repaintTimer() const { return m_repaintTimer; }
    QLabel* countLabel() const;

signals:
    void dev_status_changed(DEV_ID id, long value);
    void refresh_all();
    void notifyBindedFullChn();

public slots:
    void OnRefreshAllDelay();
    void OnRefreshAll();
    void OnDevStatusChanged(DEV_ID id, long value);
    void OnRefreshDevStatus();
    void OnNotifyBindedFullChn();
    void on_oAddEncDevBtn_clicked();
    void on_oModifyEncDevBtn_clicked();
    void on_oDelBtn_clicked();
    void OnEncConfigRequested();
    void doRemoteConfig();
    void doRestart();
    void on_btnTimeSync_clicked();
    void TimeSyncfinished(const QList<int>& results);
    void on_btnShowStatus_clicked();
    void on_pushButton_clicked();
    void onEncTableViewHeaderClicked(int column);
    void mouseEnterEncView(const QModelIndex& index);
    void onFilter(const QString& text);
    void on_oEncTableView_doubleClicked(const QModelIndex& index);
    void addToGroup_slot(ORG_ID groupId, QList<CDeviceBean>& devices);

private:
    void ModifyOneDevice();
    void ModifyDevicesBatch();
    // The one checked device, or null after "Please select a device.".
    const CDeviceBean* SingleCheckedDevice();
    const CDeviceBean* FirstChecked() const;
    const CDeviceBean* Find(qint64 id) const;
    // The device's own channel record grants the right (0x8000, 0x10000).
    static bool HasDeviceRight(qint64 id, int right);

    Ui::DevEncode* ui; // owned
    QList<CDeviceBean> m_devices;
    EncodeDevModelEx* m_model = nullptr;  // owned
    CStatusWindow* m_statusWindow;        // child
    TimeSyncThread* m_timeSync;           // owned
    QTimer* m_refreshAllTimer = nullptr;  // child
    QTimer* m_repaintTimer = nullptr;     // child
    bool m_refreshAllPending = false;
    bool m_repaintPending = false;
    bool m_hasRight = false;
};
