/*
 * Lists a sequence's channels as table rows and reads them back. Each row holds a check box
 * widget, a name item whose UserRole data is the channel id, and combo boxes for stream and preset
 * that are rebuilt from that id. A row whose channel could not be resolved has only its check box
 * and is skipped when read. m_editable and m_boundToSequence together decide which tools show and
 * whether the selectors can be changed. Selector changes are emitted with m_paneToken, and in a
 * pane view Delete empties the list and emits delete_all.
 */
#include "live/patrol_list.h"
#include "ui_patrol_list.h"

#include "base/sys_log.h"
#include "common/column_fit.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/preset_combo_box.h"
#include "common/stream_type_name.h"
#include "live/patrol_rules.h"
#include "video/res_channel.h"

#include "service_manager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QTableWidgetItem>

namespace {

// Column order of the table; the check column is hidden whenever the editing tools are.
enum ListColumn { kListCheckColumn = 0, kListNameColumn = 1, kStreamColumn = 2, kPresetColumn = 3 };
const int kListCheckWidth = 30;
const int kListNameWidth = 120;
const int kStreamWidth = 120;
// Sent by onStreamChanged in place of a negative stream value.
const int kStreamAuto = 255;


void logNoItem()
{
    OMNILO_LOG(4, QStringLiteral("pItem is null"));
}

const char kReadOnlyStyle[] =
    "QHeaderView::section { background-color: #263040; color: #ffffff;"
    " border-bottom: 1px solid #5e6a7a; border-right: 1px solid #5e6a7a; }"
    "QTableWidget { background-color: #263040; gridline-color: #263040; color: #ffffff;"
    " border-left: 1px solid #5e6a7a; }";

} // namespace

PatrolList::PatrolList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PatrolList)
{
    ui->setupUi(this);
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
                         QStringLiteral(":/pic/button/del_active.png"),
                         QString());
    for (QPushButton* button : {ui->btnTop, ui->btnUp, ui->btnDown, ui->btnBottom})
        button->setObjectName(QStringLiteral("IconToolBtn"));

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("√"), tr("Channel Name"), tr("Stream"), tr("Preset")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    SetColumnWidth(table, kListCheckColumn, kListCheckWidth);
    SetColumnWidth(table, kListNameColumn, kListNameWidth);
    SetColumnWidth(table, kStreamColumn, kStreamWidth);
    ColumnFit::Install(table, {kListNameColumn});
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every header click reaches checkAll, which ignores any column other than the check column.
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &PatrolList::checkAll);
}

PatrolList::~PatrolList()
{
    delete ui;
}

// ---- filling ----

void PatrolList::SetEditable(bool editable)
{
    m_editable = editable;
    if (!editable)
        ApplyReadOnlyLook();
    UpdateButtons();
}

void PatrolList::ApplyReadOnlyLook()
{
    QTableWidget* table = ui->tableWidget;
    table->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("WallScrollbarHorizontal"));
    table->setStyleSheet(QLatin1String(kReadOnlyStyle));
}

void PatrolList::SetViewRes(N_LPVOID paneToken, CViewRes& res)
{
    m_paneToken = paneToken;
    // A non-zero resType means the pane plays a sequence, listed entry by entry; zero means a
    // single channel. The flag is set before AddItem so each selector is built with the right
    // choices and enabled state.
    m_boundToSequence = res.resType != 0;
    UpdateButtons();
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    if (m_boundToSequence) {
        CPatrolBean sequence;
        // A sequence that cannot be fetched leaves the list empty.
        if (CServiceManager::GetInstance()->PatrolGetElement(res.seqId, sequence) != 0)
            return;
        for (CPatrolRes& entry : sequence.resList)
            AddItem(entry);
        return;
    }
    // A channel of 0 or below means the pane is empty, so no row is added.
    if (res.channel <= 0)
        return;
    CPatrolRes entry;
    entry.channel = res.channel;
    entry.stream = res.stream;
    entry.preset = res.preset;
    entry.devKey = res.devKey;
    AddItem(entry);
}

void PatrolList::SetPatrolItems(std::vector<CPatrolRes>& items)
{
    // Rows filled this way belong to no pane, so any signal they raise carries a null token.
    m_paneToken = nullptr;
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    for (CPatrolRes& item : items)
        AddItem(item);
}

