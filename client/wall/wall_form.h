#pragma once

#include "base/page_form.h"

#include "event_records.h"
#include "observer.h"
#include "wall_records.h"

#include <QList>

class QPushButton;
class QTabWidget;
class WallAddWallBtn;
class WallConfigForm;
class WallCustomMenu;
class WallScene;

// The video wall page. For now an "Operation" tab: the wall strip, whose add actions and
// Edit open the wall definition, whose Delete deletes, the splicing of the current wall and
// the current wall's canvas; with permission 7 also the "Screen Control" tab.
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
    WallConfigForm* configForm() const { return m_config; }
    WallScene* scene() const { return m_scene; }

signals:
    void walls_changed();
    void wall_event(qint64 wallId, int op);
    // A copy of a scene, window, LED or output event, the receiver's to delete.
    void scene_event(CEventBean* event);

public slots:
    void loadWalls();
    void OnSelWall(CVideoWallInfo wall);
    void OnAddWall(int kind);
    void OnEditWall(WALL_ID wallId);
    void OnDelWall(WALL_ID wallId);
    void OnSpliceScreens();
    void OnWallEvent(qint64 wallId, int op);
    void OnSceneEvent(CEventBean* event);

private:
    void clearButtons();
    void markCurrent();
    void showCurrentWall();

    QTabWidget* m_tabs;            // child
    WallCustomMenu* m_menu;        // child
    QPushButton* m_btnAdd;         // child
    QPushButton* m_btnSplice;      // child
    WallConfigForm* m_config;      // child of the tab widget
    WallScene* m_scene;            // child
    QList<WallAddWallBtn*> m_buttons; // children
    WALL_ID m_current = -1;
};
