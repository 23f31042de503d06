/*
 * Paints each cell through the styled delegate with an adjusted option, then draws a line along
 * the cell's bottom edge in the colour ThemeColors holds at kRowLineColor. Every size hint keeps
 * the option's width and uses m_rowHeight as the height.
 */
#include "common/no_focus_delegate.h"

#include "common/shared_tables.h"

#include <QPainter>

namespace {
const int kRowLineColor = 106;
}

NoFocusDelegate::NoFocusDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void NoFocusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const QStyleOptionViewItem cell = CellOption(option, index);
    QStyledItemDelegate::paint(painter, cell, index);

    // The pen is saved and restored so that the line colour does not carry over into later
    // painting with the same painter.
    const QPen pen = painter->pen();
    painter->setPen(ThemeColors[kRowLineColor]);
    painter->drawLine(cell.rect.bottomLeft(), cell.rect.bottomRight());
    painter->setPen(pen);
}

QStyleOptionViewItem NoFocusDelegate::CellOption(const QStyleOptionViewItem& option,
                                                 const QModelIndex& index)
{
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;
    const QColor text = index.data(Qt::ForegroundRole).value<QColor>();
    if (text.isValid())
        cell.palette.setBrush(QPalette::All, QPalette::HighlightedText, QBrush(text));
    return cell;
}

QSize NoFocusDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), m_rowHeight};
}
