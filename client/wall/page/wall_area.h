#pragma once

#include "svc_types.h"
#include "wall_records.h"

#include <QWidget>

#include <list>
#include <utility>

namespace Ui {
class WallArea;
}
class WallPane;
class WallScreen;
class WallVideoWall;

// The wall tabs of the operation page, one per wall; the tab bar is hidden, the wall buttons
// choose the tab. Relays the canvases' signals, hands wall events to the right canvas and
// keeps the alarm window unique across the walls.
class WallArea : public QWidget
{
    Q_OBJECT
public:
    explicit WallArea(QWidget* parent = nullptr);
    ~WallArea() override;

    void addWall(const CVideoWallInfo& wall, bool followScene);
    void removeWall(WALL_ID wallId);
    void removeAllWalls();
    int getWallCount() const;
    void updateWall(const CVideoWallInfo& wall);
    void setCurWall(const WALL_ID& wallId);
    WallVideoWall* getCurWall() const;
    WallVideoWall* getWallById(WALL_ID wallId) const;
    WallVideoWall* wallAt(int index) const;
    WallScreen* getCurScreen() const;
    // With showMsg, "Please select a window." when no window is selected.
    WallPane* getCurPane(bool showMsg) const;

    void reloadWallScene(WALL_ID wallId);
    void refreshWnds(const std::list<std::pair<long long, long long>>& wnds, int op);
    void refreshLeds(const std::list<std::pair<long long, long long>>& leds, int op);
    void refreshScreens();
    void refreshPaneTitles();
    void showAlarmLive(CHN_ID channel);

    // The canvas mode every tab made from now on gets.
    int m_nSceneMode = 0;

signals:
    void select_changed();
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    void switch_wall();
    void refreshctrlpanel(WALL_ID wallId);
    void sel_chn(CHN_ID channel);
    void show_ptz(WallScreen* screen, bool on);
    void sel_patrol(qint64 seqId);

public slots:
    void OnCurrentChanged(int index);
    void OnAlarmScreenChanged();

private:
    Ui::WallArea* ui; // owned
};
