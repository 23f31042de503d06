#pragma once

#include "common/model_ex.h"
#include "devices/c_on_line_dev_bean.h"

#include <QList>

#include <functional>

// The discovery list: "√", address, model, configuration, serial number, version, "Added".
// Checks are flags of the rows.
class OnLineDevModelEx : public ModelEx
{
    Q_OBJECT

public:
    OnLineDevModelEx(QTableView* view, QList<COnLineDevBean>* rows, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Changes the rows inside a model reset, so the view never reads a row that is gone.
    void ChangeRows(const std::function<void()>& edit);
    // `append` puts `count` rows after the last: inserted alone, unless a keyword or an
    // order by a column of texts is set, when they take their places in a refresh.
    void AppendRows(int count, const std::function<void()>& append);
    // Whether appended rows are inserted alone (else the whole table is refreshed).
    bool InsertsRows() const;
    // The column's texts of rows first to last changed: filtered and sorted again where the
    // keyword or the order may depend on them.
    void CellsChanged(int column, int first, int last);
    // Every visible row checked unless all of them are; hidden rows unchecked.
    void CheckAll();

public slots:
    void OnChangePos(int a, int b);

private:
    bool SortedByText() const;

    QList<COnLineDevBean>* m_rows; // not owned
};
