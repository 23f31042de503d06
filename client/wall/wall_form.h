#pragma once

#include "base/page_form.h"

#include "event_records.h"
#include "observer.h"
#include "wall_records.h"

#include <QList>

class QPushButton;
class QTabWidget;
class WallAddWallBtn;
class WallCustomMenu;

// The video wall page. For now one "Operation" tab: the wall strip, whose add actions and
// Edit open the wall definition, whose Delete deletes, and the splicing of the current wall.
class WallForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallForm(QWidget* parent);
    ~WallForm() override;

    void initPage() override;
    // Called on the service library's thread: only the wall event is followed.
    void Update(CEventBean* event) override;

    WallCustomMenu* wallMenu() const { return m_menu; }
    WALL_ID currentWall() const { return m_current; }

signals:
    void walls_changed();

public slots:
    void loadWalls();
    void OnSelWall(CVideoWallInfo wall);
    void OnAddWall(int kind);
    void OnEditWall(WALL_ID wallId);
    void OnDelWall(WALL_ID wallId);
    void OnSpliceScreens();

private:
    void clearButtons();
    void markCurrent();

    QTabWidget* m_tabs;            // child
    WallCustomMenu* m_menu;        // child
    QPushButton* m_btnAdd;         // child
    QPushButton* m_btnSplice;      // child
    QList<WallAddWallBtn*> m_buttons; // children
    WALL_ID m_current = -1;
};
