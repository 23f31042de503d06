/*
 * Hosts up to kMaxPanes VideoPlay panes in a grid whose placement is delegated to a LayoutManager,
 * while the service library is told the screen's pane handles and its layout. Init makes the
 * pop-ups and the engine, applies the default layout, creates the first panes and registers their
 * handles. Later layout changes create missing panes on demand through EnsurePanes, or ahead of
 * time through a zero-interval timer. m_panes and m_handles stay index-aligned: slot i holds the
 * pane whose handle is m_handles[i], and AvSetScreenWnd is sent again whenever that array changes.
 * Selection, maximising and the PTZ, fisheye and camera-info pop-ups follow the selected pane
 * through SetSelPane and FollowSelection, and most layout paths do nothing until Init has made the
 * engine.
 */
#include "video/video_manager.h"

#include "video/c_fisheye_ex.h"
#include "video/manual_snap_opener.h"
#include "video/popup_placement.h"
#include "video/ptz_panel_port.h"
#include "video/screen_state_queue.h"
#include "video/video_camera_info.h"

#include "ui_video_manager.h"

#include "video/layout_manager.h"
#include "video/video_play.h"
#include "video/video_play_status_bean.h"
#include "video/video_ptz_manager.h"
#include "video/video_seq_display.h"

#include "base/svc.h"
#include "base/page_types.h"
#include "common/pop_info.h"
#include "common/txt_rc.h"
#include "base/sys_log.h"

#include "common_util.h"

#include <QGridLayout>
#include <QTimer>

namespace {

// The grid shows one pane on screen 9 (face live), four everywhere else.
int DefaultLayoutOfScreen(int screen)
{
    return screen == 9 ? LAYOUT_1 : LAYOUT_4;
}

// Shared by IsValidPane and CreatePane, so an out-of-range index is logged the same way from
// either path.
void LogInvalidPane(int pane)
{
    OMNILO_LOG(3, QStringLiteral("Invalid pane [%1]").arg(pane));
}

} // namespace

// Only builds the form; the engine, panes and pop-ups wait for Init, so every other owned member
// is still null after construction.
VideoManager::VideoManager(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoManager)
{
    ui->setupUi(this);
}

// The fisheye pop-up is parented to the grid's parent, not to the grid, so it is deleted
// explicitly; being a QPointer, it reads null if that parent already destroyed it, and deleting
// null does nothing.
VideoManager::~VideoManager()
{
    delete m_fisheye;
    m_ptzPanel.reset();
    // Each slot is set back to null as it goes, so m_panes holds only live panes or null
    // throughout teardown.
    for (VideoPlay*& pane : m_panes) {
        delete pane;
        pane = nullptr;
    }
    delete m_engine;
    delete ui;
}

// The selector matches by object name, so only the pane's child named VideoFrame gets the border,
// not every widget under the pane.
const char* VideoManager::NormalFrameStyle()
{
    return "#VideoFrame{border:1px solid #263040;}";
}

const char* VideoManager::SelectedFrameStyle()
{
    return "#VideoFrame{border:2px solid #ffb94b;}";
}

// Order matters: pop-ups exist before any pane so CreatePane can wire each pane to the PTZ panel,
// and the engine exists before SetDefaultLayout, which returns early without it. SetDefaultLayout
// already creates and registers the panes the default layout needs through EnsurePanes; the loop
// below adds the rest up to paneCount and skips slots already filled.
void VideoManager::Init(int screen, bool live, int paneCount)
{
    m_screen = screen;
    m_live = live;
    CreatePopups();
    m_engine = new LayoutManager(ui->gridLayout);
    SetDefaultLayout();
    for (int i = 0; i < paneCount && i < kMaxPanes; ++i)
        CreatePane(i);
    // Sent again because the panes the loop added beyond the default layout changed m_handles
    // after EnsurePanes sent it.
    if (paneCount > 0)
        Svc()->AvSetScreenWnd(m_screen, m_handles.data());
    // Gives the engine every pane made so far, including those the layout does not show yet.
    RegisterPanes();
    // Out of the layout until a layout places them, or the grid's first show would show
    // them at their own size over the placed ones.
    for (int i = m_engine->VisibleCount(); i < paneCount && i < kMaxPanes; ++i)
        m_panes[size_t(i)]->hide();
    // Each pane pulls its status from the service now that its screen's handles are registered.
    for (int i = 0; i < paneCount && i < kMaxPanes; ++i)
        m_panes[size_t(i)]->RefreshPlayStatus();
}

