#pragma once

#include <QList>
#include <QModelIndex>
#include <QObject>

class QAbstractItemView;
class QTableView;

// Values an operator needs are never cut silently: the given columns of a table are sized to
// their content and header once, when the table is first shown with rows (the operator's
// widths stay after that), and a cell whose text does not fit shows the whole text as its
// tool tip. Content is measured as a plain item would draw it, whatever the table's delegate
// says of its size, and with the font and padding the style sheet gives the shown table.
class ColumnFit : public QObject
{
    Q_OBJECT
public:
    static ColumnFit* Install(QTableView* view, const QList<int>& columns);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // True when the text of the cell is wider than the cell.
    static bool IsCut(const QAbstractItemView& view, const QModelIndex& index);
    // The width the column needs for its cells (the first rows of a long table) and header.
    static int ContentWidth(const QTableView& view, int column);

private:
    ColumnFit(QTableView* view, const QList<int>& columns);
    void FitOnce();

    QTableView* m_view; // not owned; the parent
    QList<int> m_columns;
    bool m_fitted = false;
};
