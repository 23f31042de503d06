#pragma once

#include "video/pending_events.h"
#include "video/playback_types.h"
#include "video/video_play_status_bean.h"

#include "service_manager.h"
#include "view_records.h"

#include <QDateTime>
#include <QPoint>
#include <QDate>
#include <QWidget>

#include <functional>
#include <list>

class ActionManager;
class CustomSlider;
class QDrag;
class QLabel;
class QMenu;
class QMimeData;
class QUrl;
class QPushButton;
class QTimer;
class SmartAreaGrid;
class VideoBackThread;
class VideoBackground;
class VideoPlayCtrl;
class VideoPlayStatus;
class VideoPlaybackMgr;
class VideoPtzManager;
class VideoSeqDisplay;

namespace Ui {
class VideoPlay;
}

// One video pane. The library plays a live stream, a recording or a file into the native
// window of its picture area; the pane asks its worker thread for every call that may
// block, learns what happens from the play events of its handle (group 13) and shows the
// outcome: the picture, an error text, the no-video picture or the "Resume" button.
class VideoPlay : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // Whether the pane's worker thread runs: from the pane's first call to it until the end.
    bool WorkerStarted() const;
    // Ends the worker's thread once the calls already sent have run (the page closed).
    void EndWorker();
    VideoPlay(bool live, int paneIndex, int screenId, QWidget* parent, int mode);
    ~VideoPlay() override;

    N_HWND GetPlayHwnd() const { return m_handle; }
    CPlayStatusBean* GetPlayStatus();
    VideoAllowedFlags* GetAllowedFlags();
    VideoSeqDisplay* GetSeqDisplay() const { return m_seq; }
    VideoPlaybackMgr* GetPlaybackMgr() const { return m_playback; }
    int PaneIndex() const { return m_paneIndex; }
    int ScreenId() const { return m_screenId; }
    bool IsLive() const { return m_live; }
    // A wall pane turns its reused preview back to live.
    void SetLive(bool live) { m_live = live; }
    QString ErrorText() const { return m_errorText; }

    void PlayLive(CHN_ID channel, int stream);
    void StartLive(CHN_ID channel, int stream);
    void StopPlay();
    void StopPlaySync();
    void SetScreenId(int screenId);
    void SetPaneIndex(int index);
    void SetMaximized(bool on);
    void SetFullScreen(bool on);
    bool IsPtzAvailable() const;
    bool IsRecordLocking() const;
    void ReevaluateStream();
    void GetPaneRes(CViewRes& res);
    void PlayViewRes(const CViewRes& res);
    void StartSeqDisplay(COMMON_ID id);
    // Replays a live channel the library reports as play type 1.
    void RetryLive();
    void UpdateToolTip();

    void ChangeStream(int stream);
    void StartSound();
    void StopSound();
    void StartIntercomByWindow();
    void GotoPreset(CHN_ID channel, int preset);
    void PlayTrans(CHN_ID channel, N_TIME_T begin, N_TIME_T end, uint source, uint transcode);
    void NotifyPlayStatus(VIDEO_PLAY_TYPE_E type, CHN_ID channel);
    QRect GetPlayRect() const;

    // The library's play events, on its dispatcher thread.
    void Update(CEventBean* event) override;

    // ---- pointer, drag and drop ----
    // Where the pointer is, in global coordinates; tests replace it.
    using CursorReader = QPoint (*)();
    static void SetCursorReader(CursorReader reader);
    // Runs a pane drag to its end; tests replace it.
    using DragRunner = Qt::DropAction (*)(QDrag* drag);
    static void SetDragRunner(DragRunner runner);
    VideoPtzManager* GetPtzManager() const { return m_ptz; }
    const CPlayStatusBean& PlayStatus() const { return m_status->playStatus; }
    // Lent to a smart-search area drawn on this pane.
    VideoPlayStatusBean* StatusBean() const { return m_status; }
    // The playback page lends its motion-search area; while it is drawn, the pointer draws
    // on it instead of steering the pane.
    void SetSmartSearch(bool on, SmartAreaGrid* grid);
    void DrawSmartArea(bool on);
    QPoint PressPos() const { return m_pressPos; }
    void SetMenuToOwner(bool on) { m_menuToOwner = on; }
    bool IsFisheyeOn() const;
    void ResetFisheyeMouse();
    void StartPaneDrag();

    // ---- snapshots, recording and audio ----
    // While a manual snapshot dialog runs, snapshots are taken as manual ones.
    void SetManualSnap(bool on) { m_manualSnap = on; }
    bool IsManualSnap() const { return m_manualSnap; }
    QTimer* SnapTimer() const { return m_snapTimer; }
    // Makes a snapshot taken during an area zoom the frame and the zoomed part side by side.
    void BuildZoomSnapshot(const QString& file);
    QString SnapshotToPath();
    // "Snapshot succeeded (name)." for the file, a "$" spaced off so that it shows.
    static QString SnapshotText(const QString& file);
    // Shows the "Please wait." box while the library still handles an audio request.
    static bool IsAudioRequestPending();
    // Whether sound or two-way audio may start here, asking when other audio runs.
    bool ConfirmAudioStart();
    void StartIntercom(CHN_ID channel);
    void StopIntercom();

    // ---- playback, display and device actions ----
    void StepBack();
    void StepForward();
    // 0 to 3 end the zoom modes of the pane (see VideoPtzManager); others do nothing.
    void SetDigitalOff(int kind);
    void SetFisheyeFixPtzMode(int pane, int fix, int ptz, bool on);
    void SetFisheyeMode(bool on);
    CHN_ID LiveChannel() const { return m_liveChannel; }
    int LiveStream() const { return m_liveStream; }
    // A small window onto the clip dialog of the playback page, so this folder needs none.
    using ClipRunner =
        std::function<void(CHN_ID, N_TIME_T, N_TIME_T, int source, int type, QWidget* parent)>;
    static void SetClipRunner(ClipRunner runner);
    // The dialogs of other pages that the pane's actions open, modally, with the channel.
    using ChannelDialog = std::function<void(CHN_ID channel, QWidget* parent)>;
    static void SetAlarmOutDialog(ChannelDialog dialog);
    static void SetImageEnhanceDialog(ChannelDialog dialog);
    // Chooses a wall pane and sends the handle's video to it.
    using WallSender = std::function<void(N_HWND handle)>;
    static void SetWallSender(WallSender sender);