void VideoManager::SetDefaultLayout()
{
    // Goes through SetPaneLayout, so it does nothing when that layout is already shown and
    // otherwise also leaves the maximised state.
    SetPaneLayout(VIDEO_LAYOUT_E(DefaultLayoutOfScreen(m_screen)));
}

// The layout for a count is chosen by LayoutManager; a result at or past LAYOUT_M_N is logged and
// ignored by SetPaneLayout.
void VideoManager::SetPaneLayoutByCount(int count)
{
    SetPaneLayout(VIDEO_LAYOUT_E(LayoutManager::LayoutForCount(count)));
}

// Bounds-checked: any index outside 0..63, including the -1 m_selected holds before the first
// selection, gives null instead of an out-of-range read.
VideoPlay* VideoManager::Pane(int pane) const
{
    return pane >= 0 && pane < kMaxPanes ? m_panes[size_t(pane)] : nullptr;
}

VideoPlay* VideoManager::GetSelPane() const
{
    return Pane(m_selected);
}

// Same test as Pane, but an invalid index is also logged.
bool VideoManager::IsValidPane(int pane) const
{
    if (Pane(pane))
        return true;
    LogInvalidPane(pane);
    return false;
}

// A filled slot is left as it is, so Init, EnsurePanes and CreateNextPaneAhead can call this for
// any slot without checking first.
void VideoManager::CreatePane(int pane)
{
    if (pane < 0 || pane >= kMaxPanes) {
        LogInvalidPane(pane);
        return;
    }
    if (m_panes[size_t(pane)])
        return;
    // Made a child of the grid at once: a top-level pane placed later would have its native
    // windows torn down and made again by the reparenting, the better part of a switch to 64.
    auto* created = new VideoPlay(m_live, pane, m_screen, this, 3);
    created->setStyleSheet(QLatin1String(NormalFrameStyle()));
    m_panes[size_t(pane)] = created;
    // The handle is stored but not sent; callers send AvSetScreenWnd once for the whole batch.
    m_handles[size_t(pane)] = created->GetPlayHwnd();
    // Virtual and called outside the constructor, so a derived grid's override wires its extra
    // signals to each new pane.
    connectPaneSignals(pane);
    // Only wired when the panel already exists; Init calls CreatePopups before it creates any
    // pane.
    if (m_ptzPanel)
        connect(m_ptzPanel->Widget(), SIGNAL(ptzClosed()), created->GetPtzManager(),
                SLOT(ptzClosedSlot()));
}

// The engine gets a dense list with null slots skipped, so list position equals slot index as long
// as slots fill from 0 upward, as EnsurePanes and CreateNextPaneAhead fill them.
void VideoManager::RegisterPanes()
{
    if (!m_engine)
        return;
    QList<QWidget*> panes;
    for (VideoPlay* pane : m_panes) {
        if (pane)
            panes.append(pane);
    }
    m_engine->SetPanes(panes);
}

// Example: with panes 0..3 made and a count of 9, slots 4..8 are created, then the handles are
// sent again and the engine gets all nine. Panes made ahead but not yet registered are flushed
// here too, even when this call creates none.
void VideoManager::EnsurePanes(int count)
{
    bool created = false;
    for (int i = 0; i < count && i < kMaxPanes; ++i) {
        if (!m_panes[size_t(i)]) {
            CreatePane(i);
            created = true;
        }
    }
    if (created || m_unregistered) {
        Svc()->AvSetScreenWnd(m_screen, m_handles.data());
        RegisterPanes();
        m_unregistered = false;
    }
}

// A zero-interval timer fires each time the event loop has processed its pending events, so panes
// are made one per tick between user input. The early return keeps repeated calls to a single
// timer.
void VideoManager::CreatePanesAhead()
{
    if (m_aheadTimer)
        return;
    m_aheadTimer = new QTimer(this);
    m_aheadTimer->setInterval(0);
    connect(m_aheadTimer, &QTimer::timeout, this, &VideoManager::CreateNextPaneAhead);
    m_aheadTimer->start();
}

