#pragma once

#include "common/model_ex.h"

#include <QList>
#include <QTableView>

#include <functional>
#include <string>

// The rows of a live record table: the page's list of shown records, read in place. The page
// changes that list only through ChangeRows, inside the model's reset, so a view never reads
// a list that changed under it.
template<class Entry>
class ListRecordModel : public ModelEx
{
public:
    ListRecordModel(QTableView* view, QList<Entry>* records, QObject* parent)
        : ModelEx(view, parent)
        , m_records(records)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_records->size();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() < 0 || index.row() >= m_records->size())
            return QVariant();
        const Entry& entry = m_records->at(index.row());
        switch (role) {
        case Qt::DisplayRole: return CellText(entry, index.column());
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        case Qt::UserRole: return RowId(entry);
        default: return ModelEx::data(index, role);
        }
    }

    // Runs the change of the list inside a reset, then filters and sorts as before.
    void ChangeRows(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
        Refresh();
    }

protected:
    // The cell's value; an invalid QVariant for a column the table does not have.
    virtual QVariant CellText(const Entry& entry, int column) const = 0;
    // What the user role gives: the id by which the page finds the record.
    virtual QVariant RowId(const Entry& entry) const = 0;

    static QString Utf8(const std::string& text)
    {
        return QString::fromUtf8(text.c_str(), int(text.size()));
    }

    QList<Entry>* m_records; // not owned: the page's list
};
