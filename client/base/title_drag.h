#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a frameless window by dragging its title bar: the window follows the pointer while
// the left button is held, unless it is maximised.
class TitleDrag
{
public:
    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event, QWidget* window, bool maximised);
    void Release() { m_pressed = false; }

private:
    QPoint m_lastPos; // global
    bool m_pressed = false;
};
