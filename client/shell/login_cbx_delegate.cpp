/*
 * Draws remembered-server rows at a fixed size and places the close icon with the same geometry
 * for painting and for hit-testing presses.
 */
#include "shell/login_cbx_delegate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {
const int kRowWidth = 114;
const int kRowHeight = 25;
const int kIconHit = 13;
} // namespace

LoginCbxDelegate::LoginCbxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

QPoint LoginCbxDelegate::IconOrigin(const QRect& row)
{
    // Example: a row QRect(0, 50, 114, 25) has right 113 and bottom 74, so x = 113 - 0 - 14 = 99
    // and y = 50 + (74 - 50 - 12) / 2 = 56; the hit square is 13 by 13 from that point.
    return QPoint(row.right() - row.left() - 14, row.top() + (row.bottom() - row.top() - 12) / 2);
}

QRect LoginCbxDelegate::IconHitArea(const QRect& row)
{
    return QRect(IconOrigin(row), QSize(kIconHit, kIconHit));
}

void LoginCbxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (option.state & QStyle::State_MouseOver)
        painter->drawPixmap(IconOrigin(option.rect),
                            QPixmap(QStringLiteral(":/pic/tab/maintab_close_hover.png")));
}

QSize LoginCbxDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Every row gets this size, whatever its text.
    return QSize(kRowWidth, kRowHeight);
}

bool LoginCbxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The press still goes on to the base class after deleteItem, so the row's usual press
        // handling runs too.
        if (IconHitArea(option.rect).contains(mouse->localPos().toPoint()))
            emit deleteItem(index);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
