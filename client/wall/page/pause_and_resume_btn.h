#pragma once

#include <QPushButton>

// Reports a left press as the state asked for (true: pause) and leaves its own checked
// state to its owner, so that a refused request shows nothing.
class PauseAndResumeBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit PauseAndResumeBtn(QWidget* parent = nullptr);

signals:
    void btn_left_clicked(bool pause);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
