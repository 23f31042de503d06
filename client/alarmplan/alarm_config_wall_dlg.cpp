/*
 * Edits one alarm-to-wall task on a WallScene canvas, together with a control panel and a device
 * panel that both act on that canvas. A new task starts with no wall, or with the caller's wall
 * preselected; an existing task is loaded with its wall and capability. Picking a wall loads that
 * wall's current scene as the starting layout. Checked channels can be played into the current
 * window or across the wall, and a splice dialog can replace every window. OK saves the canvas
 * scene with the name, remarks and task id, using add for a new task and modify for an existing
 * one.
 */
#include "alarmplan/alarm_config_wall_dlg.h"
#include "ui_alarm_config_wall_dlg.h"

#include "alarmplan/alarm_task_rules.h"
#include "base/svc.h"
#include "common/play_select_stream.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "wall/page/wall_split_dlg.h"
#include "wall/scene/wall_pane.h"
#include "wall/scene/wall_scene.h"

#include <QListView>
#include <QPointer>
#include <QPushButton>

namespace {

void ShowErrText(int rc)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
}

} // namespace

AlarmConfigWallDlg::AlarmConfigWallDlg(qint64 taskId, qint64 wallId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmConfigWallDlg)
    , m_scene(new WallScene(true, nullptr))
    , m_taskId(taskId)
    , m_newTask(taskId == -1)
{
    ui->setupUi(this);
    // Drops the context help button and adds a maximize button.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    ui->oNameEdit->SetEditType(1, 64, 1);
    ui->oDescEdit->SetLengthRange(128, 0);
    // The style sheet's names, given after the slots were connected by the form's names.
    ui->titleButton->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oBtnPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    ui->btnToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->cbxWall->setView(new QListView(ui->cbxWall));
    // The canvas is made without a parent; the layout adopts it.
    m_scene->setObjectName(QStringLiteral("oWallArea"));
    // Placed first in the layout with stretch 1, so the canvas takes the spare space.
    ui->verticalLayout_4->insertWidget(0, m_scene, 1);

    m_scene->setMode(WallScene::ModeAlarmTask);
    connect(ui->cbxWall, qOverload<int>(&QComboBox::activated), this, &AlarmConfigWallDlg::OnSelWall);
    connect(m_scene, &WallScene::select_changed, this, &AlarmConfigWallDlg::OnSelChanged);
    connect(m_scene, &WallScene::sel_chn, this, &AlarmConfigWallDlg::OnSelCamera);
    connect(ui->btnToSel, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToSelScreen);
    connect(ui->btnToAll, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToWall);
    connect(ui->oCtrlPanel->splitJointButton(), &QPushButton::clicked, this,
            &AlarmConfigWallDlg::OnSplitJoint);
    connect(ui->oCtrlPanel->sortByPosButton(), &QPushButton::clicked, this,
            &AlarmConfigWallDlg::OnSortByPos);

    FillWalls();
    if (m_newTask) {
        // Starts with no wall shown; OK refuses to save until one is picked.
        ui->cbxWall->setCurrentIndex(-1);
        // If the wall id is -1 or isn't in the list, entry is -1 and nothing is preselected.
        const int entry = wallId == -1 ? -1 : ui->cbxWall->findData(qlonglong(wallId));
        if (entry >= 0) {
            ui->cbxWall->setCurrentIndex(entry);
            // Called directly because activated fires only on user choice, not on setCurrentIndex.
            OnSelWall(entry);
        }
    } else {
        LoadTask();
    }
    // Done after both paths, so the panels follow whatever scene is now on the canvas.
    ui->oCtrlPanel->setCurScene(m_scene);
    ui->oCtrlPanel->hideLedCtrl();
    ui->oCtrlPanel->setCurPane(m_scene->getCurPane());
}

AlarmConfigWallDlg::~AlarmConfigWallDlg()
{
    // The canvas isn't deleted here; the layout's widget owns it.
    delete ui;
}

void AlarmConfigWallDlg::FillWalls()
{
    ui->cbxWall->clear();
    std::list<CVideoWallInfo> walls;
    Svc()->VideoWallGetList(walls); // whatever comes back is offered
    for (const CVideoWallInfo& wall : walls)
        ui->cbxWall->addItem(QString::fromUtf8(wall.name.c_str()), qlonglong(wall.wallId));
}

void AlarmConfigWallDlg::LoadTask()
{
    CVideoWallScene task;
    CVideoWallInfo wall;
    CADUCapability cap;
    Svc()->AlarmGetTask(m_taskId, task);
    Svc()->VideoWallGetWall(task.wallId, wall);
    Svc()->VideoWallGetCap(wall, cap);
    ui->oNameEdit->setText(QString::fromUtf8(task.name.c_str()));
    ui->oDescEdit->setPlainText(QString::fromUtf8(task.remarks.c_str()));
    // If the task's wall isn't listed, the box shows nothing and OK then asks for a wall.
    ui->cbxWall->setCurrentIndex(ui->cbxWall->findData(qlonglong(task.wallId)));
    AlarmTaskRules::UseOwnLayouts(wall.kind, cap);
    task.leds.clear();
    m_scene->setWallInfo(wall, cap);
    m_scene->setScene(task);
    m_scene->sortWndsByPos();
}

