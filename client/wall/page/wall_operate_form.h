#pragma once

#include "base/wait_task_widget.h"

#include "play_records.h"
#include "record_records.h"
#include "svc_types.h"
#include "wall_records.h"

#include <list>
#include <unordered_map>
#include <utility>

namespace Ui {
class WallOperateForm;
}
class PanelCtrlBtnGroupPanel;
class VideoPtz;
class WaitWidget;
class WallAddWallBtn;
class WallArea;
class WallCtrlPanel;
class WallPane;
class WallPatrolProgress;
class WallScene;
class WallScenePanel;
class WallScreen;
class WallVideoWall;

// The "Operation" tab of the video wall page: cameras, favourites, signal sources, sequences
// and scenes on the left; the wall buttons, the wall tabs and the control bar on the right.
// Keeps the walls in step with the library and carries out the operator's commands on the
// current wall. Without permission 8 it shows the walls but changes none.
class WallOperateForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    using ItemList = std::list<std::pair<long long, long long>>;

    explicit WallOperateForm(QWidget* parent = nullptr);
    ~WallOperateForm() override;

    void initForm();
    void loadWalls();
    void handleWallChanged(WALL_ID wallId, int op);
    void handleSceneChanged(WALL_ID wallId, int op);
    void handleWndsChanged(const ItemList& wnds, int op);
    void handleLedsChanged(const ItemList& leds, int op);
    void refreshScreens();
    void refreshChannels();
    void showAlarmLive(CHN_ID channel);

    void addWallBtn(const CVideoWallInfo& wall, bool queryPatrol);
    void onWallAdded(const CVideoWallInfo& wall);
    void updatePanels();
    void setLeftPanelVisible(bool visible);
    void refreshSelPane(WallPane* pane);
    void applyPatrolStatus(bool running, int status);
    void setGroupPatrolUi(bool running);
    void playCheckedChannels(bool toSelWindow);
    void refreshCurScene();

    void hidePtz(bool clearFlag);
    bool isPtzShown() const;
    void setSignalSourceWall(WALL_ID wallId);

    WallArea* wallArea() const;
    WallCtrlPanel* ctrlPanel() const;
    WallScenePanel* scenePanel() const;
    WallPatrolProgress* patrolProgress() const { return m_pPatrolProgress; }
    bool canControl() const { return m_bCanControl; }
    bool groupPatrol() const { return m_bGroupPatrol != 0; }
    bool stopWaiting() const { return m_bStopWaiting != 0; }
    WALL_ID curWallId() const { return m_lCurWallId; }
    WallAddWallBtn* wallButton(WALL_ID wallId) const;

signals:
    // The shell relays the login dialog's signal of that name: true shows the stars.
    void hide_chn_col_btn(bool show);

public slots:
    void OnPlayStream(CHN_ID channel, int stream);
    void OnPlayback(CHN_ID channel);
    void OnPlayPatrol(COMMON_ID sequence);
    void OnSelChanged();
    void OnSelCamera(CHN_ID channel);
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnGetPlayTime();
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void OnPatrolToSelScreen();
    void OnPatrolToWall();
    void OnSwitchWall();
    void OnSwitchWall(CVideoWallInfo wall);
    void OnSaveScene();
    void OnAddScene(COMMON_ID sceneCount);
    void OnEditScene(COMMON_ID sceneId);
    void OnDelScene(COMMON_ID sceneId);
    void OnSwitchscene(COMMON_ID sceneId);
    void OnAddWallDC();
    void OnAddWallDX();
    void OnAddWallCard();
    void OnEditWall(WALL_ID wallId);
    void OnDelWall(WALL_ID wallId);
    void OnDelWallBtn(WALL_ID wallId);
    void OnEditWallBtn(CVideoWallInfo wall);
    void OnClearWalls();
    void OnRefreshCtrlpanel(WALL_ID wallId);
    void OnSplitJoint();
    void OnSortByPos();
    void OnOpenCollectDialog(CHN_ID channel);
    void OnHideShowCollectPanel(bool show);
    void OnPausePatrol(bool pause);
    void OnStopPatrol();
    void OnRefreshScreen();
    void OnShowPtz(WallScreen* screen, bool show);

protected:
    void hideEvent(QHideEvent* event) override;
    void OnTaskFinished(int result, TaskThread* task) override;

private:
    void addWall(int kind);
    void queryPatrolStatus(WALL_ID wallId);
    void markCurrentButton();
    // The current wall for a scene command: none without permission 8, or after logging
    // "pCurWall is null".
    WallVideoWall* sceneWall() const;
    // The current wall's canvas for a command that changes it: none without permission 8 or
    // without a wall, or after logging "pScene is null".
    WallScene* controlledScene() const;
    // Logs "<what> is null" (level 4).
    void logMissing(const char* what) const;

    bool m_bCanControl = true;
    bool m_bCanConfig = true;
    Ui::WallOperateForm* ui; // owned
    std::unordered_map<WALL_ID, WallAddWallBtn*> m_mapWallBtn; // children
    PanelCtrlBtnGroupPanel* m_pPanelGroup;  // child
    WallPatrolProgress* m_pPatrolProgress;  // child of the wall panel
    int m_bGroupPatrol = 0;
    WALL_ID m_lCurWallId = -1;
    WaitWidget* m_pWaitWidget;              // owned
    int m_bStopWaiting = 0;
    VideoPtz* m_pPtz;                       // child
};
