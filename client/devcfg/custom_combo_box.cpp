#include "devcfg/custom_combo_box.h"

#include <QWheelEvent>

CustomComboBox::CustomComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void CustomComboBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    QComboBox::mousePressEvent(event);
}

void CustomComboBox::wheelEvent(QWheelEvent* event)
{
    // Accepted, so the table under the row does not scroll either.
    event->accept();
}
