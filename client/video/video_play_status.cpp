#include "video/video_play_status.h"

#include "ui_video_play_status.h"

namespace {
constexpr int kItemSize = 16;
}

VideoPlayStatus::VideoPlayStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoPlayStatus)
{
    ui->setupUi(this);
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
    setObjectName(QStringLiteral("VideoFrame"));
    setAttribute(Qt::WA_TranslucentBackground);
    ui->btnClose->hide();
    hide();
}

VideoPlayStatus::~VideoPlayStatus()
{
    delete ui;
}

void VideoPlayStatus::SetHover(bool hover)
{
    m_hover = hover;
    OnTimeOut();
}

void VideoPlayStatus::OnTimeOut()
{
    setVisible(m_hover);
    Relayout();
}

void VideoPlayStatus::Relayout()
{
    ui->btnClose->setVisible(m_hover);
    const int items = m_hover ? 1 : 0;
    setVisible(items > 0);
    resize(items > 0 ? kItemSize * items : 1, height());
    update();
    emit size_changed();
}

void VideoPlayStatus::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit setCtrlPanel();
}

void VideoPlayStatus::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit setCtrlPanel();
}

void VideoPlayStatus::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit setCtrlPanel();
}
