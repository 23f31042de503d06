#pragma once

#include "base/dialog_ex.h"

#include "wall_records.h"

class WallScene;

namespace Ui {
class WallConfigDlg;
}

// Defines a video wall of one kind: its name, size, output format and the decoding outputs
// bound to its screens. OK stores the wall and its windows; only a stored wall accepts.
class WallConfigDlg : public DialogEx
{
    Q_OBJECT

public:
    WallConfigDlg(int kind, WallScene* scene, WALL_ID wallId, QWidget* parent);
    ~WallConfigDlg() override;

    CVideoWallInfo getWallInfo() const { return m_wall; }

public slots:
    void OnEditWall();
    void OnUnbindAll();
    void OnBindAll();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnBindChannel(bool bind, CHN_ID channel);
    void OnADUDevChanged(DEV_ID device);
    void OnResolutionChanged(int index);
    void addDCResolution();
    void DeletedAllWndAndLed();

private:
    void makeDefaultName();
    void addADUResolution(DEV_ID device);
    void updateEditButton();
    void autoBind();
    void selectResolution(int format);
    int selectedResolution(int none) const;
    void showSize();

    Ui::WallConfigDlg* ui; // owned
    int m_kind;
    bool m_adding;
    CVideoWallInfo m_wall;
    WallScene* m_scene; // not owned; kept for the opener
};
