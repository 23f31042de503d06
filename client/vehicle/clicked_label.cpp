#include "vehicle/clicked_label.h"

ClickedLabel::ClickedLabel(QWidget* parent)
    : QLabel(parent)
{
}

// Any button counts; the label itself does nothing with the release.
void ClickedLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit Clicked();
}

void ClickedLabel::enterEvent(QEvent*)
{
    setStyleSheet(QStringLiteral("border-width: 2px;border-style: solid;border-color: #b0b0b0;"));
}

void ClickedLabel::leaveEvent(QEvent*)
{
    setStyleSheet(QStringLiteral("border-width: 0px;"));
}
