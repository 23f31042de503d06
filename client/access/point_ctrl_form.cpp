/*
 * Drives a door or alarm-point table for the device chosen in a panel. Bind wires the panel, table
 * and toolbar buttons. After that, each selection change queries the service for the device and
 * its channels and rebuilds the rows through FillRow. Each row keeps its 64-bit channel id on the
 * name cell's UserRole, and OnStateChanged, SendRow and SendChecked read it back to find rows or
 * collect targets. State events come in through Update and reach OnStateChanged through a queued
 * signal, and commands go through SendCommand, which hands the ids to the config's send function
 * and reports the result.
 */
#include "access/point_ctrl_form.h"

#include "common/column_fit.h"
#include "common/custom_center_check.h"
#include "common/custom_icon_btn.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "tree/device_panel.h"
#include "tree/tree_node_type.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>

namespace {

// Column indices of the table; PointColCount is the count passed to setColumnCount, so a new
// column belongs before it.
enum PointTableColumn {
    PointColTick,
    PointColName,
    PointColDevice,
    PointColStatus,
    PointColState,
    PointColOperation,
    PointColCount
};

// Translates in the "PointCtrlForm" context, the same one used by the QT_TRANSLATE_NOOP markers
// and the config's untranslated texts, so all of them are found in one place.
QString pointFormText(const char* text)
{
    return QCoreApplication::translate("PointCtrlForm", text);
}

// Flat button for the status and state columns; the object name is what the style sheet matches,
// and an empty icon path leaves the button without an icon.
QPushButton* pointStatusButton(const QString& text, const QString& icon, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("StatusInTable"));
    if (!icon.isEmpty())
        button->setIcon(QIcon(icon));
    return button;
}

} // namespace

PointCtrlForm::PointCtrlForm(const PointFormConfig& config, QWidget* parent)
    : QWidget(parent)
    , m_config(config)
{
    // Queued, so a state_changed emitted from Update on the library's thread runs OnStateChanged
    // on this form's thread.
    connect(this, &PointCtrlForm::state_changed, this, &PointCtrlForm::OnStateChanged,
            Qt::QueuedConnection);
    // Registers for access-group events; the destructor detaches the same group, so no event is
    // delivered to a destroyed form.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_ACCESS);
}

PointCtrlForm::~PointCtrlForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_ACCESS);
}

void PointCtrlForm::Update(CEventBean* event)
{
    // Drops other event kinds and the other channel type, e.g. a door state event reaching an
    // alarm-point form; lParam2 carries the new state and the items the affected channel ids.
    if (!event || event->eventType != EVT_ACCESS_POINT_STATE
        || event->lParam1 != m_config.channelType)
        return;
    QList<qint64> channels;
    for (const CEventValueItem& item : event->items)
        channels << item.id;
    emit state_changed(int(event->lParam2), channels);
}

void PointCtrlForm::OnStateChanged(int state, const QList<qint64>& channels)
{
    // Rows are matched by the channel id on the name cell. LookOf gets channel state 0, which
    // IsOnline accepts, so the look carries the state texts; an offline row has no state cell, and
    // ShowState then changes nothing there.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem* key = m_table->item(row, PointColName);
        if (!key || !channels.contains(key->data(Qt::UserRole).toLongLong()))
            continue;
        // Only an online channel takes a command.
        ShowState(row, PointRows::LookOf(m_config.states, 0, state));
    }
}

// Must run before anything else uses the form: every other method reads m_table or m_panel, which
// stay null until here.
void PointCtrlForm::Bind(DevicePanel* panel,
                         QTableWidget* table,
                         CustomIconBtn* first,
                         CustomIconBtn* second,
                         QPushButton* title,
                         QSplitter* splitter)
{
    m_panel = panel;
    m_table = table;
    m_first = first;
    m_second = second;
    // The style sheet's name for the title of a panel.
    title->setObjectName(QStringLiteral("PanelCtrl"));
    // From here on every selection in the panel rebuilds the table.
    connect(m_panel, &DevicePanel::sel_changed, this, &PointCtrlForm::OnSelChanged);
    SetUpTable();
    // Initial split between panel and table; QSplitter scales these two sizes in proportion to the
    // width it really has.
    splitter->setSizes({100, 400});
}

