/*
 * Shared table behaviour for the keyboard page. SetupTable wires the view, model and search box,
 * loads once and registers for the library's keyboard updates. Update runs on the library's thread
 * and only emits signals, which queued connections turn into Reload or OnNamesChanged on this
 * object's thread. Edit and delete choose their targets through KeyboardChecks from the model's
 * ticked ids and numbers, then call the subclass's FetchEntries, RemoveEntry and DropEntries. The
 * listening flags make StopListening detach only what was attached, and make a second call do
 * nothing.
 */
#include "keyboard/keyboard_table_cfg.h"

#include "base/svc.h"
#include "common/column_fit.h"
#include "common/my_messag_box.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "common/search_edit.h"
#include "common/table_view_ex.h"
#include "common/txt_err_code.h"
#include "keyboard/keyboard_checks.h"
#include "keyboard/keyboard_info_model.h"

#include <QHeaderView>

KeyboardTableCfg::KeyboardTableCfg(QWidget* parent, std::initializer_list<long long> kinds)
    : QWidget(parent)
    , m_kinds(kinds)
{
}

KeyboardTableCfg::~KeyboardTableCfg()
{
    StopListening();
}

void KeyboardTableCfg::SetupTable(TableViewEx* view, KeyboardInfoModel* model,
                                  SearchEdit* search, const QList<int>& widths, int sortColumn)
{
    m_view = view;
    m_model = model;
    m_model->sort(sortColumn, Qt::AscendingOrder);
    view->setModel(model);
    QHeaderView* header = view->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter);
    for (int column = 0; column < widths.size(); ++column)
        SetColumnWidth(view, column, widths.at(column));
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    view->verticalHeader()->hide();
    view->setShowGrid(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setMouseTracking(true);
    // Headers and numbers show whole in either language.
    QList<int> fitted;
    // Column 0, the check column, is left out of the fit: widths {25, 100, 200} fit columns 1 and
    // 2.
    for (int column = 1; column < widths.size(); ++column)
        fitted << column;
    ColumnFit::Install(view, fitted);

    connect(view, &QAbstractItemView::entered, this, &KeyboardTableCfg::OnHover);
    connect(header, &QHeaderView::sectionPressed, this, &KeyboardTableCfg::OnHeaderPressed);
    connect(search, &SearchEdit::input_changed, this, &KeyboardTableCfg::OnFilter);
    // Queued: the library's thread only signals, the reload runs here.
    connect(this, &KeyboardTableCfg::sendRefresh, this, &KeyboardTableCfg::Reload,
            Qt::QueuedConnection);
    connect(this, &KeyboardTableCfg::sendNamesChanged, this, &KeyboardTableCfg::OnNamesChanged,
            Qt::QueuedConnection);
    // Loaded before attaching, so an update can only arrive after the first load; m_listening
    // records whether the attach succeeded, so StopListening detaches only then.
    Reload();
    m_listening = Svc()->NetKBAttachDeviceUpdateEvent(this) == 0;
}

void KeyboardTableCfg::WatchNames()
{
    m_watchingNames = Svc()->AttachServiceEvent(this, EVT_GROUP_DEVICE) == 0;
}

void KeyboardTableCfg::StopListening()
{
    if (m_listening)
        Svc()->NetKBDetachDeviceUpdateEvent(this);
    if (m_watchingNames)
        Svc()->DetachServiceEvent(this, EVT_GROUP_DEVICE);
    m_listening = false;
    m_watchingNames = false;
}

void KeyboardTableCfg::Update(CEventBean* event)
{
    if (event->eventType == EVT_NETKB_UPDATE) {
        // lParam2 carries the update kind, and kinds not given at construction are ignored.
        // m_kinds is never written after construction, so this read on the library's thread does
        // not race with the UI thread.
        if (m_kinds.contains(event->lParam2))
            emit sendRefresh();
    } else if (event->eventType == EVT_DEVICE_TREE_CHANGED) {
        emit sendNamesChanged();
    }
}

void KeyboardTableCfg::Reload()
{
    const int rc = FetchEntries();
    if (rc != 0 && rc != SVC_ERR_USER_OFFLINE)
        ShowFailure(rc);
}

int KeyboardTableCfg::EditPosition()
{
    const int position = KeyboardChecks::EditTarget(m_model->CheckedIds(), m_model->Numbers());
    // Any negative result from EditTarget counts as no choice; the caller must return on it.
    if (position < 0)
        PopInfo::Show(1, tr("Please select an item."));
    return position;
}

void KeyboardTableCfg::DeleteChecked()
{
    if (m_model->CheckedIds().isEmpty()) {
        PopInfo::Show(0, tr("Please select one or more items."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Do you want to delete it?")) != 1)
        return;
    // RemoveEntry runs for each position while the entry list is still unchanged, so the positions
    // stay valid until DropEntries runs after the loop.
    const QList<int> order = KeyboardChecks::DeletionOrder(m_model->CheckedIds(), m_model->Numbers());
    QList<int> removed;
    for (int position : order) {
        const int rc = RemoveEntry(position);
        if (rc != 0) {
            ShowFailure(rc);
            // Stopping at the first refusal leaves the later entries in the library and in the
            // table; only those removed so far are dropped.
            break;
        }
        removed << position;
    }
    // The ticks are cleared even when a removal failed.
    m_model->ClearChecked();
    DropEntries(removed);
}

void KeyboardTableCfg::OnHeaderPressed(int section)
{
    // Only the check column's header toggles the ticks.
    if (section == 0)
        m_model->ToggleCheckAll();
}

void KeyboardTableCfg::OnFilter(const QString& text)
{
    m_model->Filter(text);
}

void KeyboardTableCfg::OnHover(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void KeyboardTableCfg::ShowFailure(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}
