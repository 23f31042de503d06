/*
 * A pane's indicator strip. Each setter records one flag and calls Relayout, while SetHover
 * records the pointer state and goes through OnTimeOut, which also ends in Relayout. Relayout asks
 * StripLayout which items to show, sets each one's visibility, hides the whole strip when the
 * count is zero, sizes its width to the count, starts or stops the animations and emits
 * size_changed. Resize, show and hide events emit setCtrlPanel so the owner can place its panel
 * again.
 */
#include "video/video_play_status.h"

#include "ui_video_play_status.h"

#include <QMovie>

VideoPlayStatus::VideoPlayStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoPlayStatus)
    , m_recording(new QMovie(QStringLiteral(":/pic/gif/recording.gif")))
    , m_pausing(new QMovie(QStringLiteral(":/pic/gif/pausing.gif")))
    , m_intercom(new QMovie(QStringLiteral(":/pic/gif/intercom.gif")))
{
    ui->setupUi(this);
    ui->labelInstant->setObjectName(QStringLiteral("InstantPlayback"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
    setObjectName(QStringLiteral("VideoFrame"));
    // The strip and its five items start hidden; the first Relayout decides what shows.
    hide();
    for (QWidget* item : {static_cast<QWidget*>(ui->labelInstant),
                          static_cast<QWidget*>(ui->labelPauseing),
                          static_cast<QWidget*>(ui->labelRecStatus),
                          static_cast<QWidget*>(ui->labelIntercom),
                          static_cast<QWidget*>(ui->btnClose)})
        item->hide();
    // The movies are attached but not started; updateMovies starts one only once its label is
    // visible.
    ui->labelRecStatus->setMovie(m_recording);
    ui->labelPauseing->setMovie(m_pausing);
    ui->labelIntercom->setMovie(m_intercom);
    // The strip is a native window over the picture's native window: X cannot blend it
    // with what the library draws below (a translucent one shows black and its ARGB buffer
    // does not match the parent's visual), so it paints its own opaque background.
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
}

VideoPlayStatus::~VideoPlayStatus()
{
    delete m_recording;
    delete m_pausing;
    delete m_intercom;
    delete ui;
}

void VideoPlayStatus::SetHover(bool hover)
{
    m_hover = hover;
    // OnTimeOut ends in Relayout, so a hover change also lays the strip out again.
    OnTimeOut();
}

void VideoPlayStatus::SetLocalRecording(bool on)
{
    m_flags.localRecording = on;
    Relayout();
}

void VideoPlayStatus::SetCentralRecording(bool on)
{
    m_flags.centralRecording = on;
    Relayout();
}

void VideoPlayStatus::SetPaused(bool on)
{
    m_flags.paused = on;
    Relayout();
}

void VideoPlayStatus::SetInstantPlayback(bool on)
{
    m_flags.instantPlayback = on;
    Relayout();
}

void VideoPlayStatus::SetTwoWayAudio(bool on)
{
    m_flags.twoWayAudio = on;
    Relayout();
}

void VideoPlayStatus::OnTimeOut()
{
    // Relayout at the end sets the final visibility of the strip and of each item, the close
    // button included, from the flags and the hover.
    if (m_hover) {
        ui->btnClose->show();
        show();
    } else if (m_flags.Any()) {
        ui->btnClose->hide();
        show();
    } else {
        hide();
    }
    Relayout();
}

void VideoPlayStatus::Relayout()
{
    const StripLayout::Items items = StripLayout::Visible(m_flags, m_hover);
    ui->labelRecStatus->setVisible(items.recording);
    ui->labelPauseing->setVisible(items.paused);
    ui->btnClose->setVisible(items.close);
    ui->labelInstant->setVisible(items.instantPlayback);
    ui->labelIntercom->setVisible(items.twoWayAudio);
    const int count = items.Count();
    // With no item showing the strip hides itself, and its hide event stops all three movies.
    setVisible(count > 0);
    // Only the width follows the count; the height stays.
    resize(StripLayout::Width(count), height());
    updateMovies();
    update();
    emit size_changed();
}

void VideoPlayStatus::updateMovies()
{
    // A movie runs only while it is seen: a grid of hidden ones would wake the UI thread
    // at every frame of each.
    const auto run = [](QMovie* movie, const QWidget* label) {
        // isVisible is false while the strip itself is hidden, which is why the show and hide
        // events also call updateMovies.
        const bool on = label->isVisible();
        // The state checks keep a running movie from restarting at its first frame on each
        // relayout.
        if (on && movie->state() != QMovie::Running)
            movie->start();
        else if (!on && movie->state() != QMovie::NotRunning)
            movie->stop();
    };
    run(m_recording, ui->labelRecStatus);
    run(m_pausing, ui->labelPauseing);
    run(m_intercom, ui->labelIntercom);
}

void VideoPlayStatus::enterEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}

void VideoPlayStatus::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Any size change, including those from Relayout, asks the owner to move its panel.
    emit setCtrlPanel();
}

void VideoPlayStatus::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateMovies();
    emit setCtrlPanel();
}

void VideoPlayStatus::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateMovies();
    emit setCtrlPanel();
}
