/*
 * Paints the playback tag tree. Device-type rows are short group rows with one line of text. Other
 * rows are tall, showing the item's name above the time taken from its id. The delegate registers
 * itself with the tree delegate factory under kind 2 during static initialisation. Backgrounds,
 * fold arrows and row buttons come from the shared result-row painter.
 */
#include "playback/record_tag_delegate.h"

#include "base/sys_log.h"
#include "tree/tree_delegate_factory.h"
#include "tree/tree_item.h"

#include <QPainter>

namespace {

const QColor kTagMarkedText(0xC9, 0xE2, 0xFE);
const QColor kTagPlainText(0x99, 0x99, 0x99);

ParentDelegate* createRecordTagDelegate(bool checkable, bool optionFlag, QObject* parent)
{
    return new RecordTagDelegate(checkable, optionFlag, parent);
}

// Registration runs when this unit's statics are initialised, before any delegate is built; the
// constructor names the flag through Q_UNUSED.
const bool kRecordTagDelegateRegistered =
    TreeDelegateFactory::Register(2, &createRecordTagDelegate);

} // namespace

RecordTagDelegate::RecordTagDelegate(bool checkable, bool optionFlag, QObject* parent)
    : ResultRowDelegate(checkable, optionFlag, parent)
{
    Q_UNUSED(kRecordTagDelegateRegistered)
}

int RecordTagDelegate::TextX(bool checkable, bool groupRow)
{
    // Example: a checkable group row starts its text at 36 + 8 = 44 px, a non-checkable tag row at
    // 16 px.
    return (checkable ? 36 : 16) + (groupRow ? 8 : 0);
}

QString RecordTagDelegate::TagTimeText(const QString& id)
{
    // Example: id "a$b$12:00" gives "12:00"; an id without '$' is returned whole.
    return id.isEmpty() ? QString() : id.section(QLatin1Char('$'), -1);
}

void RecordTagDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    TreeItem* item = itemOf(index);
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pTreeItem is null"));
        return;
    }
    const QRect row = option.rect;
    // The rectangle stored on the item runs from x 0 to the row's bottom right, not from the
    // indented row left.
    item->SetPaintedRect(QRect(QPoint(0, row.top()), row.bottomRight()));
    const bool group = item->bean.nodeType == TREE_NODE_DEVICE;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const QColor plain = group ? QColor(0x29, 0x3A, 0x4C) : QColor(0x0F, 0x17, 0x21);
    painter->save();
    // Group rows never get the selected or hovered fill; they always keep their plain colour.
    if (!group && selected)
        paintBackground(painter, row, 40, true, kRowBorder, kSelectedFill, plain);
    else if (!group && hovered)
        paintBackground(painter, row, 40, true, kRowBorder, kHoverFill, plain);
    else
        paintBackground(painter, row, 40, false, QColor(), QColor(), plain);

    if (item->hasChildren())
        paintFoldArrow(painter, row, 0, *item);

    QColor pen = item->marked ? kTagMarkedText : kTagPlainText;
    // Selected rows and expanded parents switch to white text, whatever the marked state.
    if (selected || (item->hasChildren() && item->IsExpanded()))
        pen = Qt::white;
    painter->setPen(pen);
    const int x = TextX(checkable(), group);
    const QString name = index.data(Qt::DisplayRole).toString();
    if (group) {
        // SingleLine narrows the text by the buttons' width only when the row is selected.
        drawLine(painter, SingleLine(row, x, item->Buttons().size(), selected), name);
    } else {
        drawTwoLines(painter, row, x, name, TagTimeText(item->bean.id.toString()));
    }
    if (selected || hovered)
        paintButtons(painter, row, *item, hovered);
    painter->restore();
}

bool RecordTagDelegate::isTallRow(const TreeItem& item) const
{
    return item.bean.nodeType != TREE_NODE_DEVICE;
}
