#include "wall/page/pause_and_resume_btn.h"

#include <QMouseEvent>

PauseAndResumeBtn::PauseAndResumeBtn(QWidget* parent)
    : QPushButton(parent)
{
}

void PauseAndResumeBtn::mousePressEvent(QMouseEvent* event)
{
    // No QPushButton handling: the button neither toggles nor clicks.
    if (event->button() == Qt::LeftButton)
        emit btn_left_clicked(!isChecked());
}
