/*
 * A table view for the permission list: whole-row selection, no editing and no grid. A mouse
 * release is first handled by QTableView, then reported as switch_row and, on the tick column, as
 * click_check.
 */
#include "users/privilege_view.h"

#include <QHeaderView>
#include <QMouseEvent>

PrivilegeView::PrivilegeView(QWidget* parent)
    : QTableView(parent)
{
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->hide();
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse tracking lets entered fire while no button is held, which is what a hover needs.
    setMouseTracking(true);
}

void PrivilegeView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first, so the tick is already changed when the signals go out.
    QTableView::mouseReleaseEvent(event);
    // Only left and right releases are reported.
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // A click on the tick column also makes that row current.
    if (index.column() == 0)
        setCurrentIndex(index);
    emit switch_row(index);
    if (index.column() == 0 && checkOnClick)
        emit click_check(index);
}

void PrivilegeView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
}
