/*
 * Builds the bar from its form, renames the buttons and runs three pop-ups over them. The speed
 * pop-up is made at construction; the speaker and mic volume pop-ups are made the first time a
 * checked sound or intercom button is hovered. One repeating timer refreshes the camera label
 * every 200 ms and emits bar_tick on each timeout. The timer starts from ShowBar or any show event
 * and stops on HideBar or any hide event, and both of those also close the pop-ups. Button maps a
 * BarButton value to its form button for the status record.
 */
#include "video/video_play_ctrl.h"

#include "ui_video_play_ctrl.h"

#include "video/overlay_texts.h"
#include "video/video_camera_info.h"
#include "video/video_speed.h"
#include "video/video_volume.h"

#include "common/shared_tables.h"

#include "service_manager.h"

#include <QEvent>
#include <QTimer>

namespace {
// Period of the cam-info timer in milliseconds, so the bit rate and size text refreshes about five
// times a second while the bar shows.
constexpr int kCamInfoMs = 200;
}

VideoPlayCtrl::VideoPlayCtrl(N_HWND handle, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoPlayCtrl)
    , m_handle(handle)
{
    ui->setupUi(this);
    // Only these six keep a checked state; OnSoundClicked and OnIntercomClicked receive it, and
    // eventFilter tests it before opening a volume pop-up.
    for (QPushButton* b :
         {ui->btnSound, ui->btnIntercom, ui->btnCut, ui->btnPlay, ui->btnRec, ui->btnZoom})
        b->setCheckable(true);
    // Must follow setupUi, which gives the buttons the form's names that this replaces.
    RenameButtons();
    ui->btnImageEnhance->hide();

    m_speedPopup = new VideoSpeed(this);

    m_camInfoTimer = new QTimer(this);
    m_camInfoTimer->setSingleShot(false);
    // Both slots share one timeout, and direct connections run in the order made, so the label is
    // refreshed before any listener of bar_tick runs.
    connect(m_camInfoTimer, &QTimer::timeout, this, &VideoPlayCtrl::OnUpdateCamInfo);
    connect(m_camInfoTimer, &QTimer::timeout, this, &VideoPlayCtrl::bar_tick);

    connect(m_speedPopup, &VideoSpeed::setPlaySpeed, this, &VideoPlayCtrl::setPlaySpeed);
    connect(ui->btnSound, &QPushButton::clicked, this, &VideoPlayCtrl::OnSoundClicked);
    connect(ui->btnIntercom, &QPushButton::clicked, this, &VideoPlayCtrl::OnIntercomClicked);
    // The filter only watches for Enter on these two buttons to open their volume pop-ups.
    ui->btnSound->installEventFilter(this);
    ui->btnIntercom->installEventFilter(this);
}

VideoPlayCtrl::~VideoPlayCtrl()
{
    // Deleting the children before QWidget's destructor removes them from its child list, so none
    // is deleted twice; a volume pop-up never opened is null and the delete does nothing.
    delete m_camInfoTimer;
    delete m_speakerPopup;
    delete m_micPopup;
    delete m_speedPopup;
    delete ui;
}

void VideoPlayCtrl::RenameButtons()
{
    // The style sheet draws each button's picture by these names.
    const std::pair<QPushButton*, const char*> names[] = {
        {ui->btnPlay, "Resume1"},
        {ui->btnSnap, "Snapshot"},
        {ui->btnRec, "RecordStart"},
        {ui->btnFisheye, "FishEye"},
        {ui->btnPtz, "Ptz"},
        {ui->btnZoom, "ZoomStart"},
        {ui->btnCut, "CutBegin"},
        {ui->btnSound, "Sound"},
        {ui->btnIntercom, "Intercom"},
        {ui->btnPlayBack, "InstantPlayback"},
        {ui->btnStop, "StopInstantPlayback"},
        {ui->btnAlarmOut, "AlarmOut"},
        {ui->btnImageEnhance, "ImageEnhance"},
        {ui->btnSpeed, "PlaybackSpeed"},
    };
    for (const auto& [button, name] : names)
        button->setObjectName(QLatin1String(name));
}

QPushButton* VideoPlayCtrl::Button(BarButton button) const
{
    // Indexed by the BarButton value, so this order must follow the enum; btnSpeed has no entry,
    // and button is used unchecked as an index.
    QPushButton* const buttons[BarButtonCount] = {ui->btnPlay,
                                                  ui->btnSnap,
                                                  ui->btnRec,
                                                  ui->btnFisheye,
                                                  ui->btnPtz,
                                                  ui->btnZoom,
                                                  ui->btnCut,
                                                  ui->btnSound,
                                                  ui->btnIntercom,
                                                  ui->btnPlayBack,
                                                  ui->btnStop,
                                                  ui->btnAlarmOut,
                                                  ui->btnImageEnhance};
    return buttons[button];
}

void VideoPlayCtrl::ShowBar()
{
    // Filled at once so the label is not stale for the first 200 ms; start on a running timer
    // restarts it.
    OnUpdateCamInfo();
    m_camInfoTimer->start(kCamInfoMs);
    raise();
    // Only ShowBar and HideBar change this flag; show and hide events leave it alone, and ShowBar
    // does not show the widget itself.
    m_barHidden = false;
}

void VideoPlayCtrl::HideBar()
{
    m_camInfoTimer->stop();
    HidePopups();
    // The hide event stops the timer and closes the pop-ups again, which does no harm.
    hide();
    m_barHidden = true;
}

