#include "common/model_ex.h"

#include "common/pinyin_manager.h"
#include "common/shared_tables.h"
#include "common/table_view_ex.h"

#include "common_util.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <numeric>

namespace {

const int kCurrentRowColor = 1;
const int kHoverRowColor = 2;
const int kRowColor = 3;
const int kTextColor = 7;

template<class T>
int compareValues(const T& a, const T& b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

// Brings the rows into the given order (order[i] is the row that belongs at i) with at most
// n - 1 exchanges, reporting each one so that the owner exchanges its records alike.
template<class Swap>
void applyOrder(const QVector<int>& order, Swap swapRows)
{
    const int n = order.size();
    QVector<int> rowAt(n);  // original row now at a position
    QVector<int> placeOf(n); // position of an original row
    std::iota(rowAt.begin(), rowAt.end(), 0);
    std::iota(placeOf.begin(), placeOf.end(), 0);
    for (int pos = 0; pos < n; ++pos) {
        const int wanted = order.at(pos);
        const int from = placeOf.at(wanted);
        if (from == pos)
            continue;
        swapRows(pos, from);
        const int displaced = rowAt.at(pos);
        rowAt[pos] = wanted;
        placeOf[wanted] = pos;
        rowAt[from] = displaced;
        placeOf[displaced] = from;
    }
}

} // namespace

ModelEx::ModelEx(QTableView* view, QObject* parent)
    : QAbstractTableModel(parent)
    , m_view(view)
{
    auto* viewEx = qobject_cast<TableViewEx*>(view);
    Q_ASSERT(!view || viewEx);
    if (viewEx) {
        viewEx->SetCheckable(true);
        connect(viewEx, &TableViewEx::mouse_over_reset, this, &ModelEx::OnMouseLeaveView);
    }
}

QVariant ModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::BackgroundRole:
        if (m_view && index.row() == m_view->currentIndex().row())
            return ThemeColors[kCurrentRowColor];
        if (index.row() == m_hoverRow)
            return ThemeColors[kHoverRowColor];
        return ThemeColors[kRowColor];
    case Qt::ForegroundRole:
        return ThemeColors[kTextColor];
    default:
        return {};
    }
}

QVariant ModelEx::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headerTexts.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ModelEx::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0 && m_checkable)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void ModelEx::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    if (rowCount() >= 2 && index(0, column).isValid())
        ReorderRows(column, order);
    if (m_view) {
        Filter(m_filterKeyword);
        m_view->repaint();
    }
}

// A stable sort by the column's texts, computed first and then applied by exchanges, so a
// long list costs n log n comparisons and at most n - 1 exchanges.
void ModelEx::ReorderRows(int column, Qt::SortOrder order)
{
    const int rows = rowCount();
    const bool byAddress = column == m_ipColumn;
    QVector<QString> texts(rows);
    QVector<quint32> addresses(byAddress ? rows : 0);
    for (int row = 0; row < rows; ++row) {
        texts[row] = index(row, column).data(Qt::DisplayRole).toString();
        if (byAddress)
            addresses[row] = static_cast<quint32>(
                CCommonUtil::ToULongIp(texts.at(row).toUtf8().toStdString()));
    }
    const PinyinManager* pinyin = PinyinManager::GetInstance();
    auto compareRows = [&](int a, int b) {
        return byAddress ? compareValues(addresses.at(a), addresses.at(b))
                         : pinyin->Compare(texts.at(a), texts.at(b));
    };
    QVector<int> sorted(rows);
    std::iota(sorted.begin(), sorted.end(), 0);
    const bool descending = order == Qt::DescendingOrder;
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        const int r = compareRows(a, b);
        return descending ? r > 0 : r < 0;
    });
    applyOrder(sorted, [this](int a, int b) { emit changePos(a, b); });
}

void ModelEx::Filter(const QString& keyword)
{
    if (!m_view)
        return;
    const int rows = rowCount();
    const int columns = columnCount();
    // While its updates are off, the header hides a row without working out where the row
    // stands: with them on, hiding thousands of rows took time by the square of the rows.
    QHeaderView* header = m_view->verticalHeader();
    const bool updates = header->updatesEnabled();
    header->setUpdatesEnabled(false);
    for (int row = 0; row < rows; ++row) {
        bool match = false;
        for (int column = 0; column < columns && !match; ++column)
            match = index(row, column).data(Qt::DisplayRole).toString().contains(keyword, Qt::CaseInsensitive);
        m_view->setRowHidden(row, !match);
    }
    header->setUpdatesEnabled(updates);
    m_view->viewport()->update();
    m_filterKeyword = keyword;
}

void ModelEx::Refresh()
{
    beginResetModel();
    endResetModel();
    Filter(m_filterKeyword);
    if (m_sortColumn >= 0)
        sort(m_sortColumn, m_sortOrder);
}

void ModelEx::SetCheckable(bool on)
{
    m_checkable = on;
    if (auto* viewEx = qobject_cast<TableViewEx*>(m_view))
        viewEx->SetCheckable(on);
}

void ModelEx::SetHoverRow(int row)
{
    m_hoverRow = row;
}

void ModelEx::SetIpColumn(int column)
{
    m_ipColumn = column;
}

void ModelEx::OnMouseLeaveView()
{
    m_hoverRow = -1;
}
