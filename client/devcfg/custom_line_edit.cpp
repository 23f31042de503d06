/*
 * Line edit that emits pressed before its normal mouse handling.
 */
#include "devcfg/custom_line_edit.h"

CustomLineEdit::CustomLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void CustomLineEdit::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    QLineEdit::mousePressEvent(event);
}
