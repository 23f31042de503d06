/*
 * Paints managed-list cells without a focus frame and with a dark line along the bottom of each
 * cell. The model's foreground colour is also used as the selected text colour, so a row keeps its
 * status colour when selected.
 */
#include "cloud/cloud_manage_delegate.h"

#include <QPainter>

void CloudManageDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    copy.state &= ~QStyle::State_HasFocus;
    const QVariant colour = index.data(Qt::ForegroundRole);
    if (colour.canConvert<QColor>())
        copy.palette.setBrush(QPalette::All, QPalette::HighlightedText, colour.value<QColor>());
    QStyledItemDelegate::paint(painter, copy, index);
    painter->save();
    painter->setPen(QColor(0x26, 0x30, 0x40));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

QSize CloudManageDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    // Row 0 is 24 pixels high; other rows keep the height given in the option.
    return QSize(option.rect.width(), index.row() == 0 ? 24 : option.rect.height());
}
