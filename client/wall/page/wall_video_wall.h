#pragma once

#include "svc_types.h"
#include "wall_records.h"

#include <QWidget>

namespace Ui {
class WallVideoWall;
}
class WallScene;

// One wall's tab: its canvas and the scene commands of the operation page (save, add,
// rename, delete). Scenes live in the service library; the list follows its events.
class WallVideoWall : public QWidget
{
    Q_OBJECT
public:
    WallVideoWall(int mode, const CVideoWallInfo& wall, bool followScene, QWidget* parent = nullptr);
    ~WallVideoWall() override;

    // Reads the capability again and reloads the canvas.
    void setWallInfo(const CVideoWallInfo& wall);
    void saveScene();
    void addScene(int sceneCount);
    void editScene(COMMON_ID sceneId);
    void delScene(COMMON_ID sceneId);
    void refreshPaneTitles();

    CVideoWallInfo m_wallInfo;
    CADUCapability m_wallCap;
    WallScene* m_pScene; // the canvas, a child

private:
    Ui::WallVideoWall* ui; // owned
};
