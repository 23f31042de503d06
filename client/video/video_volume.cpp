/*
 * Builds the volume pop-up's speaker and microphone rows and passes every button click and slider
 * move straight to the service library's speaker and microphone calls. SetVoiceState loads a
 * reported state into the controls, and RefreshTips keeps the button tooltips in step with their
 * checked state. The pop-up hides when it loses activation.
 */
#include "video/video_volume.h"

#include "ui_video_volume.h"

#include "base/svc.h"

#include <QEvent>

VideoVolume::VideoVolume(bool showSpeaker, bool showMic, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoVolume)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->btnSpeaker->setObjectName(QStringLiteral("Speaker"));
    ui->btnMic->setObjectName(QStringLiteral("Mic"));
    ui->sldSpeaker->setObjectName(QStringLiteral("hsliderPublic"));
    ui->sldMic->setObjectName(QStringLiteral("hsliderPublic"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
    connect(ui->sldSpeaker, &QSlider::valueChanged, this, &VideoVolume::OnSldSpeakerValueChanged);
    connect(ui->sldMic, &QSlider::valueChanged, this, &VideoVolume::OnSldMicValueChanged);
    // Alone, the speaker row needs no button: the bar's sound button is its switch.
    if (!showMic) {
        ui->btnMic->hide();
        ui->sldMic->hide();
        ui->btnSpeaker->hide();
    }
    if (!showSpeaker) {
        ui->btnSpeaker->hide();
        ui->sldSpeaker->hide();
        ui->btnMic->hide();
    }
    adjustSize();
}

VideoVolume::~VideoVolume()
{
    delete ui;
}

void VideoVolume::SetVoiceState(bool speakerOn, int speakerVolume, bool micOn, int micVolume)
{
    // setChecked does not emit clicked, so restoring the buttons here opens or closes nothing in
    // the library.
    ui->btnSpeaker->setChecked(speakerOn);
    ui->sldSpeaker->setEnabled(speakerOn);
    // A value different from the slider's current one emits valueChanged and so also reaches
    // AvSetSpeakerVolume through OnSldSpeakerValueChanged. The tooltips below are set directly
    // because an unchanged value emits nothing.
    ui->sldSpeaker->setValue(speakerVolume);
    ui->btnMic->setChecked(micOn);
    ui->sldMic->setEnabled(micOn);
    ui->sldMic->setValue(micVolume);
    ui->sldSpeaker->setToolTip(QString::number(speakerVolume));
    ui->sldMic->setToolTip(QString::number(micVolume));
    RefreshTips();
}

void VideoVolume::RefreshTips()
{
    ui->btnMic->setToolTip(ui->btnMic->isChecked() ? tr("Turn MIC Off") : tr("Turn MIC On"));
    ui->btnSpeaker->setToolTip(ui->btnSpeaker->isChecked() ? tr("Turn Audio Off")
                                                           : tr("Turn Audio On"));
}

void VideoVolume::on_btnSpeaker_clicked(bool on)
{
    if (on)
        Svc()->AvSpeakerOpen();
    else
        Svc()->AvSpeakerClose();
    // The slider is usable only while its device is on, the same rule SetVoiceState applies.
    ui->sldSpeaker->setEnabled(on);
    RefreshTips();
}

void VideoVolume::on_btnMic_clicked(bool on)
{
    if (on)
        Svc()->AvMicOpen();
    else
        Svc()->AvMicClose();
    ui->sldMic->setEnabled(on);
    RefreshTips();
}

void VideoVolume::OnSldSpeakerValueChanged(int)
{
    const int value = ui->sldSpeaker->value();
    ui->sldSpeaker->setToolTip(QString::number(value));
    // Reactivates the pop-up's window after each change, so it stays active while the slider is
    // used and the WindowDeactivate filter does not hide it.
    ui->sldSpeaker->activateWindow();
    Svc()->AvSetSpeakerVolume(value);
}

void VideoVolume::OnSldMicValueChanged(int)
{
    const int value = ui->sldMic->value();
    ui->sldMic->setToolTip(QString::number(value));
    ui->sldMic->activateWindow();
    Svc()->AvSetMicVolume(value);
}

bool VideoVolume::eventFilter(QObject* watched, QEvent* event)
{
    // Losing activation, for example through a click elsewhere, hides the pop-up, and the event is
    // consumed.
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
