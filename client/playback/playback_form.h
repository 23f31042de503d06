#pragma once

#include "base/page_form.h"
#include "video/playback_types.h"

#include "play_records.h"
#include "record_records.h"
#include "svc_types.h"
#include "view_records.h"

#include <QDate>
#include <QList>

#include <functional>

class CSmartSearch;
class PlaybackRightPanel;
class QButtonGroup;
class QTimer;
class VideoPlay;
class VideoPlaybackMgr;

namespace Ui {
class PlayBackForm;
}

// The playback page: up to 16 channels searched by day or range, per search kind, played in
// the panes of its grid alone or in step on one clock, with the day's timeline below and
// the result lists beside. Every search and play goes through a pane's controller; answers
// are shown only for the selected pane and the current day.
class PlayBackForm : public PageForm
{
    Q_OBJECT

public:
    PlayBackForm(int screenId, QWidget* parent);
    ~PlayBackForm() override;

    void setCheckedChannels(QList<CHN_ID>& channels);
    const QList<CHN_ID>& checkedChannels() const { return m_checked; }

    void initPage() override;
    void onPageClosed() override;

    int nScreenId;
    PlaybackRightPanel* pRightPanel; // the form's

    // State read by the hosts and the tests.
    int playbackType() const { return m_playbackType; }
    int recordSource() const { return m_recordSource; }
    bool isSyncPlay() const { return m_sync; }
    bool isFullScreen() const { return m_fullScreen; }
    bool controlsShown() const { return m_controls; }
    CHN_ID currentChannel() const { return m_currentChannel; }
    QDate currentDate() const { return m_currentDate; }
    int speed() const { return m_speed; }
    QTimer* panelTimer() const { return m_panelTimer; }
    Ui::PlayBackForm* form() const { return ui; }

    // Runs the search of the playback type in force for these channels.
    void SearchChannels(const QList<CHN_ID>& channels);

public slots:
    // Types, sources and closing.
    void OnCloseAll();
    void OnSetPlaybackType(int);
    void OnBtnDeviceRecordClicked();
    void OnBtnLocalRecordClicked();
    void OnRadioBtnClicked();

    // Search, results and calendars.
    void on_btnQuery_clicked();
    QList<CHN_ID> GetSelIdList();
    void OnViewRecordSearch(CViewBean& view);
    void OnRefreshRecord(QDate& date, QMap<RECORD_SRC_E, RECORD_LIST>* records, int pane);
    void OnRefreshRecord(std::map<CHN_ID, RECORD_LIST>& records);
    void OnRefreshPicture(std::map<CHN_ID, SNAP_LIST>& pictures);
    void OnRefreshAlarmRec(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* records);
    void OnRefreshRecordTag(std::map<CHN_ID, RECORDTAG_LIST>& tags);
    void OnRefreshRecordTag(QDate date, RECORDTAG_LIST& tags, int pane);
    void OnRefreshRecordLock(QDate date, RECORDLOCK_LIST& locks, int pane);
    void OnRefreshRecordLock(std::map<CHN_ID, RECORDLOCK_LIST>& locks);
    void OnSetPlayPos(N_TIME_T time, int pane);
    void OnFinshRecPlay(RECORD_SRC_E source, int nPanelId);
    void OnFinishClosePlayBack();
    void OnSelPaneRefresh();
    void OnChnCheckedChanged();
    void OnColCheckedChanged();
    void OnBtnSelGroup();
    void OnBtnSelView();
    void OnCalendarCurrentPageChanged(int year, int month);
    void OnPopCalendarDailyRec(QDate date);
    void OnRefreshDailyRecResult(CRecMonthResult& oMonthRecResult);
    void OnCurDateChanged(QDate date);

    // Playing, synchronous play and full screen.
    void OnPlayRecord(N_TIME_T lPlayTime, RECORD_SRC_E enSrc);
    void OnPlayRecord(CRecordBean* record);
    void OnPlayWndRecord(int nPaneId);
    void OnPausePlay(bool bPlay);
    void OnStop();
    void OnChangeSpeed(PLAYBACK_SPEED_E speed);
    void OnStepBack();
    void OnStepForward();
    void OnGetPlayTime();
    void OnSyncPlay(bool on);
    void OnPlaySyncRecord(N_TIME_T lPlayTime, RECORD_SRC_E enPlaySrc);
    void OnSyncPlayTime(RECORD_SRC_E source, N_TIME_T lStdTime, N_TIME_T lThreshold);
    void OnFullScreen();
    void OnFullScreenTimeout();
    void OnMouseMoveInPane();
    void OnShowPanelTimeout();
    // A pane's play status changed (its event 62).
    void OnPaneStatusRefresh(int pane);

