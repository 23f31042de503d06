#pragma once

#include "common/model_ex.h"

#include "access_records.h"

#include <QList>

// The entry/exit record table: its own copy of the page's door events and the ticked rows.
class RcdModelEx : public ModelEx
{
    Q_OBJECT

public:
    RcdModelEx(QTableView* view, const QList<CAcsLog>& records, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Ticks (2) or unticks (0) a row in column 0; true for every valid index.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Takes a copy of the records, then filters and sorts again.
    void SetRecords(const QList<CAcsLog>& records);
    // All rows ticked: none; else every row the view shows. Then the table refreshes.
    void ToggleAllTicks();
    void ClearTicks() { m_ticked.clear(); }
    const QList<int>& Ticked() const { return m_ticked; }

public slots:
    void OnChangePos(int a, int b);

private:
    QList<int> m_ticked;
    QList<CAcsLog> m_records;
};
