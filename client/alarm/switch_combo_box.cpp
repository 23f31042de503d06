/*
 * Lists the switch outputs the service manager returns for the device id held in m_llDevId.
 */
#include "alarm/switch_combo_box.h"

#include "service_manager.h"

SwitchComboBox::SwitchComboBox(QWidget* parent)
    : LinkPickerComboBox(parent)
{
}

void SwitchComboBox::ReadList(std::list<CResourceBean>& list)
{
    CServiceManager::GetInstance()->DevGetSwitchOutList(m_llDevId, list);
}
