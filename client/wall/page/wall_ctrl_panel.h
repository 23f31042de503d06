#pragma once

#include "play_records.h"
#include "record_records.h"
#include "svc_types.h"
#include "wall_records.h"

#include <QPointer>
#include <QWidget>

namespace Ui {
class WallCtrlPanel;
}
class PlayCtrlLayout;
class QButtonGroup;
class QPushButton;
class WallCtrlWindow;
class WallPane;
class WallScene;
class WallScreen;

// The control bar under a wall canvas: scene-wide buttons, the page of the selected window
// and pane or the LED list, and the mode buttons. It owns no wall state: every button goes to
// the canvas, the window or the pane.
class WallCtrlPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlPanel(QWidget* parent = nullptr);
    ~WallCtrlPanel() override;

    void setCurScene(WallScene* scene);
    void setCurPane(WallPane* pane);
    void hideLedCtrl();
    void setShowType(int type);
    // Its holder connects these to its save, splice and renumber commands.
    QPushButton* saveButton() const;
    QPushButton* splitJointButton() const;
    QPushButton* sortByPosButton() const;
    WallCtrlWindow* windowPage() const;
    WallPane* curPane() const;

signals:
    void set_layout(VIDEO_LAYOUT_E layout);
    void play_record(N_TIME_T time, RECORD_SRC_E source);
    void get_play_time();

public slots:
    void OnMaximize();
    void OnCloseWnd();
    void OnSetBottom();
    void OnSetLock();
    void OnSplitScene();
    void OnLiveView();
    void OnPlayback();
    void OnPausePlay(bool pause);
    void OnStopPlay();
    void OnSpeedPlay(PLAYBACK_SPEED_E speed);
    void on_btnPlay_clicked();
    void on_btnStop_clicked();
    void on_btnLock_clicked();
    void on_btnUnlock_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();
    void on_btnLED_clicked();
    void on_btnWindow_clicked();
    void on_btnMap_clicked();
    void on_btnOpen_clicked();
    void on_btnClose_clicked();
    void OnSplitScene(VIDEO_LAYOUT_E layout);
    void OnAddLed();
    void OnEditlLed(COMMON_ID ledId);
    void OnDellLed(COMMON_ID ledId);
    void OnEnablelLed(COMMON_ID ledId, bool enable);
    void OnFinishPlayback(WallPane* pane);
    void OnRefreshPlayTime(N_TIME_T time, WallPane* pane);
    void OnSetLayout(VIDEO_LAYOUT_E layout);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void refreshButtons();
    void copySceneRecords();
    bool checkSplitScene();
    // Logs "<what> is null" when the object is missing.
    bool need(const void* object, const char* what) const;

    Ui::WallCtrlPanel* ui;        // owned
    PlayCtrlLayout* m_pSplit;     // owned, hidden until "Open Window"
    // Guarded: wall events, scene switches and alarm takeovers delete windows and panes while
    // they are selected.
    QPointer<WallPane> m_pCurPane;
    QPointer<WallScreen> m_pCurScreen;
    QPointer<WallScene> m_pCurScene;
    CVideoWallInfo m_wallInfo;
    CADUCapability m_cap;
    int m_nMode = 1;
    QButtonGroup* m_pModeGroup; // child
    int m_nShowType = 0;
};
