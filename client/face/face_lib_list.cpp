/*
 * Shows the libraries of the current type that the service returns, one top-level node each, with
 * a single button whose id and icon say whether a monitoring task uses that library. Update, which
 * the header says runs on a library thread, copies matching events, records each copy in m_pending
 * and queues it to OnReportEvent, which rebuilds the tree keeping its state. A click on a node's
 * button stores that library's id and emits query_lib, and removing that library resets it to -1
 * and emits query_lib(-1). The add, edit and delete buttons only call the service and do not
 * refresh the tree themselves.
 */
#include "face/face_lib_list.h"
#include "ui_face_lib_list.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "face/face_lib_dlg.h"
#include "face/face_libform.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "video/pane_prompts.h"

#include <QCursor>
#include <QToolTip>

namespace {

// Button ids set on each node and handed back by the hover signal; the in-use button carries the
// monitor icon.
const int kInUseButton = 0;
const int kFreeButton = 1;

} // namespace

FaceLibList::FaceLibList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceLibList)
{
    ui->setupUi(this);
    ui->btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->frame->setObjectName(QStringLiteral("PanelBorderTopBottom"));
    m_model = new TreeModel(ui->treeView, false, false, false, true, 0, nullptr);
    ui->treeView->setModel(m_model);
    // Needed so the queued connection below can carry a CEventBean* argument across threads.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    connect(
        this, &FaceLibList::report_event, this, &FaceLibList::OnReportEvent, Qt::QueuedConnection);
    connect(
        ui->treeView, &TreeViewEx::click_left_button, this, &FaceLibList::on_pushTreeItemButton);
    connect(
        ui->treeView, &TreeViewEx::mouse_over_button, this, &FaceLibList::OnMouseOverTreeButton);
    Svc()->AttachServiceEvent(this, std::list<int>{EVT_GROUP_FACE_LIB, EVT_GROUP_FACE_TASK});
}

FaceLibList::~FaceLibList()
{
    // Detaches from the service before the model and ui are deleted.
    Svc()->DetachServiceEvent(this, std::list<int>{EVT_GROUP_FACE_LIB, EVT_GROUP_FACE_TASK});
    delete m_model;
    delete ui;
}

void FaceLibList::SetLibType(int type)
{
    libraryType = type;
    RefreshTree(false);
}

void FaceLibList::RefreshTree(bool keepState)
{
    // BeginUpdate and EndUpdate bracket the whole rebuild, and keepState goes to both so a refresh
    // after an event keeps the tree's state.
    m_model->BeginUpdate(keepState);
    std::list<CFaceLibInfo> libs;
    Svc()->FaceGetLib(libraryType, libs); // whatever comes back is shown
    // One node is refilled for each library and passed to AddItem, so the folder icon is set only
    // once.
    TreeItem node(nullptr);
    node.icon = QStringLiteral(":/pic/widget/folder_unexpand.png");
    for (const CFaceLibInfo& lib : libs) {
        CTreeItemBean bean;
        bean.id = static_cast<int>(lib.nId);
        bean.name = QString::fromUtf8(lib.strName.c_str());
        node.SetBean(bean);
        // A nonzero answer from isFaceLibMonitor marks the library in use: it gets kInUseButton
        // and the monitor icon, otherwise kFreeButton.
        const bool inUse = Svc()->isFaceLibMonitor(lib.nId) != 0;
        node.SetButtons(
            {inUse ? TreeItemButton{kInUseButton, QStringLiteral(":/pic/button/monitor.png")}
                   : TreeItemButton{kFreeButton, QStringLiteral(":/pic/button/dismonitor.png")}});
        m_model->AddItem(&node, nullptr);
    }
    m_model->EndUpdate(false, keepState);
}

void FaceLibList::HideButtons()
{
    ui->btnAdd->hide();
    ui->btnEdit->hide();
    ui->btnDel->hide();
}

void FaceLibList::Update(CEventBean* event)
{
    if (event &&
        (event->eventType == EVT_FACE_LIB_CHANGED || event->eventType == EVT_FACE_TASK_CHANGED)) {
        // The queued slot runs later on the UI thread, so it gets its own copy; m_pending records
        // the copy until OnReportEvent takes it.
        auto* copy = new CEventBean(*event);
        m_pending.Add(copy);
        emit report_event(copy);
    }
}

void FaceLibList::OnReportEvent(CEventBean* event)
{
    // A pointer that m_pending does not give back is neither handled nor deleted, so each copy is
    // handled and freed once.
    if (!event || !m_pending.Take(event))
        return;
    // lParam1 holds the removed library's id: when it is the one last queried, the owner is told
    // with -1 to clear its members.
    if (event->eventType == EVT_FACE_LIB_CHANGED && event->lParam2 == FACE_LIB_REMOVED &&
        static_cast<int>(event->lParam1) == queriedLibraryId) {
        queriedLibraryId = -1;
        emit query_lib(-1);
    }
    RefreshTree(true);
    delete event;
}

void FaceLibList::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    // Either button queries the node's library; the id only chooses the tooltip.
    Q_UNUSED(buttonId)
    const TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    queriedLibraryId = item->bean.id.toInt();
    emit query_lib(queriedLibraryId);
}

void FaceLibList::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == kInUseButton)
        QToolTip::showText(QCursor::pos(), tr("In Use"));
    else if (buttonId == kFreeButton)
        QToolTip::showText(QCursor::pos(), tr("Not In Use"));
}

int FaceLibList::CurrentLibId() const
{
    return m_model->GetCurrentId().toInt();
}

void FaceLibList::on_btnAdd_clicked()
{
    CFaceLibInfo lib;
    // A fresh record with only the type set; FaceLibDlg adds when the record's id is 0 or less.
    lib.nType = tagFaceLibType(libraryType);
    FaceLibDlg dlg(lib, this);
    dlg.exec();
}

void FaceLibList::on_btnEdit_clicked()
{
    const int id = CurrentLibId();
    if (id <= 0) {
        PopInfo::Show(1, tr("Please select a library."));
        return;
    }
    CFaceLibInfo lib;
    if (const int rc = Svc()->FaceGetLibInfo(id, lib)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    FaceLibDlg dlg(lib, this);
    dlg.exec();
}

void FaceLibList::on_btnDel_clicked()
{
    const int id = CurrentLibId();
    if (id < 1) {
        PopInfo::Show(1, tr("Please select a library."));
        return;
    }
    // Only an answer of 1 goes on to delete.
    if (PanePrompts::Ask(1, tr("Do you want to delete it?")) != 1)
        return;
    if (const int rc = Svc()->FaceDeleteLib(id))
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
}
