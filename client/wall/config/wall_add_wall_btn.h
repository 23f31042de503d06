#pragma once

#include "wall_records.h"

#include <QWidget>

class QAction;

namespace Ui {
class WallAddWallBtn;
}

// The button of one wall in the wall strip: its caption selects the wall, its drop-down
// offers Edit and Delete.
class WallAddWallBtn : public QWidget
{
    Q_OBJECT

public:
    // The unselected look; the owner marks the current wall's button with kSelectedStyle.
    static const QString kUnselectedStyle;
    static const QString kSelectedStyle;

    WallAddWallBtn(const CVideoWallInfo& wall, bool withMenu, QWidget* parent);
    ~WallAddWallBtn() override;

    const CVideoWallInfo& wallInfo() const { return m_wall; }
    void setEditVisible(bool visible);

signals:
    void sig_EditWall(WALL_ID wallId);
    void sig_DelWall(WALL_ID wallId);
    void sig_SelWall(CVideoWallInfo wall);

public slots:
    void OnEditWallInfo(CVideoWallInfo wall);
    void onEditWall();
    void onDelWall();
    void on_btnText_clicked();

private:
    void setCaption();

    Ui::WallAddWallBtn* ui; // owned
    CVideoWallInfo m_wall;
    QAction* m_edit; // child
    QAction* m_delete; // child
};
