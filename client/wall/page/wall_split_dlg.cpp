/*
 * A dialog over a wall canvas in which screens are spliced into windows and split apart again. The
 * canvas widget holds all of the splice state. After every selection change, splice or unsplice,
 * the dialog asks the canvas for three flags and passes them on to decide which buttons the
 * configuration panel shows. On OK the canvas saves its windows under the wall id and mode, and a
 * caller can read them back through getSpliceWnds.
 */
#include "wall/page/wall_split_dlg.h"

#include "ui_wall_split_dlg.h"

#include "service_manager.h"

WallSplitDlg::WallSplitDlg(CVideoWallScene& scene, int mode, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallSplitDlg)
    , m_mode(mode)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    ui->label->setObjectName(QStringLiteral("TipText"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // A scene with wall id -1 skips loading, so m_wall stays default-constructed and the canvas
    // gets no wall.
    if (scene.wallId != -1) {
        CServiceManager::GetInstance()->VideoWallGetWall(scene.wallId, m_wall);
        ui->oWallWnd->setWallInfo(m_wall);
        ui->oWallWnd->setSpliceEditable(false);
        OnSelWndChanged();
        // Mode 2 starts from the windows carried in the scene; any other mode has the canvas load
        // its windows itself.
        if (m_mode == 2)
            ui->oWallWnd->setSpliceWnds(scene.wnds);
        else
            ui->oWallWnd->loadSpliceWnds();
    }
    connect(ui->oConfigCtrl->spliceButton(), &QPushButton::clicked, this, &WallSplitDlg::OnSplice);
    connect(ui->oConfigCtrl->unspliceButton(), &QPushButton::clicked, this, &WallSplitDlg::OnUnsplice);
    connect(ui->oWallWnd, &WallWnd::select_changed, this, &WallSplitDlg::OnSelWndChanged);
}

WallSplitDlg::~WallSplitDlg()
{
    delete ui;
}

std::list<CVideoWallSceneWndInfo> WallSplitDlg::getSpliceWnds() const
{
    return ui->oWallWnd->getSpliceWnds();
}

void WallSplitDlg::OnSelWndChanged()
{
    // The flags start false in case the canvas leaves one unset.
    bool spliceMode = false;
    bool unspliceable = false;
    bool actionable = false;
    ui->oWallWnd->getSpliceState(spliceMode, unspliceable, actionable);
    ui->oConfigCtrl->showSpliceButtons(spliceMode, unspliceable, actionable);
}

void WallSplitDlg::OnSplice()
{
    // The buttons are refreshed afterwards because the selection has just changed between spliced
    // and unspliced.
    ui->oWallWnd->spliceScreens();
    OnSelWndChanged();
}

void WallSplitDlg::OnUnsplice()
{
    ui->oWallWnd->unspliceScreen();
    OnSelWndChanged();
}

void WallSplitDlg::on_btnOK_clicked()
{
    ui->oWallWnd->saveSpliceWnds(m_wall.wallId, m_mode);
    accept();
}

void WallSplitDlg::on_btnCancel_clicked()
{
    reject();
}