signals:
    // To the worker, queued.
    void play_live(N_HWND handle, CHN_ID channel, int stream);
    void play_dropped_file(N_HWND handle, const QString& path);
    void change_stream(N_HWND handle, int stream);
    void stop_play(N_HWND handle);
    void goto_preset(CHN_ID channel, int preset);
    void start_sound(N_HWND handle);
    void stop_sound();
    void start_intercom(N_HWND handle);
    void start_intercom(CHN_ID channel);
    void stop_intercom();
    void step_back(N_HWND handle);
    void step_forward(N_HWND handle);
    void play_event(N_HWND handle, CEventBean* event);
    void play_trans(
        N_HWND handle, CHN_ID channel, N_TIME_T begin, N_TIME_T end, uint source, uint transcode);
    // A day's records found elsewhere, handed straight to the playback controller.
    void finished_search(CHN_ID channel, int code, QDate day, DAY_RECORD_MAP* records);
    // To the pane itself, queued from the library's thread.
    void report_event(CEventBean* event);
    // To the owners.
    void refresh_status(int paneIndex);
    void playstatus_changed(VIDEO_PLAY_TYPE_E type, CHN_ID channel, N_HWND handle);
    void close_wnd(int paneIndex);
    void size_changed(int paneIndex);
    void play_record(int paneIndex);
    void view_CameraInfo(int paneIndex);
    // Context actions the grid answers.
    void full_screen();
    void sys_config();
    void close_all_inthread();
    void snap_all();
    // Pointer, drag and drop.
    void click_pane(int paneIndex);
    void double_click_pane(int paneIndex);
    void mouse_move_in_pane();
    void swap_wnd(int src, int dst);
    void play_videochn(int paneIndex, CHN_ID channel);
    void play_group(std::list<CHN_ID>& channels);
    void play_audio(CHN_ID channel);
    void screen_contextmenuevent(QMenu& menu);
    // The grid's pop-ups and frame.
    void show_ptz(int paneIndex);
    void show_fisheye(int paneIndex);
    void set_panestyle(int paneIndex);
    // Snapshots, playback requests and the playback page.
    void snap_finished(QString& path);
    void play_file(N_HWND handle, QString path);
    void download_event(N_TIME_T begin, N_TIME_T end);
    void record_cut(bool on, int paneIndex);
    void show_WndInfo();
    // The grid's view sequence: read its state, pause or resume it.
    void sigGetMultiSeqStatus(bool& running, bool& paused);
    void sigSetMultiSeqStatus(bool running, bool paused);

