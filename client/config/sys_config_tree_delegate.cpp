/*
 * Paints each page tree row itself. The fill is chosen by selection first, then hover, then the
 * plain color, and is stretched 72 pixels to the left over the indentation. A row with children
 * gets a fold picture, and the text is drawn left-aligned and vertically centered.
 */
#include "config/sys_config_tree_delegate.h"

#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

SysConfigTreeDelegate::SysConfigTreeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QSize SysConfigTreeDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex&) const
{
    return QSize(option.rect.width(), 24);
}

void SysConfigTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QColor fill(QStringLiteral("#252f3f"));
    if (option.state & QStyle::State_Selected)
        fill = QColor(QStringLiteral("#339cff"));
    else if (option.state & QStyle::State_MouseOver)
        fill = QColor(QStringLiteral("#4cafff"));
    painter->fillRect(option.rect.adjusted(-72, 0, 0, 0), fill);
    if (index.model() && index.model()->hasChildren(index)) {
        const auto* tree = qobject_cast<const QTreeWidget*>(option.widget);
        // Without a tree widget as the view, the picture is always the folded one.
        const bool expanded = tree && tree->isExpanded(index);
        const QPixmap picture(expanded ? QStringLiteral(":/pic/tree/tree_unfold_normal.png")
                                       : QStringLiteral(":/pic/tree/tree_fold_normal.png"));
        // The picture sits 25 pixels left of the text and is centered as a 24-pixel picture; with
        // the 24-pixel rows from sizeHint, the vertical offset is 0.
        painter->drawPixmap(option.rect.left() - 25,
                            option.rect.top() + (option.rect.height() - 24) / 2, picture);
    }
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
}