void PatrolList::AddItem(CPatrolRes& item)
{
    QTableWidget* table = ui->tableWidget;
    table->verticalScrollBar()->setValue(0);
    const int row = table->rowCount();
    table->insertRow(row);
    // The check box goes in before the channel lookup, so even a failed lookup leaves a row that
    // GetRowCount counts.
    table->setCellWidget(row, kListCheckColumn, new QCheckBox(table));

    const CHN_ID channel = ResolveResChannel(item.channel, item.devKey);
    CChannelBean info;
    if (CServiceManager::GetInstance()->GetChnInfo(channel, info) != 0)
        return; // an unresolved row: only its check box
    auto* nameItem = new QTableWidgetItem(QString::fromUtf8(info.name.c_str()));
    // The channel id kept here is what RowChannel, GetPatrolItems and GetViewRes read back.
    nameItem->setData(Qt::UserRole, qlonglong(channel));
    table->setItem(row, kListNameColumn, nameItem);
    // Must follow setItem, because both selector builders look up the channel through this name
    // item.
    SetRowStream(row, item.stream);
    SetRowPreset(row, item.preset);
    table->verticalScrollBar()->setValue(row);
}

// ---- reading back ----

int PatrolList::GetRowCount() const
{
    return ui->tableWidget->rowCount();
}

bool PatrolList::GetPatrolItems(std::vector<CPatrolRes>& items)
{
    items.clear();
    QTableWidget* table = ui->tableWidget;
    // Rows without a name item are dropped, so items can be shorter than GetRowCount.
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* nameItem = table->item(row, kListNameColumn);
        if (!nameItem)
            continue;
        CPatrolRes entry;
        entry.channel = nameItem->data(Qt::UserRole).toLongLong();
        entry.preset = GetRowPreset(row);
        entry.stream = GetRowStream(row);
        // A negative stream means nothing is chosen in the box. The first such row stops the read
        // and leaves items holding only the rows before it.
        if (entry.stream < 0) {
            table->scrollToItem(nameItem);
            PopInfo::Show(0, tr("Please select a stream type."));
            return false;
        }
        items.push_back(entry);
    }
    return true;
}

bool PatrolList::GetViewRes(CViewRes& res)
{
    // A pane bound to a sequence cannot be read back as a single channel.
    if (m_boundToSequence)
        return false;
    res.resType = 0;
    if (GetRowCount() == 0) {
        // An empty list still succeeds, with seqId set to -1 and the other fields untouched.
        res.seqId = -1;
        return true;
    }
    // Only the first row counts; a missing name item yields channel 0.
    QTableWidgetItem* nameItem = ui->tableWidget->item(0, kListNameColumn);
    res.channel = nameItem ? nameItem->data(Qt::UserRole).toLongLong() : 0;
    res.stream = GetRowStream(0);
    res.preset = GetRowPreset(0);
    return res.stream >= 0;
}

// ---- check boxes ----

bool PatrolList::IsRowChecked(int row) const
{
    auto* box = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, kListCheckColumn));
    return box && box->isChecked();
}

void PatrolList::SetRowChecked(int row, bool checked)
{
    if (auto* box = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, kListCheckColumn)))
        box->setChecked(checked);
}

bool PatrolList::IsAllChecked() const
{
    return !PatrolRules::CheckAllTarget([this] {
        QList<int> states;
        for (int row = 0; row < GetRowCount(); ++row) {
            const bool hasBox = ui->tableWidget->cellWidget(row, kListCheckColumn) != nullptr;
            // Per-row state passed to PatrolRules: 1 for ticked, 0 for unticked, -1 for no box.
            // IsAllChecked returns the negation of its result.
            states << (hasBox ? int(IsRowChecked(row)) : -1);
        }
        return states;
    }());
}

void PatrolList::checkAll(int column)
{
    if (column != kListCheckColumn)
        return;
    // Toggles from the header: every row is set to the opposite of IsAllChecked.
    const bool check = !IsAllChecked();
    for (int row = 0; row < GetRowCount(); ++row)
        SetRowChecked(row, check);
}

// ---- buttons ----

