#pragma once

#include "tree/tree_node_type.h"

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QTreeView>
#include <QVariant>

class QMimeData;
class TreeItem;

// The view of every resource tree: turns mouse input into the tree's signals (presses with
// the node button hit, right clicks, double clicks, the pointer over a button) and starts
// drags out of the tree.
class TreeViewEx : public QTreeView
{
    Q_OBJECT

public:
    static constexpr int kButtonWidth = 24;

    explicit TreeViewEx(QWidget* parent = nullptr);

    void SetDragEnable(bool enable, bool allowOffline, bool allowParent);
    void SetButtonsAtRight(bool atRight) { m_buttonsAtRight = atRight; }
    void SetExpandAll(bool expandAll) { m_expandAll = expandAll; }
    bool IsExpandAll() const { return m_expandAll; }
    // Switches the view's own expanders off; with the flag a press on a row toggles it.
    void SetExpandOnClick(bool expandOnClick);
    TreeItem* GetCurrentItem() const;
    // Lays the rows out when the event loop next runs, not at each change before it.
    void ScheduleLayout() { scheduleDelayedItemsLayout(); }

    // The index of the node button at x, -1 for none.
    static int HitButton(const TreeItem& item, int x, bool buttonsAtRight);
    // What a drag started now carries: the checked video channels of a checkable tree, else
    // the row the button was pressed on (the current node outside a press) when it may be
    // dragged; null when no drag may start.
    QMimeData* CreateDragData(bool& checkedChannels) const;

signals:
    void click_left_button(long buttonId, QModelIndex& index);
    void click_right_button(QVariant id, TREE_NODE_TYPE_E nodeType, QPoint position);
    void mouse_double_click(QModelIndex& index);
    void mouse_over_button(int buttonId);

public slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    TreeItem* itemAt(const QPoint& pos, QModelIndex& index) const;
    int buttonIdAt(const TreeItem& item, int x) const;
    void startTreeDrag();
    void hover(const QPoint& pos);
    QModelIndex dragSource() const;

    QPoint m_pressPos;
    // The current index follows the pointer during a press; the drag takes the pressed row.
    QPersistentModelIndex m_pressIndex;
    bool m_pressActive = false;
    bool m_dragEnabled = false;
    bool m_dragOffline = false;
    bool m_dragParents = false;
    bool m_buttonsAtRight = false;
    bool m_expandAll = false;
    bool m_expandOnClick = false;
};
