#include "video/video_label.h"

#include <QMouseEvent>

VideoLabel::VideoLabel(QWidget* parent)
    : QLabel(parent)
{
}

void VideoLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoveSig(event->pos());
    QLabel::mouseMoveEvent(event);
}