void PointCtrlForm::SetUpTable()
{
    m_table->setColumnCount(PointColCount);
    // The state column's header comes from the config, so door and alarm-point forms name it
    // differently; it is translated here in the same context.
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("√"),
         pointFormText(QT_TRANSLATE_NOOP("PointCtrlForm", "Channel Name")),
         pointFormText(QT_TRANSLATE_NOOP("PointCtrlForm", "Device")),
         pointFormText(QT_TRANSLATE_NOOP("PointCtrlForm", "Status")),
         pointFormText(m_config.stateHeader),
         pointFormText(QT_TRANSLATE_NOOP("PointCtrlForm", "Operation"))});
    // Widths of the first five columns only; the sixth, Operation, is the stretching last section.
    const int widths[] = {30, 200, 200, 150, 150};
    for (int column = 0; column < 5; ++column)
        SetColumnWidth(m_table, column, widths[column]);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMouseTracking(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Door names differ by their end ("...-Door 3"): widened to fit, else cut in the middle.
    m_table->setTextElideMode(Qt::ElideMiddle);
    ColumnFit::Install(m_table, {PointColName, PointColDevice});
}

// A negative kind keeps every channel. Otherwise kind 0 keeps only alarm-point kind 0, and any
// other kind keeps every nonzero alarm-point kind, e.g. config kind 1 with channel kind 3 gives
// false == false and the channel is kept.
bool PointCtrlForm::Belongs(const CChannelBean& channel) const
{
    if (m_config.kind < 0)
        return true;
    return (channel.alarmPointKind == 0) == (m_config.kind == 0);
}

void PointCtrlForm::OnSelChanged()
{
    // A device id of zero or less skips both queries, which leaves an empty table and both toolbar
    // buttons disabled.
    const qint64 device = m_panel->GetCurrentId(TREE_NODE_DEVICE);
    CDeviceBean record;
    std::list<CChannelBean> channels;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (device > 0) {
        // Failed queries leave the record and the list empty; the table shows what is there.
        svc->DevGetElement(device, record);
        svc->DevGetChannelList(
            device, static_cast<tagChannelType>(m_config.channelType), m_config.mask, channels);
    }
    // The toolbar buttons follow the unfiltered channel list, so they stay enabled even when
    // Belongs drops every row.
    const bool any = !channels.empty();
    m_first->setEnabled(any);
    m_second->setEnabled(any);

    // The rows are rebuilt from nothing, one row for each channel that Belongs keeps, in the order
    // the service listed them.
    m_table->clearContents();
    m_table->setRowCount(0);
    // A failed device query leaves the record empty, so every row then shows an empty device name.
    const QString deviceName = QString::fromUtf8(record.name.c_str());
    for (const CChannelBean& channel : channels) {
        if (!Belongs(channel))
            continue;
        const int row = m_table->rowCount();
        m_table->setRowCount(row + 1);
        FillRow(row, deviceName, channel);
    }
}

void PointCtrlForm::FillRow(int row, const QString& deviceName, const CChannelBean& channel)
{
    m_table->setCellWidget(row, PointColTick, new CustomCenterCheck(m_table));
    auto* name = new QTableWidgetItem(QString::fromUtf8(channel.name.c_str()));
    // The whole 64-bit channel id: the row's key.
    name->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(channel.id));
    m_table->setItem(row, PointColName, name);
    m_table->setItem(row, PointColDevice, new QTableWidgetItem(deviceName));

    // Doors read doorState and alarm points alarmPointState; both are mapped through the same
    // StateTexts.
    const int state =
        m_config.channelType == CHN_DOOR ? channel.doorState : channel.alarmPointState;
    const PointRows::Look look = PointRows::LookOf(m_config.states, channel.state, state);
    m_table->setCellWidget(
        row, PointColStatus, pointStatusButton(look.statusText, look.statusIcon, m_table));
    // An offline row stops after its status cell, with no state button and no operation buttons.
    // ShowState finds no widgets for such a row and leaves it as it is.
    if (!look.online)
        return;
    m_table->setCellWidget(row, PointColState, pointStatusButton(QString(), QString(), m_table));

    auto* cell = new QWidget(m_table);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    // String-based SIGNAL/SLOT connections, because the slot signatures come from the config; a
    // name the form lacks is only reported when connect runs.
    const auto addButton = [&](const char* objectName, const char* tip, const char* slot, bool shown) {
        auto* button = new QPushButton(cell);
        button->setObjectName(QLatin1String(objectName));
        button->setToolTip(pointFormText(tip));
        connect(button, SIGNAL(clicked()), this, slot);
        layout->addWidget(button);
        button->setVisible(shown);
    };
    // The object names set here are what ShowState searches the cell for, so the two names must
    // differ for each button to be found.
    addButton(m_config.firstName, m_config.firstTip, m_config.firstSlot, look.firstVisible);
    addButton(m_config.secondName, m_config.secondTip, m_config.secondSlot, look.secondVisible);
    m_table->setCellWidget(row, PointColOperation, cell);
    // Applies the state text and button visibility now that both cells exist.
    ShowState(row, look);
}

