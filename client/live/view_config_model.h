#pragma once

#include "common/id_check_model.h"

#include "view_records.h"

#include <QList>

// The table of the view page over the page's custom views: a check column, the name and
// the remarks. Ticks are kept by view id, so they follow sorting.
class ViewConfigModel : public IdCheckModel
{
    Q_OBJECT

public:
    ViewConfigModel(QTableView* view, QList<CViewBean>* views, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces the page's list inside a reset and clears the ticks; filter and sort stay.
    void Reload(const QList<CViewBean>& views);

protected:
    int IdAt(int row) const override { return int(m_views->at(row).id); }
    void SwapRows(int a, int b) override { m_views->swapItemsAt(a, b); }

private:
    QList<CViewBean>* m_views; // not owned
};
