/*
 * Extends a tree view so that presses, double clicks and hovering become signals carrying the node
 * under the pointer and the node button hit, and so that a left-button drag packs mime data built
 * from the model. Each item lookup casts the view's model to TreeModel, and with any other model
 * the item-based signals and drags do not happen. A left press stores the pressed row and
 * position. Later moves measure from that position to start a drag, and a release or the end of
 * the drag clears the press so the current index is used again. Expansion changes are copied onto
 * each TreeItem.
 */
#include "tree/treeviewex.h"

#include "base/sys_log.h"
#include "tree/tree_drag_data.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>

TreeViewEx::TreeViewEx(QWidget* parent)
    : QTreeView(parent)
{
    header()->hide();
    // Mouse tracking delivers move events with no button held, which is what lets hover update the
    // cursor, tooltip and hovered button.
    setAttribute(Qt::WA_MouseTracking);
    setAutoScroll(false);
    setStyleSheet(QStringLiteral("QTreeView::branch:selected{background-color:#252f3f;}"));
    // Keeps each TreeItem's expanded flag in step with the view, however the row was expanded or
    // collapsed.
    connect(this, &QTreeView::collapsed, this, &TreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &TreeViewEx::on_expanded);
}

void TreeViewEx::SetDragEnable(bool enable, bool allowOffline, bool allowParent)
{
    m_dragEnabled = enable;
    m_dragOffline = allowOffline;
    m_dragParents = allowParent;
    // The flags are checked again when a drag starts: mouseMoveEvent needs m_dragEnabled and this
    // mode, and CreateDragData needs the other two.
    setDragDropMode(enable ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
}

void TreeViewEx::SetExpandOnClick(bool expandOnClick)
{
    // This applies whatever the flag is. The user can no longer expand rows through the view, but
    // setExpanded still works, and that is how mousePressEvent toggles a row.
    setItemsExpandable(false);
    m_expandOnClick = expandOnClick;
}

TreeItem* TreeViewEx::GetCurrentItem() const
{
    const auto* treeModel = qobject_cast<const TreeModel*>(model());
    // Null when the model is not a TreeModel.
    return treeModel ? treeModel->ItemOf(currentIndex()) : nullptr;
}

TreeItem* TreeViewEx::itemAt(const QPoint& pos, QModelIndex& index) const
{
    index = indexAt(pos);
    const auto* treeModel = qobject_cast<const TreeModel*>(model());
    // The index is written even when the item is null, so callers get indexAt's result either way.
    return treeModel ? treeModel->ItemOf(index) : nullptr;
}

int TreeViewEx::HitButton(const TreeItem& item, int x, bool buttonsAtRight)
{
    // Buttons are kButtonWidth pixels wide. At the right they count leftwards from the painted
    // right edge: with right 300, x 290 gives 10/24 = 0 and x 260 gives 1. At the left they start
    // after ButtonsLeft: with left 100, x 130 gives 30/24 = 1, and x at or before 100 gives -1. An
    // index past the button count also gives -1.
    int index = -1;
    if (buttonsAtRight)
        index = (item.PaintedRect().right() - x) / kButtonWidth;
    else if (x > item.ButtonsLeft())
        index = (x - item.ButtonsLeft()) / kButtonWidth;
    return index >= 0 && index < item.Buttons().size() ? index : -1;
}

int TreeViewEx::buttonIdAt(const TreeItem& item, int x) const
{
    const int hit = HitButton(item, x, m_buttonsAtRight);
    return hit < 0 ? -1 : item.Buttons().at(hit).id;
}

void TreeViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base class runs first, so selection and the current index are already updated when the
    // signals below go out.
    QTreeView::mousePressEvent(event);
    QModelIndex index;
    const TreeItem* item = itemAt(event->pos(), index);
    if (event->button() == Qt::LeftButton) {
        m_pressActive = true;
        // Persistent, so it follows the row through model changes until a drag reads it. A press
        // on empty space stores an invalid index.
        m_pressIndex = item ? QPersistentModelIndex(index) : QPersistentModelIndex();
    }
    // Rows without an id get no toggle and no signals, although the press above is still recorded.
    if (!item || item->bean.id.isNull())
        return;
    if (m_expandOnClick && item->hasChildren())
        setExpanded(index, !isExpanded(index));
    // Worked out for every press but sent only with the left-button signal. It is -1 off the
    // buttons.
    const int buttonId = buttonIdAt(*item, event->pos().x());
    if (event->button() == Qt::RightButton) {
        // The position is mapped from viewport coordinates to screen coordinates.
        emit click_right_button(item->bean.id, static_cast<TREE_NODE_TYPE_E>(item->bean.nodeType),
                                viewport()->mapToGlobal(event->pos()));
    } else if (event->button() == Qt::LeftButton) {
        // The drag threshold in mouseMoveEvent is measured from this point.
        m_pressPos = event->pos();
        emit click_left_button(buttonId, index);
    }
}

void TreeViewEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class never sees a double click: rows neither expand nor start editing.
    QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit mouse_double_click(index);
}

void TreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTreeView::mouseMoveEvent(event);
    const QAbstractItemView::DragDropMode mode = dragDropMode();
    // A drag needs the left button held, drags enabled, and the pointer moved at least the drag
    // distance from the press in Manhattan length. For example, (10,10) to (14,17) is 4 + 7 = 11.
    if ((event->buttons() & Qt::LeftButton) && m_dragEnabled
        && (mode == QAbstractItemView::DragOnly || mode == QAbstractItemView::DragDrop)
        && (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        startTreeDrag();
    // startTreeDrag blocks until the drop or cancel, so after a drag this hover runs on the
    // position of the move that started it.
    hover(event->pos());
}

void TreeViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    // Ends the press, so dragSource falls back to the current index.
    if (event->button() == Qt::LeftButton)
        m_pressActive = false;
}

QModelIndex TreeViewEx::dragSource() const
{
    return m_pressActive ? QModelIndex(m_pressIndex) : currentIndex();
}

void TreeViewEx::hover(const QPoint& pos)
{
    QModelIndex index;
    TreeItem* item = itemAt(pos, index);
    if (!item)
        return;
    const int hit = HitButton(*item, pos.x(), m_buttonsAtRight);
    // The hit is stored even when it is -1, and the row's rect is repainted below so the change
    // shows.
    item->SetHoverButton(hit);
    if (hit < 0) {
        viewport()->setCursor(Qt::ArrowCursor);
        // Off the buttons the tooltip shows the node name. Over a button, its id is signalled
        // instead.
        QToolTip::showText(QCursor::pos(), item->bean.name, this);
    } else {
        viewport()->setCursor(Qt::PointingHandCursor);
        emit mouse_over_button(item->Buttons().at(hit).id);
    }
    viewport()->update(visualRect(index));
}

void TreeViewEx::dragEnterEvent(QDragEnterEvent* event)
{
    // The enter is accepted here, because without an accepted enter no move or drop events follow.
    dragMoveEvent(event);
}

// A drop onto a tree changes nothing in it; a drag from the tree itself moves.
void TreeViewEx::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(event->source() == this ? Qt::MoveAction : event->proposedAction());
    // Every drag is accepted, whatever mime data it carries.
    event->accept();
}

QMimeData* TreeViewEx::CreateDragData(bool& checkedChannels) const
{
    checkedChannels = false;
    auto* treeModel = qobject_cast<TreeModel*>(model());
    if (!treeModel) {
        // With no TreeModel, the failure is logged and no drag starts.
        OMNILO_LOG(4, QStringLiteral("pModel is null"));
        return nullptr;
    }
    // Checked video channels take precedence over the pressed row. An empty check list falls
    // through to the single-row drag.
    if (treeModel->IsCheckable()) {
        QList<qlonglong> ids;
        treeModel->GetCheckedIds(ids, TREE_NODE_VIDEO, true, true);
        if (!ids.isEmpty()) {
            checkedChannels = true;
            return TreeDragData::ForChannels(ids);
        }
    }
    const QModelIndex source = dragSource();
    const TreeItem* item = treeModel->ItemOf(source);
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pTreeItem is null"));
        return nullptr;
    }
    // An offline node is dragged only if SetDragEnable allowed offline nodes, and a node with
    // children only if it allowed parents.
    if (!(IsOnlineState(item->bean.status) || m_dragOffline))
        return nullptr;
    if (item->hasChildren() && !m_dragParents)
        return nullptr;
    QList<qlonglong> ids;
    // The video ids visible under the source row go along with the node, converted into a
    // QVariantList for TreeDragData.
    treeModel->GetVisibleIds(TREE_NODE_VIDEO, ids, source);
    QVariantList channels;
    for (qlonglong id : qAsConst(ids))
        channels.append(id);
    return TreeDragData::ForNode(*item, channels);
}

void TreeViewEx::startTreeDrag()
{
    bool checkedChannels = false;
    QMimeData* data = CreateDragData(checkedChannels);
    if (!data)
        return;
    // The drag is parented to the view and takes ownership of the mime data.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (checkedChannels) {
        // The checked set gets a fixed channel icon, and a node gets its own icon. If the item is
        // gone, no pixmap is set.
        drag->setPixmap(QPixmap(QStringLiteral(":/pic/tree_node/chn_video.png")));
    } else if (const auto* treeModel = qobject_cast<const TreeModel*>(model())) {
        if (const TreeItem* item = treeModel->ItemOf(dragSource()))
            drag->setPixmap(QPixmap(item->icon));
    }
    // Blocks until the drop or the cancel, and offers a move as the only action.
    drag->exec(Qt::MoveAction);
    m_pressActive = false; // the drag took the release
    // A drag of the checked channels clears every check box, dropped or not.
    if (checkedChannels) {
        if (auto* treeModel = qobject_cast<TreeModel*>(model()))
            treeModel->UncheckAll();
    }
}

void TreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (auto* treeModel = qobject_cast<TreeModel*>(model())) {
        // With no TreeModel or no item, the new state is not recorded anywhere.
        if (TreeItem* item = treeModel->ItemOf(index))
            item->SetExpanded(false);
    }
}

void TreeViewEx::on_expanded(const QModelIndex& index)
{
    if (auto* treeModel = qobject_cast<TreeModel*>(model())) {
        if (TreeItem* item = treeModel->ItemOf(index))
            item->SetExpanded(true);
    }
}
