#pragma once

#include "video/pending_events.h"

#include "event_records.h"
#include "observer.h"
#include "svc_types.h"
#include "wall_records.h"

#include <QModelIndex>
#include <QWidget>

#include <atomic>
#include <list>

namespace Ui {
class WallScenePanel;
}
class TreeModel;
class TreeViewEx;

// The saved scenes of the current wall, with Add, Edit and Delete and a play button on each
// row. It only asks: the operation form does the work on the wall.
class WallScenePanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallScenePanel(QWidget* parent = nullptr);
    ~WallScenePanel() override;

    // -1: no wall.
    void setWallId(WALL_ID wallId);
    WALL_ID wallId() const { return m_wallId.load(); }
    void setButtonsDisabled(bool disabled);
    // Called on the service library's thread.
    void Update(CEventBean* event) override;

    TreeModel* model() const { return m_pTreeModel; }
    TreeViewEx* treeView() const;

signals:
    void switch_scene(COMMON_ID sceneId);
    void add_scene(COMMON_ID sceneCount);
    void edit_scene(COMMON_ID sceneId);
    void del_scene(COMMON_ID sceneId);
    void report_event(CEventBean* copy);

public slots:
    void On_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnMouseOverTreeButton(int buttonId);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void OnEventReport(CEventBean* copy);
    void OnFilter(QString text);

private:
    void reloadScenes();
    // The current row's scene id, or false after "Please select a scene.".
    bool currentSceneId(COMMON_ID& id) const;

    Ui::WallScenePanel* ui;     // owned
    TreeModel* m_pTreeModel;    // owned
    // Read by the library's thread in Update.
    std::atomic<long long> m_wallId{-1};
    std::list<CVideoWallSceneInfo> m_sceneList;
    PendingEvents m_pending; // copies queued to the UI thread
};
