/*
 * Paints the device status table by column. Column 0 draws the expand arrow and the name, indented
 * 25 pixels for device rows and 45 for channel rows; columns 3 to 5 turn their values into a word
 * and an icon through StateText; columns 1 and 2 draw plain text; higher columns use the default
 * painting. Each custom-painted cell gets the model's background, a bottom separator line and the
 * model's foreground colour.
 */
#include "tree/dev_status_view_delegate.h"

#include "common/shared_tables.h"
#include "tree/encode_dev_status_model_ex.h"

#include <QPainter>
#include <QPixmap>

DevStatusViewDelegate::DevStatusViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

void DevStatusViewDelegate::StateText(int column, const QVariant& value, QString& text,
                                      QString& icon)
{
    icon.clear();
    // Column 3 holds the online flag; the other columns map the strings true, false and NA, and
    // any other text is drawn as is, without an icon.
    if (column == 3) {
        const bool online = value.toBool();
        text = online ? tr("Online") : tr("Offline");
        icon = online ? QStringLiteral(":/pic/status/online.png") : QStringLiteral(":/pic/status/offline.png");
        return;
    }
    text = value.toString();
    if (text == QLatin1String("true")) {
        text = tr("Yes");
        icon = QStringLiteral(":/pic/status/recording.png");
    } else if (text == QLatin1String("false")) {
        text = tr("No");
        icon = QStringLiteral(":/pic/status/not_recording.png");
    } else if (text == QLatin1String("NA")) {
        text = QStringLiteral("--");
        icon = QStringLiteral(":/pic/status/not_recording.png");
    }
}

void DevStatusViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int column = index.column();
    if (column > 5) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool device = index.data(EncodeDevStatusModelEx::kIsDeviceRole).toBool();
    painter->save();
    painter->setPen(ThemeColors[106]);
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    // The fill stops one pixel above the bottom so the separator line drawn before it stays
    // visible.
    painter->fillRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.bottom() - 1)),
                      index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    const int align = Qt::AlignLeft | Qt::AlignVCenter;
    const QString display = index.data(Qt::DisplayRole).toString();
    if (column == 0) {
        const int expand = index.data(EncodeDevStatusModelEx::kExpandRole).toInt();
        // 2 draws the folded arrow and 1 the unfolded one; any other value leaves the arrow area
        // blank.
        if (expand == 2 || expand == 1)
            painter->drawPixmap(r.left(), r.top() + (r.bottom() - r.top() - 19) / 2,
                                QPixmap(expand == 2 ? QStringLiteral(":/pic/tree/tree_fold.png")
                                                    : QStringLiteral(":/pic/tree/tree_unfold.png")));
        const int indent = device ? 25 : 45;
        painter->drawText(QRect(QPoint(r.left() + indent, r.top()), r.bottomRight()), align, display);
    } else if (column >= 3) {
        QString text;
        QString icon;
        StateText(column, index.data(Qt::DisplayRole), text, icon);
        // A value that maps to empty text draws nothing, not even its icon.
        if (!text.isEmpty()) {
            if (!icon.isEmpty())
                painter->drawPixmap(r.left(), r.top() + (r.bottom() - r.top() - 15) / 2, QPixmap(icon));
            painter->drawText(QRect(QPoint(r.left() + 20, r.top()), r.bottomRight()), align, text);
        }
    } else {
        painter->drawText(r, align, display);
    }
    painter->restore();
}

QSize DevStatusViewDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // Row 0 is fixed at 24 pixels high; the other rows keep the height the view offers.
    return QSize(option.rect.width(), index.row() == 0 ? 24 : option.rect.height());
}
