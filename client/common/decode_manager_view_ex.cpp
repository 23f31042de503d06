/*
 * Keeps, per row, the last painted rect of the operation cell and the button the pointer is over,
 * and turns presses, moves and tooltips there into button hits. The delegate writes the rect
 * through setRowButtonRect while painting and reads picture names from getOperatorIcon.
 * mouseMoveEvent updates the hover state. mousePressEvent first makes the column-0 check marks
 * follow the selection, then emits the pressed button's signal. The 32-pixel step here and the
 * delegate's drawing offset must agree.
 */
#include "common/decode_manager_view_ex.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace {
const int kDevButtonWidth = 24;
const int kDevButtonStep = 32;

const char* const kDevButtonNormal[] = {
    ":/pic/button/dev_edit_normal.png", ":/pic/button/dev_cfg_normal.png",
    ":/pic/button/dev_remote_normal.png", ":/pic/button/dev_restart_normal.png"};
const char* const kDevButtonActive[] = {
    ":/pic/button/dev_edit_active.png", ":/pic/button/dev_cfg_active.png",
    ":/pic/button/dev_remote_active.png", ":/pic/button/dev_restart_active.png"};
} // namespace

DecodeManagerViewEx::DecodeManagerViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    // Tracking delivers moves with no button held, which the hover display needs.
    setMouseTracking(true);
}

// Edges are exclusive: with left 200, x from 201 to 223 gives 1, 224 to 232 gives 0, and 233 gives
// 2.
int DecodeManagerViewEx::ButtonAt(int x, int left)
{
    for (int button = 0; button < 4; ++button) {
        const int start = left + button * kDevButtonStep;
        if (x > start && x < start + kDevButtonWidth)
            return button + 1;
    }
    return 0;
}

DecodeManagerViewEx::RowButtons* DecodeManagerViewEx::Row(int row)
{
    if (row < 0)
        return nullptr;
    // Painting a row past the end adds default entries (empty rect, no hover) for it and for every
    // row before it.
    if (size_t(row) >= m_rows.size())
        m_rows.resize(size_t(row) + 1);
    return &m_rows[size_t(row)];
}

const DecodeManagerViewEx::RowButtons* DecodeManagerViewEx::Row(int row) const
{
    // The const lookup never grows the store; an unknown row gives an empty rect and hover 0.
    return row >= 0 && size_t(row) < m_rows.size() ? &m_rows[size_t(row)] : nullptr;
}

void DecodeManagerViewEx::setRowButtonRect(const QRect& rect, const QModelIndex& index)
{
    if (!index.isValid() || !model())
        return;
    if (RowButtons* r = Row(index.row()))
        r->rect = rect;
}

QRect DecodeManagerViewEx::rowButtonRect(int row) const
{
    const RowButtons* r = Row(row);
    return r ? r->rect : QRect();
}

int DecodeManagerViewEx::hoveredButton(int row) const
{
    const RowButtons* r = Row(row);
    return r ? r->hovered : 0;
}

QString DecodeManagerViewEx::getOperatorIcon(int row, int button) const
{
    if (button < 0 || button > 3)
        return QString();
    // hovered counts buttons from 1 while button counts from 0, hence the + 1.
    const bool active = hoveredButton(row) == button + 1;
    return QLatin1String(active ? kDevButtonActive[button] : kDevButtonNormal[button]);
}

void DecodeManagerViewEx::SetHover(int row, int button)
{
    // Clearing a hover never grows the store.
    if (button || (row >= 0 && size_t(row) < m_rows.size())) {
        if (RowButtons* r = Row(row))
            r->hovered = button;
    }
    // The cursor follows the latest call, even when the row was out of range.
    setCursor(button ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DecodeManagerViewEx::resetHoverState()
{
    SetHover(m_hoverRow, 0);
}

void DecodeManagerViewEx::ChecksFollowSelection()
{
    QAbstractItemModel* itemModel = model();
    if (!itemModel || !selectionModel())
        return;
    // Every row is unchecked first, then column 0 of each visible selected row is checked, so the
    // check marks mirror the selection.
    for (int row = 0; row < itemModel->rowCount(); ++row)
        itemModel->setData(itemModel->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected) {
        if (index.column() == 0 && !isRowHidden(index.row()))
            itemModel->setData(index, Qt::Checked, Qt::CheckStateRole);
    }
}

// The index under a left or right button's press or release; a click beside the rows drops
// the current index and gives none.
QModelIndex DecodeManagerViewEx::ClickedIndex(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return {};
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() && selectionModel())
        selectionModel()->clearCurrentIndex();
    return index;
}

void DecodeManagerViewEx::mousePressEvent(QMouseEvent* event)
{
    QAbstractItemView::mousePressEvent(event);
    const QModelIndex index = ClickedIndex(event);
    // Right clicks, clicks in the check column and clicks beside the rows leave the checks alone
    // and emit nothing.
    if (!index.isValid() || event->button() == Qt::RightButton || index.column() == 0)
        return;
    ChecksFollowSelection();
    if (!IsOperationColumn(index.column()))
        return;
    // Emitted after the checks, so the page finds the pressed row checked.
    switch (ButtonAt(event->pos().x(), rowButtonRect(index.row()).left())) {
    case 1: emit sigDevEdit(); break;
    case 2: emit sigOpenCfgDlg(); break;
    case 3: emit sigRemote(); break;
    case 4: emit sigRestart(); break;
    default: break;
    }
}

void DecodeManagerViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    const QModelIndex index = ClickedIndex(event);
    if (index.isValid() && index.column() != 0)
        ChecksFollowSelection();
}

void DecodeManagerViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    // Without a current index, e.g. after a click beside the rows, the last hover is cleared.
    if (!currentIndex().isValid())
        SetHover(m_hoverRow, 0);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        emit mouse_over_reset();
        return;
    }
    if (index.row() != m_hoverRow) {
        // Moving to another row clears the old row's hover before it is forgotten.
        SetHover(m_hoverRow, 0);
        m_hoverRow = index.row();
    }
    if (!IsOperationColumn(index.column())) {
        SetHover(index.row(), 0);
        return;
    }
    const QRect rect = rowButtonRect(index.row());
    const QPoint at = event->pos();
    // The vertical test is strict, so the cell's top and bottom pixel rows never hit a button.
    const int button =
        at.y() > rect.top() && at.y() < rect.bottom() ? ButtonAt(at.x(), rect.left()) : 0;
    SetHover(index.row(), button);
    if (button)
        update(index);
}

void DecodeManagerViewEx::leaveEvent(QEvent*)
{
    emit mouse_over_reset();
    // Repaints the whole viewport after the reset signal.
    viewport()->update();
}

bool DecodeManagerViewEx::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return TableViewEx::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QRect rect = index.isValid() ? rowButtonRect(index.row()) : QRect();
    // Uses the same hit test as mouseMoveEvent, so a tooltip appears exactly where a press would
    // act.
    const int button = index.isValid() && IsOperationColumn(index.column())
                               && help->pos().y() > rect.top() && help->pos().y() < rect.bottom()
                           ? ButtonAt(help->pos().x(), rect.left())
                           : 0;
    static const char* const kTips[] = {
        QT_TR_NOOP("Edit"), QT_TR_NOOP("Configuration"), QT_TR_NOOP("Remote Configuration"),
        QT_TR_NOOP("Restart")};
    // Outside a button the base class handles the tooltip event.
    if (button < 1 || button > 4)
        return TableViewEx::viewportEvent(event);
    QToolTip::showText(help->globalPos(), tr(kTips[button - 1]), viewport());
    return true;
}
