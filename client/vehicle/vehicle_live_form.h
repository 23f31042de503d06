#pragma once

#include "event_records.h"
#include "observer.h"
#include "play_records.h"
#include "svc_types.h"
#include "vehicle_records.h"

#include "video/pending_events.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

namespace Ui {
class VehicleLiveForm;
}

class LiveVideoManager;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class VehicleAlarmRecordEX;
class VehicleAlarmRecordModel;
class VehicleLiveAlarmDetail;
class VehicleLiveChnPanel;
class VehicleLiveSnapDetail;

// "Realtime Monitoring" of the vehicle page: plate cameras play in one or four live panes,
// each live pane subscribes its camera's plate events; captures fill a strip of the twenty
// newest, alarms a table of at most a hundred (all cameras, or those playing) with the
// selected alarm's snapshot beside it.
class VehicleLiveForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit VehicleLiveForm(QWidget* parent = nullptr);
    ~VehicleLiveForm() override;

    // After every login: the alarm lists, the strip and the tree start afresh.
    void ResetPage();
    // When the vehicle page closes: its plate subscriptions dropped, the panes stopped.
    void ClosePage();

    // The map of the tab's playing panes, written by the panes of screen 11.
    static void addPlayingWnd(CHN_ID channel, N_HWND wnd);
    static void removePlayingWnd(N_HWND wnd);

    // Service thread: copies the event, the record with it, and queues the copy.
    void Update(CEventBean* event) override;

    LiveVideoManager* Grid() const;
    VehicleLiveChnPanel* ChannelPanel() const;
    QListWidget* SnapList() const;
    VehicleAlarmRecordEX* AlarmTable() const;
    QComboBox* AlarmFilter() const;
    QLabel* Preview() const;
    QWidget* LowerArea() const;
    const QList<CVehicleRecordLogInfo>& AllAlarms() const { return allAlarms; }
    const QList<CVehicleRecordLogInfo>& ShownAlarms() const { return shownAlarms; }
    const QList<qint64>& SubscribedChannels() const { return subscribedChannels; }
    int PendingEventCount() const { return pending.Count(); }
    VehicleLiveSnapDetail* SnapDetail() const { return snapDetail; }
    VehicleLiveAlarmDetail* AlarmDetail() const { return alarmDetail; }

signals:
    void report_event(CEventBean* event);

public slots:
    void on_btnLayout01_clicked();
    void on_btnLayout04_clicked();
    void on_btnCloseAll_clicked();
    void on_btnSnapAll_clicked();
    void on_btnHideDown_clicked();
    void on_btnviewdetails_clicked();
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID channel, N_HWND wnd);
    void OnReportEvent(CEventBean* event);
    void OnPassingPicClicked(QListWidgetItem* item);
    void OnSelRowChanged(int row);
    // The alarm of the shown row: a look-up by id in allAlarms would miss an alarm that
    // "Current" still shows after newer ones of other cameras pushed it out there.
    void OnGetAlarmDetials(int row);
    void mouseEnterEncView(const QModelIndex& index);
    void OnAlarmFilter();
    void OnPassingPreDetailShow();
    void OnPassingNextDetailShow();
    void OnAlarmPreDetailShow();
    void OnAlarmNextDetailShow();
    void OnDetailsShow();

private:
    void SetUpStrip();
    void SetUpAlarmTable();
    void SetRunTimeNames();
    void Connect();
    void AddAlarm(const CVehicleRecordLogInfo& record);
    void AddSnapshot(const CVehicleRecordLogInfo& record);
    void ShowAlarmPreview(CVehicleRecordLogInfo& record);
    void ShowFallbackPreview();
    // Fills the capture dialog with a copy of the strip item's capture: the snapshot it
    // fetches stays out of the strip. False for an item that holds no capture.
    bool FillSnapDetail(QListWidgetItem* item);
    void StepAlarm(bool older);
    void StepSnap(bool older);

    Ui::VehicleLiveForm* ui; // owned
    QList<CVehicleRecordLogInfo> allAlarms;
    QList<CVehicleRecordLogInfo> shownAlarms;
    VehicleAlarmRecordModel* alarmModel; // owned
    VehicleLiveSnapDetail* snapDetail;   // owned
    VehicleLiveAlarmDetail* alarmDetail; // owned
    int alarmFilter = 0;
    QList<qint64> subscribedChannels;
    PendingEvents pending; // copies queued to the UI thread
};
