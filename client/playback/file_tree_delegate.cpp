/*
 * Paints every cell of the record file tree. It fills the cell by selection or hover, draws a
 * bottom separator and centres the display text. In the first column it adds the record icon and,
 * when the model's UserRole value is true, the playing sign on top of it. Every row has the fixed
 * height kRowHeight.
 */
#include "playback/file_tree_delegate.h"

#include "base/sys_log.h"
#include "playback/file_tree_model.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPixmap>

FileTreeDelegate::FileTreeDelegate(QAbstractItemView* view, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_view(view)
{
}

void FileTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const auto* model = qobject_cast<const FileTreeModel*>(index.model());
    // A cell from another model, or one whose index has no item, is logged and left unpainted.
    if (!model || !model->ItemOf(index)) {
        OMNILO_LOG(4, QStringLiteral("pTreeItem is null"));
        return;
    }
    QRect background = option.rect;
    // The first column's fill reaches 50 px to the left so that it also covers the indentation
    // area beside the cell.
    if (index.column() == 0)
        background.setLeft(background.left() - 50);
    QColor fill(QStringLiteral("#f4f5f7"));
    if (option.state & QStyle::State_Selected)
        fill = QColor(QStringLiteral("#b6d9e9"));
    else if (option.state & QStyle::State_MouseOver)
        fill = QColor(QStringLiteral("#d4eaf4"));
    painter->save();
    painter->fillRect(background, fill);
    painter->setPen(QColor(QStringLiteral("#d5d9dc")));
    painter->drawLine(background.bottomLeft(), background.bottomRight());
    painter->setPen(QColor(QStringLiteral("#000000")));
    painter->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    if (index.column() == 0) {
        // Places a 19-pixel icon 20 px in from the cell's left edge, centred vertically.
        const QPoint at(option.rect.left() + 20,
                        option.rect.top() + (option.rect.bottom() - option.rect.top() - 19) / 2);
        painter->drawPixmap(at, QPixmap(QStringLiteral(":/pic/status/record.png")));
        // FileTreeModel::data answers UserRole with whether this item's record equals the record
        // being played.
        if (index.data(Qt::UserRole).toBool())
            painter->drawPixmap(at, QPixmap(QStringLiteral(":/pic/status/playing_sign.png")));
    }
    painter->restore();
}

QSize FileTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const
{
    // The row height is the same for every row, whatever the content.
    return QSize(option.rect.width(), kRowHeight);
}
