/*
 * Maps a vertical slider onto consecutive play speed values starting at PLAY_SPEED_1, one position
 * per forward speed. Whenever the slider lands on a valid position, it emits setPlaySpeed and
 * shows the matching speed label. The pop-up hides itself when its window loses activation.
 */
#include "video/video_speed.h"

#include "ui_video_speed.h"

#include "common/shared_tables.h"

#include "play_records.h"

#include <QEvent>

namespace {
constexpr int kPositions = kForwardSpeedCount;
}

VideoSpeed::VideoSpeed(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoSpeed)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->verticalSlider->setObjectName(QStringLiteral("playBackVerSlider"));
    ui->verticalSlider->setRange(0, kPositions - 1);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
}

VideoSpeed::~VideoSpeed()
{
    delete ui;
}

int VideoSpeed::SpeedOfPosition(int position)
{
    // Position 0 gives PLAY_SPEED_1 and each higher position gives the next speed value. Anything
    // outside the slider's range gives -1, which the value-changed slot ignores.
    return position >= 0 && position < kPositions ? PLAY_SPEED_1 + position : -1;
}

int VideoSpeed::PositionOfSpeed(int speed)
{
    const int position = speed - PLAY_SPEED_1;
    return position >= 0 && position < kPositions ? position : -1;
}

void VideoSpeed::SetSpeedIndex(int position)
{
    // QSlider emits valueChanged only when the value really changes, so only then do setPlaySpeed
    // and the label update follow.
    ui->verticalSlider->setValue(position);
}

QString VideoSpeed::SpeedText() const
{
    return ui->labelSpeed->text();
}

void VideoSpeed::on_verticalSlider_valueChanged(int position)
{
    const int speed = SpeedOfPosition(position);
    if (speed < 0)
        return;
    emit setPlaySpeed(speed);
    ui->labelSpeed->setText(ForwardSpeedText[position] + QLatin1Char('x'));
}

bool VideoSpeed::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
