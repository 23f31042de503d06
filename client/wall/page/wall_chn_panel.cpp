/*
 * Sets up the wall camera page from its form and re-exposes the tree's favourite signals and the
 * two play buttons as this widget's own signals. Holders listen only to WallChnPanel, and its
 * hide_chn_col_btn drives the tree's star flag.
 */
#include "wall/page/wall_chn_panel.h"
#include "ui_wall_chn_panel.h"

#include "wall/page/wall_channel_panel.h"

WallChnPanel::WallChnPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallChnPanel)
{
    ui->setupUi(this);
    ui->btnToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    ui->btnToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnToSel->setToolTip(tr("Play on Screen"));
    ui->btnToAll->setToolTip(tr("Play on Wall"));
    connect(ui->btnToSel, &QPushButton::clicked, this, &WallChnPanel::WallToSel);
    connect(ui->btnToAll, &QPushButton::clicked, this, &WallChnPanel::WallToAll);
    connect(ui->oGroup, &DevicePanel::open_collect_dialog, this,
            &WallChnPanel::open_collect_dialog);
    connect(ui->oGroup, &DevicePanel::del_collect_chn, this, &WallChnPanel::del_collect_chn);
    // A signal-to-slot link within this page: emitting hide_chn_col_btn sets the tree's star flag
    // directly.
    connect(this, &WallChnPanel::hide_chn_col_btn, ui->oGroup, &WallChannelPanel::OnShowColFlag);
}

WallChnPanel::~WallChnPanel()
{
    delete ui;
}

WallChannelPanel* WallChnPanel::getChannelPanel() const
{
    return ui->oGroup;
}
