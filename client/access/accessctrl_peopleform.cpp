#include "access/accessctrl_peopleform.h"

AccessCtrlPersonForm::AccessCtrlPersonForm(QWidget* parent)
    : QWidget(parent)
{
}

void AccessCtrlPersonForm::ResetData()
{
    ++m_resets;
}
