/*
 * Emits showPresetList before opening, so listeners can refill the list.
 */
#include "ptz/preset_cmb_in_tab_wgt.h"

PresetCmbInTabWgt::PresetCmbInTabWgt(QWidget* parent) : QComboBox(parent) {}

void PresetCmbInTabWgt::showPopup()
{
    emit showPresetList();
    QComboBox::showPopup();
}
