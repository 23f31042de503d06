#pragma once

#include "common/model_ex.h"

#include <QList>

// The chosen alarm sub types: a tick column, the name and the group; reads the dialog's
// list in place and swaps its entries when sorting.
class AlarmSubTypeModel : public ModelEx
{
    Q_OBJECT
public:
    AlarmSubTypeModel(QTableView* view, QList<qint64>* ids, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    QList<qint64> m_tickedIds;

public slots:
    void OnChangePos(int i, int j);

private:
    QList<qint64>* m_ids; // not owned
};
