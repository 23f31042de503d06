/*
 * Paints column 0 of each tree row from its TreeItem. The layers are an optional fold mark for
 * top-level rows, a background chosen by selection or hover, the icon with its overlays, an
 * optional check box, the middle-elided text, and the node's buttons placed right after the drawn
 * text. paint records the row rectangle on the item, and paintButtons records the buttons' left
 * edge on it. paintIcon rewrites the icon of folder nodes, so painting changes the item. TextLeft
 * and TextRight give the same text bounds that paint uses. sizeHint keeps every row kRowHeight
 * high and, with horizontal scrolling, widens column 0 to fit the text and buttons.
 */
#include "tree/tree_item_delegate.h"

#include "common/resource_pixmap.h"
#include "common/shared_tables.h"
#include "base/sys_log.h"
#include "tree/tree_item.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Indexes into ThemeColors. kSelected fills both selected rows and the hovered button cell.
enum ThemeIndex { kSelected = 4, kHovered = 5, kBackground = 6, kText = 7 };
const int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextWordWrap;
const int kImage = 23; // icons, buttons and fold marks are 23 px high

TreeItem* itemOf(const QModelIndex& index)
{
    return TreeItem::OfIndex(index);
}

// Top of a block of the given height centred in the row. For a row with top 100 and bottom 127 and
// a 23 px image: 100 + (127 - 100 - 23) / 2 = 102.
int centredTop(const QRect& row, int height)
{
    return row.top() + (row.bottom() - row.top() - height) / 2;
}

} // namespace

TreeItemDelegate::TreeItemDelegate(bool checkable, bool horizontalScroll, bool showLines,
                                   bool alwaysShowButtons, QObject* parent)
    : ParentDelegate(parent)
    , m_showLines(showLines)
    , m_checkable(checkable)
    , m_horizontalScroll(horizontalScroll)
    , m_alwaysShowButtons(alwaysShowButtons)
{}

// Each leading part moves the text right. With row.left() 0, a check box and an icon: 0 + 20 + 24
// = 44.
int TreeItemDelegate::TextLeft(const QRect& row, bool checkable, bool hasIcon)
{
    return row.left() + (checkable ? kCheckWidth : 0) + (hasIcon ? kIconWidth : 0);
}

// Only active rows reserve space for the buttons. With three buttons the right edge moves 3 * 24 =
// 72 px to the left.
int TreeItemDelegate::TextRight(const QRect& row, int buttonCount, bool active)
{
    return row.right() - (active ? kButtonWidth * buttonCount : 0);
}

void TreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    TreeItem* item = itemOf(index);
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pTreeItem is null"));
        return;
    }
    const QRect row = option.rect;
    // Set for every column, before the column test, so the item always holds the rectangle it was
    // last painted in.
    item->SetPaintedRect(row);
    if (index.column() != 0)
        return;
    // Paired with restore() at the end, so the pen set by paintText does not carry over to the
    // next row.
    painter->save();
    // Only top-level rows get a fold mark, and only when lines are on.
    if (m_showLines && !index.parent().isValid())
        paintFoldMark(painter, row, *item);
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    // Selected wins over hovered; a row that is neither gets the plain background.
    painter->fillRect(row, ThemeColors[selected ? kSelected : (hovered ? kHovered : kBackground)]);
    paintIcon(painter, row, *item);
    if (m_checkable) {
        const bool checked = index.data(Qt::CheckStateRole).toBool();
        // The 13 px check box sits 3 px in from the row's left, centred vertically. Its state
        // comes from the model's CheckStateRole.
        painter->drawPixmap(row.left() + 3, centredTop(row, 13),
                            ResourcePixmap(checked ? QStringLiteral(":/pic/widget/checkbox_checked_normal.png")
                                               : QStringLiteral(":/pic/widget/checkbox_unchecked_normal.png")));
    }
    const bool active = selected || hovered;
    const int textWidth = paintText(painter, row, index, *item, active);
    // The buttons start where the text ended, not at the row's right edge. x is the text's left
    // plus the width that paintText returns.
    if (m_alwaysShowButtons || active)
        paintButtons(painter, row, TextLeft(row, m_checkable, !item->icon.isEmpty()) + textWidth,
                     *item, hovered);
    painter->restore();
}

void TreeItemDelegate::paintFoldMark(QPainter* painter, const QRect& row, const TreeItem& item) const
{
    const QRect mark(QPoint(row.left() - 19, centredTop(row, kImage) - 2),
                     QPoint(row.left() + 19, row.top() + kImage));
    painter->fillRect(mark, ThemeColors[kBackground]);
    // Leaf rows get only the background fill, with no fold image.
    if (item.hasChildren())
        painter->drawPixmap(mark.topLeft(),
                            ResourcePixmap(item.IsExpanded() ? QStringLiteral(":/pic/tree/tree_unfold_node.png")
                                                         : QStringLiteral(":/pic/tree/tree_fold_node.png")));
}

