/*
 * Drives a button's panel inside its stacked widget. ShowPanel makes the panel the stack's current
 * page, and SetPanelVisible shows or hides the whole stack. IsPanelShown holds only when the stack
 * is visible with this panel on top.
 */
#include "common/panelctrl_btn.h"

#include "base/sys_log.h"

#include <QStackedWidget>

PanelCtrlBtn::PanelCtrlBtn(QWidget* parent)
    : QPushButton(parent)
{
}

bool PanelCtrlBtn::HasPanel() const
{
    if (panel && parentPanel)
        return true;
    OMNILO_LOG(4, QStringLiteral("Invalid param (panel: %1, parent panel: %2)")
                      .arg(QString::number(reinterpret_cast<quintptr>(panel), 16),
                           QString::number(reinterpret_cast<quintptr>(parentPanel), 16)));
    return false;
}

void PanelCtrlBtn::ShowPanel()
{
    if (HasPanel())
        parentPanel->setCurrentWidget(panel);
}

void PanelCtrlBtn::SetPanelVisible(bool visible)
{
    if (HasPanel())
        parentPanel->setVisible(visible);
}

bool PanelCtrlBtn::IsPanelShown() const
{
    return HasPanel() && parentPanel->isVisible() && parentPanel->currentWidget() == panel;
}
