#pragma once

#include "common/id_check_model.h"

#include <QList>
#include <QString>

// A check table over a list of records that its owner holds: one row a record, ticks keyed
// by the record's 32-bit id. The derived model names the id and the text of each column.
template <class Record>
class RecordCheckModel : public IdCheckModel
{
public:
    RecordCheckModel(QTableView* view, QList<Record>* records, QObject* parent)
        : IdCheckModel(view, parent)
        , m_records(records)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() || !m_records ? 0 : m_records->size();
    }

    int columnCount(const QModelIndex& = QModelIndex()) const override
    {
        return m_headerTexts.size();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        if (role == Qt::CheckStateRole)
            return CheckData(index, role);
        if (role != Qt::DisplayRole)
            return ModelEx::data(index, role);
        if (index.column() == kCheckColumn)
            return QString();
        return CellText(m_records->at(index.row()), index.column());
    }

    // Replaces the records inside one reset and clears the ticks; filter and sort stay.
    void SetRecords(const QList<Record>& records) { ReloadList(m_records, records); }

protected:
    virtual int RecordId(const Record& record) const = 0;
    // The display text of a column after the check column; an invalid value for none.
    virtual QVariant CellText(const Record& record, int column) const = 0;

    int IdAt(int row) const override { return RecordId(m_records->at(row)); }
    void SwapRows(int a, int b) override { m_records->swapItemsAt(a, b); }

private:
    QList<Record>* m_records; // not owned
};