void TreeItemDelegate::paintIcon(QPainter* painter, const QRect& row, TreeItem& item) const
{
    // Folder icons follow expansion each time the row is painted, and the choice is written back
    // into the item. Nodes of other types keep the icon their owner set.
    if (item.bean.nodeType == TREE_NODE_FOLDER)
        item.icon = item.hasChildren() && item.IsExpanded()
                        ? QStringLiteral(":/pic/widget/folder_expand.png")
                        : QStringLiteral(":/pic/widget/folder_unexpand.png");
    const QPoint at(row.left() + (m_checkable ? kCheckWidth : 0), centredTop(row, kImage));
    painter->drawPixmap(at, ResourcePixmap(item.icon));
    // Overlays are drawn at the icon's own position in list order, so a later overlay covers an
    // earlier one.
    for (const QString& overlay : qAsConst(item.overlays))
        painter->drawPixmap(at, ResourcePixmap(overlay));
}

int TreeItemDelegate::paintText(QPainter* painter, const QRect& row, const QModelIndex& index,
                                const TreeItem& item, bool active) const
{
    // The text comes from the item's textRole, which is not always the display role.
    const QString text = index.data(item.textRole).toString();
    const int left = TextLeft(row, m_checkable, !item.icon.isEmpty());
    const int right = TextRight(row, item.Buttons().size(), active);
    // Names often differ only by their end ("...-Door 3"); the whole name is the row's tool tip.
    const QString elided = painter->fontMetrics().elidedText(text, Qt::ElideMiddle, right - left + 1);
    // For a non-zero textRole, AlignAbsolute makes AlignLeft mean the left side even in
    // right-to-left layouts.
    const int flags = item.textRole != 0 ? kTextFlags | Qt::AlignAbsolute : kTextFlags;
    QRect drawn;
    painter->setPen(ThemeColors[kText]);
    painter->drawText(QRect(QPoint(left, row.top()), QPoint(right, row.bottom())), flags, elided,
                      &drawn);
    // Returns the drawn width plus a 6 px gap. For text drawn 80 px wide, the buttons start 86 px
    // after the text's left.
    return drawn.width() + 6;
}

void TreeItemDelegate::paintButtons(QPainter* painter, const QRect& row, int x, TreeItem& item,
                                    bool hovered) const
{
    // Stored before drawing, so the item knows where its first button cell begins.
    item.SetButtonsLeft(x);
    const int y = centredTop(row, kImage);
    const QList<TreeItemButton>& buttons = item.Buttons();
    for (int j = 0; j < buttons.size(); ++j) {
        // Cell j starts at x + 24 * j and is 24 px square. Its top is the centred top of a 23 px
        // image.
        const QRect cell(x + kButtonWidth * j, y, kButtonWidth, kButtonWidth);
        // The hover image is used only when the row is hovered, j is the item's hover button, and
        // a hover icon exists at j. Otherwise the normal icon is drawn.
        if (hovered && j == item.HoverButton() && j < item.HoverIcons().size()) {
            painter->fillRect(cell, ThemeColors[kSelected]);
            painter->drawPixmap(cell.topLeft(), ResourcePixmap(item.HoverIcons().at(j)));
        } else {
            painter->drawPixmap(cell.topLeft(), ResourcePixmap(buttons.at(j).icon));
        }
    }
}

QSize TreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    int width = option.rect.width();
    const TreeItem* item = itemOf(index);
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pTreeItem is null"));
        return QSize(width, kRowHeight);
    }
    if (m_horizontalScroll && index.column() == 0) {
        // Fixed room before the text: 48 for nodes with children and 34 for leaves, plus 20 with
        // check boxes. Example: a checkable node with children, 100 px of text and two buttons
        // gives 48 + 20 + 100 - 1 + 3 + 48 = 218.
        const int base = (item->hasChildren() ? 48 : 34) + (m_checkable ? kCheckWidth : 0);
        // Measured with the application font and the display role, not with textRole.
        const QFontMetrics metrics(QApplication::font());
        const int content = base + metrics.boundingRect(index.data(Qt::DisplayRole).toString()).width()
                            - 1 + 3 + kButtonWidth * item->Buttons().size();
        // Never narrower than the rectangle the view offers.
        width = qMax(width, content);
    }
    return QSize(width, kRowHeight);
}