void PatrolList::UpdateButtons()
{
    // All five tools and the check column are shown only when the list is editable and bound to a
    // sequence.
    const bool edit = m_editable && m_boundToSequence;
    for (QWidget* button : {static_cast<QWidget*>(ui->btnDel),
                            static_cast<QWidget*>(ui->btnTop),
                            static_cast<QWidget*>(ui->btnUp),
                            static_cast<QWidget*>(ui->btnDown),
                            static_cast<QWidget*>(ui->btnBottom)})
        button->setVisible(edit);
    ui->tableWidget->setColumnHidden(kListCheckColumn, !edit);
}

void PatrolList::on_btnDel_clicked()
{
    // Outside sequence editing, Delete clears every row and reports it to the pane's owner through
    // delete_all.
    if (!m_editable || !m_boundToSequence) {
        ui->tableWidget->setRowCount(0);
        emit delete_all(m_paneToken);
        return;
    }
    bool removed = false;
    // Runs bottom-up so removing a row never shifts one still to visit. With rows 1 and 3 ticked,
    // row 3 goes first and row 1 keeps its index.
    for (int row = GetRowCount() - 1; row >= 0; --row) {
        if (IsRowChecked(row)) {
            ui->tableWidget->removeRow(row);
            removed = true;
        }
    }
    if (!removed)
        PopInfo::Show(0, tr("Please select at least one item."));
}

int PatrolList::GetSelectedRow()
{
    int selected = -1;
    int count = 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        if (IsRowChecked(row)) {
            selected = row;
            ++count;
        }
    }
    // Zero ticks and several ticks both end in the same prompt and -1.
    if (count == 1)
        return selected;
    PopInfo::Show(0, tr("Please select one item."));
    return -1;
}

void PatrolList::MoveSelected(int move)
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    // MoveSwaps turns the move into row pairs, which are applied in order. The ticked row keeps
    // its tick as it travels because SwapRows swaps ticks too.
    const auto swaps =
        PatrolRules::MoveSwaps(static_cast<PatrolRules::Move>(move), row, GetRowCount());
    for (const auto& swap : swaps)
        SwapRows(swap.first, swap.second);
}

void PatrolList::on_btnTop_clicked()
{
    MoveSelected(int(PatrolRules::Move::Top));
}

void PatrolList::on_btnUp_clicked()
{
    MoveSelected(int(PatrolRules::Move::Up));
}

void PatrolList::on_btnDown_clicked()
{
    MoveSelected(int(PatrolRules::Move::Down));
}

void PatrolList::on_btnBottom_clicked()
{
    MoveSelected(int(PatrolRules::Move::Bottom));
}

void PatrolList::SwapRows(int a, int b)
{
    // Ticks are swapped first and always, even when a row has no name item.
    const bool checkedA = IsRowChecked(a);
    const bool checkedB = IsRowChecked(b);
    SetRowChecked(a, checkedB);
    SetRowChecked(b, checkedA);

    QTableWidget* table = ui->tableWidget;
    if (!table->item(a, kListNameColumn) || !table->item(b, kListNameColumn))
        return;
    const int streamA = GetRowStream(a);
    const int streamB = GetRowStream(b);
    const int presetA = GetRowPreset(a);
    const int presetB = GetRowPreset(b);
    // Both items are taken out before either is put back, so neither setItem lands on a cell still
    // holding the other item.
    QTableWidgetItem* itemA = table->takeItem(a, kListNameColumn);
    QTableWidgetItem* itemB = table->takeItem(b, kListNameColumn);
    table->setItem(a, kListNameColumn, itemB);
    table->setItem(b, kListNameColumn, itemA);
    // Stream and preset values were read before the swap. The selectors are rebuilt here for each
    // row's new channel, which they look up through the swapped name item.
    SetRowStream(a, streamB);
    SetRowStream(b, streamA);
    SetRowPreset(a, presetB);
    SetRowPreset(b, presetA);
}

// ---- selectors ----

bool PatrolList::RowChannel(int row, CHN_ID& channel, CChannelBean& info) const
{
    QTableWidgetItem* nameItem = ui->tableWidget->item(row, kListNameColumn);
    if (!nameItem) {
        logNoItem();
        return false;
    }
    channel = nameItem->data(Qt::UserRole).toLongLong();
    // True only if the service knows the channel; channel is set even when it does not.
    return CServiceManager::GetInstance()->GetChnInfo(channel, info) == 0;
}

