/*
 * Person table view. Each press first goes through the base handling and then either reports the
 * person, moves the current index for a press on the check column, or clears the current index for
 * a press on empty space. The current person id is updated from the selection on every change.
 */
#include "access/acs_person_view_ex.h"

#include <QMouseEvent>

AcsPersonViewEx::AcsPersonViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void AcsPersonViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base handling runs first, so the selection has already moved when the signal goes out.
    TableViewEx::mousePressEvent(event);
    const QModelIndex hit = indexAt(event->pos());
    if (!hit.isValid()) {
        // Only the current index is cleared; the selection and m_currentPerson stay.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (hit.column() >= 1) {
        // The id comes from the model's Qt::UserRole.
        emit SelectPersonSignal(hit.data(Qt::UserRole).toLongLong());
        return;
    }
    // The check box takes the press itself; its row still becomes the current person.
    if (selectionModel() && !selectionModel()->isRowSelected(hit.row(), hit.parent()))
        setCurrentIndex(hit);
}

void AcsPersonViewEx::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected)
{
    TableViewEx::selectionChanged(selected, deselected);
    const QModelIndexList indexes = selected.indexes();
    // With single row selection, any selected index carries the row's id; an empty selection gives
    // -1.
    m_currentPerson = indexes.isEmpty() ? -1 : indexes.first().data(Qt::UserRole).toLongLong();
}
