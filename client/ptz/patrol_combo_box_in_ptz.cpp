/*
 * Emits showPatrolList before opening, so listeners can refill the list.
 */
#include "ptz/patrol_combo_box_in_ptz.h"

PatrolComboBoxInPtz::PatrolComboBoxInPtz(QWidget* parent) : QComboBox(parent) {}

void PatrolComboBoxInPtz::showPopup()
{
    emit showPatrolList();
    QComboBox::showPopup();
}
