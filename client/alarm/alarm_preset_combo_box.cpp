/*
 * Fills the picker with the presets PtzGetPresetList returns for the device in m_llDevId.
 */
#include "alarm/alarm_preset_combo_box.h"

#include "service_manager.h"

AlarmPresetComboBox::AlarmPresetComboBox(QWidget* parent)
    : LinkPickerComboBox(parent)
{
}

void AlarmPresetComboBox::ReadList(std::list<CResourceBean>& list)
{
    CServiceManager::GetInstance()->PtzGetPresetList(m_llDevId, list);
}
