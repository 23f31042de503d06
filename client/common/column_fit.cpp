#include "common/column_fit.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QTableView>
#include <QToolTip>

ColumnFit* ColumnFit::Install(QTableView* view, const QList<int>& columns)
{
    return new ColumnFit(view, columns);
}

ColumnFit::ColumnFit(QTableView* view, const QList<int>& columns)
    : QObject(view)
    , m_view(view)
    , m_columns(columns)
{
    view->viewport()->installEventFilter(this);
    if (QAbstractItemModel* model = view->model()) {
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFit::FitOnce);
        connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFit::FitOnce);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFit::FitOnce);
    }
}

void ColumnFit::FitOnce()
{
    if (m_fitted || !m_view->model() || m_view->model()->rowCount() == 0)
        return;
    m_fitted = true;
    QHeaderView* header = m_view->horizontalHeader();
    for (int column : qAsConst(m_columns)) {
        if (m_view->isColumnHidden(column)
            || header->sectionResizeMode(column) != QHeaderView::Interactive)
            continue;
        const QAbstractItemView* view = m_view; // the table's own override is protected
        const int content = qMax(view->sizeHintForColumn(column), header->sectionSizeHint(column));
        if (content > m_view->columnWidth(column))
            m_view->setColumnWidth(column, content);
    }
}

bool ColumnFit::IsCut(const QAbstractItemView& view, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return false;
    // The item delegates leave this margin on each side of the text.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int width = view.fontMetrics().horizontalAdvance(text) + 2 * margin;
    return width > view.visualRect(index).width();
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = m_view->indexAt(help->pos());
    // A tool tip of the model's own wins; otherwise the whole text of a cut cell.
    if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty()
        || !IsCut(*m_view, index))
        return QObject::eventFilter(watched, event);
    QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), m_view->viewport(),
                       m_view->visualRect(index));
    return true;
}