// Takes the lowest empty slot, so panes EnsurePanes already made are skipped.
void VideoManager::CreateNextPaneAhead()
{
    int next = 0;
    while (next < kMaxPanes && m_panes[size_t(next)])
        ++next;
    if (next < kMaxPanes) {
        CreatePane(next);
        // Out of the layout until a layout places it; hidden now, or the grid's next show
        // would show it.
        m_panes[size_t(next)]->hide();
        // Styled now, not in the first show.
        m_panes[size_t(next)]->ensurePolished();
        // The handles and the engine are not updated for each pane: the flag defers one
        // AvSetScreenWnd and RegisterPanes to the last slot or to the next EnsurePanes.
        m_unregistered = true;
    }
    // Registered in the tick that made the last one, so that a caller seeing every pane made
    // also sees them registered.
    bool done = true;
    // Only slots from next upward are checked, since the scan above found every lower slot filled.
    // Example: with panes 0..61 made, one tick fills 62, finds 63 empty and returns; the next tick
    // fills 63, finds nothing empty and registers.
    for (int i = next; i < kMaxPanes && done; ++i)
        done = m_panes[size_t(i)] != nullptr;
    if (!done)
        return;
    // Stopped, not deleted: m_aheadTimer stays non-null, so a later CreatePanesAhead returns at
    // once.
    m_aheadTimer->stop();
    if (m_unregistered) {
        Svc()->AvSetScreenWnd(m_screen, m_handles.data());
        RegisterPanes();
        m_unregistered = false;
    }
}

void VideoManager::connectPaneSignals(int pane)
{
    if (!IsValidPane(pane))
        return;
    VideoPlay* p = m_panes[size_t(pane)];
    // The grid's slots take the pane's index as their argument; after OnSwapWnd each pane reports
    // its new index through SetPaneIndex.
    connect(p, &VideoPlay::swap_wnd, this, &VideoManager::OnSwapWnd);
    connect(p, &VideoPlay::click_pane, this, &VideoManager::SetSelPane);
    // By name, so that a derived grid's slot of the same name receives it.
    connect(p, SIGNAL(double_click_pane(int)), this, SLOT(OnDoubleClickPane(int)));
    connect(p, &VideoPlay::show_ptz, this, &VideoManager::OnShowPtz);
    connect(p, &VideoPlay::full_screen, this, &VideoManager::sig_full_screen);
    connect(p, &VideoPlay::close_all_inthread, this, &VideoManager::OnCloseAllInThread);
    connect(p, &VideoPlay::sys_config, this, &VideoManager::OnSysCfg);
    connect(p, &VideoPlay::close_wnd, this, &VideoManager::OnCloseWnd);
    connect(p, &VideoPlay::view_CameraInfo, this, &VideoManager::OnViewCameraInfo);
    connect(p, &VideoPlay::size_changed, this, qOverload<int>(&VideoManager::resetPtzPos));
    connect(p, &VideoPlay::show_fisheye, this, &VideoManager::onShowFisheye);
    connect(p, &VideoPlay::refresh_status, this, &VideoManager::OnRefreshPlayStatus);
    connect(p, &VideoPlay::set_panestyle, this, &VideoManager::UpdatePaneSelStatus);
    connect(p, &VideoPlay::playstatus_changed, this, &VideoManager::playstatus_changed);
    connect(p, &VideoPlay::snap_all, this, &VideoManager::OnClickSnapAll);
    // The reverse direction: one ptzOpened from the grid reaches the PTZ manager of every pane,
    // not only the selected one's.
    connect(this, &VideoManager::ptzOpened, p->GetPtzManager(), &VideoPtzManager::ptzOpenedSlot);
}

void VideoManager::SetPaneLayout(VIDEO_LAYOUT_E layout)
{
    // LAYOUT_M_N bounds the valid range; any value at or past it is logged and ignored.
    if (layout >= LAYOUT_M_N) {
        OMNILO_LOG(3, QStringLiteral("Invalid layout [%1]").arg(int(layout)));
        return;
    }
    // Asking for the layout already shown does nothing, not even leaving the maximised state.
    if (layout == m_layout || !m_engine)
        return;
    // The maximised state is left first, so the engine's Relayout and the panes' maximised flags
    // are settled before the new layout applies.
    LeaveMaximised();
    const int count = CCommonUtil::GetWndCountByViewLayout(layout);
    // A layout that counts no panes creates none.
    if (count > 0)
        EnsurePanes(count);
    m_engine->SetLayout(layout, false);
    m_layout = layout;
    ScreenStateQueue::Instance().Save(m_screen, layout, -1);
    // Sends the layout SetLayout just gave the engine and makes the shown panes re-pick their
    // streams.
    ApplyServiceLayout();
    // A selection outside the new count moves to pane 0; with m_selected at -1 the test fails and
    // the grid stays unselected.
    if (m_selected >= count)
        SetSelPane(0);
    // The pop-ups follow the selected pane to its new geometry.
    resetPtzPos();
}

