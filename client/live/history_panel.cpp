/*
 * Shows the live-play history as one History folder of channel nodes, and records new plays on a
 * one-thread pool so writes stay in order and off the UI thread. A successful write queues a
 * refresh back to the panel's thread, which rebuilds only while the panel is visible; showing the
 * panel always rebuilds. Reads and clears wait for pending writes first, so they see every play
 * handed in before them. A rebuild also removes history entries whose channel the library can no
 * longer describe, and reapplies the active keyword filter.
 */
#include "live/history_panel.h"
#include "tree/online_tree_item.h"

#include "ui_history_panel.h"

#include "common/search_edit.h"
#include "common/txt_rc.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "base/svc.h"

#include <set>

HistoryPanel::HistoryPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::HistoryPanel)
{
    // A single thread keeps the plays written in the order they were started.
    m_writer.setMaxThreadCount(1);
    ui->setupUi(this);
    ui->frame11->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->delAll->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->treeView->setObjectName(QStringLiteral("TreeShowLine"));
    m_model = new TreeModel(ui->treeView, false, true, true, false, 0, nullptr);
    ui->treeView->setModel(m_model);
    ui->treeView->SetDragEnable(true, false, true);
    ui->treeView->SetExpandAll(true);
    connect(ui->delAll, &QPushButton::clicked, this, &HistoryPanel::DelAllRecords);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this,
            &HistoryPanel::OnTreeItemDoubleClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &HistoryPanel::OnFilter);
}

HistoryPanel::~HistoryPanel()
{
    // Pending writes finish first; refreshes they queued name this object as context and are
    // dropped once it is destroyed.
    m_writer.waitForDone();
    // The children outlive this destructor and may still report.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    disconnect(ui->treeView, nullptr, this, nullptr);
    // Detaching the model before deleting it keeps the view from reading a freed model.
    ui->treeView->setModel(nullptr);
    delete m_model;
    delete ui;
}

int HistoryPanel::GetHistoryList(std::list<CHN_ID>& ids)
{
    WaitForWrites();
    return Svc()->HisGetHistoryList(ids);
}

void HistoryPanel::WaitForWrites()
{
    m_writer.waitForDone();
}

void HistoryPanel::RefreshHistory()
{
    if (!m_model)
        return;
    m_model->BeginUpdate(false);
    TreeItem folderTmpl(nullptr);
    CTreeItemBean folderBean;
    folderBean.id = qlonglong(1);
    folderBean.name = tr("History");
    folderBean.nodeType = TREE_NODE_FOLDER;
    folderTmpl.SetBean(folderBean);
    folderTmpl.icon = QStringLiteral(":/pic/widget/folder_expand.png");
    TreeItem* folder = m_model->AddItem(&folderTmpl, nullptr);

    std::list<CHN_ID> ids;
    // GetHistoryList waits for pending writes; its result code is ignored, so a failed read shows
    // an empty folder.
    GetHistoryList(ids);
    std::set<long long> stale;
    for (CHN_ID id : ids) {
        CChannelBean channel;
        // A channel the library cannot describe is collected instead of shown.
        if (Svc()->GetChnInfo(id, channel) != 0) {
            stale.insert(id);
            continue;
        }
        TreeItem tmpl(nullptr);
        CTreeItemBean bean;
        bean.id = qlonglong(id);
        bean.name = QString::fromUtf8(channel.name.c_str());
        bean.status = channel.state;
        bean.nodeType = TREE_NODE_VIDEO;
        tmpl.SetBean(bean);
        tmpl.icon = TxtRc::GetChannelIcon(channel, false);
        m_model->AddItem(&tmpl, folder);
    }
    // Channels the library no longer knows leave the history too.
    if (!stale.empty())
        Svc()->HisDelHistoryItem(stale);
    m_model->EndUpdate(false, false);
    // The filter text survives the rebuild; an empty keyword is not reapplied.
    const QString keyword = m_model->FilterText();
    if (!keyword.isEmpty())
        m_model->Filter(keyword);
}

void HistoryPanel::AddHistoryItems(std::list<CHN_ID>& ids)
{
    // Every play adds to the history; a hidden panel reads it again when it is shown.
    m_writer.start([this, played = ids] {
        // A failed write skips the refresh.
        if (Svc()->HisAddHistoryItems(played) != 0)
            return;
        // Posted with this as context, so the refresh runs on the panel's thread.
        QMetaObject::invokeMethod(this, [this] {
            if (isVisible())
                RefreshHistory();
        }, Qt::QueuedConnection);
    });
}

void HistoryPanel::DelAllRecords()
{
    m_writer.waitForDone(); // a play before the press is cleared too
    Svc()->HisDelHistoryAllItems();
    RefreshHistory();
}

void HistoryPanel::OnTreeItemDoubleClicked(QModelIndex& index)
{
    const TreeItem* item = OnlineTreeItem(index);
    // The folder plays nothing.
    if (item && item->bean.nodeType == TREE_NODE_VIDEO)
        emit play_live(item->bean.IdValue());
}

void HistoryPanel::OnFilter(const QString& keyword)
{
    m_model->Filter(keyword);
}

void HistoryPanel::showEvent(QShowEvent*)
{
    RefreshHistory();
}