void AlarmConfigWallDlg::OnSelWall(int)
{
    const qint64 wallId = qint32(ui->cbxWall->currentData().toLongLong());
    CVideoWallInfo wall;
    // On failure the error is shown and the canvas keeps its previous scene.
    if (const int rc = Svc()->VideoWallGetWall(wallId, wall)) {
        ShowErrText(rc);
        return;
    }
    CADUCapability cap;
    Svc()->VideoWallGetCap(wall, cap);
    CVideoWallScene scene;
    if (const int rc =
            Svc()->VideoWallGetCurScene(wallId, static_cast<tagVideoWallType>(wall.kind), scene)) {
        ShowErrText(rc);
        return;
    }
    AlarmTaskRules::StartingLayout(scene, cap);
    AlarmTaskRules::UseOwnLayouts(wall.kind, cap);
    ShowOnCanvas(wall, cap, scene);
    m_scene->sortWndsByPos();
}

void AlarmConfigWallDlg::ShowOnCanvas(const CVideoWallInfo& wall, const CADUCapability& cap,
                                      const CVideoWallScene& scene)
{
    m_scene->setWallInfo(wall, cap);
    m_scene->setScene(scene);
    ui->oCtrlPanel->setCurScene(m_scene);
    ui->oCtrlPanel->hideLedCtrl();
}

void AlarmConfigWallDlg::OnSelChanged()
{
    ui->oCtrlPanel->setCurPane(m_scene->getCurPane());
}

void AlarmConfigWallDlg::OnSelCamera(CHN_ID channel)
{
    // Ids of 0 or below select nothing in the device panel.
    if (channel > 0)
        ui->oDevicePanel->OnSetSelectChn(channel);
}

void AlarmConfigWallDlg::OnPlayToSelScreen()
{
    PlayChecked(true);
}

void AlarmConfigWallDlg::OnPlayToWall()
{
    PlayChecked(false);
}

void AlarmConfigWallDlg::PlayChecked(bool selectedWindowOnly)
{
    QList<CHN_ID> checked;
    // A false return from the device panel ends here without playing.
    if (!ui->oDevicePanel->GetCheckedChannels(checked, true))
        return;
    // Held as a QPointer because the stream picker's modal loop below can destroy the pane; it is
    // checked again after exec.
    const QPointer<WallPane> pane = m_scene->getCurPane();
    if (!pane) {
        PopInfo::Show(0, tr("Please select a window."));
        return;
    }
    PlaySelectStream picker(nullptr);
    if (picker.exec() != 1 || !pane)
        return;
    // True plays into the current window only (btnToSel), false across the whole wall (btnToAll).
    pane->batchPlay(checked, picker.getStreamType(), selectedWindowOnly);
    ui->oDevicePanel->UncheckAll();
}

void AlarmConfigWallDlg::OnSplitJoint()
{
    CVideoWallScene scene = m_scene->getSceneInfo();
    // The splice dialog gets a separate copy, so the fields of scene other than windows and LEDs
    // are kept as read.
    CVideoWallScene shown = scene;
    WallSplitDlg splice(shown, 2, this);
    // Any result other than 1 leaves the canvas as it was.
    if (splice.exec() != 1)
        return;
    // The splice replaces every window and LED, not only some of them.
    scene.leds.clear();
    scene.wnds.clear();
    for (const CVideoWallSceneWndInfo& w : splice.getSpliceWnds()) {
        CVideoWallSceneWndBean wnd;
        static_cast<CVideoWallSceneWndInfo&>(wnd) = w;
        // From the counter the canvas's drawn windows use, so no two new windows share an id.
        wnd.wndId = WallScene::NextLocalWndId();
        // Each spliced window is given layout 0.
        wnd.layout = 0;
        scene.wnds.push_back(wnd);
    }
    m_scene->setScene(scene);
    ui->oCtrlPanel->setCurScene(m_scene);
}

void AlarmConfigWallDlg::OnSortByPos()
{
    m_scene->sortWndsByPos();
}

void AlarmConfigWallDlg::on_btnOK_clicked()
{
    // The name and the wall are checked before anything is built from the canvas.
    if (ui->oNameEdit->text().isEmpty()) {
        PopInfo::Show(0, tr("Please enter the task name."));
        return;
    }
    if (ui->cbxWall->currentIndex() < 0) {
        PopInfo::Show(0, tr("Please select a video wall."));
        return;
    }
    CVideoWallScene task = m_scene->getSceneInfo();
    // For a new task this is -1.
    task.id = m_taskId;
    task.name = ui->oNameEdit->text().toUtf8().toStdString();
    task.remarks = ui->oDescEdit->text().toUtf8().toStdString();
    // Windows are put in order by number before the task is sent.
    AlarmTaskRules::OrderWndsByNumber(task.wnds);
    const int rc = m_newTask ? Svc()->AlarmAddTask(task) : Svc()->AlarmModifyTask(task);
    // A failure is shown, and the dialog stays open with its edits.
    if (rc != 0) {
        ShowErrText(rc);
        return;
    }
    accept();
}

void AlarmConfigWallDlg::on_btnCancel_clicked()
{
    reject();
}