// Uses m_engine unchecked; restoreLayout tests it first, and SetPaneLayout has already returned
// without it.
void VideoManager::LeaveMaximised()
{
    if (!m_maximised)
        return;
    m_engine->Relayout();
    m_maximised = false;
    m_maximisedPane = -1;
    SetMaximisedFlags();
}

void VideoManager::SetMaximisedFlags()
{
    for (VideoPlay* pane : m_panes) {
        if (pane)
            pane->SetMaximized(m_maximised);
    }
}

// While maximised the service sees a one-pane layout and only the selected pane re-picks its
// stream; otherwise every pane the engine shows does. ReevaluateStream itself skips hidden panes
// and panes running a sequence.
void VideoManager::ApplyServiceLayout()
{
    if (m_engine->IsMaximised()) {
        Svc()->AvSetLayout(m_screen, LAYOUT_1);
        if (VideoPlay* selected = GetSelPane())
            selected->ReevaluateStream();
        return;
    }
    Svc()->AvSetLayout(m_screen, VIDEO_LAYOUT_E(m_engine->CurrentLayout()));
    // Slots 0 to VisibleCount-1 are taken as the panes on screen.
    for (int i = 0; i < m_engine->VisibleCount() && i < kMaxPanes; ++i) {
        if (m_panes[size_t(i)])
            m_panes[size_t(i)]->ReevaluateStream();
    }
}

// Selecting the pane already selected skips restyling and the camera-info update, but still
// re-places the pop-ups and emits the selection signals again, so calls from OnDoubleClickPane or
// OnShowPtz on that pane still take effect.
void VideoManager::SetSelPane(int pane)
{
    if (!IsValidPane(pane))
        return;
    VideoPlay* selected = m_panes[size_t(pane)];
    if (pane != m_selected) {
        UpdatePaneSelStatus(pane);
        // A closed pop-up is left alone: no service call.
        if (m_cameraInfo && !m_cameraInfo->isHidden())
            m_cameraInfo->UpdateCameraInfo(selected->PlayStatus().channel,
                                           selected->GetPlayHwnd(), pane,
                                           selected->PlayStatus().playType);
    }
    const CPlayStatusBean& status = *selected->GetPlayStatus();
    // FollowSelection reads m_selected, which UpdatePaneSelStatus has just set when the selection
    // changed.
    FollowSelection(status.playType);
    emit sel_chn(status.channel);
    emit sel_pane_refresh();
    VideoSeqDisplay* seq = selected->GetSeqDisplay();
    // The sequence id is emitted only while the pane's sequence runs; otherwise listeners get only
    // the channel.
    if (seq && seq->IsRunning())
        emit sel_patrol(int(seq->SequenceId()));
}

// The old pane is reset before the new one is styled. Called with the selected pane's own index,
// this applies that pane's frame again from its current fisheye state.
void VideoManager::UpdatePaneSelStatus(int pane)
{
    if (!IsValidPane(pane))
        return;
    if (VideoPlay* old = GetSelPane()) {
        old->setStyleSheet(QLatin1String(NormalFrameStyle()));
        old->ResetFisheyeMouse();
    }
    m_selected = pane;
    VideoPlay* selected = m_panes[size_t(pane)];
    // A pane with fisheye on keeps the normal frame even while selected.
    selected->setStyleSheet(QLatin1String(selected->IsFisheyeOn() ? NormalFrameStyle()
                                                                  : SelectedFrameStyle()));
}

// Toggles: any double click while maximised restores the layout, whichever pane sent it, and the
// sending pane is then selected.
void VideoManager::OnDoubleClickPane(int pane)
{
    if (!m_engine)
        return;
    if (m_maximised) {
        m_engine->Relayout();
        m_maximised = false;
        m_maximisedPane = -1;
    } else {
        m_engine->MaximisePane(pane);
        m_maximised = true;
        m_maximisedPane = pane;
    }
    SetMaximisedFlags();
    ApplyServiceLayout();
    SetSelPane(pane);
}

