#include "video/video_label.h"

#include <QMouseEvent>

VideoLabel::VideoLabel(QWidget* parent)
    : QLabel(parent)
{
    // Transparent over the picture: its background needs no clearing at every frame.
    setAttribute(Qt::WA_NoSystemBackground);
}

void VideoLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoveSig(event->pos());
    QLabel::mouseMoveEvent(event);
}

// Over a playing picture the label is shown and empty, and the picture repaints it at every
// frame: with nothing to draw it skips the style's frame and text work.
void VideoLabel::paintEvent(QPaintEvent* event)
{
    if (text().isEmpty() && !pixmap() && !movie() && frameShape() == QFrame::NoFrame)
        return;
    QLabel::paintEvent(event);
}
