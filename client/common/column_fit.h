#pragma once

#include <QList>
#include <QModelIndex>
#include <QObject>

class QAbstractItemView;
class QTableView;

// Values an operator needs are never cut silently: the given columns of a table are sized to
// their content and header once, when the first rows arrive (the operator's widths stay
// after that), and a cell whose text does not fit shows the whole text as its tool tip.
class ColumnFit : public QObject
{
    Q_OBJECT
public:
    static ColumnFit* Install(QTableView* view, const QList<int>& columns);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // True when the text of the cell is wider than the cell.
    static bool IsCut(const QAbstractItemView& view, const QModelIndex& index);

private:
    ColumnFit(QTableView* view, const QList<int>& columns);
    void FitOnce();

    QTableView* m_view; // not owned; the parent
    QList<int> m_columns;
    bool m_fitted = false;
};
