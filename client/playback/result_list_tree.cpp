/*
 * Shared helpers for the playback result lists: styling a tree view, adding a channel's top-level
 * row, fitting a play button and formatting times. ResultTimeText caches one local day's bounds
 * and date text, so times on that day are formatted by arithmetic. On days whose UTC offset
 * differs between start and end, it falls back to a full conversion.
 */
#include "playback/result_list_tree.h"

#include "base/svc.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include <QDateTime>
#include <QScrollBar>

void ResultListTree::SetUpView(TreeViewEx* view)
{
    view->SetButtonsAtRight(true);
    view->setObjectName(QStringLiteral("RecordTreeList"));
    view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
}

TreeItem* ResultListTree::AddChannelRow(TreeModel* model, CHN_ID channel, int nodeType)
{
    CChannelBean bean;
    if (Svc()->GetChnInfo(channel, bean) != 0)
        return nullptr;
    TreeItem row(nullptr);
    row.bean.id = qlonglong(bean.id);
    row.bean.name = QString::fromUtf8(bean.name.c_str());
    row.bean.nodeType = nodeType;
    return model->AddItem(&row, nullptr);
}

void ResultListTree::SetPlayButton(TreeItem& row)
{
    row.SetButtons({TreeItemButton{0, QStringLiteral(":/pic/button/play_normal.png")}});
    row.SetHoverIcons({QStringLiteral(":/pic/button/play_active.png")});
}

QString ResultListTree::TimeText(N_TIME_T time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy/MM/dd  hh:mm:ss"));
}

QString ResultTimeText::Time(N_TIME_T time)
{
    // The initial bounds, begin 1 and end 0, make the first call always miss the cache.
    if (time < m_dayBegin || time >= m_dayEnd) {
        const QDate day = QDateTime::fromSecsSinceEpoch(time).date();
        const QDateTime begin(day, QTime(0, 0));
        const QDateTime next(day.addDays(1), QTime(0, 0));
        // Seconds-from-midnight arithmetic assumes one offset all day, so a day with a changing
        // offset formats each time through TimeText and leaves the cache as it was.
        if (begin.offsetFromUtc() != next.offsetFromUtc())
            return ResultListTree::TimeText(time);
        m_dayBegin = begin.toSecsSinceEpoch();
        m_dayEnd = next.toSecsSinceEpoch();
        m_date = day.toString(QStringLiteral("yyyy/MM/dd  "));
    }
    // Example: a time 3725 s after the cached midnight gives 01:02:05.
    const int s = int(time - m_dayBegin);
    const QLatin1Char zero('0');
    return m_date
           + QStringLiteral("%1:%2:%3")
                 .arg(s / 3600, 2, 10, zero)
                 .arg(s / 60 % 60, 2, 10, zero)
                 .arg(s % 60, 2, 10, zero);
}

QString ResultTimeText::Range(N_TIME_T begin, N_TIME_T end)
{
    return Time(begin) + QLatin1Char('~') + Time(end);
}
