/*
 * Tracks a left-button drag and moves a window by the pointer's change in global position between
 * moves.
 */
#include "base/title_drag.h"

#include <QMouseEvent>
#include <QWidget>

void TitleDrag::Press(const QMouseEvent& event)
{
    m_lastPos = event.globalPos();
    m_pressed = true;
}

void TitleDrag::Move(const QMouseEvent& event, QWidget* window, bool maximised)
{
    if (!(event.buttons() & Qt::LeftButton) || !m_pressed || maximised)
        return;
    window->move(window->pos() + event.globalPos() - m_lastPos);
    m_lastPos = event.globalPos();
}
