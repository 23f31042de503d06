/*
 * Draws the audio bar from a voice state and turns its clicks into signals. RefreshStatus takes
 * every check, enable state, visibility, tip and volume from BarLook for the current mode. In
 * two-way audio mode btnMic is the talk button and btnSpeakerVol the speaker switch; in broadcast
 * mode btnSpeaker is the broadcast button. Clicks emit the checked state a button has after Qt
 * toggled it, and slider moves emit volumes only while the slider is enabled.
 */
#include "audio/intercom_play_ctrl.h"

#include "audio/intercom_bar_look.h"

#include "ui_intercom_play_ctrl.h"

IntercomPlayCtrl::IntercomPlayCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::IntercomPlayCtrl)
{
    ui->setupUi(this);
    // The style sheet draws the buttons by these names; the form's slots are connected
    // by the designer names before they change.
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnSpeakerVol->setObjectName(QStringLiteral("Speaker1"));
    ui->btnMicVol->setObjectName(QStringLiteral("Mic1"));
    ui->sldSpeaker->setObjectName(QStringLiteral("hsliderPublic"));
    ui->sldMic->setObjectName(QStringLiteral("hsliderPublic"));
    ui->btnSpeaker->setObjectName(QStringLiteral("SpeakerOn"));
    ui->btnMic->setObjectName(QStringLiteral("MicOn"));
    // Checkable, so each click toggles isChecked before the clicked handler reads it.
    for (QPushButton* b : {ui->btnSpeakerVol, ui->btnMicVol, ui->btnSpeaker, ui->btnMic})
        b->setCheckable(true);
    for (QSlider* s : {ui->sldSpeaker, ui->sldMic}) {
        // Volumes run from 0 to 255 in steps of 1.
        s->setRange(0, 255);
        s->setSingleStep(1);
    }
    // valueChanged also fires for the setValue calls in RefreshStatus, not only for user moves.
    connect(ui->sldMic, &QSlider::valueChanged, this, &IntercomPlayCtrl::onMicVolChanged);
    connect(ui->sldSpeaker, &QSlider::valueChanged, this, &IntercomPlayCtrl::onSpeakerVolChanged);
}

IntercomPlayCtrl::~IntercomPlayCtrl()
{
    delete ui;
}

void IntercomPlayCtrl::RefreshStatus(const CVoiceStateInfo& state)
{
    const IntercomBarLook look = BarLook(m_intercomMode, state);
    ui->btnMicVol->setChecked(look.micChecked);
    ui->btnMicVol->setEnabled(look.micEnabled);
    // The speaker switch and the talk button are written only in two-way audio mode, and the
    // broadcast button only in broadcast mode.
    if (m_intercomMode) {
        ui->btnSpeakerVol->setChecked(look.speakerChecked);
        ui->btnSpeakerVol->setEnabled(look.speakerEnabled);
        ui->btnMic->setChecked(look.talkChecked);
        ui->btnMic->setEnabled(look.talkEnabled);
        ui->btnMic->setToolTip(look.talkTip);
    } else {
        ui->btnSpeaker->setChecked(look.broadcastChecked);
        ui->btnSpeaker->setEnabled(look.broadcastEnabled);
        ui->btnSpeaker->setToolTip(look.broadcastTip);
    }
    ui->btnMic->setVisible(look.talkVisible);
    ui->btnSpeaker->setVisible(look.broadcastVisible);
    ui->btnSpeakerVol->setVisible(look.speakerVisible);
    ui->sldSpeaker->setVisible(look.speakerVisible);
    if (m_intercomMode) {
        ui->btnSpeakerVol->setToolTip(look.speakerTip);
        ui->sldSpeaker->setEnabled(look.speakerSliderEnabled);
        ui->sldSpeaker->setValue(look.speakerVolume);
        ui->sldSpeaker->setToolTip(QString::number(look.speakerVolume));
    }
    ui->btnMicVol->setToolTip(look.micTip);
    // Enabled before setValue, so a disabled slider takes the library's volume without
    // onMicVolChanged emitting set_mic_vol; on an enabled slider, a changed value does emit it.
    ui->sldMic->setEnabled(look.micSliderEnabled);
    ui->sldMic->setValue(look.micVolume);
    ui->sldMic->setToolTip(QString::number(look.micVolume));
}

void IntercomPlayCtrl::onMicVolChanged(int value)
{
    // Drops changes while the slider is disabled, including the values RefreshStatus writes into
    // it.
    if (!ui->sldMic->isEnabled())
        return;
    ui->sldMic->setToolTip(QString::number(value));
    emit set_mic_vol(value);
}

void IntercomPlayCtrl::onSpeakerVolChanged(int value)
{
    if (!ui->sldSpeaker->isEnabled())
        return;
    ui->sldSpeaker->setToolTip(QString::number(value));
    emit set_speaker_vol(value);
}

void IntercomPlayCtrl::on_btnSpeakerVol_clicked()
{
    // A checked switch means off, so a checked switch asks for silence.
    emit set_silent(ui->btnSpeakerVol->isChecked());
}

void IntercomPlayCtrl::on_btnMicVol_clicked()
{
    emit set_mute(ui->btnMicVol->isChecked());
}

void IntercomPlayCtrl::on_btnSpeaker_clicked()
{
    emit ctrl_broadcast(ui->btnSpeaker->isChecked());
}

void IntercomPlayCtrl::on_btnMic_clicked()
{
    // The second argument marks a user click; IntercomForm takes it as force and stops even a talk
    // the library keeps running.
    emit ctrl_intercom(ui->btnMic->isChecked(), true);
}
