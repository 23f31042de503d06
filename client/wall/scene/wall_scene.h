#pragma once

#include "base/wait_task_widget.h"
#include "wall/scene/wall_geometry.h"
#include "wall/scene/wall_scene_rules.h"

#include "play_records.h"
#include "svc_types.h"
#include "wall_records.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <list>
#include <utility>
#include <vector>

class QPainter;
class WallCustomScreen;
class WallLedPane;
class WallPane;
class WallScreen;

namespace Ui {
class WallScene;
}

// The canvas of one video wall: its screens with their bound outputs, scaled in the aspect
// of the wall's output, the current scene's windows and LED text windows. Windows are drawn
// with the right button, split, moved, stacked and closed; each change goes to the service
// library first, except in the alarm task mode, which only records locally.
class WallScene : public WaitTaskWidget
{
    Q_OBJECT

public:
    // Who made the canvas: the wall selection dialog draws nothing, the operation page
    // changes the wall, the alarm task editor records locally with negative ids.
    enum Mode { ModeSelect = 0, ModeOperate = 1, ModeAlarmTask = 2 };

    WallScene(bool followScene, QWidget* parent);
    // The next id of a window made in the alarm task mode: -1, -2, ... for the whole process.
    static int NextLocalWndId();
    ~WallScene() override;

    void setWallInfo(const CVideoWallInfo& wall, const CADUCapability& cap);
    void setScene(const CVideoWallScene& scene);
    // 0 windows, 1 LED windows; 3 applies the stored type again.
    void setShowType(int type);
    void setMode(int mode) { m_nMode = mode; }
    int mode() const { return m_nMode; }
    int showType() const { return m_nShowType; }
    const CVideoWallInfo& getWallInfo() const { return m_wallInfo; }
    const CADUCapability& capability() const { return m_capability; }
    const std::list<CVideoWallLEDBean>& ledList() const { return m_scene.leds; }
    WallScreen* getCurScreen() const { return m_pCurScreen; }
    WallPane* getCurPane() const;
    CVideoWallScene& getSceneInfo();
    bool isSceneEmpty() const { return m_scene.wnds.empty(); }
    void clearCurScreen();
    const QList<WallScreen*>& screens() const { return m_screenList; }
    const QList<WallLedPane*>& ledPanes() const { return m_ledPaneList; }
    int nextLayer() const { return m_nNextLayer; }
    const std::vector<WallScreenEntry>& screenEntries() const { return m_screens; }

    void closeAllWnds();
    void openWndByCoord();
    void splitScene(VIDEO_LAYOUT_E layout);

    // Scene-wide operations.
    void startAllPlay();
    void stopAllPlay();
    void sortWndsByPos();
    bool setGroupPatrolStatus(bool on);
    bool startGroupPatrol(COMMON_ID seqId);
    void pauseGroupPatrol(bool pause);
    bool stopGroupPatrol();
    void reloadCurScene();
    bool refreshWnds(const std::list<std::pair<long long, long long>>& wnds, int op);
    bool refreshLeds(const std::list<std::pair<long long, long long>>& leds, int op);
    void refreshScreens();
    void maximizeWnd(WallScreen* screen);
    void lockAllWnds();
    void unlockAllWnds();
    bool checkLayoutChange(WallScreen* screen, VIDEO_LAYOUT_E layout);
    void clearAlarmScreens();
    WallScreen* getScreenByWndId(int wndId) const;
    void refreshPaneTitles();
    QRect expandToScreens(const QRect& rect) const;
    bool isOnUnboundScreen(const QRect& rect) const;
    bool refreshOneWnd(int wndId, int op);
    bool refreshOneLed(COMMON_ID ledId, int op);
    void applyWndGeometry(WallScreen* screen);

    // LED text windows.
    void delAllLeds();
    void enableAllLeds(bool enable);
    void createLedPane(CVideoWallLEDBean& led);
    bool checkLedArea(COMMON_ID ledId, QRect& area);
    static int ledFontPixels(int size);

