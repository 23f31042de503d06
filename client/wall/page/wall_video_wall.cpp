/*
 * One wall's tab: it owns a WallScene canvas that is fed the wall's capability, and it runs the
 * scene commands against the service manager singleton. Save, add and rename first go through a
 * modal dialog, and only a dialog result of 1 continues. A nonzero service return code is shown as
 * its error text in a popup. None of these methods touches the scene list directly.
 */
#include "wall/page/wall_video_wall.h"
#include "ui_wall_video_wall.h"

#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/view_save_dlg.h"
#include "wall/scene/wall_scene.h"
#include "wall/page/wall_scene_edit.h"

#include "service_manager.h"

namespace {
// Looks up the text for a service return code and pops it up at level 0.
void wallTabShowError(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}
} // namespace

WallVideoWall::WallVideoWall(int mode, const CVideoWallInfo& wall, bool followScene,
                             QWidget* parent)
    : QWidget(parent)
    , m_pScene(nullptr)
    , ui(new Ui::WallVideoWall)
{
    ui->setupUi(this);
    // The canvas is created without a parent; adding it to the layout further down reparents it to
    // this widget.
    m_pScene = new WallScene(followScene, nullptr);
    m_pScene->setMode(mode);
    // This call needs m_pScene to exist, so it runs after the canvas is made.
    setWallInfo(wall);
    ui->verticalLayout->addWidget(m_pScene);
}

WallVideoWall::~WallVideoWall()
{
    // Deleting a child widget detaches it from its parent, so the base destructor does not delete
    // it a second time.
    delete m_pScene;
    delete ui;
}

void WallVideoWall::setWallInfo(const CVideoWallInfo& wall)
{
    CADUCapability cap;
    // The return of the capability look-up is not checked; m_wallCap.maxSceneNum later bounds
    // addScene.
    CServiceManager::GetInstance()->VideoWallGetCap(wall, cap);
    m_wallInfo = wall;
    m_wallCap = cap;
    m_pScene->setWallInfo(m_wallInfo, m_wallCap);
    m_pScene->reloadCurScene();
}

void WallVideoWall::saveScene()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const WALL_ID wallId = m_wallInfo.wallId;
    ViewSaveDlg dlg(this);
    dlg.setWindowTitle(tr("Save Scene"));
    CVideoWallSceneInfo current;
    svc->VideoWallGetCurSceneInfo(wallId, current);
    dlg.SetCurView(current.sceneId, QString::fromUtf8(current.name.c_str()));
    if (dlg.exec() != 1)
        return;
    // Without a save-as name, the current scene is the one overwritten.
    COMMON_ID target = current.sceneId;
    QString name;
    if (dlg.GetSaveAsName(name)) {
        const std::string utf8 = name.toUtf8().toStdString();
        std::list<CVideoWallSceneInfo> scenes;
        svc->VideoWallGetSceneList(wallId, scenes);
        bool found = false;
        // Names are compared as exact UTF-8 strings, and the first match wins.
        for (const CVideoWallSceneInfo& scene : scenes) {
            if (scene.name != utf8)
                continue;
            // Declining the overwrite prompt abandons the whole save.
            if (MyMessagBox::ShowMessage(
                    1, tr("This scene name is already in use. Overwrite the scene?")) != 1)
                return;
            target = scene.sceneId;
            found = true;
            break;
        }
        if (!found) {
            CVideoWallSceneInfo added;
            added.wallId = wallId;
            added.name = utf8;
            // The new scene is added first, and its id is taken from the record the service filled
            // in.
            if (const int rc = svc->VideoWallAddScene(wallId, added)) {
                wallTabShowError(rc);
                return;
            }
            target = added.sceneId;
        }
    }
    // Stores the wall's present layout into the target scene.
    if (const int rc = svc->VideoWallSaveScene(wallId, target))
        wallTabShowError(rc);
}

void WallVideoWall::addScene(int sceneCount)
{
    // The caller supplies the count. For example, with maxSceneNum 32, a count of 32 is refused.
    if (sceneCount >= m_wallCap.maxSceneNum) {
        PopInfo::Show(1, tr("No more scenes allowed."));
        return;
    }
    WallSceneEdit dlg(this);
    dlg.setName(QString());
    if (dlg.exec() != 1)
        return;
    CVideoWallSceneInfo scene;
    scene.wallId = m_wallInfo.wallId;
    scene.name = dlg.getName().toUtf8().toStdString();
    if (const int rc = CServiceManager::GetInstance()->VideoWallAddScene(m_wallInfo.wallId, scene))
        wallTabShowError(rc);
}

void WallVideoWall::editScene(COMMON_ID sceneId)
{
    CVideoWallSceneInfo scene;
    CServiceManager::GetInstance()->VideoWallGetSceneInfo(m_wallInfo.wallId, sceneId, scene);
    WallSceneEdit dlg(this);
    dlg.setName(QString::fromUtf8(scene.name.c_str()));
    if (dlg.exec() != 1)
        return;
    scene.name = dlg.getName().toUtf8().toStdString();
    if (const int rc =
            CServiceManager::GetInstance()->VideoWallEditSceneName(m_wallInfo.wallId, scene))
        wallTabShowError(rc);
}

void WallVideoWall::delScene(COMMON_ID sceneId)
{
    // Deletion takes a batch list; this one-element list carries only this scene's id in m_llId.
    std::list<CBatchTaskResult> items(1);
    items.front().m_llId = sceneId;
    if (const int rc = CServiceManager::GetInstance()->VideoWallDelScene(m_wallInfo.wallId, items))
        wallTabShowError(rc);
}

void WallVideoWall::refreshPaneTitles()
{
    m_pScene->refreshPaneTitles();
}
