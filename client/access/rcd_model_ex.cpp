/*
 * Table model for entry/exit records. It keeps its own copy of the records and a list of ticked
 * row numbers, shows column 0 as a check box and columns 1 to 10 from AcsLogRules::RecordFields,
 * and passes other roles on to ModelEx. Ticks are row positions, not record ids; SetRecords and
 * OnChangePos leave them as they are, and only ClearTicks and ToggleAllTicks reset them.
 */
#include "access/rcd_model_ex.h"

#include "access/acs_log_rules.h"

#include <QTableView>

namespace {
// One tick column plus ten record fields, matching the eleven header texts.
const int kRcdColumns = 11;
} // namespace

RcdModelEx::RcdModelEx(QTableView* view, const QList<CAcsLog>& records, QObject* parent)
    : ModelEx(view, parent)
{
    m_headerTexts << QStringLiteral("√") << tr("Channel Name") << tr("Door No.") << tr("Name")
                  << tr("Alarm Type") << tr("Time") << tr("Card Number") << tr("Phone Number")
                  << tr("Company") << tr("Department") << tr("Authorization");
    if (!records.isEmpty())
        m_records = records;
    connect(this, &ModelEx::changePos, this, &RcdModelEx::OnChangePos);
}

int RcdModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_records.size();
}

int RcdModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kRcdColumns;
}

QVariant RcdModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_records.size())
        return {};
    if (role == Qt::DisplayRole) {
        const int column = index.column();
        // Column 0 shows an empty display text, so only its check box appears; columns outside the
        // range give nothing.
        if (column < 1 || column >= kRcdColumns)
            return column == 0 ? QVariant(QString()) : QVariant();
        // Column c reads field c - 1, e.g. column 5, Time in the header, reads field 4.
        return AcsLogRules::RecordFields(m_records.at(index.row())).value(column - 1);
    }
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_ticked.contains(index.row()) ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool RcdModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int state = value.toInt();
        // Only Qt::Unchecked and Qt::Checked change the ticks; any other value changes nothing but
        // still returns true.
        if (state == Qt::Unchecked) {
            m_ticked.removeOne(index.row());
            emit dataChanged(index, index);
        } else if (state == Qt::Checked) {
            m_ticked.append(index.row());
            emit dataChanged(index, index);
        }
    }
    return true;
}

void RcdModelEx::SetRecords(const QList<CAcsLog>& records)
{
    // Passing the model's own list skips the reset; Refresh runs either way.
    if (&records != &m_records) {
        beginResetModel();
        m_records = records;
        endResetModel();
    }
    Refresh();
}

void RcdModelEx::ToggleAllTicks()
{
    // Compares counts only: with 5 records and 5 ticks everything is unticked; otherwise the ticks
    // are rebuilt from the rows the view does not hide.
    const bool all = m_ticked.size() == m_records.size();
    m_ticked.clear();
    if (!all) {
        for (int row = 0; row < m_records.size(); ++row) {
            if (!m_view || !m_view->isRowHidden(row))
                m_ticked.append(row);
        }
    }
    Refresh();
}

// Swaps two records in place when ModelEx reports a move; a position outside the list ignores the
// whole move.
void RcdModelEx::OnChangePos(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_records.size() || b >= m_records.size())
        return;
    m_records.swapItemsAt(a, b);
}
