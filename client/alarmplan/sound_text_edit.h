#pragma once

#include <QLineEdit>

// The alarm sound text: at most 128 characters, none of "/\*<>|&${}" from the keyboard, a
// paste or a drop, and each field inserted from the expression menu handled as one unit
// (SoundTextRules).
class SoundTextEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SoundTextEdit(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The paths a keyboard rule cannot see: the middle button's paste, drops and input
    // methods.
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};
