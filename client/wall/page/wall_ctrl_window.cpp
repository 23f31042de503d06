/*
 * Drives the control bar's window page from the selected pane. setCurPane first sets the layout,
 * stacking, lock and full-screen buttons from the pane's screen, then gathers the pane's facts,
 * has WallPaneViewOf turn them into a view, and applies that view to the play, stop, live,
 * playback, speed and timeline controls and the patrol list. Most clicks and child-widget signals
 * are re-emitted for the owner to act on; only the patrol list's stream, preset and delete
 * requests act on the pane directly. m_nMode, stored by setCtrlVisible, and m_nPlayState, kept
 * from the last refresh, are the state that refreshes and clicks share.
 */
#include "wall/page/wall_ctrl_window.h"
#include "ui_wall_ctrl_window.h"

#include "live/patrol_list.h"
#include "playback/play_back_timeline_form.h"
#include "video/play_ctrl_layout.h"
#include "video/video_play.h"
#include "wall/wall_log.h"
#include "wall/scene/wall_pane.h"
#include "wall/wall_play_rules.h"
#include "wall/scene/wall_screen.h"

#include "view_records.h"

namespace {
const char kWallCtrlWindowLog[] = "wall_ctrlwindow";
}

WallCtrlWindow::WallCtrlWindow(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCtrlWindow)
    , m_pLayout(nullptr)
{
    ui->setupUi(this);
    ui->oTimeline->setPanelVisible(false);
    ui->oTimeline->setTitleVisible(false);
    ui->oTimeline->setSearchBtnVisible(true);
    ui->oTimeline->setCrossDay(false);
    ui->btn1->setObjectName(QStringLiteral("WallScreen1"));
    ui->btn4->setObjectName(QStringLiteral("WallScreen4"));
    ui->btn9->setObjectName(QStringLiteral("WallScreen9"));
    ui->btn16->setObjectName(QStringLiteral("WallScreen16"));
    ui->btnLayout->setObjectName(QStringLiteral("WallScreenLayout"));
    ui->btnPlay->setObjectName(QStringLiteral("WallBtnPlay"));
    ui->btnStop->setObjectName(QStringLiteral("WallBtnStop"));
    ui->btnBottom->setObjectName(QStringLiteral("WallBtnBottom"));
    ui->btnLock->setObjectName(QStringLiteral("WallBtnLock"));
    ui->btnFull->setObjectName(QStringLiteral("WallFullScreen"));
    // These four buttons share one object name, so anything selected by object name treats them
    // alike.
    for (QPushButton* b : {ui->btnLive, ui->btnPlayback, ui->btnStatus, ui->btnClose})
        b->setObjectName(QStringLiteral("WallbtnPlayback"));
    ui->sldSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->label_speed->setObjectName(QStringLiteral("WallPlayBackSpeed"));
    ui->btnFull->setCheckable(true);
    ui->btnLock->setCheckable(true);
    ui->oPatrolList->SetEditable(false);
    ui->oPatrolList->m_bWallMode = true;
    // The slider's positions are indexes into the wall speed table, 0 to kWallSpeedCount - 1, the
    // same range OnSpeedChanged accepts.
    ui->sldSpeed->setRange(0, kWallSpeedCount - 1);
    // The picker is a child of this page but stays hidden until on_btnLayout_clicked places and
    // shows it.
    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->hide();
    // The status button is hidden, but refreshWndButtons still enables and disables it.
    ui->btnStatus->hide();

    // Several of these connect a click straight to a signal of this page, so the click is
    // re-emitted unchanged for the owner.
    connect(ui->btnFull, &QPushButton::clicked, this, &WallCtrlWindow::maximize);
    connect(ui->btnClose, &QPushButton::clicked, this, &WallCtrlWindow::close_wnd);
    connect(ui->btnStop, &QPushButton::clicked, this, &WallCtrlWindow::stop_play);
    connect(ui->btnLive, &QPushButton::clicked, this, &WallCtrlWindow::live_view);
    connect(ui->btnPlayback, &QPushButton::clicked, this, &WallCtrlWindow::play_back);
    // A layout chosen in the picker leaves as the same set_layout signal that the 1, 4, 9 and 16
    // buttons emit.
    connect(m_pLayout, &PlayCtrlLayout::OnClickLayout, this, &WallCtrlWindow::set_layout);
    connect(ui->oPatrolList, &PatrolList::change_stream, this, &WallCtrlWindow::OnChangeStream);
    connect(ui->oPatrolList, &PatrolList::change_preset, this, &WallCtrlWindow::OnChangePreset);
    connect(ui->oPatrolList, &PatrolList::delete_all, this, &WallCtrlWindow::OnDeleteAll);
    connect(ui->sldSpeed, &QSlider::valueChanged, this, &WallCtrlWindow::OnSpeedChanged);
    connect(ui->oTimeline, &PlayBackTimelineForm::playRecord, this, &WallCtrlWindow::play_record);
    connect(ui->oTimeline, &PlayBackTimelineForm::get_play_time, this,
            &WallCtrlWindow::get_play_time);
    // The timeline's search button asks for playback in the same way the playback button does.
    connect(ui->oTimeline, &PlayBackTimelineForm::click_search, this, &WallCtrlWindow::play_back);
}

