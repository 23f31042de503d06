#pragma once

#include "base/dialog_ex.h"

#include "wall_records.h"

namespace Ui {
class WallInfo;
}

// Asks for a wall's rows and columns and, for walls of small-pixel-pitch LED panels, the
// pixel sizes of a screen and of the last column and row.
class WallInfo : public DialogEx
{
    Q_OBJECT

public:
    WallInfo(CVideoWallInfo& info, CADUCapability& cap, QWidget* parent);
    ~WallInfo() override;

    // Writes rows, columns, the LED flag and sizes; an empty special size takes the
    // regular one.
    void fillWallInfo(CVideoWallInfo& info) const;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnLedCheckToggled(bool on);
    void OnRowChanged();
    void OnColChanged();

private:
    Ui::WallInfo* ui; // owned
    int m_realWidth = 0;
    int m_realHeight = 0;
};
