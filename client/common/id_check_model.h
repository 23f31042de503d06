#pragma once

#include "common/model_ex.h"

#include <QList>

// A table whose check column ticks rows by record id, so the ticks follow sorting and
// filtering; the derived model says which id a row holds and how to swap two rows.
class IdCheckModel : public ModelEx
{
    Q_OBJECT

public:
    IdCheckModel(QTableView* view, QObject* parent);

    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // All rows the filter leaves visible, or none when every row is ticked.
    void CheckAll();
    const QList<int>& CheckedIds() const { return m_checkedIds; }
    void ClearChecked() { m_checkedIds.clear(); }

public slots:
    void OnChangePos(int a, int b);

protected:
    static constexpr int kCheckColumn = 0;

    virtual int IdAt(int row) const = 0;
    virtual void SwapRows(int a, int b) = 0;
    // Replaces the table's list inside a reset and clears the ticks; filter and sort stay.
    template <class Record>
    void ReloadList(QList<Record>* list, const QList<Record>& records)
    {
        beginResetModel();
        *list = records;
        m_checkedIds.clear();
        endResetModel();
        Refresh();
    }
    // The check state of column 0, else an invalid value.
    QVariant CheckData(const QModelIndex& index, int role) const;

    QList<int> m_checkedIds; // in the order they were ticked
};
