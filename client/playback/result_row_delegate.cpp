/*
 * Common geometry and drawing for the playback result trees' row painters. Static functions
 * compute button positions and text-line rectangles from a row rectangle, and paint the
 * background, fold arrow, buttons and text. Subclasses decide per item through isTallRow whether a
 * row is tall, which sizeHint uses for column 0. Row buttons are laid out from the right edge
 * leftwards at a fixed step.
 */
#include "playback/result_row_delegate.h"

#include "base/sys_log.h"
#include "tree/tree_item.h"

#include <QPainter>
#include <QPixmap>

namespace {
const int kResultImage = 23; // icons and buttons are 23 px high
}

const QColor ResultRowDelegate::kRowBorder(0x81, 0xA2, 0xC9);
const QColor ResultRowDelegate::kSelectedFill(0x35, 0x97, 0xE8);
const QColor ResultRowDelegate::kHoverFill(0x0F, 0x17, 0x21);

ResultRowDelegate::ResultRowDelegate(bool checkable, bool optionFlag, QObject* parent)
    : ParentDelegate(parent)
    , m_checkable(checkable)
    , m_optionFlag(optionFlag)
{}

QPoint ResultRowDelegate::ButtonPos(const QRect& row, int k)
{
    // Example: for a row with right 221, top 0 and bottom 47, button 0 stands at (192, 12) and
    // button 1 at (168, 12).
    return QPoint(row.right() - 29 - kButtonStep * k,
                  row.top() + (row.bottom() - row.top() - kResultImage) / 2);
}

QRect ResultRowDelegate::UpperLine(const QRect& row, int x)
{
    const int t = row.top();
    const int b = row.bottom();
    // Example: top 0 and bottom 47 give an upper line from y 4 to 3 + 44 / 2 = 25.
    return QRect(QPoint(x, t + 4), QPoint(row.right(), t + 3 + (b - t - 3) / 2));
}

QRect ResultRowDelegate::LowerLine(const QRect& row, int x)
{
    // Example: top 0 and bottom 47 give m = 24 and a lower line from y 28 to 24 + 3 + 20 / 2 = 37.
    const int m = row.top() + (row.bottom() - row.top() + 1) / 2;
    return QRect(QPoint(x, m + 4), QPoint(row.right(), m + 3 + (row.bottom() - m - 3) / 2));
}

QRect ResultRowDelegate::SingleLine(const QRect& row, int x, int buttonCount, bool selected)
{
    // Example: a selected row with two buttons loses 48 px on the right; an unselected row keeps
    // its full width.
    const int right = row.right() - (selected ? kButtonStep * buttonCount : 0);
    return QRect(QPoint(x, row.top()), QPoint(right, row.bottom()));
}

QSize ResultRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const TreeItem* item = itemOf(index);
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pTreeItem is null"));
        return QSize(option.rect.width(), kTallRow);
    }
    // Columns other than 0, like a missing item, take the option's width with the tall height;
    // only column 0 is fixed at kWidth.
    if (index.column() != 0)
        return QSize(option.rect.width(), kTallRow);
    return QSize(kWidth, isTallRow(*item) ? kTallRow : kShortRow);
}

TreeItem* ResultRowDelegate::itemOf(const QModelIndex& index)
{
    return TreeItem::OfIndex(index);
}

void ResultRowDelegate::paintBackground(QPainter* painter, const QRect& row, int left,
                                        bool highlighted, const QColor& border,
                                        const QColor& fill, const QColor& plain)
{
    // The area reaches `left` px past the row's left edge and starts one px below the row's top.
    const QRect area(QPoint(row.left() - left, row.top() + 1), row.bottomRight());
    if (highlighted) {
        painter->fillRect(area, border);
        // The fill is inset by one px, so the border colour stays as a one-pixel frame.
        painter->fillRect(area.adjusted(1, 1, -1, -1), fill);
    } else {
        painter->fillRect(area, plain);
    }
}

void ResultRowDelegate::paintFoldArrow(QPainter* painter, const QRect& row, int x,
                                       const TreeItem& item)
{
    const QPixmap arrow(item.IsExpanded()
                            ? QStringLiteral(":/pic/button/playback_tree_fold.png")
                            : QStringLiteral(":/pic/button/playback_tree_unfold.png"));
    painter->drawPixmap(x, row.top() + 5, arrow);
}

void ResultRowDelegate::paintButtons(QPainter* painter, const QRect& row, const TreeItem& item,
                                     bool hovered)
{
    const QList<TreeItemButton>& buttons = item.Buttons();
    for (int k = 0; k < buttons.size(); ++k) {
        // The hover icon replaces only the button under the mouse, and only when a hover icon
        // exists at that index; otherwise the normal icon is drawn.
        const bool useHover = hovered && k == item.HoverButton() && k < item.HoverIcons().size();
        painter->drawPixmap(ButtonPos(row, k),
                            QPixmap(useHover ? item.HoverIcons().at(k) : buttons.at(k).icon));
    }
}

void ResultRowDelegate::drawLine(QPainter* painter, const QRect& line, const QString& text)
{
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void ResultRowDelegate::drawTwoLines(QPainter* painter, const QRect& row, int x,
                                     const QString& upper, const QString& lower)
{
    const int flags = Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip;
    painter->drawText(UpperLine(row, x), flags | Qt::AlignBottom, upper);
    painter->drawText(LowerLine(row, x), flags | Qt::AlignTop, lower);
}
