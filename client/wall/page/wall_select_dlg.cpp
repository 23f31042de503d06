/*
 * Fills a combo box with the library's walls. When the operator activates one, it loads that
 * wall's info, capability and current scene into a WallScene canvas in select mode. OK accepts
 * only when the canvas has a current pane, which is then kept for getSelPane.
 */
#include "wall/page/wall_select_dlg.h"

#include "ui_wall_select_dlg.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "wall/scene/wall_scene.h"

#include "service_manager.h"

#include <QListView>

WallSelectDlg::WallSelectDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::WallSelectDlg)
{
    ui->setupUi(this);
    // Removes the help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    // Created without a parent; inserting it into the layout makes it a child of the dialog, so it
    // is deleted with the dialog.
    m_pWallArea = new WallScene(true, nullptr);
    m_pWallArea->setObjectName(QStringLiteral("oWallArea"));
    ui->verticalLayout->insertWidget(1, m_pWallArea, 1);
    ui->cbxWall->setView(new QListView(ui->cbxWall));
    m_pWallArea->setMode(WallScene::ModeSelect);
    ui->cbxWall->clear();
    std::list<CVideoWallInfo> walls;
    CServiceManager::GetInstance()->VideoWallGetList(walls);
    for (const CVideoWallInfo& wall : walls)
        ui->cbxWall->addItem(QIcon(), QString::fromStdString(wall.name), QVariant::fromValue<qint64>(wall.wallId));
    // With no wall selected, the canvas stays empty until the operator activates an entry.
    ui->cbxWall->setCurrentIndex(-1);
    connect(ui->cbxWall, qOverload<int>(&QComboBox::activated), this, &WallSelectDlg::OnSelWall);
}

WallSelectDlg::~WallSelectDlg()
{
    delete ui;
}

void WallSelectDlg::OnSelWall(int index)
{
    Q_UNUSED(index);
    // Wall ids are 64-bit throughout.
    const WALL_ID id = ui->cbxWall->currentData().toLongLong();
    auto* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    // A nonzero code is shown as its error text, and the canvas keeps the wall it showed before.
    if (const int rc = svc->VideoWallGetWall(id, wall)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    CADUCapability cap;
    svc->VideoWallGetCap(wall, cap);
    CVideoWallScene scene;
    if (const int rc = svc->VideoWallGetCurScene(id, static_cast<tagVideoWallType>(wall.kind), scene)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // Every window is locked and the LEDs are dropped, so the scene is shown only for picking a
    // pane.
    for (CVideoWallSceneWndBean& w : scene.wnds)
        w.locked = 1;
    scene.leds.clear();
    m_pWallArea->setWallInfo(wall, cap);
    m_pWallArea->setScene(scene);
}

void WallSelectDlg::on_btnOK_clicked()
{
    // The pointer is stored even when it is null. In that case the popup is shown and the dialog
    // stays open.
    m_pSelPane = m_pWallArea->getCurPane();
    if (m_pSelPane) {
        accept();
        return;
    }
    PopInfo::Show(1, tr("Please select a window that is bound to a decoding channel."));
}

void WallSelectDlg::on_btnCancel_clicked()
{
    reject();
}