    // Conversions between wall units and canvas pixels.
    int pos2ScreenX(int x) const { return m_geometry.pos2ScreenX(x); }
    int pos2ScreenY(int y) const { return m_geometry.pos2ScreenY(y); }
    int screen2PosX(int p) const { return m_geometry.screen2PosX(p); }
    int screen2PosY(int p) const { return m_geometry.screen2PosY(p); }
    int canvasWidth() const { return m_geometry.canvasWidth(); }
    int canvasHeight() const { return m_geometry.canvasHeight(); }
    int outputWidth() const { return m_geometry.outputWidth(); }
    int outputHeight() const { return m_geometry.outputHeight(); }
    qint32 maxXPos() const { return m_lMaxXPos; }
    qint32 maxYPos() const { return m_lMaxYPos; }
    WallCustomScreen* areaPreview() const { return m_pAreaPreview; }

signals:
    void select_changed();
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    void sel_chn(CHN_ID channel);
    void alarm_screen_changed();
    void show_ptz(WallScreen* screen, bool on);
    void show_screen_coord(bool on);
    void show_led_coord(bool on);
    void sel_patrol(qint64 seqId);

public slots:
    void createLedPaneSlot(CVideoWallLEDBean& led);
    void onLedPaneMoved(COMMON_ID ledId, QRect& area);
    void OnScreenMoved(CVideoWallSceneWndInfo& wnd);
    void OnScreenSelected(WallScreen* screen, bool multi);
    void OnScreenClosed(WallScreen* screen);
    void OnScreenToTop(WallScreen* screen);
    void OnScreenToBottom(WallScreen* screen);
    void OnEditScreen(CVideoWallSceneWndInfo& wnd);
    void OnBatchPlay(WallScreen* screen, COMMON_ID paneIndex, QList<CHN_ID>& channels, int stream,
                     bool onlyThisWnd);
    void OnPaneDoubleClicked(WallScreen* screen);
    void OnOperateFinished(CVideoWallSceneWndInfo* info);
    void OnOperateFinished(const CVideoWallSceneSubWndInfo& info, int wndId, int result);
    void OnStopPlayFinished(int wndId, int paneIndex);
    void OnStartPreview();
    void OnShowPtz(WallScreen* screen, bool on);
    void OnMaxWnd(WallScreen* screen);
    void OnWndAreaChanged(QRect& area);
    void OnScreen2PosX(const int& canvasX, qint32& wallX);
    void OnScreen2PosY(const int& canvasY, qint32& wallY);
    void OnPos2Screen(const QRect& wallRect, QRect& canvasRect);
    void OnPos2Pixel(const QRect& wallRect, QRect& pixelRect);
    void OnPixel2Pos(const QRect& pixelRect, QRect& wallRect);
    void OnCalRealPointSize(LED_FONT_SIZE_E size, double& points);
    void OnCheckLedArea(COMMON_ID ledId, QRect& area, bool& ok);
    void OnAddLed(QRect& area);
    void OnEditlLed(COMMON_ID ledId);
    void OnDellLed(COMMON_ID ledId);
    void OnEnablelLed(COMMON_ID ledId, bool enable);
    void OnCalcAutoSize(CVideoWallLEDBean& led);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void OnTaskFinished(int result, TaskThread* task) override;

private:
    // A screen's label, looked up when the wall, the scene or the screens change.
    struct ScreenLabel
    {
        QString text;
        bool online = false;
        bool operator==(const ScreenLabel& o) const { return text == o.text && online == o.online; }
    };

    void deleteAllItems();
    WallScreen* createScreen(CVideoWallSceneWndBean& wnd);
    // Sizes, lists, places and shows a window made or kept for the scene.
    void placeScreen(WallScreen* s);
    void restack();
    void setLayer(WallScreen* screen, int layer);
    void setDrawing(bool on);
    bool checkDraw();
    bool areaCheck(QRect& rect, long long& output);
    WallScreen* openWnd(QRect rect, long long output, bool snap);
    void editWnd(CVideoWallSceneWndInfo wnd, bool snap);
    void applyMinSize(QRect& rect);
    void setMinSize(WallScreen* screen);
    void syncSceneWnds();
    int paneTotal() const;
    bool pickSplitCells(VIDEO_LAYOUT_E layout, WallSplitGrid& grid);
    bool screenPixel(int& width, int& height) const;
    void refreshLabels();
    void paintScreens(QPainter& painter);
    bool runAreaDialog(QRect& area, bool edit);
    void runLedDialog(CVideoWallLEDBean& led);
    bool removeLed(COMMON_ID ledId);
    void updateLed(const CVideoWallLEDBean& led);
    WallLedPane* ledPaneOf(COMMON_ID ledId) const;
    void startBatchPlay(const QList<CVideoWallLiveParam>& params);

    Ui::WallScene* ui; // owned
    CVideoWallInfo m_wallInfo;
    CVideoWallScene m_scene;
    CADUCapability m_capability;
    int m_nMode = ModeOperate;
    qint32 m_lMaxXPos = WALL_UNITS_PER_SCREEN;
    qint32 m_lMaxYPos = WALL_UNITS_PER_SCREEN;
    int m_nNextLayer = 1024;
    WallGeometry m_geometry;
    std::vector<WallScreenEntry> m_screens;
    std::vector<ScreenLabel> m_labels;
    QPixmap m_screensDrawn; // the screens, labels and grid, drawn again when they change
    bool m_bScreensStale = true;
    bool m_bRubberBand = false;
    QPoint m_dragPoint;
    QPoint m_pressPoint;
    QPoint m_movePoint;
    bool m_bApproved = false;
    bool m_bFollowScene;
    QList<WallScreen*> m_screenList;   // children, in stacking order
    QList<WallLedPane*> m_ledPaneList; // children
    WallScreen* m_pCurScreen = nullptr; // one of the windows
    int m_nShowType = 0;
    bool m_bDrawing = false;
    bool m_bLedCoord = false;
    WallCustomScreen* m_pAreaPreview; // child
};
