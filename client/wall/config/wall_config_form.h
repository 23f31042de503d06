#pragma once

#include "wall_records.h"

#include <QWidget>

#include <map>

class WallAddWallBtn;

namespace Ui {
class WallConfigForm;
}

// The "Screen Control" tab: the DX walls in a menu, and for the chosen wall its screen grid
// and power panel. Follows walls added, changed and deleted elsewhere; changes none.
class WallConfigForm : public QWidget
{
    Q_OBJECT

public:
    explicit WallConfigForm(QWidget* parent);
    ~WallConfigForm() override;

    void refreshWalls();
    void loadWalls();
    // op 0 added, 1 deleted, 2 modified.
    void handleWallChanged(WALL_ID wallId, int op);

public slots:
    void OnSwitchWall(CVideoWallInfo wall);

private:
    void clearWalls();
    void addWall(const CVideoWallInfo& wall);
    void syncCurrentWall();
    void updateWall(const CVideoWallInfo& wall);
    void removeWall(WALL_ID wallId);
    void setPanelsVisible(bool visible);

    Ui::WallConfigForm* ui; // owned
    std::map<WALL_ID, WallAddWallBtn*> m_buttons; // children
};