VideoVolume* VideoPlayCtrl::SpeakerPopup()
{
    if (!m_speakerPopup)
        m_speakerPopup = MakeVolume(false);
    return m_speakerPopup;
}

VideoVolume* VideoPlayCtrl::MicPopup()
{
    if (!m_micPopup)
        m_micPopup = MakeVolume(true);
    return m_micPopup;
}

// Made when first opened: a grid of 64 panes would otherwise hold 128 hidden windows.
VideoVolume* VideoPlayCtrl::MakeVolume(bool withMic)
{
    // Parented to the bar so the bar's geometry and lifetime carry it; hidden at once so it does
    // not appear along with the bar.
    auto* popup = new VideoVolume(true, withMic, this);
    popup->hide();
    return popup;
}

bool VideoPlayCtrl::PopupShown() const
{
    // The volume pop-ups may still be null, so they are tested first; the speed pop-up exists from
    // construction.
    const auto shown = [](const QWidget* popup) { return popup && popup->isVisible(); };
    return shown(m_speakerPopup) || shown(m_micPopup) || m_speedPopup->isVisible();
}

void VideoPlayCtrl::HidePopups()
{
    // The casts give the initializer list a single element type.
    for (QWidget* popup : {static_cast<QWidget*>(m_speakerPopup),
                           static_cast<QWidget*>(m_micPopup),
                           static_cast<QWidget*>(m_speedPopup)}) {
        if (popup)
            popup->hide();
    }
}

void VideoPlayCtrl::ShowPlaySpeed(int speed)
{
    const int position = VideoSpeed::PositionOfSpeed(speed);
    // A negative position is a speed the pop-up has no step for; nothing changes, not even the
    // button text.
    if (position < 0)
        return;
    ui->btnSpeed->setText(ForwardSpeedText[position] + QLatin1Char('x'));
    m_speedPopup->SetSpeedIndex(position);
}

void VideoPlayCtrl::on_btnSpeed_clicked()
{
    // The pop-up's bottom edge is placed on the button's top, so it opens upward: a button top at
    // global y 900 with a pop-up 120 high puts the pop-up at y 780.
    const QPoint corner = mapToGlobal(ui->btnSpeed->pos());
    m_speedPopup->move(corner.x(), corner.y() - m_speedPopup->height());
    m_speedPopup->show();
}

void VideoPlayCtrl::OnSoundClicked(bool on)
{
    emit set_sound(on);
    // Turning sound off closes its slider; turning it on opens nothing until the pointer next
    // enters the button.
    if (!on && m_speakerPopup)
        m_speakerPopup->hide();
}

void VideoPlayCtrl::OnIntercomClicked(bool on)
{
    emit set_intercom(on);
    if (!on && m_micPopup)
        m_micPopup->hide();
}

void VideoPlayCtrl::OnUpdateCamInfo()
{
    QString resolution;
    QString bitRate;
    VideoCameraInfo::GetResolutionText(m_handle, resolution);
    VideoCameraInfo::GetBitRateText(m_handle, bitRate);
    ui->labCamInfo->setText(OverlayTexts::CameraText(bitRate, resolution));
}

void VideoPlayCtrl::ShowVolume(VideoVolume* popup, QPushButton* over, bool withMic)
{
    // The pop-up is centred above the button's top edge: a 32-wide button at global x 400 gives
    // centre 416, and a 60-wide pop-up then goes to x 386.
    const QPoint centre = over->mapToGlobal(QPoint(over->width() / 2, 0));
    popup->move(centre.x() - popup->width() / 2, centre.y() - popup->height());
    // A failed read shows the record's defaults.
    CVoiceStateInfo voice;
    CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
    // The mic pop-up shows both channels as recorded; the speaker pop-up always shows the speaker
    // open and the mic closed, with the recorded volumes.
    if (withMic)
        popup->SetVoiceState(
            voice.speakerOpen != 0, voice.speakerVolume, voice.micOpen != 0, voice.micVolume);
    else
        popup->SetVoiceState(true, voice.speakerVolume, false, voice.micVolume);
    popup->show();
}

bool VideoPlayCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // Always returns false, so the watched buttons still receive every event, Enter included.
    if (event->type() != QEvent::Enter)
        return false;
    // Only a checked button opens its slider, and opening one closes the other, so at most one
    // volume pop-up shows.
    if (watched == ui->btnSound && ui->btnSound->isChecked()) {
        if (m_micPopup)
            m_micPopup->hide();
        ShowVolume(SpeakerPopup(), ui->btnSound, false);
    } else if (watched == ui->btnIntercom && ui->btnIntercom->isChecked()) {
        if (m_speakerPopup)
            m_speakerPopup->hide();
        ShowVolume(MicPopup(), ui->btnIntercom, true);
    }
    return false;
}

void VideoPlayCtrl::mousePressEvent(QMouseEvent*)
{
    // Taken here, so that a press on the bar never selects or drags the pane below.
}

void VideoPlayCtrl::enterEvent(QEvent* event)
{
    // The pane below sets a PTZ cursor from the pointer position; the bar resets it to the arrow.
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}

void VideoPlayCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Any show starts the timer, even without ShowBar; hideEvent stops it.
    OnUpdateCamInfo();
    m_camInfoTimer->start(kCamInfoMs);
}

void VideoPlayCtrl::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_camInfoTimer->stop();
    HidePopups();
}
