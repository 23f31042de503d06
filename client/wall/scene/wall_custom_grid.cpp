/*
 * A frame widget that draws its outline as four white one-pixel lines from its own geometry.
 */
#include "wall/scene/wall_custom_grid.h"

#include <QPainter>

WallCustomGrid::WallCustomGrid(QWidget* parent)
    : QFrame(parent)
{
}

void WallCustomGrid::paintEvent(QPaintEvent* event)
{
    // The geometry is kept in m_rect, so paintedRect returns the rectangle of the last paint.
    m_rect = geometry();
    {
        // The painter is scoped so it finishes before the base handler runs.
        QPainter painter(this);
        painter.setPen(QPen(QColor(255, 255, 255, 255), 1, Qt::SolidLine));
        painter.drawLine(m_rect.topLeft(), m_rect.topRight());
        painter.drawLine(m_rect.bottomLeft(), m_rect.bottomRight());
        painter.drawLine(m_rect.topLeft(), m_rect.bottomLeft());
        painter.drawLine(m_rect.topRight(), m_rect.bottomRight());
    }
    // The plain widget handler, so the frame's own panel is not drawn.
    QWidget::paintEvent(event);
}
