/*
 * Emits showPresetList before opening, so listeners can refill the list.
 */
#include "ptz/preset_combo_box_in_ptz.h"

PresetComboBoxInPtz::PresetComboBoxInPtz(QWidget* parent) : QComboBox(parent) {}

void PresetComboBoxInPtz::showPopup()
{
    emit showPresetList();
    QComboBox::showPopup();
}
