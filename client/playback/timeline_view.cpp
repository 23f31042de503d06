/*
 * A table view whose horizontal header is the time ruler and whose delegate paints one record
 * source per row. The header's timeLineChanged feeds the delegate the new window and repaints.
 * Mouse moves over column 0 move the header's tip, and a press on column 0 plays that row's source
 * from the tip time. A header click looks for a lock near the tip, and the wheel only emits
 * time_line_change for the owner to zoom with.
 */
#include "playback/timeline_view.h"

#include "base/sys_log.h"
#include "playback/play_back_timeline_delegate.h"
#include "playback/time_line_view_header.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

TimelineView::TimelineView(QWidget* parent)
    : QTableView(parent)
    , m_painter(new PlayBackTimelineDelegate(this))
    , m_header(new TimeLineViewHeader(this))
{
    setItemDelegate(m_painter);
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(PlayBackTimelineDelegate::kRowHeight);
    m_header->show();
    m_header->setDefaultAlignment(Qt::AlignLeft);
    m_header->setHighlightSections(false);
    m_header->setStretchLastSection(true);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setAutoScroll(false);
    verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_header, &TimeLineViewHeader::timeLineChanged, this, &TimelineView::onTimeLineChanged);
    connect(m_header, &TimeLineViewHeader::date_changed, this, &TimelineView::date_changed);
    connect(m_header, &TimeLineViewHeader::click_header, this, &TimelineView::OnHeaderClicked);
    // The delegate receives the same tip x the header paints, so the row tip line can match the
    // ruler.
    connect(m_header, &TimeLineViewHeader::sigtimeTip, m_painter,
            &PlayBackTimelineDelegate::GettimeTipPos);
    // timeLineChanged fires only on changes, so the delegate is seeded here with the starting
    // window.
    m_painter->setTimeWindow(long(m_header->window().centre()), m_header->span());
}

void TimelineView::setLockList(RECORDLOCK_LIST* locks)
{
    m_locks = locks;
    m_header->setLockList(locks);
}

void TimelineView::onTimeLineChanged(long centre, long span)
{
    m_painter->setTimeWindow(centre, span);
    viewport()->update();
}

void TimelineView::OnHeaderClicked()
{
    if (!m_locks) {
        OMNILO_LOG(4, QStringLiteral("pLockList is null"));
        return;
    }
    const int t = m_header->tipTime();
    // The tolerance is a fifth of a tick interval: 3600 s over 6 ticks gives 120 s on either side
    // of the tip time.
    const int tolerance = (m_header->span() / m_header->tickCount()) / 5;
    // The first lock in list order within tolerance is shown; with none, show_lock(nullptr) still
    // fires.
    for (CPlaybackLockInfo& lock : *m_locks) {
        if (lock.beginTime >= t - tolerance && lock.beginTime <= t + tolerance) {
            emit show_lock(&lock);
            return;
        }
    }
    emit show_lock(nullptr);
}

void TimelineView::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first so selection is updated before the play request.
    QTableView::mousePressEvent(event);
    if (!itemDelegate()) {
        OMNILO_LOG(4, QStringLiteral("pDelegate is null"));
        return;
    }
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->localPos().toPoint());
    if (!index.isValid()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    viewport()->update();
    if (index.column() == 0)
        emit playRecordView(m_header->tipTime(), PlayBackTimelineDelegate::SourceOfRow(index.row()));
}

void TimelineView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        && !indexAt(event->localPos().toPoint()).isValid())
        setCurrentIndex(QModelIndex());
}

void TimelineView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->localPos().toPoint();
    const QModelIndex index = indexAt(pos);
    // Outside any cell the current index is cleared and the base handler is skipped.
    if (!index.isValid()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    if (index.column() == 0) {
        // The viewport x serves as the ruler's tip x.
        m_header->setTipPos(pos.x());
        m_header->viewport()->update();
    }
    viewport()->update();
    QTableView::mouseMoveEvent(event);
}

void TimelineView::wheelEvent(QWheelEvent* event)
{
    // The view neither scrolls nor zooms itself; the owner hears up (positive delta) or down.
    emit time_line_change(event->angleDelta().y() > 0);
    event->accept();
    viewport()->update();
}

void TimelineView::leaveEvent(QEvent* event)
{
    // -1 lies outside 0 < position < width, so the tip disappears when the mouse leaves.
    m_header->setTipPos(-1);
    viewport()->update();
    QTableView::leaveEvent(event);
}
