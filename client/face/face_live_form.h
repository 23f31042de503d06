#pragma once

#include "face_records.h"
#include "observer.h"
#include "event_records.h"
#include "play_records.h"
#include "svc_types.h"
#include "video/pending_events.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

namespace Ui {
class FaceLiveForm;
}

class FaceBlackAlarmRecordEx;
class FaceBlackAlarmRecordModel;
class FaceLiveChnPanel;
class FaceLiveSnapDetail;
class FacePicShow;
class FaceWhiteAlarmRecordEx;
class FaceWhiteAlarmRecordModel;
class LiveVideoManager;
class QButtonGroup;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QTableView;

// "Realtime Monitoring" of the face page: face cameras play in one or four live panes, each
// live pane subscribes its camera's face events; captures fill a strip of the ten newest,
// alarms two lists of a hundred (the alarm area is built but kept hidden) with a tile and
// detail dialogs that step through them.
class FaceLiveForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit FaceLiveForm(QWidget* parent = nullptr);
    ~FaceLiveForm() override;

    // After every login: the lists, the strip and the tree start afresh.
    void ClearPage();
    // When the face page leaves the tab bar: its face subscriptions dropped, panes stopped.
    void ClosePage();
    void ShowAlarmList(int kind);

    void Update(CEventBean* event) override;

    // The map of the face grid's playing panes, written by the panes of screen 9.
    static void addPlayingWnd(CHN_ID channel, N_HWND wnd);
    static void removePlayingWnd(N_HWND wnd);
    static bool isChnPlaying(CHN_ID channel);

    LiveVideoManager* Grid() const;
    FaceLiveChnPanel* ChannelPanel() const;
    QListWidget* SnapList() const;
    FaceBlackAlarmRecordEx* BlackTable() const;
    FaceWhiteAlarmRecordEx* WhiteTable() const;
    FacePicShow* Tile() const;
    QComboBox* AlarmFilter() const;
    QWidget* AlarmArea() const;
    FaceLiveSnapDetail* SnapDetail() const { return snapDetailDlg; }
    const QList<CFaceBalckAlarmInfo>& BlackAlarms() const { return blackAlarms; }
    const QList<CFaceWhiteAlarmInfo>& WhiteAlarms() const { return whiteAlarms; }
    const QList<CFaceBalckAlarmInfo>& ShownBlackAlarms() const { return shownBlackAlarms; }
    const QList<CFaceWhiteAlarmInfo>& ShownWhiteAlarms() const { return shownWhiteAlarms; }
    const QList<qint64>& SubscribedChannels() const { return subscribedChns; }
    int CurrentAlarmList() const { return currentAlarmList; }

signals:
    void report_event(CEventBean* event);

public slots:
    void OnReportEvent(CEventBean* event);
    void onSnapPicClicked(QListWidgetItem* item);
    void OnSnapItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void OnSnapPreDetailShow();
    void OnSnapNextDetailShow();
    void on_btnLayout01_clicked();
    void on_btnLayout04_clicked();
    void on_btnCloseAll_clicked();
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID channel, N_HWND wnd);
    void OnBalckAlarmRecordClicked();
    void OnWhiteAlarmRecordClicked();
    void OnBSelRowChanged(int row);
    void OnWSelRowChanged(int row);
    // The whole 64-bit alarm id: its low half alone names another alarm.
    void OnGetAlarmDetial(qint64 id);
    void mouseEnterEncViewB(const QModelIndex& index);
    void mouseEnterEncViewW(const QModelIndex& index);
    void OnAlarmFilter();
    void OnAlarmPreDetailShow();
    void OnAlarmNextDetailShow();

private:
    void SetUpGrid();
    void SetUpStrip();
    void SetUpAlarmArea();
    void SetRunTimeNames();
    void Connect();
    void OnCapture(const CFaceSnapLogInfo& capture);
    void OnAlarm(const CFaceAlarmLogInfo& alarm);
    // Selects the row of the list's table and shows the tile, or hides it for an empty list.
    void SelectFirstOrHideTile(bool empty, QTableView* table);
    void StepAlarm(bool older);
    void StepSnap(bool older);

    Ui::FaceLiveForm* ui;                  // owned
    QButtonGroup* listButtons;             // owned by the page
    QList<CFaceBalckAlarmInfo> blackAlarms;
    QList<CFaceWhiteAlarmInfo> whiteAlarms;
    QList<CFaceBalckAlarmInfo> shownBlackAlarms;
    QList<CFaceWhiteAlarmInfo> shownWhiteAlarms;
    FaceBlackAlarmRecordModel* blackModel; // owned
    FaceWhiteAlarmRecordModel* whiteModel; // owned
    FaceLiveSnapDetail* snapDetailDlg;     // owned by the page
    int currentAlarmList = FACE_LIB_BLACK;
    int alarmFilter = 0;
    QList<qint64> subscribedChns;
    PendingEvents pending; // copies queued to the UI thread
};
