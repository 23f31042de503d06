/*
 * Paints every row of the configuration task tree itself. paint tells task rows from device rows
 * by whether the item has children, and saves and restores the painter state around the row
 * painter. Both row painters fill from kTreeIndent left of the cell, so the indentation is
 * covered, and draw a separator along the bottom. Task rows take their title, progress and counts
 * from TaskTreeModel's static helpers, so the delegate holds no state of its own.
 */
#include "download/upgrade_delegate.h"

#include "download/task_tree_item.h"
#include "download/task_tree_model.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionProgressBar>
#include <QTreeView>

namespace {

// The tree's indentation, painted over so that rows run to the left edge.
const int kTreeIndent = 40;
const int kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

void PaintDeviceRow(QPainter* painter, const QStyleOptionViewItem& option, const TaskTreeItem& item)
{
    const QRect r = option.rect;
    QColor background(0x40, 0x4d, 0x61);
    if (option.state & QStyle::State_Selected)
        background = QColor(0x4f, 0x63, 0x81);
    else if (option.state & QStyle::State_MouseOver)
        background = QColor(0x5a, 0x70, 0x91);
    painter->fillRect(QRect(QPoint(r.left() - kTreeIndent, r.top()), r.bottomRight()), background);
    painter->setPen(QColor(0x26, 0x30, 0x40));
    painter->drawLine(r.left() - kTreeIndent, r.bottom(), r.right(), r.bottom());
    painter->setPen(Qt::white);
    // The name gets the first 350 pixels of the row's top 30. The versions, when drawn, take the
    // next 200 pixels as two lines of 15 pixels.
    painter->drawText(QRect(QPoint(r.left(), r.top()), QPoint(r.left() + 350, r.top() + 30)),
                      kLeftMiddle, item.name);
    // Only taskType 0 shows versions. The schedule batch devices the window adds are taskType 2,
    // so they show none.
    if (item.taskType == 0) {
        painter->drawText(QRect(QPoint(r.left() + 350, r.top()), QPoint(r.left() + 550, r.top() + 15)),
                          kLeftMiddle, UpgradeDelegate::tr("Current Version") + item.curVersion);
        painter->drawText(QRect(QPoint(r.left() + 350, r.top() + 15), QPoint(r.left() + 550, r.top() + 30)),
                          kLeftMiddle, UpgradeDelegate::tr("New Version") + item.newVersion);
    }
    // The status takes the 200 pixels left of the rightmost 32, where task rows draw their button.
    painter->drawText(QRect(QPoint(r.right() - 232, r.top()), QPoint(r.right() - 32, r.bottom())),
                      kLeftMiddle, item.statusText);
}

void PaintTaskRow(QPainter* painter, const QStyleOptionViewItem& option, const TaskTreeItem& item)
{
    const QRect r = option.rect;
    painter->fillRect(QRect(QPoint(r.left() - kTreeIndent, r.top()), r.bottomRight()),
                      QColor(0x19, 0x24, 0x33));
    painter->setPen(QColor(0x26, 0x30, 0x40));
    painter->drawLine(r.left() - kTreeIndent, r.bottom(), r.right(), r.bottom());
    // The fold icon sits 20 pixels left of the cell, inside the indentation, centred for a 23
    // pixel picture. In a 30 pixel row, r.bottom() - r.top() is 29, so the icon goes 3 pixels
    // down.
    painter->drawPixmap(r.left() - 20, r.top() + (r.bottom() - r.top() - 23) / 2,
                        QPixmap(item.expanded ? QStringLiteral(":/pic/tree/tree_fold.png")
                                              : QStringLiteral(":/pic/tree/tree_unfold.png")));
    bool known = false;
    const QString title = TaskTreeModel::TaskTitle(item, &known);
    // For a kind without a title, the row keeps only its background, separator and fold icon.
    if (!known)
        return;
    painter->setPen(Qt::white);
    painter->drawText(r, kLeftMiddle, title);
    const TaskTreeModel::Summary summary = TaskTreeModel::Summarize(item);
    // The area is centred for a 14 pixel bar: in a 30 pixel row, (29 - 14) / 2 puts its top 7
    // pixels down.
    const QRect area(QPoint(r.right() - 232, r.top() + (r.bottom() - r.top() - 14) / 2),
                     QPoint(r.right() - 32, r.bottom()));
    // While any device is unfinished, the row shows a progress bar with the average. Otherwise it
    // shows the success and failure counts as text.
    if (summary.unfinished) {
        QStyleOptionProgressBar bar;
        bar.rect = QRect(area.topLeft(), QPoint(area.right(), area.top() + 14));
        bar.minimum = 0;
        bar.maximum = 100;
        bar.progress = summary.average;
        bar.text = QString::number(summary.average) + QLatin1Char('%');
        bar.textVisible = true;
        QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
    } else {
        painter->drawText(area, kLeftMiddle, TaskTreeModel::SummaryText(summary));
    }
    const bool hover = option.state & QStyle::State_MouseOver;
    QString picture;
    // Below an average of 100 the stop picture is drawn. At 100 only groupKind 1 gets the folder
    // picture, and other kinds get no button.
    if (summary.average < 100)
        picture = hover ? QStringLiteral(":/pic/bigbtn/download_stop_active.png")
                        : QStringLiteral(":/pic/bigbtn/download_stop_normal.png");
    else if (item.groupKind == 1)
        picture = hover ? QStringLiteral(":/pic/bigbtn/open_folder_active.png")
                        : QStringLiteral(":/pic/bigbtn/open_folder_normal.png");
    if (!picture.isEmpty())
        painter->drawPixmap(QRect(r.right() - 32, r.top() + (r.bottom() - r.top() - 31) / 2, 32, 32),
                            QPixmap(picture));
}

} // namespace

UpgradeDelegate::UpgradeDelegate(QTreeView* view, QObject* parent)
    : QStyledItemDelegate(parent)
{
    Q_UNUSED(view)
}

void UpgradeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const auto* item = static_cast<const TaskTreeItem*>(index.internalPointer());
    // Indexes without an item are left unpainted.
    if (!index.isValid() || !item)
        return;
    painter->save();
    if (item->hasChildren())
        PaintTaskRow(painter, option, *item);
    else
        PaintDeviceRow(painter, option, *item);
    painter->restore();
}

QSize UpgradeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), 30);
}