// Touches only widgets that exist, so the same call works for fresh rows, for event updates and
// for offline rows.
void PointCtrlForm::ShowState(int row, const PointRows::Look& look)
{
    if (auto* state = qobject_cast<QPushButton*>(m_table->cellWidget(row, PointColState))) {
        state->setText(look.stateText);
        // An empty icon path clears an earlier icon instead of keeping it.
        state->setIcon(look.stateIcon.isEmpty() ? QIcon() : QIcon(look.stateIcon));
    }
    if (QWidget* cell = m_table->cellWidget(row, PointColOperation)) {
        if (QWidget* first = cell->findChild<QWidget*>(QLatin1String(m_config.firstName)))
            first->setVisible(look.firstVisible);
        if (QWidget* second = cell->findChild<QWidget*>(QLatin1String(m_config.secondName)))
            second->setVisible(look.secondVisible);
    }
}

// The sender is the clicked row button. KeyItem is given the config's log level and the caller's
// site for a row it cannot find.
void PointCtrlForm::SendRow(QObject* sender, int action, const CellButtonRow::LogSite& site)
{
    auto* button = qobject_cast<QPushButton*>(sender);
    if (!button)
        return;
    const QTableWidgetItem* key =
        CellButtonRow::KeyItem(m_table, button, PointColName, m_config.invalidRowLevel, site);
    // No key means the button's row was not found, and nothing is sent.
    if (!key)
        return;
    SendCommand(action, {key->data(Qt::UserRole).toLongLong()});
}

void PointCtrlForm::SendChecked(int action)
{
    // An empty table returns silently. A table with rows but none ticked reaches SendCommand with
    // no ids and gets the select-one prompt.
    if (m_table->rowCount() == 0)
        return;
    // Rows become plain Tick records so CheckedIds can choose ids apart from widgets. A row
    // without a check widget counts as unticked, and one without a name item is skipped there.
    QVector<PointRows::Tick> rows;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        PointRows::Tick tick;
        const auto* check =
            qobject_cast<CustomCenterCheck*>(m_table->cellWidget(row, PointColTick));
        tick.checked = check && check->isChecked();
        const QTableWidgetItem* key = m_table->item(row, PointColName);
        tick.hasKey = key != nullptr;
        tick.id = key ? key->data(Qt::UserRole).toLongLong() : 0;
        rows << tick;
    }
    SendCommand(action, PointRows::CheckedIds(rows));
}

// The first pass stops at the first unticked row or missing check. If all were ticked every row is
// unticked; otherwise every row is ticked, e.g. 3 rows with 2 ticked all end ticked. An empty
// table changes nothing.
void PointCtrlForm::ToggleAllRows()
{
    bool all = true;
    for (int row = 0; row < m_table->rowCount() && all; ++row) {
        const auto* check =
            qobject_cast<CustomCenterCheck*>(m_table->cellWidget(row, PointColTick));
        all = check && check->isChecked();
    }
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (auto* check = qobject_cast<CustomCenterCheck*>(m_table->cellWidget(row, PointColTick)))
            check->setChecked(!all);
    }
}

// Each id becomes a CBatchTaskResult with only m_llId set. The same list is passed to send by
// reference and afterwards to ShowBatchResult.
void PointCtrlForm::SendCommand(int action, const QList<qint64>& ids)
{
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(
            0,
            pointFormText(QT_TRANSLATE_NOOP("PointCtrlForm", "Please select at least one item.")),
            "",
            -1,
            ""));
        return;
    }
    std::list<CBatchTaskResult> items;
    for (qint64 id : ids) {
        CBatchTaskResult item;
        item.m_llId = id;
        items.push_back(item);
    }
    const int rc = m_config.send(action, items);
    // A nonzero return is an error code that is shown as text; the per-item results are then not
    // shown.
    if (rc) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc), "", -1, ""));
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(items, false);
}
