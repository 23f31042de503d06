#pragma once

#include "wall/scene/wall_pane_base.h"

#include "event_records.h"
#include "observer.h"
#include "play_records.h"
#include "wall_records.h"

#include <QList>

#include <list>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class WallPane;

namespace Ui {
class WallScreen;
}

// One window on a video wall: holds the window's record, splits itself into panes after its
// layout and carries out the window's commands (layout, lock, full screen, sequences). One
// window of all walls can be the alarm window, which an alarm takes over and gives back.
class WallScreen : public WallPaneBase, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    WallScreen(const qint32* maxX,
               const qint32* maxY,
               qint64 wallId,
               CVideoWallSceneWndBean& wnd,
               CADUCapability* cap,
               int wallType,
               int mode,
               QWidget* parent);
    ~WallScreen() override;

    void buildPanes(VIDEO_LAYOUT_E layout);
    // Takes the record of the same window as a new window in the mode would, keeping the
    // widgets; false, changing nothing, when the window holds what a new one would not (the
    // alarm window, a pane's task or search, another mode).
    bool showAnother(const CVideoWallSceneWndBean& wnd, int mode);
    void rebuildPanes();
    void refreshTitle();
    void setWndInfo(const CVideoWallSceneWndBean& wnd);
    CVideoWallSceneWndBean getWndInfo();
    void setWndRect(const QRect& rect, bool store);
    void setLayer(int layer) { m_wndInfo.layer = layer; }
    void setSelected(bool selected);
    void setLayout(VIDEO_LAYOUT_E layout);
    bool getLayoutList(std::list<tagVideoLayout>& layouts);
    void switchLock();
    void getLockBtnState(bool& on, bool& enabled) const;
    void getMaxBtnState(bool& on, bool& enabled);
    void leaveFullScreen();
    void switchFullScreen();
    void setLockIndicator(bool on);
    void setBottom() { emit wnd_to_bottom(this); }
    void startPatrol(COMMON_ID patrolId);
    void pausePatrol(bool pause);
    QString getPatrolName() const;
    void stopAllPanes();
    void setSubWndInfo(const CVideoWallSceneSubWndInfo& info, int result);
    void refreshPaneTitles();
    void raiseAll();
    void setEventsBlocked(bool blocked);
    void refresh() {}
    int refreshWndInfo();
    bool reloadWnd();

    void setAlarmScreen(bool on);
    void showAlarmLive(CHN_ID channel);
    void cancelAlarmWnd();
    void clearAlarmLive();
    void restoreAlarmPanes();
    void refreshAlarmMark();
    void Update(CEventBean* event) override;

    const CVideoWallSceneWndBean& wndInfo() const { return m_wndInfo; }
    WALL_ID wallId() const { return m_lWallId; }
    int mode() const { return m_nMode; }
    int wallType() const { return m_nWallType; }
    const CADUCapability* capability() const { return m_pCapability; }
    WallPane* curPane() const { return m_pCurPane; }
    const QList<WallPane*>& panes() const { return m_paneList; }
    // The panes shown in the grid, in grid order.
    QList<WallPane*> shownPanes() const;
    bool isAlarmLive() const { return m_bAlarmLive; }
    bool isAlarmScreen() const { return m_bAlarmScreen; }
    QPushButton* alarmMark() const { return m_pBtnAlarm; }
    bool runsSequence() const { return m_wndInfo.seqId > 0; }

signals:
    void ScreenSelected(WallScreen* screen, bool multi);
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    void screen_moved(CVideoWallSceneWndInfo& wnd);
    void close_screen(WallScreen* screen);
    void edit_screen(CVideoWallSceneWndInfo& wnd);
    void wnd_to_top(WallScreen* screen);
    void wnd_to_bottom(WallScreen* screen);
    void batch_play(WallScreen* screen, COMMON_ID paneIndex, QList<CHN_ID>& channels, int stream,
                    bool flag);
    void pane_double_click(WallScreen* screen);
    void sel_chn(CHN_ID channel);
    void start_preview();
    void show_ptz(WallScreen* screen, bool on);
    void alarm_screen_changed();
    void maximize_wnd(WallScreen* screen);
    void report_event(CEventBean* event);

public slots:
    void onPaneSelected(WallPane* pane, bool multi);
    void OnScreenMoved(QRect& area);
    void OnBatchPlay(COMMON_ID paneIndex, QList<CHN_ID>& channels, int stream, bool flag);
    void OnPaneDoubleClicked();
    void OnShowPtz(bool on);
    void OnRecoverPlay();
    void MaxScreen();
    void OnContextMenu(QMenu& menu);
    void OnSetBottom();
    void OnSetLock();
    void OnShowCoord(bool on);
    void OnReportEvent(CEventBean* event);
    void OnClose();
    void OnEdit();
    void OnStopPatrol();

protected:
    bool event(QEvent* event) override;

private:
    WallPane* newPane();
    // Panes for the layout; `fresh` shows each pane's record as a new pane would.
    void fillPanes(VIDEO_LAYOUT_E layout, bool fresh);
    void placePanes(VIDEO_LAYOUT_E layout);
    void applyLockLook();
    void loadAlarmDesignation();
    bool fileNamesThis() const;
    void showError(int code) const;

    Ui::WallScreen* ui;           // owned
    WallPane* m_pCurPane = nullptr; // one of the panes
    int m_nMode;
    WALL_ID m_lWallId;
    CVideoWallSceneWndBean m_wndInfo;
    CADUCapability* m_pCapability; // not owned: the canvas's
    int m_nWallType;
    bool m_bBlockEvents = false;
    QLabel* m_pLabelWndNo = nullptr; // child; none on DC walls
    QList<WallPane*> m_paneList;     // children, by pane index
    bool m_bShowCoord = false;
    QAction* m_pActBottom; // owned
    QAction* m_pActLock;   // owned
    QAction* m_pActFull;   // owned
    bool m_bAlarmLive = false;
    bool m_bAlarmScreen = false;
    bool m_bRestoring = false; // the panes' stops leave the alarm state to the restore
    QPushButton* m_pBtnAlarm = nullptr; // child; none on DC walls
};
