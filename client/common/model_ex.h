#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class QTableView;

// Base of every record table model: theme colours, header texts, an optional check column 0,
// sorting by a column (pinyin order, or IPv4 order for the IP column) and a keyword filter.
// Derived models keep their records in the page's list and swap two of them on changePos.
class ModelEx : public QAbstractTableModel
{
    Q_OBJECT

public:
    ModelEx(QTableView* view, QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order) override;
    virtual void Filter(const QString& keyword);

    // After the record list changed: reset, then filter and sort again as before.
    void Refresh();
    void SetCheckable(bool on);
    void SetHoverRow(int row);
    void SetIpColumn(int column);

signals:
    // The derived model exchanges its records at the two positions.
    void changePos(int from, int to);

public slots:
    void OnMouseLeaveView();

protected:
    // For a Filter of a derived model, so that Refresh applies its keyword again.
    void StoreFilterKeyword(const QString& keyword) { m_filterKeyword = keyword; }
    const QString& FilterKeyword() const { return m_filterKeyword; }
    int SortColumn() const { return m_sortColumn; } // -1: unsorted

    QTableView* m_view; // not owned
    bool m_checkable = true;
    QStringList m_headerTexts;

private:
    void ReorderRows(int column, Qt::SortOrder order);

    int m_hoverRow = -1;
    QString m_filterKeyword;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_ipColumn = -1;
};