WallCtrlWindow::~WallCtrlWindow()
{
    // Deleting the child picker here removes it from this widget's children before Qt deletes the
    // remaining children, so it is not deleted twice.
    delete m_pLayout;
    delete ui;
}

// This call refreshes nothing. The stored mode only reaches the view the next time setCurPane runs
// refreshPaneState.
void WallCtrlWindow::setCtrlVisible(bool fullScreen, bool windowButtons, int mode)
{
    ui->btnFull->setVisible(fullScreen);
    ui->btnBottom->setVisible(windowButtons);
    ui->btnLock->setVisible(windowButtons);
    ui->btnClose->setVisible(windowButtons);
    m_nMode = mode;
}

void WallCtrlWindow::setPlayTime(N_TIME_T time)
{
    ui->oTimeline->setPlayPos(time);
}

// The window buttons are refreshed first, then the pane controls. Both steps work from the same
// pane and its screen.
void WallCtrlWindow::setCurPane(WallPane* pane)
{
    refreshWndButtons(pane);
    refreshPaneState(pane);
}

void WallCtrlWindow::refreshWndButtons(WallPane* pane)
{
    WallScreen* screen = pane ? pane->screen() : nullptr;
    QList<int> layouts;
    bool known = true;
    if (screen) {
        std::list<tagVideoLayout> allowed;
        // A failed lookup returns false. The layout buttons and the picker then keep their
        // previous state. With no screen, known stays true and the buttons are recomputed from an
        // empty list.
        known = screen->getLayoutList(allowed);
        for (const tagVideoLayout& l : allowed)
            layouts.append(int(l));
    }
    // A failed lookup keeps the last list.
    if (known) {
        const WallLayoutButtons b = WallLayoutButtonsOf(layouts);
        ui->btn1->setEnabled(b.one);
        ui->btn4->setEnabled(b.four);
        ui->btn9->setEnabled(b.nine);
        ui->btn16->setEnabled(b.sixteen);
        ui->btnLayout->setEnabled(b.more);
        QList<VIDEO_LAYOUT_E> pickerList;
        for (int l : qAsConst(layouts))
            pickerList.append(static_cast<VIDEO_LAYOUT_E>(l));
        // The picker receives the same allowed list, cast back to the layout enum.
        m_pLayout->setLayoutList(pickerList);
    }
    ui->btnBottom->setEnabled(screen != nullptr);
    ui->btnStatus->setEnabled(screen != nullptr);
    ui->btnClose->setEnabled(screen != nullptr);
    // With no window, lock and full screen are cleared and disabled. The lock tooltip is left as
    // it was.
    if (!screen) {
        ui->btnLock->setChecked(false);
        ui->btnLock->setEnabled(false);
        ui->btnFull->setChecked(false);
        ui->btnFull->setEnabled(false);
        return;
    }
    // Both flags are reset to true before each query, so the lock result cannot carry over into
    // the full-screen state.
    bool on = true;
    bool enabled = true;
    screen->getLockBtnState(on, enabled);
    ui->btnLock->setChecked(on);
    ui->btnLock->setEnabled(enabled);
    on = true;
    enabled = true;
    screen->getMaxBtnState(on, enabled);
    ui->btnFull->setChecked(on);
    ui->btnFull->setEnabled(enabled);
    refreshLockTip();
}

