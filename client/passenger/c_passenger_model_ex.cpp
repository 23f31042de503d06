/*
 * Presents a shared list of passenger-count rows as a five-column table. The list is held by
 * pointer and is replaced wholesale only by ReplaceRows, inside a model reset. Each cell shows one
 * string field of its row, decoded as UTF-8; edits and sorting are accepted but change nothing.
 */
#include "passenger/c_passenger_model_ex.h"

CPassengerModelEx::CPassengerModelEx(QTableView* view, QList<CPassengerInfo>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    m_headerTexts << tr("Channel Name") << tr("Statistics Time") << tr("People Entered")
                  << tr("People Left") << tr("Result");
}

void CPassengerModelEx::ReplaceRows(QList<CPassengerInfo> rows)
{
    beginResetModel();
    // swap takes in the new rows and leaves the old ones in the argument, which frees them when it
    // goes out of scope.
    m_rows->swap(rows);
    endResetModel();
    Refresh();
}

int CPassengerModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int CPassengerModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant CPassengerModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CPassengerInfo& row = m_rows->at(index.row());
    // Column order matches the header texts; for example, column 3 shows leave under People Left.
    const std::string* texts[] = {&row.chnName, &row.time, &row.enter, &row.leave, &row.result};
    if (index.column() < 0 || index.column() > 4)
        return QVariant();
    return QString::fromUtf8(texts[index.column()]->c_str());
}

bool CPassengerModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

void CPassengerModelEx::sort(int, Qt::SortOrder) {}