int PatrolList::GetRowStream(int row) const
{
    auto* box = qobject_cast<QComboBox*>(ui->tableWidget->cellWidget(row, kStreamColumn));
    // Returns -1 for a row with no stream box or no chosen entry; GetPatrolItems and GetViewRes
    // treat that as missing.
    if (!box || box->currentIndex() < 0)
        return -1;
    return box->currentData().toInt();
}

void PatrolList::SetRowStream(int row, int stream)
{
    CHN_ID channel = 0;
    CChannelBean info;
    if (!RowChannel(row, channel, info))
        return;
    // Each call builds a new box that replaces the cell's old widget, so the connection below is
    // made once per box.
    auto* box = new QComboBox;
    box->setView(new QListView(box));
    if (!m_editable)
        box->setObjectName(QStringLiteral("WallCombox"));
    const PatrolRules::StreamChoice choice =
        PatrolRules::ChooseStream(stream, info.streamCount, m_boundToSequence, m_bWallMode);
    for (int value : choice.values)
        box->addItem(StreamTypeName(value), value);
    ui->tableWidget->setCellWidget(row, kStreamColumn, box);
    box->setCurrentIndex(choice.current);
    // Locked only in a read-only view of a sequence binding; a single-channel pane can still
    // change stream.
    box->setEnabled(!m_boundToSequence || m_editable);
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &PatrolList::onStreamChanged);
}

int PatrolList::GetRowPreset(int row) const
{
    auto* box = qobject_cast<QComboBox*>(ui->tableWidget->cellWidget(row, kPresetColumn));
    if (!box || box->currentIndex() < 0)
        return 0;
    // Preset reads never go below 0, and an empty box reads as 0.
    return qMax(0, box->currentData().toInt());
}

void PatrolList::SetRowPreset(int row, int preset)
{
    CHN_ID channel = 0;
    CChannelBean info;
    if (!ui->tableWidget->item(row, kListNameColumn)) {
        logNoItem();
        return;
    }
    RowChannel(row, channel, info); // an unfilled record has no PTZ
    const bool ptzRight = (info.capFlags & CHN_RIGHT_PTZ) != 0;
    // Non-PTZ channels get no preset selector; in wall mode, neither do channels without the PTZ
    // right.
    if (!info.ptz || (m_bWallMode && !ptzRight)) {
        ui->tableWidget->removeCellWidget(row, kPresetColumn);
        return;
    }
    auto* box = new PresetComboBox(channel);
    box->setView(new QListView(box));
    if (!m_editable)
        box->setObjectName(QStringLiteral("WallCombox"));
    // A stored preset is looked up in the camera's current list. If it is gone, the box has no
    // entries and GetRowPreset reads it as 0.
    if (preset != 0) {
        std::list<CResourceBean> presets;
        CServiceManager::GetInstance()->PtzGetPresetList(channel, presets);
        for (const CResourceBean& p : presets) {
            if (int(p.m_nNo) == preset) {
                box->addItem(
                    PresetComboBox::ItemText(preset, QString::fromUtf8(p.m_strName.c_str())),
                    preset);
                break;
            }
        }
    } else {
        // Preset 0 gets a single entry with no name.
        box->addItem(PresetComboBox::ItemText(0, QString()), 0);
    }
    ui->tableWidget->setCellWidget(row, kPresetColumn, box);
    box->setCurrentIndex(0);
    box->setEnabled(!m_boundToSequence || m_editable);
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &PatrolList::onPresetChanged);
}

void PatrolList::onStreamChanged()
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box)
        return;
    const int value = box->currentData().toInt();
    // A negative selection is reported as kStreamAuto.
    emit change_stream(m_paneToken, value < 0 ? kStreamAuto : value);
}

void PatrolList::onPresetChanged()
{
    auto* box = qobject_cast<PresetComboBox*>(sender());
    if (!box)
        return;
    // The box's own channel id is sent, so the receiver knows which channel of the pane changed.
    emit change_preset(m_paneToken, box->ChannelId(), qMax(0, box->currentData().toInt()));
}
