/*
 * Zoom and offset arithmetic: Wheel and Drag change the values, ScaledSize gives the drawn size,
 * and KeepOnWidget pulls the offset back for that size.
 */
#include "common/picture_zoom.h"

void PictureZoom::Reset()
{
    m_zoom = kMinZoom;
    m_offset = QPoint();
}

void PictureZoom::Wheel(const QPoint& pointer, bool forward)
{
    const double old = m_zoom;
    if (forward) {
        m_zoom = old + kStep;
        // Snaps to the limit when within one step of it: 4.5 forward gives 5.0, and 5.0 forward
        // gives 5.5, which falls back to 5.0.
        if (m_zoom > kMaxZoom - kStep)
            m_zoom = kMaxZoom;
    } else {
        m_zoom = old - kStep;
        if (m_zoom < kMinZoom + kStep)
            m_zoom = kMinZoom;
    }
    const double ratio = m_zoom / old;
    // Keeps the point under the pointer in place: zooming from 1.0 to 1.5 with offset 0 and
    // pointer x 100 gives x = 100 - 150 = -50.
    m_offset.setX(pointer.x() - static_cast<int>((pointer.x() - m_offset.x()) * ratio));
    m_offset.setY(pointer.y() - static_cast<int>((pointer.y() - m_offset.y()) * ratio));
}

void PictureZoom::Drag(const QPoint& delta)
{
    m_offset += delta;
}

QSize PictureZoom::ScaledSize(const QSize& widget) const
{
    return QSize(static_cast<int>(widget.width() * m_zoom), static_cast<int>(widget.height() * m_zoom));
}

void PictureZoom::KeepOnWidget(const QSize& widget, const QSize& picture)
{
    if (m_offset.x() + picture.width() < widget.width())
        m_offset.setX(widget.width() - picture.width());
    if (m_offset.y() + picture.height() < widget.height())
        m_offset.setY(widget.height() - picture.height());
    // Last, so that the offset never turns positive, even for a picture smaller than the
    // widget (a picture that failed to load).
    if (m_offset.x() > 0)
        m_offset.setX(0);
    if (m_offset.y() > 0)
        m_offset.setY(0);
}
