/*
 * Shows a plan's alarm sources in a table whose AlarmSrcModel reads m_items through a pointer, so
 * every change to the list goes through ChangeItems for the model to see it. Each entry carries a
 * number that serves as its tick id: CheckedIds returns these numbers, and deletion looks entries
 * up by them. Searching hides rows by index and never removes entries. In read-only mode the tick
 * column and delete button are hidden, and loading selects and reports the first source.
 */
#include "alarmplan/alarm_config_src_list.h"
#include "ui_alarm_config_src_list.h"

#include "alarmplan/alarm_source_text.h"
#include "common/column_fit.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"

#include <QHeaderView>

#include <algorithm>

AlarmConfigSrcList::AlarmConfigSrcList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigSrcList)
    , m_model(nullptr)
{
    ui->setupUi(this);
    // Renamed for the style sheet after setupUi, whose name-based connection has already wired
    // on_btnDel_clicked and on_btnSearch_clicked to these buttons.
    ui->btnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    ui->btnSearch->setObjectName(QStringLiteral("IconToolBtn_Search"));
    ui->oAlarmTypeCbx->setAllItemVisible(true);
    m_model = new AlarmSrcModel(ui->oAlarmSrcTable, &m_items);
    ui->oAlarmSrcTable->setModel(m_model);
    SetColumnWidth(ui->oAlarmSrcTable, 0, 20);
    SetColumnWidth(ui->oAlarmSrcTable, 1, 100);
    SetColumnWidth(ui->oAlarmSrcTable, 2, 200);
    ui->oAlarmSrcTable->horizontalHeader()->setStretchLastSection(true);
    // Sources of one device differ by their end ("...-Door 3").
    ui->oAlarmSrcTable->setTextElideMode(Qt::ElideMiddle);
    ColumnFit::Install(ui->oAlarmSrcTable, {1, 2});
    connect(ui->oAlarmSrcTable, &QTableView::clicked, this, &AlarmConfigSrcList::OnClickTable);
    connect(ui->oAlarmSrcTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmConfigSrcList::onTableViewHeaderClicked);
}

AlarmConfigSrcList::~AlarmConfigSrcList()
{
    delete m_model;
    delete ui;
}

void AlarmConfigSrcList::SetEditable(bool editable)
{
    m_editable = editable;
    ui->oAlarmSrcTable->setColumnHidden(0, !editable);
    ui->btnDel->setVisible(editable);
}

bool AlarmConfigSrcList::IsEditable() const
{
    return m_editable;
}

void AlarmConfigSrcList::SetSources(const QList<CAlarmSrcBean>& sources)
{
    QList<AlarmSrcItem> items;
    for (const CAlarmSrcBean& source : sources)
        items.append({items.size(), source});
    m_model->ChangeItems([&] { m_items = items; }, true);
    // An editable list selects nothing; an empty one has nothing to select.
    if (IsEditable() || m_items.isEmpty())
        return;
    const QModelIndex first = m_model->index(0, 0);
    m_model->setData(first, Qt::Checked, Qt::CheckStateRole);
    ui->oAlarmSrcTable->selectRow(0);
    CAlarmSrcBean source = m_items.first().source;
    emit click_alarm_src(source);
}

void AlarmConfigSrcList::AddSources(const QList<CAlarmSrcBean>& sources)
{
    // Starts at 0, so an empty list numbers its first new entry 1, and entries 0..2 lead to 3, 4
    // and so on, keeping numbers unique for deletion.
    int highest = 0;
    for (const AlarmSrcItem& item : qAsConst(m_items))
        highest = qMax(highest, item.number);
    m_model->ChangeItems(
        [&] {
            for (const CAlarmSrcBean& source : sources) {
                // Compared against m_items as it grows, so a source repeated within the argument
                // is added only once.
                const bool listed =
                    std::any_of(m_items.cbegin(), m_items.cend(),
                                [&source](const AlarmSrcItem& i) { return i.source == source; });
                if (!listed)
                    m_items.append({++highest, source});
            }
        },
        false);
}

void AlarmConfigSrcList::GetSources(QList<CAlarmSrcBean>& out) const
{
    out.clear();
    for (const AlarmSrcItem& item : m_items)
        out.append(item.source);
}

void AlarmConfigSrcList::on_btnSearch_clicked()
{
    // An empty type set means every type passes.
    const QList<qint64> types =
        AlarmSourceTypeSet(ui->oAlarmTypeCbx->currentData(Qt::UserRole).toLongLong());
    const QString keyword = ui->oKeyEdit->text();
    for (int row = 0; row < m_items.size(); ++row) {
        // The keyword is matched case-insensitively against each column's display text, stopping
        // at the first column that contains it.
        bool shown = types.isEmpty() || types.contains(m_items.at(row).source.alarmType);
        if (shown && !keyword.isEmpty()) {
            shown = false;
            for (int column = 0; column < m_model->columnCount() && !shown; ++column)
                shown = m_model->index(row, column)
                            .data(Qt::DisplayRole)
                            .toString()
                            .contains(keyword, Qt::CaseInsensitive);
        }
        // Row indexes line up with m_items only because the list is kept in table order.
        ui->oAlarmSrcTable->setRowHidden(row, !shown);
    }
    // Clears all ticks, so no row hidden by this filter stays ticked and is deleted unseen.
    m_model->ClearChecked();
    ui->oAlarmSrcTable->viewport()->update();
}

void AlarmConfigSrcList::on_oKeyEdit_returnPressed()
{
    on_btnSearch_clicked();
}

void AlarmConfigSrcList::OnClickTable(QModelIndex index)
{
    // Guards against a click on a row that no longer has an entry.
    if (!index.isValid() || index.row() >= m_items.size())
        return;
    CAlarmSrcBean source = m_items.at(index.row()).source;
    emit click_alarm_src(source);
}

void AlarmConfigSrcList::on_btnDel_clicked()
{
    // These are entry numbers, not row indexes.
    const QList<int> ticked = m_model->CheckedIds();
    if (ticked.isEmpty()) {
        PopInfo::Show(0, tr("Please select at least one item."));
        return;
    }
    m_model->ChangeItems(
        [&] {
            for (int number : ticked) {
                const auto it =
                    std::find_if(m_items.begin(), m_items.end(),
                                 [number](const AlarmSrcItem& i) { return i.number == number; });
                if (it != m_items.end())
                    m_items.erase(it);
            }
        },
        true);
    // Deletion shifts rows, so the filter is applied again to hide the right ones.
    on_btnSearch_clicked();
}

void AlarmConfigSrcList::onTableViewHeaderClicked(int section)
{
    // Column 0 holds the ticks.
    if (section == 0)
        m_model->CheckAll();
}