// Example: dragging pane 2 onto pane 5 makes the two widgets trade slots and indexes, m_handles[2]
// and [5] trade, and the selection ends on slot 5, which now holds the dragged widget.
void VideoManager::OnSwapWnd(int src, int dst)
{
    if (!IsValidPane(src) || !IsValidPane(dst) || !m_engine)
        return;
    // References into the array: after std::swap, a names the new occupant of src and b the
    // dragged pane now in dst.
    VideoPlay*& a = m_panes[size_t(src)];
    VideoPlay*& b = m_panes[size_t(dst)];
    a->SetPaneIndex(dst);
    b->SetPaneIndex(src);
    std::swap(a, b);
    m_handles[size_t(src)] = a->GetPlayHwnd();
    m_handles[size_t(dst)] = b->GetPlayHwnd();
    m_engine->SwapPanes(a, b);
    // The selection moves with the dragged pane, now in slot dst.
    for (VideoPlay* framed : {a, b, GetSelPane()}) {
        if (framed)
            framed->setStyleSheet(QLatin1String(NormalFrameStyle()));
    }
    // Cleared so UpdatePaneSelStatus finds no old pane to reset, since the frames were already
    // reset above.
    m_selected = -1;
    UpdatePaneSelStatus(dst);
    Svc()->AvSetScreenWnd(m_screen, m_handles.data());
    // The panels follow the dragged pane where it can use them.
    if (m_ptzPanel && m_ptzPanel->IsOpened()) {
        // b is the dragged pane, so the PTZ panel stays open only if that pane allows PTZ.
        if (b->IsPtzAvailable()) {
            BindPtzPanel(dst);
        } else {
            m_ptzPanel->SetOpened(false);
            HidePtzPanel();
        }
    }
    if (m_fisheye && m_fisheye->opened) {
        if (b->GetAllowedFlags()->fisheyeAllowed) {
            BindFisheyePanel(dst);
        } else {
            m_fisheye->opened = false;
            m_fisheye->hide();
        }
    }
}

// Chooses where a new play lands. While maximised it is the shown pane; otherwise it is the
// selected pane if idle and visible, else the first idle pane shown, else the selected pane if
// shown, else 0. Example: with four panes shown, pane 1 selected and playing, and pane 3 idle, the
// result is 3.
int VideoManager::PickTargetPane() const
{
    if (m_maximised)
        return m_selected;
    const int shown = m_engine ? m_engine->VisibleCount() : 0;
    const auto idle = [](const VideoPlay* pane) {
        return pane && pane->PlayStatus().playType == PLAY_TYPE_IDLE;
    };
    const VideoPlay* selected = GetSelPane();
    if (idle(selected) && !selected->isHidden())
        return m_selected;
    for (int i = 0; i < shown && i < kMaxPanes; ++i) {
        if (idle(m_panes[size_t(i)]))
            return i;
    }
    if (m_selected >= 0 && m_selected < shown)
        return m_selected;
    return 0;
}

void VideoManager::CloseAll()
{
    // m_screen is -1 until Init sets it, so a grid that was never initialised is refused here.
    if (m_screen < 0) {
        OMNILO_LOG(3, QStringLiteral("Invalid screen [%1]").arg(m_screen));
        return;
    }
    OnCloseAllInThread();
    // The screen's default layout returns after the panes are stopped.
    SetDefaultLayout();
}

void VideoManager::EndWorkers()
{
    for (VideoPlay* pane : m_panes) {
        if (pane)
            pane->EndWorker();
    }
}

void VideoManager::OnCloseAllInThread()
{
    // A playback grid does not stop its panes here; it only emits close_all_panel.
    if (!m_live) {
        emit close_all_panel();
        return;
    }
    for (VideoPlay* pane : m_panes) {
        if (pane)
            pane->StopPlay();
    }
    // Virtual, so a derived grid's restoreLayout runs after the panes are stopped.
    restoreLayout();
}

// The base version leaves the maximised state and closes the pop-ups but keeps the current layout.
void VideoManager::restoreLayout()
{
    if (m_engine)
        LeaveMaximised();
    ClosePanels();
}

