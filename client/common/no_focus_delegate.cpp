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
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;
    const QColor text = index.data(Qt::ForegroundRole).value<QColor>();
    if (text.isValid())
        cell.palette.setBrush(QPalette::All, QPalette::HighlightedText, QBrush(text));
    QStyledItemDelegate::paint(painter, cell, index);

    const QPen pen = painter->pen();
    painter->setPen(ThemeColors[kRowLineColor]);
    painter->drawLine(cell.rect.bottomLeft(), cell.rect.bottomRight());
    painter->setPen(pen);
}

QSize NoFocusDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), m_rowHeight};
}
