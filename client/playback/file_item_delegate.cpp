/*
 * Registers a factory for this delegate under key 1 with TreeDelegateFactory during static
 * initialisation, then paints each tree row in one pass. It fills a background chosen from
 * selection, hover and whether the row has an icon, and adds a fold arrow for parent rows. It
 * draws the icon and its overlays at a fixed spot, then the text on two lines for rows with an
 * icon or on one line otherwise, and the row buttons last. Rows with an icon report themselves as
 * tall through isTallRow.
 */
#include "playback/file_item_delegate.h"

#include "tree/tree_delegate_factory.h"
#include "tree/tree_item.h"

#include <QPainter>
#include <QPixmap>

namespace {

const QColor kFileOverlayText(0xC9, 0xE2, 0xFE);
const QColor kFilePlainText(0x93, 0xA0, 0xB1);

// Used for rows that are neither selected nor hovered, and for any row without an icon; the fill
// depends only on the node type.
QColor filePlainBackground(int nodeType)
{
    if (nodeType == TREE_NODE_VIDEO)
        return QColor(0x29, 0x3A, 0x4C);
    if (nodeType == TREE_NODE_ORG)
        return QColor(0x28, 0x28, 0x28);
    return QColor(0x0F, 0x17, 0x21);
}

ParentDelegate* createFileItemDelegate(bool checkable, bool optionFlag, QObject* parent)
{
    return new FileItemDelegate(checkable, optionFlag, parent);
}

// The factory runs when this unit's statics are initialised, before any delegate exists; the
// constructor only names the flag through Q_UNUSED.
const bool kFileItemDelegateRegistered = TreeDelegateFactory::Register(1, &createFileItemDelegate);

} // namespace

FileItemDelegate::FileItemDelegate(bool checkable, bool optionFlag, QObject* parent)
    : ResultRowDelegate(checkable, optionFlag, parent)
{
    Q_UNUSED(kFileItemDelegateRegistered)
}

// Worked values: a checkable organisation row starts at 44 + 4 = 48, a plain channel row at 24 - 4
// = 20, and any other checkable row at 44 + 30 = 74.
int FileItemDelegate::TextX(bool checkable, int nodeType)
{
    const int x = checkable ? 44 : 24;
    if (nodeType == TREE_NODE_ORG)
        return x + 4;
    if (nodeType == TREE_NODE_VIDEO)
        return x - 4;
    return x + 30;
}

void FileItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    TreeItem* item = itemOf(index);
    if (!item)
        return;
    const QRect row = option.rect;
    // The painted rect is stored for every column, before the column-0 check, and starts at x 0 so
    // it spans the whole row width.
    item->SetPaintedRect(QRect(QPoint(0, row.top()), row.bottomRight()));
    if (index.column() != 0)
        return;
    const int type = item->bean.nodeType;
    const bool hasIcon = !item->icon.isEmpty();
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    painter->save();
    if (selected && hasIcon)
        paintBackground(painter, row, 60, true, kRowBorder, kSelectedFill, QColor());
    else if (hovered && hasIcon)
        paintBackground(painter, row, 60, true, kRowBorder, kHoverFill, QColor());
    else
        paintBackground(painter, row, 60, false, QColor(), QColor(), filePlainBackground(type));

    // The arrow sits at offset 0 for channel rows and 5 for organisation rows; parent rows of
    // other types get no arrow.
    if (item->hasChildren() && type == TREE_NODE_VIDEO)
        paintFoldArrow(painter, row, 0, *item);
    else if (item->hasChildren() && type == TREE_NODE_ORG)
        paintFoldArrow(painter, row, 5, *item);

    // Centres a 23-pixel icon: a row from y 100 to 159 puts it at 100 + (159 - 100 - 23) / 2 =
    // 118.
    const QPoint iconAt(20, row.top() + (row.bottom() - row.top() - 23) / 2);
    if (hasIcon)
        painter->drawPixmap(iconAt, QPixmap(item->icon));
    for (const QString& overlay : item->overlays)
        painter->drawPixmap(iconAt, QPixmap(overlay));

    QColor pen = item->overlays.isEmpty() ? kFilePlainText : kFileOverlayText;
    // An expanded parent row also gets white text, even when it is not selected.
    if (selected || (item->hasChildren() && item->IsExpanded()))
        pen = Qt::white;
    painter->setPen(pen);
    const QString text = index.data(Qt::DisplayRole).toString();
    const int x = TextX(checkable(), type);
    if (hasIcon) {
        // "10:00~11:00" gives the lines "10:00" and "11:00"; without a '~' the whole text is drawn
        // on both lines.
        const int tilde = text.indexOf(QLatin1Char('~'));
        drawTwoLines(painter, row, x, tilde < 0 ? text : text.left(tilde),
                     tilde < 0 ? text : text.mid(tilde + 1));
    } else {
        // The single-line rect takes the item's button count so the text can leave room for the
        // buttons.
        drawLine(painter, SingleLine(row, x, item->Buttons().size(), selected), text);
    }
    if (selected || hovered)
        paintButtons(painter, row, *item, hovered);
    painter->restore();
}

bool FileItemDelegate::isTallRow(const TreeItem& item) const
{
    return !item.icon.isEmpty();
}
