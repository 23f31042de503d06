/*
 * Shows the selected alarm sources as a single-selection checkable table over a list it does not
 * own. Ticks are keyed by each entry's number, not its row, so sorting by swapping entries keeps
 * them. Every change to the list goes through ChangeItems, so views see a single reset.
 */
#include "alarmplan/alarm_src_model.h"

#include "alarmplan/alarm_source_text.h"
#include "common/alarm_texts.h"

#include <QTableView>

AlarmSrcModel::AlarmSrcModel(QTableView* view, QList<AlarmSrcItem>* items)
    : IdCheckModel(view, nullptr)
    , m_items(items)
{
    m_headerTexts =
        QStringList{QStringLiteral("√"), tr("No."), tr("Alarm Source"), tr("Alarm Type")};
    if (view)
        view->setSelectionMode(QAbstractItemView::SingleSelection);
}

int AlarmSrcModel::rowCount(const QModelIndex& parent) const
{
    // A null list gives an empty table, and as a flat table no index has children.
    return parent.isValid() || !m_items ? 0 : m_items->size();
}

int AlarmSrcModel::columnCount(const QModelIndex&) const
{
    return 4;
}

QVariant AlarmSrcModel::data(const QModelIndex& index, int role) const
{
    // Rows past the list's end give nothing.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::CheckStateRole)
        return CheckData(index, role);
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CAlarmSrcBean& source = m_items->at(index.row()).source;
    switch (index.column()) {
    case 0: return QString();
    case 1: return QString::number(index.row() + 1);
    case 2: return AlarmSourceText(source);
    case 3: return AlarmTexts::TypeText(true, source.alarmType, source.subType);
    default: return {};
    }
}

void AlarmSrcModel::ChangeItems(const std::function<void()>& change, bool clearTicks)
{
    beginResetModel();
    change();
    // Ticks are cleared inside the reset, so views never see ticks left over from entries that
    // were just replaced.
    if (clearTicks)
        ClearChecked();
    endResetModel();
    Refresh();
}

int AlarmSrcModel::IdAt(int row) const
{
    return m_items->at(row).number;
}

void AlarmSrcModel::SwapRows(int a, int b)
{
    m_items->swapItemsAt(a, b);
}
