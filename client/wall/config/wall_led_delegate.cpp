/*
 * Draws a separator line first, then delegates the cell to the base styled painter using a copy of
 * the option with its focus flag cleared and the item's foreground colour used for highlighted
 * text.
 */
#include "wall/config/wall_led_delegate.h"

#include <QPainter>

void WallLedDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem view(option);
    view.state &= ~QStyle::State_HasFocus;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid())
        view.palette.setBrush(QPalette::All, QPalette::HighlightedText,
                              QBrush(foreground.value<QColor>()));
    // The caller's pen is saved and restored around the separator, so the base painting starts
    // from the pen it was given.
    const QPen pen = painter->pen();
    painter->setPen(QColor(0x3e, 0x3e, 0x3e));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->setPen(pen);
    // The base paint receives the adjusted copy, while the separator was drawn from the original
    // rectangle.
    QStyledItemDelegate::paint(painter, view, index);
}
