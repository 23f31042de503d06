/*
 * Drives the playback control bar: which parts show for the page's playback type, which are
 * enabled for the current play state, the speed slider, and the buttons that emit play, sync,
 * lock, smart-area and download requests. SetPlaybackType picks visibility through VisibilityOf
 * and binds a speed list. UpdatePlayState feeds a PlayInput to EnableRules and applies the result
 * to the buttons. Slider positions index into the bound list held in m_speedList, m_speedShow and
 * m_speedCount, so those three must describe the same table.
 */
#include "playback/playback_playctrl.h"
#include "ui_playback_playctrl.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/shared_tables.h"
#include "playback/playback_meta_types.h"
#include "video/play_ctrl_layout.h"

#include <QCursor>
#include <QScreen>

namespace {

// Slider order runs from fastest backward to fastest forward; PLAY_SPEED_1 sits at index 7.
const PLAYBACK_SPEED_E kBarSpeeds[kPlaybackSpeedCount] = {
    PLAY_SPEED_FAST_BACK_16, PLAY_SPEED_FAST_BACK_8, PLAY_SPEED_BACK_4, PLAY_SPEED_BACK_2,
    PLAY_SPEED_BACK_1,       PLAY_SPEED_1_4,         PLAY_SPEED_1_2,    PLAY_SPEED_1,
    PLAY_SPEED_2,            PLAY_SPEED_4,           PLAY_SPEED_FAST_8, PLAY_SPEED_FAST_16};
// Synchronous playback offers the same speeds as normal playback.
const PLAYBACK_SPEED_E (&kBarSyncSpeeds)[kPlaybackSpeedCount] = kBarSpeeds;
// Forward-only list bound for type 2000; PLAY_SPEED_1 is at index 0.
const PLAYBACK_SPEED_E kBarLocalSpeeds[kForwardSpeedCount] = {
    PLAY_SPEED_1, PLAY_SPEED_2, PLAY_SPEED_4, PLAY_SPEED_8, PLAY_SPEED_16};

bool isPlainPlaybackType(int type)
{
    return type == 100 || type == 200 || (type >= 1000 && type <= 1003)
           || (type >= 3000 && type <= 3007);
}

} // namespace

bool PlaybackPlayctrl::VisibilityOf(int type, Visibility (&parts)[PartCount])
{
    // Columns: 0, plain (100, 200, 1000-1003, 3000-3007), 300, 2000, 2001.
    static const Visibility table[PartCount][5] = {
        {Shown, Hidden, Hidden, Hidden, Hidden},      // layout, snapshot all
        {Shown, Hidden, Hidden, Shown, Hidden},       // close all
        {Unchanged, Hidden, Hidden, Hidden, Hidden},  // lock and tags
        {Hidden, Hidden, Shown, Hidden, Hidden},      // smart tools
        {Shown, Hidden, Hidden, Hidden, Hidden},      // sync
        {Shown, Shown, Hidden, Hidden, Hidden},       // frame steps
        {Shown, Shown, Shown, Shown, Hidden},         // play
        {Shown, Shown, Hidden, Shown, Hidden},        // stop
        {Shown, Shown, Hidden, Shown, Hidden},        // speed
        {Shown, Shown, Hidden, Hidden, Hidden},       // download
        {Shown, Shown, Shown, Shown, Hidden},         // dividers
    };
    // Table rows follow BarPart order up to PartCount, and columns follow the type groups listed
    // above. Unchanged leaves a part's current visibility alone.
    int column = -1;
    if (type == 0)
        column = 0;
    else if (isPlainPlaybackType(type))
        column = 1;
    else if (type == 300)
        column = 2;
    else if (type == 2000)
        column = 3;
    else if (type == 2001)
        column = 4;
    // An unknown type returns false and leaves parts untouched. Example: 1002 selects column 1,
    // which shows frame steps, play, stop, speed, download and dividers and hides the rest.
    if (column < 0)
        return false;
    for (int part = 0; part < PartCount; ++part)
        parts[part] = table[part][column];
    return true;
}

