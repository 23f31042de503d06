/*
 * Base for pages that list ids in a checkable table and reload it when a given service event
 * arrives. Update runs on the service's calling thread: it copies the event, registers the copy in
 * m_pending and posts it through a queued signal. OnReportEvent, on the page's thread, takes the
 * copy back, deletes it and reloads. Batch deletes collect the ticked ids, ask for confirmation,
 * call the supplied remover and show its per-item results. SetupTable must run before any helper
 * that uses m_table or m_idModel.
 */
#include "live/id_table_page.h"

#include "common/custom_icon_btn.h"
#include "common/id_check_model.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/search_edit.h"
#include "common/txt_err_code.h"

#include "service_manager.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

IdTablePage::IdTablePage(QWidget* parent, int eventGroup, int eventType)
    : PageForm(parent)
    , m_eventGroup(eventGroup)
    , m_eventType(eventType)
{
    // Queued, so the reload runs on the page's thread rather than on the thread that calls Update.
    connect(
        this, &IdTablePage::report_event, this, &IdTablePage::OnReportEvent, Qt::QueuedConnection);
}

IdTablePage::~IdTablePage()
{
    // Detaches the page's event group every time, whether or not SetupTable ran.
    CServiceManager::GetInstance()->DetachServiceEvent(this, m_eventGroup);
    if (m_search)
        disconnect(m_search, nullptr, this, nullptr);
}

void IdTablePage::SetupTable(QTableView* table, IdCheckModel* model, SearchEdit* search)
{
    m_table = table;
    m_idModel = model;
    m_search = search;
    table->setModel(model);
    table->horizontalHeader()->setStretchLastSection(true);
    connect(table, &QTableView::entered, this, &IdTablePage::mouseEnterEncView);
    connect(table->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &IdTablePage::onTableViewHeaderClicked);
    connect(search, &SearchEdit::input_changed, this, &IdTablePage::onFilter);
    // Loaded before attaching, so events arrive only after the first list exists.
    RefreshList();
    CServiceManager::GetInstance()->AttachServiceEvent(this, m_eventGroup);
}

void IdTablePage::SetButtonIcons(const QList<QPair<CustomIconBtn*, const char*>>& icons)
{
    for (const auto& icon : icons) {
        const QString base = QStringLiteral(":/pic/button/") + QLatin1String(icon.second);
        icon.first->SetIcons(
            base + QStringLiteral("_normal.png"), base + QStringLiteral("_active.png"), QString());
    }
}

void IdTablePage::Update(CEventBean* event)
{
    if (!event || event->eventType != m_eventType)
        return;
    // A heap copy travels to the page's thread, and the caller's event is not kept.
    auto* copy = new CEventBean(*event);
    m_pending.Add(copy);
    emit report_event(copy);
}

void IdTablePage::OnReportEvent(CEventBean* event)
{
    // Only a copy that Take reports as still pending is deleted and answered, so each copy is
    // freed once.
    if (!m_pending.Take(event))
        return;
    delete event;
    RefreshList();
}

void IdTablePage::ReloadKeepingScroll(int rc, const std::function<void()>& reload)
{
    // The scroll position is read before the reload changes the rows.
    const int scroll = m_table->verticalScrollBar()->value();
    reload();
    // The reload runs even when rc reports a failure, and the error is shown after it.
    if (rc != 0)
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    // The scroll range follows the new rows only after the view's layout.
    m_table->doItemsLayout();
    // A table scrolled to 300 returns to 300; if the new rows give a smaller range, the scroll bar
    // clamps the value.
    m_table->verticalScrollBar()->setValue(scroll);
}

void IdTablePage::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_idModel->CheckAll();
}

void IdTablePage::mouseEnterEncView(QModelIndex index)
{
    m_idModel->SetHoverRow(index.row());
}

void IdTablePage::onFilter(QString text)
{
    m_idModel->Filter(text);
}

bool IdTablePage::SingleChecked(int& id)
{
    const QList<int>& checked = m_idModel->CheckedIds();
    // No ticks and several ticks both get the prompt.
    if (checked.size() != 1) {
        PopInfo::Show(0, tr("Please select one item."));
        return false;
    }
    id = checked.front();
    return true;
}

bool IdTablePage::CheckedItems(std::list<CBatchTaskResult>& items)
{
    items.clear();
    for (int id : m_idModel->CheckedIds())
        items.push_back({id, 0});
    if (items.empty())
        PopInfo::Show(0, tr("Please select at least one item."));
    return !items.empty();
}

void IdTablePage::ShowBatchOutcome(int rc, std::list<CBatchTaskResult>& items)
{
    // A failure of the whole call shows one message; otherwise the per-item results are shown.
    if (rc != 0)
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    else
        PopInfo::GetInstance()->ShowBatchResult(items, false);
}

void IdTablePage::DeleteChecked(const std::function<int(std::list<CBatchTaskResult>&)>& remove)
{
    std::list<CBatchTaskResult> items;
    if (!CheckedItems(items))
        return;
    if (MyMessagBox::ShowMessage(
            1, tr("Deleting the item(s) may affect existing services. Continue?")) != 1)
        return;
    // Ticked ids as they were when the question was asked.
    const int rc = remove(items);
    ShowBatchOutcome(rc, items);
    // The ticks are cleared and the model refreshed even when the call failed.
    m_idModel->ClearChecked();
    m_idModel->Refresh();
}
