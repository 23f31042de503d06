/*
 * Keeps a group's panel buttons and its fold button in step with their stack. Clicking a button
 * shows that button's panel and leaves it alone checked, and clicking the fold button toggles the
 * stack; both emit OpenCloseMutexPanel so the group panel can act on the other groups. Adding a
 * button to a hidden group shows the group, and removing the last button hides it, each announced
 * through ShowHideMutexPanelPoint. The fold button's background picture tells whether the stack is
 * open.
 */
#include "common/panel_ctrl_btn_group.h"

#include "common/panelctrl_btn.h"
#include "base/sys_log.h"

namespace {
const char kPointOpen[] = "background: url(:/pic/button/pull_down.png)center no-repeat;";
const char kPointClosed[] = "background: url(:/pic/button/pull_up.png)center no-repeat;";
} // namespace

PanelCtrlBtnGroup::PanelCtrlBtnGroup(QWidget* parent)
    : QFrame(parent)
{
}

void PanelCtrlBtnGroup::AddButton(PanelCtrlBtn* button)
{
    if (!button || m_buttons.contains(button))
        return;
    m_buttons.append(button);
    button->show();
    if (isHidden()) {
        show();
        emit ShowHideMutexPanelPoint(this, true);
    }
    connect(button, &PanelCtrlBtn::clicked, this, &PanelCtrlBtnGroup::OnClickCtrlButton);
}

void PanelCtrlBtnGroup::RemoveButton(PanelCtrlBtn* button)
{
    if (!m_buttons.contains(button))
        return;
    m_buttons.removeAll(button);
    button->hide();
    disconnect(button, &PanelCtrlBtn::clicked, this, &PanelCtrlBtnGroup::OnClickCtrlButton);
    // The current button moves to the first one left, or to null once none are left.
    if (m_current == button)
        m_current = m_buttons.value(0);
    if (m_buttons.isEmpty()) {
        button->setChecked(false);
        button->SetPanelVisible(false);
        hide();
        emit ShowHideMutexPanelPoint(this, false);
        return;
    }
    PanelCtrlBtn* first = m_buttons.first();
    if (m_point)
        m_point->panel = first->panel;
    // A removed button that was checked hands the check and its shown panel to the first remaining
    // button, so an open group keeps one checked button.
    if (button->isChecked()) {
        button->setChecked(false);
        first->setChecked(true);
        first->ShowPanel();
    }
}

void PanelCtrlBtnGroup::SetPointButton(PanelCtrlBtn* point)
{
    m_point = point;
}

void PanelCtrlBtnGroup::Init()
{
    m_current = m_buttons.value(0);
    if (m_point)
        connect(m_point, &PanelCtrlBtn::clicked, this, &PanelCtrlBtnGroup::OnClickPoint,
                Qt::UniqueConnection);
}

void PanelCtrlBtnGroup::OpenClosePanel(bool open)
{
    if (open) {
        CheckFirstOnly(true);
        if (m_point) {
            m_point->ShowPanel();
            m_point->SetPanelVisible(true);
        }
    } else {
        for (PanelCtrlBtn* button : qAsConst(m_buttons))
            button->setChecked(false);
        if (!m_buttons.isEmpty())
            m_buttons.first()->SetPanelVisible(false);
    }
    SetPointOpen(open);
}

void PanelCtrlBtnGroup::OnClickCtrlButton()
{
    if (m_buttons.isEmpty())
        return;
    auto* clicked = qobject_cast<PanelCtrlBtn*>(sender());
    if (!clicked) {
        OMNILO_LOG(4, QStringLiteral("pClickBtn is null"));
        return;
    }
    // Only a button whose panel is not already on screen asks the other groups to close and brings
    // its panel up. Clicking the button already shown just rechecks it.
    if (!clicked->IsPanelShown()) {
        emit OpenCloseMutexPanel(false, this);
        clicked->ShowPanel();
        clicked->SetPanelVisible(true);
    }
    for (PanelCtrlBtn* button : qAsConst(m_buttons))
        button->setChecked(button == clicked);
    m_current = clicked;
    SetPointOpen(true);
}

void PanelCtrlBtnGroup::OnClickPoint()
{
    if (!m_point)
        return;
    // open is true when the fold button's panel is not shown. The signal carries !open, so opening
    // this group closes the others and closing it opens them.
    const bool open = !m_point->IsPanelShown();
    emit OpenCloseMutexPanel(!open, this);
    if (open)
        m_point->ShowPanel();
    m_point->SetPanelVisible(open);
    SetPointOpen(open);
    CheckFirstOnly(open);
}

void PanelCtrlBtnGroup::SetPointOpen(bool open)
{
    if (m_point)
        m_point->setStyleSheet(QLatin1String(open ? kPointOpen : kPointClosed));
}

void PanelCtrlBtnGroup::CheckFirstOnly(bool firstChecked)
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(i == 0 && firstChecked);
}
