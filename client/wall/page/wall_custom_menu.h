#pragma once

#include "wall/page/wall_menu_fit.h"

#include "wall_records.h"

#include <QWidget>

class QAction;
class QActionGroup;
class QMenu;
class QPushButton;
class WallAddWallBtn;

namespace Ui {
class WallCustomMenu;
}

// The strip of wall buttons: the buttons that do not fit are hidden and offered in the
// overflow menu; the current wall's button stays while another can make room.
class WallCustomMenu : public QWidget
{
    Q_OBJECT

public:
    explicit WallCustomMenu(QWidget* parent);
    ~WallCustomMenu() override;

    void addWallBtn(QWidget* button);
    void removeWallBtn(QWidget* button);
    void removeFromLayout(QWidget* button);
    void clearWallBtns();
    void refreshMenu();
    void setCurWallId(WALL_ID wallId) { m_curWallId = wallId; }
    void updatePermission();
    void hideAddBtn();

    QMenu* overflowMenu() const { return m_menu; }
    QPushButton* addButton() const;
    // The three add actions, for the owner to place.
    QList<QAction*> addWallActions() const { return {m_addDc, m_addDx, m_addCard}; }
    // The buttons shown, first to last of the visible list; and those overflowed.
    QList<WallAddWallBtn*> visibleButtons() const;
    QList<WallAddWallBtn*> overflowButtons() const;

signals:
    void add_wall_dc();
    void add_wall_dx();
    void add_wall_card();
    void sig_swichwall(CVideoWallInfo wall);

public slots:
    void OnTriggeredAction(QAction* action);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitWallBtns();
    void buildHideMenu();
    WallAddWallBtn* buttonOf(WALL_ID id) const;
    QList<WallAddWallBtn*> buttonsOf(const std::list<WALL_ID>& ids) const;

    Ui::WallCustomMenu* ui; // owned
    QList<WallAddWallBtn*> m_buttons; // the strip's buttons, borrowed from the owner
    WallMenuFit m_fit;
    QMenu* m_menu;             // child
    QActionGroup* m_group;     // child
    QList<QAction*> m_entries; // the menu's current entries, in overflow order
    WALL_ID m_curWallId = -1;
    int m_rowWidth;
    QAction* m_addDc;   // child
    QAction* m_addDx;   // child
    QAction* m_addCard; // child
};
