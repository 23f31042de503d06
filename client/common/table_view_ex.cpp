/*
 * Sets up a row-selecting, read-only record view. Its mouse handlers run the base class first and
 * then make column 0's check states follow the selection. The header shows the sort arrow only for
 * sections other than the check column. Moving off the cells or leaving the view emits
 * mouse_over_reset.
 */
#include "common/table_view_ex.h"

#include "common/no_focus_delegate.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {
const int kRowHeight = 30;
}

TableViewEx::TableViewEx(QWidget* parent)
    : QTableView(parent)
{
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new NoFocusDelegate(this));
    setMouseTracking(true);
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &TableViewEx::onHeaderClicked);
}

void TableViewEx::SetCheckable(bool on)
{
    m_checkable = on;
    // Sorting is turned on whatever on is, with the arrow hidden until a header section is
    // pressed.
    setSortingEnabled(true);
    horizontalHeader()->setSortIndicatorShown(false);
}

void TableViewEx::onHeaderClicked(int section)
{
    const bool checkColumn = section == 0 && m_checkable;
    // A press on section 0 of a checkable table hides the arrow; any other section shows it when
    // sorting is on.
    horizontalHeader()->setSortIndicatorShown(isSortingEnabled() && !checkColumn);
}

void TableViewEx::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    // Runs after the base handler, so the selection it reads already includes this click.
    FollowSelectionWithChecks(event);
}

void TableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    FollowSelectionWithChecks(event);
}

void TableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    // Emitted on each move over empty space, not only when the pointer first leaves a cell.
    if (!indexAt(event->pos()).isValid())
        emit mouse_over_reset();
}

void TableViewEx::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    emit mouse_over_reset();
    // Repainted at once so no hover row stays drawn after the pointer leaves.
    repaint();
}

// A click beside the rows drops the current row; a click outside the check column makes the
// checks equal the selected rows. The check column toggles its own box.
void TableViewEx::FollowSelectionWithChecks(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    QAbstractItemModel* itemModel = model();
    if (!itemModel || !selectionModel())
        return;
    const QModelIndex hit = indexAt(event->pos());
    if (!hit.isValid()) {
        // Only the current index is dropped; the selection and the checks stay as they were.
        selectionModel()->clearCurrentIndex();
        return;
    }
    if (hit.column() == 0)
        return;
    // Every row is unchecked, then column 0 of each selected row is checked. Whole rows are
    // selected, so selecting rows 1 and 3 and clicking column 2 leaves exactly rows 1 and 3
    // checked.
    const int rows = itemModel->rowCount();
    for (int row = 0; row < rows; ++row)
        itemModel->setData(itemModel->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected) {
        if (index.column() == 0)
            itemModel->setData(index, Qt::Checked, Qt::CheckStateRole);
    }
}