void VideoManager::StopPane(int pane)
{
    if (!IsValidPane(pane))
        return;
    m_panes[size_t(pane)]->StopPlay();
    m_panes[size_t(pane)]->update();
    // Hides any pop-up bound to the stopped pane.
    OnCloseWnd(pane);
}

void VideoManager::SetFullScreenState(bool on)
{
    for (VideoPlay* pane : m_panes) {
        if (pane)
            pane->SetFullScreen(on);
    }
}

// Fills all 64 entries: slots past the layout's count, or without a pane, get a
// default-constructed CViewRes. Without an engine the layout falls back to m_layout.
void VideoManager::GetCurView(CViewBean& view)
{
    view.panes.clear();
    const int layout = m_engine ? m_engine->CurrentLayout() : m_layout;
    const int count = CCommonUtil::GetWndCountByViewLayout(layout);
    for (int i = 0; i < kMaxPanes; ++i) {
        CViewRes res;
        if (i < count && m_panes[size_t(i)])
            m_panes[size_t(i)]->GetPaneRes(res);
        view.panes[i] = res;
    }
    view.layout = layout;
}

// ---- the pop-ups and grid actions ----

namespace {

// One function-local static shared by every grid, so SetConfigDialog replaces it for all of them;
// while it is empty, OnSysCfg opens nothing.
VideoManager::ConfigDialog& GridConfigDialog()
{
    static VideoManager::ConfigDialog dialog;
    return dialog;
}

} // namespace

CFisheyeEx* VideoManager::FisheyePanel() const
{
    return m_fisheye;
}

void VideoManager::SetConfigDialog(ConfigDialog dialog)
{
    GridConfigDialog() = std::move(dialog);
}

