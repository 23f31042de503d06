/*
 * Keeps a row of wall buttons lent by the owner and leaves the fitting decisions to WallMenuFit.
 * The buttons' widths, the row width and the current wall go into m_fit, and its visible and
 * overflow id lists decide which buttons show and which are hidden and listed in the overflow
 * menu. Adding, resizing and refreshing end in fitWallBtns, as does removing, which can also emit
 * sig_swichwall afterwards. fitWallBtns rebuilds the menu whenever the overflow list changes.
 * Picking a menu entry shows that wall's button, displaces the first visible one, refits, and
 * emits sig_swichwall. Buttons are found by wall id, and ids with no button are skipped.
 */
#include "wall/page/wall_custom_menu.h"

#include "ui_wall_custom_menu.h"

#include "wall/config/wall_add_wall_btn.h"

#include "service_manager.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <map>

WallCustomMenu::WallCustomMenu(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCustomMenu)
{
    ui->setupUi(this);
    ui->frameWalloperate->setObjectName(QStringLiteral("frameWallOperateground"));
    ui->btnAddWall->setObjectName(QStringLiteral("btnAddWallgroud"));
    ui->btnHideMenu->setObjectName(QStringLiteral("btnWallHideMenuGround"));
    m_addDc = new QAction(tr("Add DC Video Wall"), this);
    m_addDx = new QAction(tr("Add DX Video Wall"), this);
    m_addCard = new QAction(tr("Add Decoding Card Video Wall"), this);
    connect(m_addDc, &QAction::triggered, this, &WallCustomMenu::add_wall_dc);
    connect(m_addDx, &QAction::triggered, this, &WallCustomMenu::add_wall_dx);
    connect(m_addCard, &QAction::triggered, this, &WallCustomMenu::add_wall_card);
    // The plain add button emits the same signal as the DX action.
    connect(ui->btnAddWall, &QPushButton::clicked, this, &WallCustomMenu::add_wall_dx);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("WallChangeMenu"));
    m_group = new QActionGroup(this);
    connect(m_group, &QActionGroup::triggered, this, &WallCustomMenu::OnTriggeredAction);
    ui->btnHideMenu->hide();
    // The row width is taken from the widget at construction and updated on every resize.
    m_rowWidth = width();
}

WallCustomMenu::~WallCustomMenu()
{
    delete ui;
}

QPushButton* WallCustomMenu::addButton() const
{
    return ui->btnAddWall;
}

WallAddWallBtn* WallCustomMenu::buttonOf(WALL_ID id) const
{
    // The search is linear. If two buttons share a wall id, the first one added wins.
    for (WallAddWallBtn* b : m_buttons)
        if (b->wallInfo().wallId == id)
            return b;
    return nullptr;
}

QList<WallAddWallBtn*> WallCustomMenu::buttonsOf(const std::list<WALL_ID>& ids) const
{
    QList<WallAddWallBtn*> out;
    for (WALL_ID id : ids)
        if (WallAddWallBtn* b = buttonOf(id))
            out << b;
    return out;
}

QList<WallAddWallBtn*> WallCustomMenu::visibleButtons() const
{
    return buttonsOf(m_fit.visible());
}

QList<WallAddWallBtn*> WallCustomMenu::overflowButtons() const
{
    return buttonsOf(m_fit.overflow());
}

void WallCustomMenu::addWallBtn(QWidget* widget)
{
    auto* button = qobject_cast<WallAddWallBtn*>(widget);
    // Any widget that is not a wall button is ignored, including for the layout.
    if (!button)
        return;
    ui->Wallbtnlayout->addWidget(button);
    m_buttons << button;
    m_fit.add(button->wallInfo().wallId);
    fitWallBtns();
}

void WallCustomMenu::removeFromLayout(QWidget* widget)
{
    ui->Wallbtnlayout->removeWidget(widget);
}

