#pragma once

#include <QList>
#include <QModelIndex>
#include <QObject>

#include <climits>

class QAbstractItemView;
class QTableView;

// Values an operator needs are never cut silently: the given columns of a table are sized to
// their content and header when the table is first shown with rows, and widened for rows that
// arrive later (a search filling the table), until the operator or the code sizes a column:
// that width stays. A cell whose text does not fit shows the whole text as its tool tip.
// Content is measured as a plain item would draw it, whatever the table's delegate says of
// its size, and with the font and padding the style sheet gives the shown table.
class ColumnFit : public QObject
{
    Q_OBJECT
public:
    static ColumnFit* Install(QTableView* view, const QList<int>& columns);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // True when the text of the cell is wider than the cell.
    static bool IsCut(const QAbstractItemView& view, const QModelIndex& index);
    // The width the column needs for its header and the cells of rows first to last (at most
    // the first 500 of them); last -1 means the table's last row.
    static int ContentWidth(const QTableView& view, int column, int first = 0, int last = -1);

private:
    ColumnFit(QTableView* view, const QList<int>& columns);
    void Fit(int first = 0, int last = -1, int firstColumn = 0, int lastColumn = INT_MAX);

    QTableView* m_view; // not owned; the parent
    QObject* m_viewObject; // the same, to ask safely whether it is still a table
    QList<int> m_columns; // those no one else has sized since the fit began
    bool m_fitting = false;
};
