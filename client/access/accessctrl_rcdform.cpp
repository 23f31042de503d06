#include "access/accessctrl_rcdform.h"

AccessCtrlRcdForm::AccessCtrlRcdForm(QWidget* parent)
    : QWidget(parent)
{
}

void AccessCtrlRcdForm::resetForm()
{
    ++m_resets;
}