void VideoManager::CreatePopups()
{
    // m_fisheye doubles as the made-once guard for every pop-up.
    if (m_fisheye)
        return;
    m_cameraInfo = new VideoCameraInfo(this);
    m_cameraInfo->hide();
    // Made without a parent and then reparented as a frameless dialog under the grid's parent, so
    // the grid's parent owns it while the grid's destructor deletes it.
    m_fisheye = new CFisheyeEx(nullptr);
    m_fisheye->hide();
    // Reparented with Tool and stay-on-top flags: a separate frameless window that the grid still
    // owns.
    m_cameraInfo->setParent(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_fisheye->setParent(parentWidget(),
                         Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    connect(m_fisheye, &CFisheyeEx::fisheye_fixptzmode, this, &VideoManager::OnSetFisheyeFixPtzMode);
    // Create may give null, and every use of m_ptzPanel in this file checks for that first.
    m_ptzPanel.reset(PtzPanelPort::Create());
    if (m_ptzPanel) {
        QWidget* panel = m_ptzPanel->Widget();
        panel->hide();
        panel->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // Connected by name, since the panel is only known here as a QWidget.
        connect(panel, SIGNAL(setDigitalOffSig(int)), this, SLOT(setDigitalOffSlot(int)));
        connect(panel, SIGNAL(sizeChanged()), this, SLOT(resetPtzPos()));
    }
}

void VideoManager::FollowSelection(int playType)
{
    if (!IsValidPane(m_selected))
        return;
    // An idle selected pane hides both pop-ups but keeps their opened flags, so they return once a
    // playing pane is selected.
    if (playType == PLAY_TYPE_IDLE) {
        HidePtzPanel();
        m_fisheye->hide();
        return;
    }
    // The opened flag records the request; the panel shows only if the selected pane also allows
    // PTZ.
    if (m_ptzPanel && m_ptzPanel->IsOpened() && GetSelPane()->IsPtzAvailable()) {
        BindPtzPanel(m_selected);
        PlacePtzPanel(m_selected);
    } else {
        HidePtzPanel();
    }
    if (m_fisheye->opened && GetSelPane()->GetAllowedFlags()->fisheyeAllowed) {
        BindFisheyePanel(m_selected);
        PlaceFisheyePanel(m_selected);
    } else {
        m_fisheye->hide();
    }
}

// Unlike HidePtzPanel, this clears the opened flags too, so selecting another pane does not bring
// the pop-ups back.
void VideoManager::ClosePanels()
{
    if (!m_fisheye)
        return;
    m_fisheye->opened = false;
    m_fisheye->hide();
    if (m_ptzPanel) {
        m_ptzPanel->SetOpened(false);
        HidePtzPanel();
    }
}

void VideoManager::HidePtzPanel()
{
    if (m_ptzPanel)
        m_ptzPanel->Widget()->hide();
}

// The label is Window followed by the 1-based index: pane 0 becomes Window1.
void VideoManager::BindPtzPanel(int pane)
{
    VideoPlay* play = Pane(pane);
    if (!play || !m_ptzPanel)
        return;
    m_ptzPanel->SetPtzChannel(QStringLiteral("Window%1").arg(pane + 1), play->PlayStatus().channel,
                              pane, play->GetPlayHwnd());
}

// Marks the panel opened, puts it against the pane through PlacePopup and emits ptzOpened to every
// pane's PTZ manager.
void VideoManager::PlacePtzPanel(int pane)
{
    if (!m_ptzPanel)
        return;
    QWidget* panel = m_ptzPanel->Widget();
    if (!IsValidPane(pane)) {
        panel->hide();
        return;
    }
    m_ptzPanel->SetOpened(true);
    QPoint at;
    PlacePopup(pane, panel->frameGeometry(), at);
    panel->move(at);
    panel->show();
    emit ptzOpened();
}

// The channel name is empty when the service lookup fails.
void VideoManager::BindFisheyePanel(int pane)
{
    VideoPlay* play = Pane(pane);
    if (!play)
        return;
    CChannelBean bean;
    const QString name = Svc()->GetChnInfo(play->PlayStatus().channel, bean) == 0
                             ? QString::fromStdString(bean.name)
                             : QString();
    tagFisheyePlayerPtzMode mode = FISHEYE_PTZ_ORIGINAL;
    tagFisheyePlayerfFixMode mount = FISHEYE_FIX_CEILING;
    // The defaults are set again on failure, so no value the failed call left behind is used.
    if (Svc()->AvGetFishEyePtzFixMode(play->GetPlayHwnd(), mode, mount) != 0) {
        mode = FISHEYE_PTZ_ORIGINAL;
        mount = FISHEYE_FIX_CEILING;
    }
    // Any mode other than the original view counts as fisheye on for the pane.
    play->SetFisheyeMode(mode != FISHEYE_PTZ_ORIGINAL);
    m_fisheye->SetMode(int(mount), int(mode));
    m_fisheye->SetPane(pane, name);
}

void VideoManager::PlaceFisheyePanel(int pane)
{
    if (!IsValidPane(pane)) {
        m_fisheye->hide();
        return;
    }
    m_fisheye->opened = true;
    QPoint at;
    PlacePopup(pane, m_fisheye->frameGeometry(), at);
    m_fisheye->move(at);
    m_fisheye->show();
}

// Both rectangles are in global coordinates, and only the pop-up's height is passed on; out is
// left untouched when there is no pane.
void VideoManager::PlacePopup(int pane, const QRect& frame, QPoint& out) const
{
    const VideoPlay* play = Pane(pane);
    if (!play)
        return;
    const QRect paneRect(play->mapToGlobal(QPoint(0, 0)), play->size());
    const QRect gridRect(mapToGlobal(QPoint(0, 0)), size());
    out = PopupPlacement::Place(paneRect, gridRect, frame.height());
}

// Toggles: asking again for the selected pane while the panel is visible closes it, and an
// out-of-range pane closes it too.
void VideoManager::OnShowPtz(int pane)
{
    if (!m_ptzPanel)
        return;
    QWidget* panel = m_ptzPanel->Widget();
    if (pane < 0 || pane >= kMaxPanes || (pane == m_selected && panel->isVisible())) {
        m_ptzPanel->SetOpened(false);
        panel->hide();
        return;
    }
    m_ptzPanel->SetOpened(true);
    panel->show();
    emit ptzOpened();
    // SetSelPane then binds and places the panel through FollowSelection, which hides it again at
    // once if the pane does not allow PTZ.
    SetSelPane(pane);
}

void VideoManager::onShowFisheye(int pane)
{
    if (pane < 0 || pane >= kMaxPanes) {
        m_fisheye->opened = false;
        m_fisheye->hide();
        return;
    }
    // Same toggle as the PTZ panel: a second request for the selected pane while the pop-up is
    // visible closes it.
    if (pane == m_selected && m_fisheye->isVisible()) {
        m_fisheye->opened = false;
        m_fisheye->hide();
        return;
    }
    m_fisheye->opened = true;
    m_fisheye->show();
    SetSelPane(pane);
}

// Only status changes of the selected pane touch the pop-ups. It rebinds them to the pane's new
// channel but does not move them, unlike FollowSelection.
void VideoManager::OnRefreshPlayStatus(int pane)
{
    if (pane != m_selected || !Pane(pane))
        return;
    VideoPlay* play = Pane(pane);
    const bool playing = play->PlayStatus().playType != PLAY_TYPE_IDLE;
    if (m_ptzPanel && playing && m_ptzPanel->IsOpened() && play->IsPtzAvailable())
        BindPtzPanel(pane);
    else
        HidePtzPanel();
    if (m_fisheye && play->PlayStatus().playType != PLAY_TYPE_IDLE && m_fisheye->opened
        && play->GetAllowedFlags()->fisheyeAllowed)
        BindFisheyePanel(pane);
    else if (m_fisheye)
        m_fisheye->hide();
    emit sel_pane_refresh();
}

// Wired to each pane's size_changed, so only the selected pane's resize moves the pop-ups.
void VideoManager::resetPtzPos(int pane)
{
    if (pane == m_selected)
        resetPtzPos();
}

// Only pop-ups already visible are placed again; PlacePtzPanel also sets opened and emits
// ptzOpened once more.
void VideoManager::resetPtzPos()
{
    if (m_ptzPanel && m_ptzPanel->Widget()->isVisible() && Pane(m_selected))
        PlacePtzPanel(m_selected);
    if (m_fisheye && m_fisheye->isVisible() && Pane(m_selected))
        PlaceFisheyePanel(m_selected);
}

// Hides without clearing the opened flags, so a pop-up comes back when this pane plays and is
// selected again.
void VideoManager::OnCloseWnd(int pane)
{
    if (m_ptzPanel && m_ptzPanel->BoundPane() == pane)
        HidePtzPanel();
    if (m_fisheye && m_fisheye->Pane() == pane)
        m_fisheye->hide();
}

void VideoManager::OnViewCameraInfo(int pane)
{
    VideoPlay* play = Pane(pane);
    if (!play || !m_cameraInfo)
        return;
    m_cameraInfo->show();
    // Centred over the grid: a 400x300 dialog over a grid whose centre is at global (960,540)
    // moves to (760,390).
    const QPoint centre = mapToGlobal(QPoint(width() / 2, height() / 2));
    m_cameraInfo->move(centre - QPoint(m_cameraInfo->width() / 2, m_cameraInfo->height() / 2));
    m_cameraInfo->UpdateCameraInfo(
        play->PlayStatus().channel, play->GetPlayHwnd(), pane, play->PlayStatus().playType);
}

void VideoManager::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hiding leaves the opened flags set, so FollowSelection can show the pop-ups again later; the
    // camera info is closed instead.
    HidePtzPanel();
    if (m_fisheye)
        m_fisheye->hide();
    if (m_cameraInfo)
        m_cameraInfo->close();
}

void VideoManager::OnSysCfg()
{
    // The menu offers it only with the right; a path that still arrives is refused.
    if (Svc()->SessionQueryUserPermission(kClientConfigRight) == 0) {
        PopInfo::Show(0, TxtRc::tr("No Rights"));
        return;
    }
    // Opens at page 0 with the grid as parent, and only if a dialog has been set.
    if (GridConfigDialog())
        GridConfigDialog()(0, this);
}

void VideoManager::OnClickSnapAll()
{
    QList<VideoPlay*> panes;
    for (VideoPlay* pane : m_panes) {
        if (pane)
            panes.append(pane);
    }
    // SnapAll runs only when ManualSnapOpener calls back.
    ManualSnapOpener::Run(panes, [this] { SnapAll(); });
}

void VideoManager::SnapAll()
{
    for (VideoPlay* pane : m_panes) {
        // Panes that are not streaming are skipped.
        if (pane && pane->PlayStatus().streaming)
            pane->Snap();
    }
}

// Reached by name from the PTZ panel's setDigitalOffSig.
void VideoManager::setDigitalOffSlot(int pane)
{
    if (IsValidPane(pane))
        m_panes[size_t(pane)]->SetDigitalOff(1);
}

void VideoManager::OnSetFisheyeFixPtzMode(int pane, int mount, int mode, bool on)
{
    if (IsValidPane(pane))
        m_panes[size_t(pane)]->SetFisheyeFixPtzMode(pane, mount, mode, on);
}
