#include "common/column_fit.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

ColumnFit* ColumnFit::Install(QTableView* view, const QList<int>& columns)
{
    return new ColumnFit(view, columns);
}

ColumnFit::ColumnFit(QTableView* view, const QList<int>& columns)
    : QObject(view)
    , m_view(view)
    , m_viewObject(view)
    , m_columns(columns)
{
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
    // A width set by anyone else (the operator's drag, a stretched last column, a width the
    // code restores) is kept from then on.
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (!m_fitting)
            m_columns.removeAll(column);
    });
    if (QAbstractItemModel* model = view->model()) {
        connect(model, &QAbstractItemModel::modelReset, this, [this] { Fit(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { Fit(); });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) {
                    if (!parent.isValid())
                        Fit(first, last);
                });
        // A table widget makes its rows empty first and fills their cells afterwards.
        // Only the changed columns are measured again.
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    if (topLeft.isValid() && !topLeft.parent().isValid())
                        Fit(topLeft.row(), bottomRight.row(), topLeft.column(),
                            bottomRight.column());
                });
    }
}

void ColumnFit::Fit(int first, int last, int firstColumn, int lastColumn)
{
    // A table widget's model goes with the view's children and resets on its way out, when
    // the view is no table any more: nothing is measured then.
    if (!qobject_cast<QTableView*>(m_viewObject))
        return;
    // Before the first show the style sheet's font and padding are not the table's yet.
    if (m_columns.isEmpty() || !m_view->isVisible() || !m_view->model()
        || m_view->model()->rowCount() == 0)
        return;
    QHeaderView* header = m_view->horizontalHeader();
    m_fitting = true;
    for (int column : QList<int>(m_columns)) {
        if (column < firstColumn || column > lastColumn || m_view->isColumnHidden(column)
            || header->sectionResizeMode(column) != QHeaderView::Interactive)
            continue;
        const int content = ContentWidth(*m_view, column, first, last);
        if (content > m_view->columnWidth(column))
            m_view->setColumnWidth(column, content);
    }
    m_fitting = false;
}

int ColumnFit::ContentWidth(const QTableView& view, int column, int first, int last)
{
    // Enough rows to be representative; a table of thousands is not walked whole.
    const int kMaxRows = 500;
    const QAbstractItemModel* model = view.model();
    if (!model)
        return 0;
    // The table's delegate may size cells by the view (a fixed row, the cell's own rectangle):
    // a plain delegate tells what the text, icon and check box need under the view's style.
    const QStyledItemDelegate plain;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    option.widget = &view;
    const int icon = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(icon, icon);
    option.rect = QRect();
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    int width = view.horizontalHeader()->sectionSizeHint(column);
    const int rows = model->rowCount(view.rootIndex());
    const int end = qMin(last < 0 ? rows - 1 : qMin(last, rows - 1), first + kMaxRows - 1);
    // A cell of text alone is laid out once a text: a column of a few texts over hundreds of
    // rows (the alarms of a flood) costs a few layouts, not one a row.
    QHash<QString, int> textWidths;
    for (int row = qMax(0, first); row <= end; ++row) {
        if (view.isRowHidden(row))
            continue;
        const QModelIndex index = model->index(row, column, view.rootIndex());
        const QVariant display = index.data(Qt::DisplayRole);
        const bool textAlone = display.userType() == QMetaType::QString
                               && !index.data(Qt::DecorationRole).isValid()
                               && !index.data(Qt::CheckStateRole).isValid()
                               && !index.data(Qt::FontRole).isValid()
                               && !index.data(Qt::SizeHintRole).isValid();
        int cell = 0;
        if (textAlone) {
            const QString text = display.toString();
            auto known = textWidths.constFind(text);
            if (known == textWidths.constEnd())
                known = textWidths.insert(text, plain.sizeHint(option, index).width());
            cell = known.value();
        } else {
            cell = plain.sizeHint(option, index).width();
        }
        width = qMax(width, cell + 2 * margin);
        if (QWidget* widget = view.indexWidget(index))
            width = qMax(width, widget->sizeHint().width());
    }
    return width;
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
    if (watched == m_view) {
        if (event->type() == QEvent::Show)
            Fit();
        return QObject::eventFilter(watched, event);
    }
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
