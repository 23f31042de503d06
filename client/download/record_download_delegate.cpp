/*
 * Paints each row of the download list from the task at the same position in a task list it does
 * not own, on top of the default item painting. Each cell is split into an upper and a lower band.
 * Column 1 shows the channel and file name, column 2 the start and end times, and column 3 a
 * progress bar or state text. Columns 4 to 7 show picture buttons that DownloadTaskRules picks
 * from the column and the task state. Every painted cell gets a grey line along its bottom edge.
 */
#include "download/record_download_delegate.h"

#include "download/download_task_rules.h"

#include "common_util.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QToolTip>

namespace {

// The size the button placement assumes.
const int kDownloadButtonSize = 31;

// Converts epoch seconds to the local time text CCommonUtil produces, read as UTF-8.
QString LocalTimeText(int seconds)
{
    return QString::fromUtf8(CCommonUtil::GetLocalTimeString(seconds).c_str());
}

} // namespace

RecordDownloadDelegate::RecordDownloadDelegate(QList<DownloadTaskItem>* tasks, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_tasks(tasks)
{
}

void RecordDownloadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    // Focus is dropped so no focus frame is drawn, and highlighted text takes the item's
    // foreground colour so a selected row keeps its text colour.
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant background = index.data(Qt::BackgroundRole);
    const QColor foreground = index.data(Qt::ForegroundRole).value<QColor>();
    opt.palette.setBrush(QPalette::HighlightedText, foreground);
    QStyledItemDelegate::paint(painter, opt, index);
    // Rows with no matching task get only the default painting.
    if (!m_tasks || index.row() < 0 || index.row() >= m_tasks->size())
        return;
    const DownloadTaskItem& item = m_tasks->at(index.row());
    const QRect r = opt.rect;
    const int left = r.left();
    const int top = r.top();
    const int right = r.right();
    const int bottom = r.bottom();
    // For a cell whose top is 0, the upper band spans y 5 to 25 and the lower band runs from 25 to
    // the bottom.
    const QRect upper(QPoint(left, top + 5), QPoint(right, top + 25));
    const QRect lower(QPoint(left, top + 25), QPoint(right, bottom));
    const int leftLine = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter->save();
    painter->setPen(QColor(0xff, 0xff, 0xff));
    switch (index.column()) {
    case 1: {
        painter->drawText(upper, leftLine, item.chnName);
        const QString file = QString::fromLocal8Bit(item.task.fileName.c_str());
        const QFontMetrics metrics(QApplication::font());
        painter->drawText(lower, leftLine,
                          metrics.elidedText(file, Qt::ElideRight, right - left - 9));
        break;
    }
    case 2:
        painter->drawText(upper, leftLine, tr("Start Time:") + LocalTimeText(item.task.startTime));
        painter->drawText(lower, leftLine, tr("End Time:") + LocalTimeText(item.task.endTime));
        break;
    case 3:
        PaintProgress(painter, r, item.task);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        // Buttons are drawn only where the model gives a valid background colour.
        if (background.value<QColor>().isValid())
            PaintButton(painter, opt, index.column(), item.task.state);
        break;
    default:
        break;
    }
    painter->setPen(QColor(0xb6, 0xba, 0xbd));
    painter->drawLine(left, bottom, right, bottom);
    painter->restore();
}

void RecordDownloadDelegate::PaintProgress(QPainter* painter, const QRect& cell,
                                           const CDownloadTaskBean& task) const
{
    const int centred = Qt::AlignCenter | Qt::TextSingleLine;
    // A task with no recording shows only its state text, placed lower in the cell, with no bar.
    if (task.state == TASK_STATE_NO_RECORD) {
        painter->drawText(QRect(QPoint(cell.left(), cell.top() + 12), cell.bottomRight()), centred,
                          DownloadTaskRules::StateText(task.state));
        return;
    }
    if (!DownloadTaskRules::HasProgressBar(task.state))
        return;
    // A bar widget of its own, so that the style sheet's progress bar rules apply.
    QProgressBar bar;
    QStyleOptionProgressBar bar_option;
    bar_option.initFrom(&bar);
    bar_option.rect = QRect(QPoint(cell.left(), cell.top() + 5), QPoint(cell.right(), cell.top() + 22));
    bar_option.minimum = 0;
    bar_option.maximum = 100;
    bar_option.progress = task.progress;
    bar_option.text = DownloadTaskRules::ProgressText(task.progress);
    bar_option.textAlignment = Qt::AlignCenter;
    bar_option.textVisible = true;
    bar_option.palette.setColor(QPalette::Text, Qt::white);
    bar_option.palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar_option, painter, &bar);
    painter->drawText(QRect(QPoint(cell.left(), cell.top() + 24), cell.bottomRight()), centred,
                      DownloadTaskRules::StateText(task.state));
}

void RecordDownloadDelegate::PaintButton(QPainter* painter, const QStyleOptionViewItem& option,
                                         int column, int state) const
{
    const DownloadTaskRules::CellButton button = DownloadTaskRules::Button(column, state);
    if (!button.isValid())
        return;
    const QRect r = option.rect;
    const bool hover = option.state & QStyle::State_MouseOver;
    // Centres the 31-pixel picture and then shifts it: for a rect from (0,0) to (99,49), y is 9
    // and x is 34, which becomes 39 in column 4 and 8 in column 7.
    const int y = r.top() + (r.bottom() - r.top() - kDownloadButtonSize) / 2;
    int x = r.left() + (r.right() - r.left() - kDownloadButtonSize) / 2;
    if (column == 4)
        x += 5;
    else if (column == 7)
        x = r.left() + 8;
    painter->drawPixmap(x, y, QPixmap(hover ? button.active : button.normal));
    // While the cell is hovered it shows the active picture and a tooltip at the cursor.
    if (hover)
        QToolTip::showText(QCursor::pos(), button.tip);
}
