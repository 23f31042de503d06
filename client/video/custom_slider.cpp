/*
 * Seek bar that, on mouse release, turns the x position into a value through
 * PaneGeometry::SeekValue and emits it; a negative value emits nothing. Each show also emits
 * setCtrlPanel.
 */
#include "video/custom_slider.h"

#include "video/pane_geometry.h"

#include <QMouseEvent>

CustomSlider::CustomSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    const int value = PaneGeometry::SeekValue(event->localPos().x(), width());
    if (value >= 0)
        emit moveToPos(value);
    QSlider::mouseReleaseEvent(event);
}

void CustomSlider::showEvent(QShowEvent*)
{
    emit setCtrlPanel();
}
