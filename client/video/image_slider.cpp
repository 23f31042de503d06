/*
 * Horizontal slider that swallows wheel events, so scrolling never moves it.
 */
#include "video/image_slider.h"

#include <QWheelEvent>

ImageSlider::ImageSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
}

void ImageSlider::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