public slots:
    void RefreshPlayStatus();
    void OnReportEvent(CEventBean* event);
    void OnClickClose();
    void OnClickPlayRecord();
    void OnNoRecord();
    void setErrMsg(int code);
    void resetErrorMsg();
    void ResetPanel();
    void OnRefreshSlider(int position);
    void OnSetCtrlPanel();
    void ResizeCtrlStatus();
    void OnViewCameraInfo();
    void mouseMoveSlot(QPoint pos);
    // A rectangle drawn elsewhere, as if pressed and released on this pane.
    void do3DZoom(QPoint press, QPoint release);
    void OnOpenSmartAreaDrea();

    void onClickSnap();
    void Snap();
    void onClickContinuousSnap();
    void ClickContinuousSnap();
    void ClickConSnap();
    void onClickRec(bool on);
    void OnRec();
    void OnManualRec();
    void OnSetSound(bool on);
    void OnSetIntercom(bool on);
    void OnToggleIntercom(bool on);
    void OnFinishPlaySound(int result);

    void OnClickPlayback();
    void OnToggleInstant(bool on);
    void OnStopClicked();
    void OnPlayClicked(bool down);
    void OnPlayLocalVideo();
    void OnSetPlaySpeed(int speed);
    void OnDownload();
    void onClickCut(bool on);
    void OnCut();
    void OnRecordCut(N_TIME_T begin, N_TIME_T end);
    void OnClickAutoStream();
    void OnClickMainStream();
    void OnClickSubStream();
    void OnClickThirdStream();
    void OnStretch();
    void onScale();
    void onClickZoom();
    void onClickFisheye();
    void onClickPtz();
    void OnWndInfo();
    void OnMaximize();
    void OnClickIva();
    void onClickAlarm();
    void OnAlarmOut();
    void OnImageEnhance();
    void OnPlayToVideoWall();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildForm();
    void CreateParts();
    void ConnectParts();
    void ConnectActions();
    void ConnectWorker();
    void ConnectWorkerSearches();
    void StartWorker();
    void EnsureWorker();
    // Connects a signal to the worker, queued, starting the worker's thread when it fires.
    template<class Sender, class Signal, class Slot>
    void ToWorker(Sender* sender, Signal signal, Slot slot);
    void UpdatePlayingRegistry(CHN_ID channel);
    void RefreshByPlayType(unsigned int capability);
    void RestoreHover();
    CHN_ID PaneChannel() const;
    bool PointerInside() const;
    // Edge pixels included: onto a child the pointer is still over the pane.
    bool PointerOnPane() const;
    // The bar and hover strip go when the pointer is off the pane.
    void LeaveHover();
    // A leave the pane never got (from a native child or a window above) keeps no bar up.
    void DropStaleHover();
    void SetUpPointer();
    static QPoint CursorPos();
    bool HasContent() const;
    bool SmartAreaDrawing() const;
    void SendSmartPaneRect();
    bool OffersContextMenu() const;
    bool MayDownload() const;
    bool CheckDownloadRight() const;
    void DropFiles(const QList<QUrl>& urls);
    void DropTreeNode(const QMimeData* data);
    void ConnectCaptureActions();
    void ConnectDisplayActions();
    void SetAudioOn(bool sound, bool on);
    void SetRenderScale(int scale);
    // A failed call's text for the operator.
    static void ShowFailure(int code);

    Ui::VideoPlay* ui; // owned
    int m_paneIndex;
    int m_screenId;
    bool m_live;
    int m_mode;
    bool m_resizePending = false;
    N_HWND m_handle = 0;
    QLabel* m_noVideo = nullptr;              // owned by the form
    QPushButton* m_resume = nullptr;          // owned by the form
    CustomSlider* m_seekBar = nullptr;        // owned
    VideoPlayCtrl* m_ctrlBar = nullptr;       // owned
    VideoPlayStatus* m_statusStrip = nullptr; // owned
    VideoPlayStatusBean* m_status = nullptr;  // owned
    VideoPtzManager* m_ptz = nullptr;         // owned
    ActionManager* m_actions = nullptr;       // owned
    VideoPlaybackMgr* m_playback = nullptr;   // owned
    VideoBackground* m_worker = nullptr;      // owned, lives on m_thread
    VideoBackThread* m_thread = nullptr;      // owned, started by the first call to the worker
    bool m_workerRunning = false; // UI thread only
    VideoSeqDisplay* m_seq = nullptr;         // owned
    SmartAreaGrid* m_smartSearch = nullptr;   // the playback page's, while attached
    QString m_errorText;
    QString m_droppedFile; // a file dropped for playing, until it plays or fails
    QString m_errorName; // the camera the error text names, if any
    PendingEvents m_pendingEvents;
    QPoint m_pressPos;
    qint64 m_lastResizeMs = -1; // when a child of the picture last resized
    bool m_menuToOwner = false;
    QTimer* m_snapTimer = nullptr; // owned by the pane
    int m_snapCounter = 0;
    int m_snapCount = 0;
    int m_snapInterval = 0;
    bool m_manualSnap = false;
    CHN_ID m_liveChannel = -1; // the live play an instant playback returns to
    CHN_ID m_askedLive = -1;   // the last live play asked for, named by its failure
    int m_liveStream = STREAM_AUTO;
};