    // Tags, locks, clips, downloads, smart search and favourites.
    void OnRecordDownload();
    void GetSelSmartChn(CHN_ID chn);
    void OnDrawSmartArea(bool on);
    void OnClearOrFullScreenDraw(bool full);
    void OnSmartRecordSearch(bool bSmartOnly);
    void OnOpenCollectDialog(CHN_ID chn);
    void OnLockRecord(bool start);
    void OnRecordCut(bool bCutting, int nId);
    void OnSetDowStartTime(N_TIME_T begin, int pane);
    void OnSetDowEndTime(int pane);
    void OnDownloadRecrod(N_TIME_T lBegin, N_TIME_T lEnd);
    void on_oDivider_clicked();
    void OnQuickTag();
    void OnDetailTag();
    void OnPlayTagTime(N_TIME_T time, int advance);
    void OnModifyOrDelTag(CPlaybackTagInfo& tag, bool del);
    void OnFinishTagModifyDel(CPlaybackTagInfo& tag, bool deleted);
    void OnFinishAddTag(CPlaybackTagInfo& oTagInfo, int pane);
    void OnHideShowCollectPanel(bool show);
    // The channel tree's stars, for the login dialog.
    void OnShowColFlag(bool show);
    void OnSetRecordLockStartTime(N_TIME_T begin, int pane);
    void OnSetRecordLock(N_TIME_T begin, N_TIME_T end);
    void OnFinishAddLock(CPlaybackLockInfo& oLockInfo, int pane);
    void OnUnlockRecord(CPlaybackLockInfo* pLockInfo);
    void OnFinishDelLock(int pane, CPlaybackLockInfo& oInfo);
    void OnShowLock(CPlaybackLockInfo* pLockInfo);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectForm();
    void connectPane(int pane);
    void UpdateLayout();
    void ShowRightPanel();
    void RefreshPlayCtrl();
    void ApplyPlaybackType(int type);
    void ApplyTypePaneLayout(int type);
    void AttachSmartGrid(bool on);
    void ClearRecordData();
    void RefreshPlayingChannels();
    void ClearCalendarMarks();
    void ShowPaneResults(const QDate& date);
    void UpdateCheckedChannels(const QList<CHN_ID>& channels, bool fromTree);
    void AddTagAtTime(const QString& name, N_TIME_T time);
    // The time a clip or lock mark goes at: true with the timeline's cursor in step.
    bool MarkAtCursor(N_TIME_T& time) const;
    void ShowInfo(const QString& text);
    bool ConfirmSourceSwitch();

    void QueryRecords(const QList<CHN_ID>& channels);
    void QuerySmartRecords();
    void QueryRange(int type, const QList<CHN_ID>& channels);
    void UncheckTrees();

    int SelectedPaneIndex() const;
    bool CheckSelectedPane(int level = 3);
    VideoPlay* PaneAt(int pane) const;
    VideoPlaybackMgr* MgrAt(int pane) const;
    // The selected pane's controller, when an answer for that pane and the shown day arrives.
    VideoPlaybackMgr* AnswerTarget(const QDate& date, int pane) const;
    int PaneCountOfLayout() const;
    bool HasDownloadRight(CHN_ID channel) const;

    Ui::PlayBackForm* ui; // owned
    int m_recordSource = 2;
    int m_playbackType = 0;
    bool m_rightPanel = true;
    CHN_ID m_currentChannel = -1;
    QDate m_currentDate;
    QList<CHN_ID> m_checked;
    bool m_sync = false;
    bool m_syncStopped = true;
    int m_speed = 3;
    bool m_fullScreen = false;
    bool m_controls = false;
    int m_idleTicks = 0;
    QTimer* m_panelTimer;         // child
    bool m_viewFlag = false;
    CSmartSearch* m_smartSearch;  // owned, no parent
    QButtonGroup* m_sourceButtons; // child
    std::function<qint64()> m_selectedView;
    QWidget* m_viewPanel = nullptr; // within oView
};
