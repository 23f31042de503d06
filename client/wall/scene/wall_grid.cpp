/*
 * Paints a frame with two optional overlays drawn after the frame itself: dotted pane-layout
 * boundaries from WallGridLines across the whole widget, then dashed row and column split lines
 * inside the contents rectangle. Each setter stores its state and calls update(), so paintEvent
 * uses the latest values on the next repaint.
 */
#include "wall_grid.h"

#include "wall/scene/wall_pane_layout.h"

#include <QPainter>

WallGrid::WallGrid(QWidget* parent)
    : QFrame(parent)
{
}

void WallGrid::setSplitLines(bool on, int rows, int columns)
{
    m_splitLines = on && (rows > 1 || columns > 1);
    m_rows = rows;
    m_columns = columns;
    update();
}

void WallGrid::setLayoutShown(bool on, int layout)
{
    m_bShowLayout = on;
    m_nLayout = on ? layout : 0;
    update();
}

void WallGrid::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_bShowLayout) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(Qt::black), 1, Qt::DotLine));
        painter.drawLines(WallGridLines(m_nLayout, width(), height()));
    }
    if (!m_splitLines)
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
    const QRect r = contentsRect();
    for (int i = 1; i < m_columns; ++i) {
        // Integer division spaces the lines evenly; with a width of 300 and 3 columns they fall at
        // left+100 and left+200.
        const int x = r.left() + r.width() * i / m_columns;
        painter.drawLine(x, r.top(), x, r.bottom());
    }
    for (int i = 1; i < m_rows; ++i) {
        const int y = r.top() + r.height() * i / m_rows;
        painter.drawLine(r.left(), y, r.right(), y);
    }
}
