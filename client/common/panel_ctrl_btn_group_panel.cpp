/*
 * Relays the signals of the registered groups. A group's open or close request is passed to every
 * other group, and a group showing or hiding itself shows or hides the fold buttons of the other
 * groups.
 */
#include "common/panel_ctrl_btn_group_panel.h"

#include "common/panel_ctrl_btn_group.h"
#include "common/panelctrl_btn.h"

PanelCtrlBtnGroupPanel::PanelCtrlBtnGroupPanel(QWidget* parent)
    : QWidget(parent)
{
    hide();
}

void PanelCtrlBtnGroupPanel::AddGroup(PanelCtrlBtnGroup* group)
{
    m_groups.append(group);
    connect(group, &PanelCtrlBtnGroup::OpenCloseMutexPanel, this,
            &PanelCtrlBtnGroupPanel::OnOpenCloseMutexPanel);
    connect(group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint, this,
            &PanelCtrlBtnGroupPanel::OnShowHideMutexPanelPoint);
}

void PanelCtrlBtnGroupPanel::OnOpenCloseMutexPanel(bool closed, PanelCtrlBtnGroup* group)
{
    for (PanelCtrlBtnGroup* other : qAsConst(m_groups)) {
        if (other != group)
            other->OpenClosePanel(closed);
    }
}

void PanelCtrlBtnGroupPanel::OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* group, bool shown)
{
    for (PanelCtrlBtnGroup* other : qAsConst(m_groups)) {
        if (other == group)
            continue;
        if (PanelCtrlBtn* point = other->PointButton())
            point->setVisible(shown);
        // Whatever shown is, every other group that has buttons also gets its first button checked
        // and its panel shown.
        if (!other->Buttons().isEmpty()) {
            PanelCtrlBtn* first = other->Buttons().first();
            first->setChecked(true);
            first->ShowPanel();
            first->SetPanelVisible(true);
        }
    }
}