void WallCustomMenu::removeWallBtn(QWidget* widget)
{
    // The widget leaves the layout even if it is not one of this strip's buttons.
    removeFromLayout(widget);
    auto* button = qobject_cast<WallAddWallBtn*>(widget);
    if (button && m_buttons.contains(button)) {
        // This is checked before m_fit.remove, because afterwards the id is no longer in either
        // list. Only a removed overflow entry forces a menu rebuild.
        const bool overflowed = overflowButtons().contains(button);
        m_fit.remove(button->wallInfo().wallId);
        m_buttons.removeAll(button);
        if (overflowed)
            buildHideMenu();
    }
    fitWallBtns();
    const QList<WallAddWallBtn*> visible = visibleButtons();
    // If the removed button was the current wall, the first visible button becomes current.
    // Nothing is emitted when none is visible.
    if (button && !visible.isEmpty() && button->wallInfo().wallId == m_curWallId)
        emit sig_swichwall(visible.first()->wallInfo());
}

void WallCustomMenu::clearWallBtns()
{
    // Only the bookkeeping and the menu are cleared. The widgets stay in the layout.
    m_fit.clear();
    m_buttons.clear();
    buildHideMenu();
}

void WallCustomMenu::refreshMenu()
{
    buildHideMenu();
    fitWallBtns();
}

void WallCustomMenu::updatePermission()
{
    // Permission 7 decides whether the add button shows.
    ui->btnAddWall->setVisible(CServiceManager::GetInstance()->SessionQueryUserPermission(7) != 0);
}

void WallCustomMenu::hideAddBtn()
{
    ui->btnAddWall->hide();
}

void WallCustomMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_rowWidth = width();
    fitWallBtns();
}

void WallCustomMenu::fitWallBtns()
{
    std::map<WALL_ID, int> widths;
    for (WallAddWallBtn* b : visibleButtons()) {
        // Visible buttons are measured at their size hint. Hidden overflow buttons keep the width
        // they had when last shown.
        b->resize(b->sizeHint());
        widths[b->wallInfo().wallId] = b->width();
    }
    // Overflowed buttons count with the width they were last laid out with.
    for (WallAddWallBtn* b : overflowButtons())
        widths[b->wallInfo().wallId] = b->width();
    const std::list<WALL_ID> before = m_fit.overflow();
    // m_fit receives the current wall so that it can weigh that wall's button when choosing.
    m_fit.fit(m_rowWidth, widths, m_curWallId);
    for (WallAddWallBtn* b : visibleButtons())
        b->show();
    for (WallAddWallBtn* b : overflowButtons())
        b->hide();
    ui->btnHideMenu->setVisible(!m_fit.overflow().empty());
    // The menu is rebuilt only when the overflow list actually changed, which keeps menu entries
    // stable across plain refits.
    if (m_fit.overflow() != before)
        buildHideMenu();
}

void WallCustomMenu::buildHideMenu()
{
    m_menu->clear();
    for (QAction* a : qAsConst(m_entries)) {
        m_group->removeAction(a);
        // Old entries are deleted later because the entry that triggered this rebuild may still be
        // in use.
        a->deleteLater(); // it may be the entry being triggered
    }
    m_entries.clear();
    for (WallAddWallBtn* b : buttonsOf(m_fit.menuEntries())) {
        auto* action = new QAction(QString::fromStdString(b->wallInfo().name), this);
        m_entries << action;
        m_menu->addAction(action);
        m_group->addAction(action);
    }
    ui->btnHideMenu->setMenu(m_menu);
}

void WallCustomMenu::OnTriggeredAction(QAction* action)
{
    if (m_fit.overflow().empty())
        return;
    // An action's position in m_entries is the index m_fit.pick turns into the chosen wall id.
    const int index = m_entries.indexOf(action);
    if (index < 0)
        return;
    const QList<WallAddWallBtn*> visible = visibleButtons();
    WallAddWallBtn* displaced = visible.isEmpty() ? nullptr : visible.first();
    WallAddWallBtn* chosen = buttonOf(m_fit.pick(index));
    if (!chosen)
        return;
    // The chosen button is shown before the menu is rebuilt, and the first visible button is then
    // hidden to make room before refitting.
    chosen->show();
    buildHideMenu();
    if (displaced) {
        displaced->hide();
        fitWallBtns();
    }
    // With no button to displace the row holds none; fitting would hide the choice at once.
    emit sig_swichwall(chosen->wallInfo());
}
