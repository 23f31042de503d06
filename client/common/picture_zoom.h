#pragma once

#include <QPoint>
#include <QSize>

// Zoom level and drawing offset of a picture stretched over a widget: the wheel zooms in
// steps around the pointer, a drag moves the picture, and the picture always covers the
// widget, so no background shows at its edges.
class PictureZoom
{
public:
    static constexpr double kMinZoom = 1.0;
    static constexpr double kMaxZoom = 5.0;
    static constexpr double kStep = 0.5;

    double zoom() const { return m_zoom; }
    QPoint offset() const { return m_offset; }

    void Reset();
    // One wheel step, forward (zoom in) or back, keeping the picture point under the
    // pointer where it is.
    void Wheel(const QPoint& pointer, bool forward);
    void Drag(const QPoint& delta);
    // The size of the picture drawn over a widget of the given size at the current zoom.
    QSize ScaledSize(const QSize& widget) const;
    // Moves the offset back so that the drawn picture covers the widget.
    void KeepOnWidget(const QSize& widget, const QSize& picture);

private:
    double m_zoom = kMinZoom;
    QPoint m_offset;
};
