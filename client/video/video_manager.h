#pragma once

#include "play_records.h"
#include "service_manager.h"
#include "view_records.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <list>
#include <memory>

class CFisheyeEx;
class QTimer;
class LayoutManager;
class PtzPanelPort;
class VideoCameraInfo;
class VideoPlay;

namespace Ui {
class VideoManager;
}

// The grid of up to 64 video panes every video page shows: it creates the panes on demand,
// registers their handles under its screen id, arranges them by layout, keeps one pane
// selected, maximises a pane on double click, swaps panes dropped onto each other, closes
// them all, and describes itself as a view. The live and playback grids derive from it.
class VideoManager : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxPanes = 64;

    explicit VideoManager(QWidget* parent = nullptr);
    ~VideoManager() override;

    void Init(int screen, bool live, int paneCount);
    void SetDefaultLayout();
    void SetPaneLayoutByCount(int count);
    VideoPlay* GetSelPane() const;
    VideoPlay* Pane(int pane) const;
    int SelectedPane() const { return m_selected; }
    int ScreenId() const { return m_screen; }
    int CurrentLayout() const { return m_layout; }
    bool IsMaximised() const { return m_maximised; }
    int MaximisedPane() const { return m_maximisedPane; }
    LayoutManager* Engine() const { return m_engine; }
    void GetCurView(CViewBean& view);
    void CloseAll();
    // Ends the panes' worker threads once their stops have run; a pane's next play starts
    // its thread again.
    void EndWorkers();
    void StopPane(int pane);
    void SetFullScreenState(bool on);
    int PickTargetPane() const;
    // Makes the panes the layouts may need later, one at a time while the event loop is
    // idle, so that the first switch to a large layout finds them ready.
    void CreatePanesAhead();

    CFisheyeEx* FisheyePanel() const;
    PtzPanelPort* PtzPanel() const { return m_ptzPanel.get(); }
    VideoCameraInfo* CameraInfo() const { return m_cameraInfo; }
    void PlacePopup(int pane, const QRect& frame, QPoint& out) const;
    // The client configuration dialog of its own page, opened modally at a page.
    using ConfigDialog = std::function<void(int firstPage, QWidget* parent)>;
    static void SetConfigDialog(ConfigDialog dialog);

    static const char* NormalFrameStyle();
    static const char* SelectedFrameStyle();

signals:
    void sel_chn(CHN_ID channel);
    void sel_patrol(int sequence);
    void ptzOpened();
    void sig_full_screen();
    void playstatus_changed(VIDEO_PLAY_TYPE_E type, CHN_ID channel, N_HWND handle);
    void sel_pane_refresh();
    void close_all_panel();

public slots:
    void SetPaneLayout(VIDEO_LAYOUT_E layout);
    void SetSelPane(int pane);
    void UpdatePaneSelStatus(int pane);
    void OnDoubleClickPane(int pane);
    void OnSwapWnd(int src, int dst);
    void OnCloseAllInThread();
    // The grid's pop-ups and grid-wide actions. The PTZ panel comes with its own page.
    void OnShowPtz(int pane);
    void onShowFisheye(int pane);
    void OnRefreshPlayStatus(int pane);
    void resetPtzPos(int pane);
    void resetPtzPos();
    void OnCloseWnd(int pane);
    void OnViewCameraInfo(int pane);
    void OnSysCfg();
    void OnClickSnapAll();
    void SnapAll();
    void setDigitalOffSlot(int pane);
    void OnSetFisheyeFixPtzMode(int pane, int mount, int mode, bool on);

protected:
    virtual void connectPaneSignals(int pane);
    virtual void restoreLayout();
    void hideEvent(QHideEvent* event) override;

    bool IsValidPane(int pane) const;
    void CreatePane(int pane);
    void RegisterPanes();
    void EnsurePanes(int count);
    void CreateNextPaneAhead();
    void LeaveMaximised();
    void ApplyServiceLayout();
    void CreatePopups();
    void FollowSelection(int playType);
    void ClosePanels();
    void BindPtzPanel(int pane);
    void PlacePtzPanel(int pane);
    void HidePtzPanel();
    void BindFisheyePanel(int pane);
    void PlaceFisheyePanel(int pane);

private:
    void SetMaximisedFlags();

    Ui::VideoManager* ui; // owned
    LayoutManager* m_engine = nullptr; // owned
    std::array<VideoPlay*, kMaxPanes> m_panes{}; // owned
    std::array<N_HWND, kMaxPanes> m_handles{};
    QTimer* m_aheadTimer = nullptr; // owned as a child; null until panes are made ahead
    bool m_unregistered = false;      // panes made ahead that the layout does not know yet
    int m_selected = -1;
    int m_screen = -1;
    int m_layout = 27;
    bool m_maximised = false;
    int m_maximisedPane = -1;
    bool m_live = true;
    QPointer<CFisheyeEx> m_fisheye;          // owned; a child of the grid's parent
    std::unique_ptr<PtzPanelPort> m_ptzPanel; // null until its page offers one
    VideoCameraInfo* m_cameraInfo = nullptr; // owned by the grid as its child
};
