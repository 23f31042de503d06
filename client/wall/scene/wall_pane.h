#pragma once

#include "base/wait_task_widget.h"

#include "record_records.h"
#include "view_records.h"
#include "wall_records.h"

#include <QDate>
#include <QMap>

class QAction;
class QMenu;
class VideoPlay;
class WallPaneStatus;
class WallQueryRecord;
class WallScreen;

namespace Ui {
class WallPane;
}

// One pane of a wall window: mirrors what the decoder's sub-window plays and carries out the
// pane's commands (drops, live, alarm-linked live, playback on the wall, stop, clear, presets,
// the local preview and the decoding information). Mode 2 records assignments without
// calling the decoder.
class WallPane : public WaitTaskWidget
{
    Q_OBJECT

public:
    WallPane(qint64 wallId, int wndId, int mode, WallScreen* parent);
    ~WallPane() override;

    void setSubWndInfo(const CVideoWallSceneSubWndInfo& info);
    // Whether the pane can show another record as a new pane would: nothing waits on it (a
    // task, the record search, an alarm's live view).
    bool canShowAnother() const;
    // Shows the record as a new pane of a window in the mode would.
    void showAnother(const CVideoWallSceneSubWndInfo& info, int mode);
    const CVideoWallSceneSubWndInfo& subWndInfo() const { return m_subWndInfo; }
    void refreshTitle(int result);
    void refreshTitleText();
    void setSelected(bool selected);
    bool isSelected() const { return m_bSelected; }
    QString getTitleText() const;
    void refreshChnRight(CHN_ID channel);
    void setEventsBlocked(bool blocked) { m_bBlockEvents = blocked; }
    void setMode(int mode) { m_nMode = mode; }

    int playLive(CHN_ID channel, int stream, int channelType);
    void replayLive();
    void restartLive();
    void playSignalSource(qint64 id);
    int playAlarmLive(CHN_ID channel);
    void playPatrol(COMMON_ID sequence);
    void batchPlay(QList<CHN_ID>& channels, int stream, bool flag);
    void playTransByWnd(void* hwnd);
    int clearPane();
    void gotoPreset(CHN_ID channel, int preset);
    void getViewRes(CViewRes& res) const;

    void playback(CHN_ID channel);
    void speedPlay(int speed);
    int getPlaySpeed() const;
    bool isPaused() const;
    void playRecord(N_TIME_T time, RECORD_SRC_E source);
    void getPlayTime();
    bool isPtzShown() const;
    void* getPreviewWnd() const;
    // The window that holds the pane.
    WallScreen* screen() const { return m_pScreen; }
    // The channel's rights: bit 0 live view, bit 1 playback.
    int chnRight() const { return m_nChnRight; }

    QString titleShown() const;
    VideoPlay* previewPlayer() const { return m_pVideoPlay; }
    // The pane's own entries of its context menu, before the window's.
    void fillContextMenu(QMenu& menu);
    WallQueryRecord* queryDialog() const { return m_pQueryDlg; }
    WallPaneStatus* statusStrip() const { return m_pStatus; }

    QMap<RECORD_SRC_E, RECORD_LIST> m_mapRecords;
    RECORD_SRC_E m_eRecordSrc = REC_SRC_NONE;
    QDate m_playDate;

signals:
    void pane_selected(WallPane* pane, bool multi);
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    void batch_play(COMMON_ID paneIndex, QList<CHN_ID>& channels, int stream, bool flag);
    void pane_double_click();
    void sel_chn(CHN_ID channel);
    void start_preview();
    void show_ptz(bool on);
    void recover_play();
    void screen_contextmenuevent(QMenu& menu);

public slots:
    void OnClose();
    void OnPause();
    void OnResume();
    int OnStop();
    void OnSearchRecord();
    void OnPreview();
    void OnWndInfo();
    void OnSetAlarmWnd();
    void OnCancelAlarmWnd();
    void OnHidePreview();
    void OnFinishPlayback();
    void OnRefreshPlayTime(N_TIME_T time, int paneIndex);
    void OnClickPreview();
    void OnShowPtz();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void OnTaskFinished(int result, TaskThread* task) override;

private:
    // The record shown from now on: title, preview, rights and style follow it.
    void takeSubWndInfo(const CVideoWallSceneSubWndInfo& info);
    void startLive(CHN_ID channel, int stream, int channelType);
    void searchAndPlay(CHN_ID channel);
    void playOnWall(WallQueryRecord* dlg);
    void pausePlay(bool pause);
    void closePreview();
    void updateStyle();
    void placeStrips();
    void elideTitle();
    WallPaneStatus* closeStrip();
    bool windowRunsSequence() const;
    void showError(int code) const;

    WallPaneStatus* m_pStatus;    // owned
    WallPaneStatus* m_pCloseStrip = nullptr; // owned, made on first hover
    WallScreen* m_pScreen;        // not owned: the parent
    Ui::WallPane* ui;             // owned
    bool m_bSelected = false;
    int m_nMode;
    bool m_bHoverClose = false;
    bool m_bShowStatus = false;
    bool m_bAlarmLive = false;
    int m_nChnRight = 0;
    WALL_ID m_lWallId;
    int m_nWndId;
    CVideoWallSceneSubWndInfo m_subWndInfo;
    QAction* m_pActPreview;      // owned
    QAction* m_pActSetAlarm;     // child
    QAction* m_pActCancelAlarm;  // child
    QAction* m_pActRecover;      // child
    QAction* m_pActPtz;          // owned
    QAction* m_pActWndInfo;      // owned
    WallQueryRecord* m_pQueryDlg = nullptr; // owned
    VideoPlay* m_pVideoPlay = nullptr;      // owned
    bool m_bBlockEvents = false;
    int m_nWallType = 0;
    bool m_bSignalSource = false;
    int m_nTitleCode = 0;
    QString m_titleText; // whole; the label shows it cut in the middle to fit
};
