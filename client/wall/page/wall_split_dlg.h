#pragma once

#include "base/dialog_ex.h"

#include "wall_records.h"

#include <list>

namespace Ui {
class WallSplitDlg;
}

// "Splice Screens": joins neighbouring screens of a wall into windows and splits them again.
// Mode 1 writes the windows to the library on OK; mode 2 only computes them for the caller.
class WallSplitDlg : public DialogEx
{
    Q_OBJECT

public:
    WallSplitDlg(CVideoWallScene& scene, int mode, QWidget* parent);
    ~WallSplitDlg() override;

    std::list<CVideoWallSceneWndInfo> getSpliceWnds() const;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSelWndChanged();
    void OnSplice();
    void OnUnsplice();

private:
    Ui::WallSplitDlg* ui; // owned
    int m_mode;
    CVideoWallInfo m_wall;
};
