/*
 * Lists the current wall's scenes in a filterable tree and turns clicks into switch_scene,
 * add_scene, edit_scene and del_scene requests. The rows are rebuilt from the service library when
 * setWallId sets the wall and after a play click. They are also rebuilt when the library reports
 * that this wall's scene list changed. Those reports arrive on the library's thread in Update,
 * where a copy is registered in m_pending and sent through a queued signal. OnEventReport then
 * takes the copy on the UI thread and rebuilds the rows.
 */
#include "wall/page/wall_scene_panel.h"
#include "ui_wall_scene_panel.h"

#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/search_edit.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"

#include <QCursor>
#include <QToolTip>

#include <algorithm>

WallScenePanel::WallScenePanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallScenePanel)
    , m_pTreeModel(nullptr)
{
    ui->setupUi(this);
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->frame->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnAdd->setToolTip(tr("Add"));
    ui->btnEdit->setToolTip(tr("Edit"));
    ui->btnDel->setToolTip(tr("Delete"));

    connect(ui->treeView, &TreeViewEx::click_left_button, this,
            &WallScenePanel::On_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this,
            &WallScenePanel::OnMouseOverTreeButton);
    // Queued, so OnEventReport runs on the panel's thread and not on the library's thread that
    // called Update.
    connect(this, &WallScenePanel::report_event, this, &WallScenePanel::OnEventReport,
            Qt::QueuedConnection);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &WallScenePanel::OnFilter);

    m_pTreeModel = new TreeModel(ui->treeView, false, false, false, false, 0, nullptr);
    ui->treeView->setModel(m_pTreeModel);
    ui->treeView->SetDragEnable(true, true, false);
    // The buttons stay disabled until setWallId gives a wall other than -1.
    setButtonsDisabled(true);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_WALL);
}

WallScenePanel::~WallScenePanel()
{
    // Detached before the model and ui are deleted.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_WALL);
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    disconnect(ui->treeView, nullptr, this, nullptr);
    delete m_pTreeModel;
    delete ui;
}

TreeViewEx* WallScenePanel::treeView() const
{
    return ui->treeView;
}

void WallScenePanel::setWallId(WALL_ID wallId)
{
    m_wallId.store(wallId);
    setButtonsDisabled(wallId == -1);
    reloadScenes();
}

void WallScenePanel::setButtonsDisabled(bool disabled)
{
    ui->btnAdd->setDisabled(disabled);
    ui->btnDel->setDisabled(disabled);
    ui->btnEdit->setDisabled(disabled);
}

void WallScenePanel::Update(CEventBean* event)
{
    // m_wallId is read atomically because this runs on the library's thread. Events of other
    // types, or for other walls, are dropped.
    if (!event || event->eventType != EVT_WALL_SCENE_LIST_CHANGED ||
        event->lParam1 != m_wallId.load())
        return;
    auto* copy = new CEventBean(*event);
    // The copy is registered before it is emitted, so OnEventReport can check that it is still
    // pending.
    m_pending.Add(copy);
    emit report_event(copy);
}

void WallScenePanel::OnEventReport(CEventBean* copy)
{
    // Only a copy still registered in m_pending is deleted and acted on.
    if (!m_pending.Take(copy))
        return;
    delete copy;
    reloadScenes();
}

void WallScenePanel::reloadScenes()
{
    m_pTreeModel->BeginUpdate(false);
    // The library replaces the list, also for the wall -1.
    CServiceManager::GetInstance()->VideoWallGetSceneList(m_wallId.load(), m_sceneList);
    for (const CVideoWallSceneInfo& scene : m_sceneList) {
        TreeItem row(nullptr);
        CTreeItemBean bean;
        bean.id = QVariant(qlonglong(scene.sceneId));
        bean.name = QString::fromUtf8(scene.name.c_str());
        bean.nodeType = TREE_NODE_WALL_SCENE;
        row.SetBean(bean);
        TreeItemButton play;
        // Button id 0 is the play button, and the click and hover handlers react to that id alone.
        play.id = 0;
        play.icon = QStringLiteral(":/pic/button/play_normal.png");
        row.SetButtons({play});
        row.SetHoverIcons({QStringLiteral(":/pic/button/play_active.png")});
        m_pTreeModel->AddItem(&row, nullptr);
    }
    m_pTreeModel->EndUpdate(true, false);
}

void WallScenePanel::On_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    if (buttonId != 0)
        return;
    const TreeItem* item = m_pTreeModel->ItemOf(index);
    if (!item)
        return;
    // Scene ids come from the row's bean, as set when the rows were built.
    emit switch_scene(item->bean.IdValue());
    reloadScenes();
}

void WallScenePanel::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == 0)
        QToolTip::showText(QCursor::pos(), tr("Start"));
}

void WallScenePanel::on_btnAdd_clicked()
{
    // Scenes the filter hides count too: the model's rows are the shown ones alone.
    QList<TreeItem*> all;
    m_pTreeModel->GetAllItems(nullptr, all);
    // Counts the top-level rows, which are the scene rows. For example, three scenes with a filter
    // showing one still give add_scene(3).
    const int scenes = int(std::count_if(all.cbegin(), all.cend(), [this](const TreeItem* item) {
        return m_pTreeModel->IsRoot(item->parent());
    }));
    emit add_scene(scenes);
}

bool WallScenePanel::currentSceneId(COMMON_ID& id) const
{
    const TreeItem* item = ui->treeView->GetCurrentItem();
    if (!item) {
        PopInfo::Show(1, tr("Please select a scene."));
        return false;
    }
    // Kept 64-bit: a scene id never passes through an int.
    id = item->bean.IdValue();
    return true;
}

void WallScenePanel::on_btnEdit_clicked()
{
    COMMON_ID id = 0;
    if (currentSceneId(id))
        emit edit_scene(id);
}

void WallScenePanel::on_btnDel_clicked()
{
    COMMON_ID id = 0;
    if (!currentSceneId(id))
        return;
    // Only a message box answer of 1 emits the deletion; any other answer leaves the scene.
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) == 1)
        emit del_scene(id);
}

void WallScenePanel::OnFilter(QString text)
{
    // Filtering changes only which rows are shown, not m_sceneList.
    m_pTreeModel->Filter(text);
}