void WallCtrlWindow::refreshPaneState(WallPane* pane)
{
    WallScreen* screen = pane ? pane->screen() : nullptr;
    WallPaneFacts facts;
    facts.hasPane = pane != nullptr;
    // A window counts as present whenever the pane has a screen.
    facts.hasWindow = screen != nullptr;
    facts.mode = m_nMode;
    if (pane) {
        facts.playState = pane->subWndInfo().playState;
        facts.rights = pane->chnRight();
        // The preview is counted as shown only when the pane has a preview player and that player
        // is visible.
        facts.previewShown = pane->previewPlayer() && pane->previewPlayer()->isVisible();
        facts.paused = pane->isPaused();
    }
    if (screen) {
        facts.seqId = screen->wndInfo().seqId;
        facts.seqPaused = screen->wndInfo().seqPaused;
    }
    const WallPaneView v = WallPaneViewOf(facts);
    // Kept so on_btnPlay_clicked can tell whether a click starts decoding or pauses and resumes.
    m_nPlayState = v.playState;
    ui->btnLive->setVisible(v.liveShown);
    ui->btnLive->setEnabled(v.liveEnabled);
    ui->btnPlayback->setVisible(v.playbackShown);
    ui->btnPlayback->setEnabled(v.playbackEnabled);
    ui->btnPlay->setCheckable(v.playCheckable);
    ui->btnPlay->setChecked(v.playChecked);
    ui->btnPlay->setEnabled(v.playEnabled);
    ui->btnStop->setEnabled(v.stopEnabled);
    ui->sldSpeed->setVisible(v.speedShown);
    ui->label_speed->setVisible(v.speedShown);
    // The timeline is hidden for every view except playback with records. In that case it is only
    // shown further down, when the record source allows it.
    if (v.kind != WALL_VIEW_PLAYBACK || !v.timelineFilled)
        ui->oTimeline->setVisible(false);
    // The views below read the window or the pane the facts said were there.
    if (v.kind == WALL_VIEW_SEQUENCE && !screen) {
        WallLog(4, kWallCtrlWindowLog, __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    if ((v.kind == WALL_VIEW_LIVE || v.kind == WALL_VIEW_PLAYBACK) && !pane) {
        WallLog(4, kWallCtrlWindowLog, __LINE__, QStringLiteral("pPane is null"));
        return;
    }
    // In the idle view, res stays default-constructed and the patrol list receives it as it is.
    CViewRes res;
    if (v.kind == WALL_VIEW_SEQUENCE) {
        // Resource type 1 carries a sequence id and type 0 carries a live channel, stream and
        // preset.
        res.resType = 1;
        res.seqId = int(screen->wndInfo().seqId);
    } else if (v.kind == WALL_VIEW_LIVE) {
        res.resType = 0;
        res.channel = pane->subWndInfo().chnId;
        res.stream = pane->subWndInfo().stream;
        res.preset = pane->subWndInfo().preset;
    } else if (v.timelineFilled) {
        // The slider moves only when the pane's speed is in the table. A changed value fires
        // valueChanged, so OnSpeedChanged updates the label and emits speed_play.
        const int position = WallSpeedPosition(pane->getPlaySpeed());
        if (position >= 0)
            ui->sldSpeed->setValue(position);
        CViewRes played;
        pane->getViewRes(played);
        // The records are shown under the channel the pane reports in its view resource.
        ui->oTimeline->setRecords(played.channel, pane->m_playDate, pane->m_mapRecords, -1);
        ui->oTimeline->setPlaySource(pane->m_eRecordSrc);
        const int source = int(pane->m_eRecordSrc);
        // The source is read as bit flags, one per timeline row. For example, 5 shows the first
        // and third rows. 0 and 0xFFFF leave the rows and visibility as they were.
        if (source != 0 && source != 0xFFFF) {
            ui->oTimeline->setSourceRowsVisible(source & 1, source & 2, source & 4);
            ui->oTimeline->setVisible(true);
        }
    }
    // The patrol list receives the pane pointer as it is, which is null when no pane is selected.
    // That pointer comes back through OnChangeStream, OnChangePreset and OnDeleteAll.
    ui->oPatrolList->SetViewRes(pane, res);
    if (v.playTip == WALL_TIP_START_DECODING)
        ui->btnPlay->setToolTip(tr("Start Decoding"));
    else
        refreshPlayTip();
}

void WallCtrlWindow::refreshPlayTip()
{
    ui->btnPlay->setToolTip(ui->btnPlay->isChecked() ? tr("Pause") : tr("Play"));
}

void WallCtrlWindow::refreshLockTip()
{
    ui->btnLock->setToolTip(ui->btnLock->isChecked() ? tr("Unlock") : tr("Lock"));
}

void WallCtrlWindow::on_btn1_clicked()
{
    emit set_layout(LAYOUT_1);
}

void WallCtrlWindow::on_btn4_clicked()
{
    emit set_layout(LAYOUT_4);
}

void WallCtrlWindow::on_btn9_clicked()
{
    emit set_layout(LAYOUT_9);
}

void WallCtrlWindow::on_btn16_clicked()
{
    emit set_layout(LAYOUT_16);
}

// A second click closes the picker. Otherwise the picker is placed above the button, 5 pixels
// clear. For example, with the button top at y 900 and a picker 200 high, the picker's top goes to
// 695. adjustSize runs first so the height used is current.
void WallCtrlWindow::on_btnLayout_clicked()
{
    if (m_pLayout->isVisible()) {
        m_pLayout->hide();
        return;
    }
    const QPoint topLeft = ui->btnLayout->mapToGlobal(QPoint(0, 0));
    m_pLayout->adjustSize();
    m_pLayout->move(topLeft.x(), topLeft.y() - m_pLayout->height() - 5);
    m_pLayout->show();
    m_pLayout->raise();
}

void WallCtrlWindow::on_btnPlay_clicked()
{
    // State 0 (nothing decoding) starts live view. In playback, or in state 6 (a running
    // sequence), the button has already toggled, so an unchecked button emits pause_play(true).
    // Any other state emits nothing.
    if (m_nPlayState == 0)
        emit live_view();
    else if (m_nPlayState == WALL_PANE_PLAYBACK || m_nPlayState == 6)
        emit pause_play(!ui->btnPlay->isChecked());
    // A button that cannot be checked keeps its "Start Decoding" tooltip.
    if (ui->btnPlay->isCheckable())
        refreshPlayTip();
}

void WallCtrlWindow::on_btnBottom_clicked()
{
    emit set_bottom();
}

void WallCtrlWindow::on_btnLock_clicked()
{
    // Being checkable, the lock button has already toggled before this slot runs, so the tooltip
    // follows the new state.
    emit set_lock();
    refreshLockTip();
}

void WallCtrlWindow::OnSpeedChanged(int value)
{
    // Positions outside the table are ignored. The label and the emitted speed code both come from
    // the same position.
    if (value < 0 || value >= kWallSpeedCount)
        return;
    ui->label_speed->setText(WallSpeedLabel(value));
    emit speed_play(static_cast<PLAYBACK_SPEED_E>(WallSpeedCode(value)));
}

void WallCtrlWindow::OnChangeStream(void* pane, int stream)
{
    // The pointer is the pane given to the patrol list in refreshPaneState. Null is ignored. A
    // stream change restarts live view on the same channel.
    if (auto* p = static_cast<WallPane*>(pane))
        p->playLive(p->subWndInfo().chnId, stream, 0);
}

void WallCtrlWindow::OnChangePreset(void* pane, CHN_ID channel, int preset)
{
    if (auto* p = static_cast<WallPane*>(pane))
        p->gotoPreset(channel, preset);
}

void WallCtrlWindow::OnDeleteAll(void* pane)
{
    if (auto* p = static_cast<WallPane*>(pane))
        p->clearPane();
}