bool PlaybackPlayctrl::EnableRules(const PlayInput& in, EnableState& out)
{
    // Each branch starts from a default EnableState and sets only the fields its type uses.
    out = EnableState();
    const bool idle = !in.playing || in.paused;
    if (in.type == 0) {
        const bool central = in.playSource == REC_SRC_CENTER && in.playing;
        out.lock = central;
        out.tags = central;
        // When idle in normal mode, play needs records: with noRecords true and syncMode false it
        // is disabled. While playing, it is always enabled.
        out.play = idle ? (in.syncMode || !in.noRecords) : true;
        out.stopAndSpeed = in.syncMode || in.playing;
        out.steps = in.playing && !in.syncMode && in.stepAllowed;
        return true;
    }
    // Only these exact values match; any other, 1001 or 2001 included, gives false.
    if (in.type == 100 || in.type == 200 || in.type == 1000 || in.type == 2000
        || in.type == 3000) {
        out.play = in.playing;
        out.stopAndSpeed = in.playing;
        out.steps = in.playing && in.stepAllowed;
        return true;
    }
    if (in.type == 300) {
        out.smartEdit = in.playing;
        out.play = in.playing;
        out.smartSearch = in.playing;
        return true;
    }
    return false;
}

bool PlaybackPlayctrl::IsCursorInside(const QRect& bar, const QPoint& origin, const QPoint& cursor)
{
    const int left = origin.x() + bar.x();
    const int top = origin.y() + bar.y();
    // The comparisons are strict, so edge pixels count as outside. With origin (0,0), bar x 10 and
    // width 100, only x from 11 to 109 counts as inside.
    return cursor.x() > left && cursor.x() < left + bar.width() && cursor.y() > top
           && cursor.y() < top + bar.height();
}

PlaybackPlayctrl::PlaybackPlayctrl(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::PlaybackPlayctrl)
{
    // Registers the signal types before any connection to this bar can be made.
    PlaybackMetaTypes::Register();
    m_ui->setupUi(this);
    nameWidgets();
    // The lock and tag buttons start hidden, and type 0 leaves their visibility unchanged.
    m_ui->btnLock->hide();
    m_ui->btnTag->hide();
    m_ui->btnTagDetail->hide();
    // The smart sensitivity runs from 1 to 8 and is read back by GetSensitivity.
    m_ui->sldSmart->setRange(1, 8);
    m_ui->sldSmart->setValue(5);

    m_picker = new PlayCtrlLayout(this);
    m_picker->setLayoutList({LAYOUT_1, LAYOUT_3, LAYOUT_4, LAYOUT_4_2, LAYOUT_5_2, LAYOUT_6,
                             LAYOUT_7, LAYOUT_8, LAYOUT_9, LAYOUT_10_1, LAYOUT_10_2, LAYOUT_13,
                             LAYOUT_16});
    m_picker->hide();
    m_type = 0;
    // The slider is not connected yet, so neither this nor the rebinding below emits
    // changePlaySpeed. No receiver can be connected yet either, so sync_play reaches nobody.
    SetSyncMode(false);
    // Until the page sets a type the slider has no list.
    bindSpeeds(nullptr, nullptr, 0);
    SetFullScreenButton(false);
    connectWidgets();
    ShowSmartEditTip();
}

PlaybackPlayctrl::~PlaybackPlayctrl()
{
    delete m_ui;
}

void PlaybackPlayctrl::nameWidgets()
{
    Ui::PlaybackPlayctrl* u = m_ui;
    u->btnLayout->setObjectName(QStringLiteral("btnLayout"));
    // setupUi has already auto-connected on_btnLayout_clicked, so renaming here doesn't undo that
    // connection.
    u->btnCloseAll->setObjectName(QStringLiteral("CloseAll"));
    u->btnSnapAll->setObjectName(QStringLiteral("SnapAll"));
    for (QLabel* divider : {u->divider, u->divider_2, u->divider_3, u->divider_4, u->divider_smart})
        divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    u->btnLock->setObjectName(QStringLiteral("BtnLockRecord"));
    u->btnTag->setObjectName(QStringLiteral("QuickTag"));
    u->btnTagDetail->setObjectName(QStringLiteral("CustomTag"));
    u->btnSmartEdit->setObjectName(QStringLiteral("SmartAreaEdit"));
    u->btnSmartAll->setObjectName(QStringLiteral("SmartAreaAll"));
    u->btnSmartClear->setObjectName(QStringLiteral("SmartAreaClear"));
    u->btnSenMinus->setObjectName(QStringLiteral("btnSpeedDe"));
    u->sldSmart->setObjectName(QStringLiteral("PlaybackSpeed"));
    u->btnSenPlus->setObjectName(QStringLiteral("btnSpeedIn"));
    u->btnSmartSearch->setObjectName(QStringLiteral("SmartAreaSearch"));
    u->btnSync->setObjectName(QStringLiteral("Sync"));
    u->btnStepBack->setObjectName(QStringLiteral("btnStepBack"));
    u->btnPlay->setObjectName(QStringLiteral("Resume"));
    u->btnStop->setObjectName(QStringLiteral("CloseOne"));
    u->btnStepForward->setObjectName(QStringLiteral("btnStepForward"));
    u->sldSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    u->btnDownload->setObjectName(QStringLiteral("DownLoadBtn"));
    u->btnFull->setObjectName(QStringLiteral("btnFullScreen"));
}

void PlaybackPlayctrl::connectWidgets()
{
    Ui::PlaybackPlayctrl* u = m_ui;
    connect(u->btnDownload, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnDownLoad);
    connect(u->sldSpeed, &QSlider::valueChanged, this, &PlaybackPlayctrl::OnSpeedChanged);
    // clicked(bool) delivers the button's new checked state to OnBtnSmartCusotm and
    // OnBtnLockRecord.
    connect(u->btnSmartEdit, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(u->btnLock, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnLockRecord);
    connect(u->btnSmartAll, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartAll);
    connect(u->btnSmartClear, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartClear);
    connect(u->btnSmartSearch, &QPushButton::clicked, this,
            &PlaybackPlayctrl::OnSamrtRecordSearch);
    connect(u->btnPlay, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnPlayClicked);
    connect(u->btnSync, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSyncClicked);
}

QList<QWidget*> PlaybackPlayctrl::partWidgets(BarPart part) const
{
    Ui::PlaybackPlayctrl* u = m_ui;
    switch (part) {
    case PartLayoutSnap: return {u->btnLayout, u->btnSnapAll};
    case PartCloseAll: return {u->btnCloseAll};
    case PartLockTag: return {u->btnLock, u->btnTag, u->btnTagDetail};
    case PartSmart: return {u->smart_frame};
    case PartSync: return {u->btnSync};
    case PartSteps: return {u->btnStepBack, u->btnStepForward};
    case PartPlay: return {u->btnPlay};
    case PartStop: return {u->btnStop};
    case PartSpeed: return {u->sldSpeed, u->label_speed};
    case PartDownload: return {u->btnDownload};
    case PartDividers: return {u->divider, u->divider_2, u->divider_3, u->divider_4};
    case PartCount: break;
    }
    return {};
}

void PlaybackPlayctrl::bindSpeeds(const PLAYBACK_SPEED_E* values, const QString* labels, int count)
{
    // The pointers are stored before setRange because narrowing the range can emit valueChanged,
    // and OnSpeedChanged reads them.
    m_speedList = values;
    m_speedShow = labels;
    m_speedCount = count;
    // A count of 0 only clears the list; the slider keeps its old range and value.
    if (count > 0) {
        // Narrowing the range moves the slider onto the new list first.
        m_ui->sldSpeed->setRange(0, count - 1);
        SelectSpeed(PLAY_SPEED_1);
    }
}

void PlaybackPlayctrl::SelectSpeed(int speed)
{
    if (!m_speedList) {
        OMNILO_LOG(4, QStringLiteral("pSpeedList is null"));
        return;
    }
    for (int i = 0; i < m_speedCount; ++i) {
        // A speed not in the list leaves the slider where it is. A found one moves it, and
        // setValue emits valueChanged only when the index changes, which then emits
        // changePlaySpeed.
        if (m_speedList[i] == speed) {
            m_ui->sldSpeed->setValue(i);
            return;
        }
    }
}

void PlaybackPlayctrl::OnSpeedChanged(int index)
{
    if (!m_speedList || !m_speedShow) {
        OMNILO_LOG(3, QStringLiteral("Invalid param (pSpeedList: %1, pSpeedShow: %2)")
                          .arg(quintptr(m_speedList), 0, 16)
                          .arg(quintptr(m_speedShow), 0, 16));
        return;
    }
    if (index < 0 || index >= m_speedCount)
        return;
    // The label is the list's text for that index followed by 'x'.
    m_ui->label_speed->setText(m_speedShow[index] + QLatin1Char('x'));
    emit changePlaySpeed(m_speedList[index]);
}

void PlaybackPlayctrl::SetPlaybackType(int type)
{
    m_type = type;
    // The normal list is bound whatever the sync state, and even for an unknown type.
    bindSpeeds(kBarSpeeds, PlaybackSpeedText, kPlaybackSpeedCount);
    Visibility parts[PartCount];
    if (!VisibilityOf(type, parts)) {
        OMNILO_LOG(3, QStringLiteral("Invalid playback type [%1]").arg(type));
        // An unknown type is logged, and only the dividers are shown; other parts keep their
        // state.
        for (QWidget* w : partWidgets(PartDividers))
            w->show();
        return;
    }
    for (int part = 0; part < PartCount; ++part) {
        if (parts[part] == Unchanged)
            continue;
        for (QWidget* w : partWidgets(BarPart(part)))
            w->setVisible(parts[part] == Shown);
    }
    // Type 2000 then swaps in the forward-only list, whose 1x is at index 0.
    if (type == 300)
        ShowSmartEditTip();
    else if (type == 2000)
        bindSpeeds(kBarLocalSpeeds, ForwardSpeedText, kForwardSpeedCount);
}

void PlaybackPlayctrl::UpdatePlayState(bool syncMode, int playSource, bool noRecords,
                                       const CPlayStatusBean& status, bool lockActive)
{
    CChannelBean channel;
    Svc()->GetChnInfo(status.channel, channel);
    PlayInput in;
    in.type = m_type;
    in.syncMode = syncMode;
    in.playSource = playSource;
    in.noRecords = noRecords;
    // Idle and retry both count as not playing; a paused stream still counts as playing.
    in.playing = status.playType != PLAY_TYPE_IDLE && status.playType != PLAY_TYPE_RETRY;
    in.paused = status.paused != 0;
    in.stepAllowed = channel.frameStep != 0;
    EnableState on;
    if (!EnableRules(in, on)) {
        OMNILO_LOG(3, QStringLiteral("Invalid playback type [%1]").arg(m_type));
        return;
    }
    Ui::PlaybackPlayctrl* u = m_ui;
    const bool idle = !in.playing || in.paused;
    // Type 300 returns early. It sets only the smart and play controls, and passes in.paused
    // instead of idle to ShowPlayState.
    if (m_type == 300) {
        u->btnSmartEdit->setEnabled(on.smartEdit);
        ShowSmartEditTip();
        ShowPlayState(in.paused);
        u->btnPlay->setEnabled(on.play);
        u->btnSmartSearch->setEnabled(on.smartSearch);
        u->sldSmart->setEnabled(on.smartSearch);
        return;
    }
    if (m_type == 0) {
        u->btnLock->setEnabled(on.lock);
        // The lock button's checked state follows lockActive, not the user's last click.
        u->btnLock->setChecked(lockActive);
        ShowLockTip();
        u->btnTag->setEnabled(on.tags);
        u->btnTagDetail->setEnabled(on.tags);
    }
    ShowPlayState(idle);
    u->btnPlay->setEnabled(on.play);
    u->btnStop->setEnabled(on.stopAndSpeed);
    u->sldSpeed->setEnabled(on.stopAndSpeed);
    // Moving the slider to the stream's own speed can emit changePlaySpeed for that same speed.
    SelectSpeed(status.playSpeed);
    if (m_type == 0)
        ShowSyncState(syncMode);
    u->btnStepBack->setEnabled(on.steps);
    u->btnStepForward->setEnabled(on.steps);
}

void PlaybackPlayctrl::ShowPlayState(bool idle)
{
    // Checked means playing and not paused; the tooltip names the action a click would take.
    m_ui->btnPlay->setChecked(!idle);
    m_ui->btnPlay->setToolTip(idle ? tr("Play") : tr("Pause"));
}

void PlaybackPlayctrl::OnBtnPlayClicked()
{
    const bool play = m_ui->btnPlay->isChecked();
    // The look follows the pane's next state, not the click.
    ShowPlayState(play);
    // play_record carries the checked state the click left on the button.
    emit play_record(play);
}

void PlaybackPlayctrl::ShowSyncState(bool sync)
{
    // The button is unchecked in synchronous mode, so the click handler negates isChecked: a click
    // that unchecks it turns sync on.
    m_ui->btnSync->setChecked(!sync);
    m_ui->btnSync->setToolTip(sync ? tr("Synchronous Playback") : tr("Normal Playback"));
}

void PlaybackPlayctrl::SetSyncMode(bool sync)
{
    ShowSyncState(sync);
    // sync_play is emitted before the list is rebound, so receivers see the mode before any
    // changePlaySpeed from the rebinding.
    emit sync_play(sync);
    if (sync)
        bindSpeeds(kBarSyncSpeeds, SyncPlaybackSpeedText, kPlaybackSpeedCount);
    else
        bindSpeeds(kBarSpeeds, PlaybackSpeedText, kPlaybackSpeedCount);
}

void PlaybackPlayctrl::OnBtnSyncClicked()
{
    SetSyncMode(!m_ui->btnSync->isChecked());
}

void PlaybackPlayctrl::ShowSmartEditTip()
{
    m_ui->btnSmartEdit->setToolTip(m_ui->btnSmartEdit->isChecked()
                                       ? tr("Motion Detection: Finish Drawing")
                                       : tr("Motion Detection: Draw Area"));
    EnableSmartAreaButtons();
}

void PlaybackPlayctrl::EnableSmartAreaButtons()
{
    // The area buttons work only while drawing is both switched on and enabled.
    const bool on = m_ui->btnSmartEdit->isChecked() && m_ui->btnSmartEdit->isEnabled();
    m_ui->btnSmartClear->setEnabled(on);
    m_ui->btnSmartAll->setEnabled(on);
}

void PlaybackPlayctrl::OnBtnSmartCusotm(bool on)
{
    m_ui->btnSmartEdit->setChecked(on);
    ShowSmartEditTip();
    emit smart_area(on);
}

void PlaybackPlayctrl::OnBtnSmartAll()
{
    emit clear_all_area(true);
}

void PlaybackPlayctrl::OnBtnSmartClear()
{
    emit clear_all_area(false);
}

void PlaybackPlayctrl::OnSamrtRecordSearch()
{
    // The search is requested first; then drawing is switched off and smart_area(false) follows.
    emit samrtrecord_search(true);
    m_ui->btnSmartEdit->setChecked(false);
    ShowSmartEditTip();
    emit smart_area(false);
}

void PlaybackPlayctrl::ShowLockTip()
{
    m_ui->btnLock->setToolTip(m_ui->btnLock->isChecked() ? tr("Stop Locking")
                                                         : tr("Start Locking"));
}

void PlaybackPlayctrl::OnBtnLockRecord(bool on)
{
    ShowLockTip();
    emit rec_lock(on);
}

void PlaybackPlayctrl::OnSetBtnLockStatus(bool on)
{
    // setChecked does not emit clicked, so this mirrors an outside state without emitting
    // rec_lock.
    m_ui->btnLock->setChecked(on);
    ShowLockTip();
}

void PlaybackPlayctrl::SetFullScreenButton(bool fullScreen)
{
    m_ui->btnFull->setChecked(fullScreen);
    m_ui->btnFull->setToolTip(fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

bool PlaybackPlayctrl::IsCursorInside() const
{
    const QScreen* screen = this->screen();
    // Without a screen the origin is (0,0). The widget's geometry is offset by the corner of the
    // screen's available area.
    const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
    return IsCursorInside(geometry(), origin, QCursor::pos());
}

int PlaybackPlayctrl::GetSensitivity() const
{
    return m_ui->sldSmart->value();
}

void PlaybackPlayctrl::on_btnLayout_clicked()
{
    // The picker is toggled at the layout button's position mapped to global coordinates.
    m_picker->ToggleAbove(mapToGlobal(m_ui->btnLayout->pos()));
}

void PlaybackPlayctrl::OnBtnDownLoad()
{
    emit download_event();
}
