/*
 * Paints the playback time ruler in section 0 of a horizontal header and turns drags, zoom steps
 * and arrow clicks into changes of the TimeWindow it holds. Every change to the window ends in
 * changed(), which repaints and emits timeLineChanged so the rows can follow. A shift that crosses
 * midnight emits date_changed first. paintSection draws the ticks, lock flags and cursor mark,
 * then either the hovered lock's remarks or the tip box, never both. The tip position arrives from
 * the table view through setTipPos or from the header's own mouse moves, and sigtimeTip passes it
 * on.
 */
#include "playback/time_line_view_header.h"

#include "common/resource_pixmap.h"
#include "common_util.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kRulerBackground(0x26, 0x30, 0x40);
const QColor kRulerInk(0x5E, 0x6A, 0x7A);
const QColor kLockHover(0xFF, 0xD4, 0x93);

} // namespace

TimeLineViewHeader::TimeLineViewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setFixedHeight(kHeight);
    // Sender and receiver are the same object, so when paintTip emits sig_setTipPosOri in the GUI
    // thread the slot runs at once and records the position just painted.
    connect(this, &TimeLineViewHeader::sig_setTipPosOri, this, &TimeLineViewHeader::onSetTipPosOri);
}

int TimeLineViewHeader::LocalOffset()
{
    // GetTimeZone is multiplied as whole hours, and a DST flag of 1 adds one more hour: zone 8
    // with DST gives 8 * 3600 + 3600 = 32400 s.
    return 3600 * CCommonUtil::GetTimeZone() + (CCommonUtil::GetDST() == 1 ? 3600 : 0);
}

void TimeLineViewHeader::changed()
{
    // A repaint is all a new window needs; the sections stay as they are.
    viewport()->update();
    // The double centre is truncated to whole seconds for listeners such as the row delegate.
    emit timeLineChanged(long(m_window.centre()), long(m_window.span()));
}

void TimeLineViewHeader::setZoomStep(int step)
{
    bool tipMoved = false;
    // A step outside the table returns false with the window unchanged, so no signal fires. With
    // the tip inside the ruler, the time under the tip stays put.
    if (!m_window.setZoomStep(step, m_tipPos, rulerWidth(), &tipMoved))
        return;
    changed();
}

void TimeLineViewHeader::setCenterTime(int t)
{
    // The window's date becomes t's local date, so a jump to another day changes the shown date
    // without emitting date_changed.
    m_window.setCentre(t);
    changed();
}

void TimeLineViewHeader::setCursorTime(int t)
{
    // The cursor only repaints the header; no signal reports it.
    m_cursor = t;
    viewport()->update();
}

void TimeLineViewHeader::setTipPos(int x)
{
    // Only stores and forwards the position; callers repaint the header, as
    // TimelineView::mouseMoveEvent does. A value of -1 from leaveEvent hides the tip, because
    // paintTip needs 0 < position < width.
    m_tipPos = x;
    emit sigtimeTip(x);
}

int TimeLineViewHeader::tipTime() const
{
    return m_window.timeAt(m_tipPos, rulerWidth());
}

void TimeLineViewHeader::afterShift(int dayChange)
{
    // date_changed goes out before timeLineChanged, so listeners see the new date when the new
    // window arrives.
    if (dayChange != 0)
        emit date_changed(m_window.date());
    changed();
}

void TimeLineViewHeader::stepBy(int sign)
{
    // One click moves one tick interval: a span of 3600 s with 6 ticks moves 600 s.
    afterShift(m_window.shift(sign * m_window.stepSeconds()));
}

void TimeLineViewHeader::onClickLeft()
{
    stepBy(-1);
}

void TimeLineViewHeader::onClickRight()
{
    stepBy(1);
}

void TimeLineViewHeader::onSetTipPosOri()
{
    m_shownTipPos = m_tipPos;
}

void TimeLineViewHeader::mousePressEvent(QMouseEvent* event)
{
    QHeaderView::mousePressEvent(event);
    // This point is both the origin of the next drag delta and the hover point that paintLocks
    // tests against.
    m_lastMouse = event->localPos().toPoint();
    emit click_header();
}

void TimeLineViewHeader::mouseMoveEvent(QMouseEvent* event)
{
    QHeaderView::mouseMoveEvent(event);
    const QPoint pos = event->localPos().toPoint();
    // While dragging with the left button, the time axis moves with the mouse. A move of dx pixels
    // shifts the centre by -span * dx / width seconds.
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        const int width = rulerWidth();
        // Before the first layout the ruler has no width: nothing to drag.
        if (width > 0)
            afterShift(m_window.drag(pos.x() - m_lastMouse.x(), width));
    } else {
        setCursor(Qt::OpenHandCursor);
    }
    // The drag origin and the tip follow the mouse on every move, dragging or not.
    m_lastMouse = pos;
    m_tipPos = pos.x();
    emit sigtimeTip(pos.x());
}

void TimeLineViewHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    setCursor(Qt::OpenHandCursor);
}

void TimeLineViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Every section gets the background, but only section 0 carries the ruler.
    painter->fillRect(rect, kRulerBackground);
    if (logicalIndex != 0)
        return;
    painter->save();
    // Ticks are placed on the local clock, so they fall on local hour boundaries rather than UTC
    // ones.
    const int offset = LocalOffset();
    const int left = rect.left();
    const int top = rect.top();
    const int width = rect.width();
    painter->setPen(kRulerInk);
    for (const TimeWindow::Tick& tick : m_window.ticks(left, width, offset)) {
        // Each tick is a vertical line from top + 1 to top + 15, with its label in a 60 px box
        // just to the right.
        painter->drawLine(tick.x, top + 15, tick.x, top + 1);
        painter->drawText(QRect(tick.x + 2, top - 1, 60, 14), Qt::AlignLeft | Qt::AlignVCenter,
                          tickLabel(tick.time));
    }
    painter->drawLine(left, top + 15, rect.right(), top + 15);

    // Lock flags are drawn before the cursor mark so the mark lies on top; the hovered lock is
    // found in the same pass.
    const CPlaybackLockInfo* hovered = paintLocks(painter, rect, offset);
    // A cursor time of 0 means no cursor is shown.
    if (m_cursor > 0) {
        const int x = m_window.instantX(m_cursor, left, width, offset);
        if (x >= 0)
            painter->drawPixmap(QRect(x - 4, rect.bottom() - 4, 8, 4),
                                ResourcePixmap(QStringLiteral(":/pic/timeline/timepoint.png")));
    }
    // A hovered lock's remarks replace the tip box for this paint.
    if (hovered) {
        const int x = m_window.instantX(hovered->beginTime, left, width, offset);
        const QString text = QString::fromUtf8(hovered->remarks.c_str());
        // The box is as wide as the text plus 4 px and sits 15 px right of the lock's flag.
        const QRect box(x + 15, top - 3, painter->fontMetrics().horizontalAdvance(text) + 4, 21);
        painter->setPen(Qt::black);
        painter->fillRect(box, kLockHover);
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    } else {
        paintTip(painter, rect);
    }
    painter->restore();
}

QString TimeLineViewHeader::tickLabel(long long t) const
{
    // Labels are cached by tick time. Once the cache holds more than 1024 entries it is dropped
    // whole, so a long scroll keeps it bounded.
    auto it = m_tickLabels.constFind(t);
    if (it != m_tickLabels.constEnd())
        return it.value();
    if (m_tickLabels.size() > 1024)
        m_tickLabels.clear();
    const QString label =
        QString::fromLatin1(CCommonUtil::GetLocalTimeString2(N_TIME_T(t)).c_str());
    m_tickLabels.insert(t, label);
    return label;
}

const CPlaybackLockInfo* TimeLineViewHeader::paintLocks(QPainter* painter, const QRect& rect,
                                                        int offset) const
{
    if (!m_locks)
        return nullptr;
    const CPlaybackLockInfo* hovered = nullptr;
    // The flag pixmap is loaded once per paint, not once per lock.
    const QPixmap flag = ResourcePixmap(QStringLiteral(":/pic/status/lock_flag.png"));
    const int bottom = rect.bottom();
    for (const CPlaybackLockInfo& lock : *m_locks) {
        // Locks with no begin time (0 or less) get no flag.
        if (lock.beginTime <= 0)
            continue;
        const int x = m_window.instantX(lock.beginTime, rect.left(), rect.width(), offset);
        if (x < 0)
            continue;
        painter->drawPixmap(QRect(x, bottom - 9, 10, 9), flag);
        // The hit area runs from x + 2 to x + 11 and from bottom - 7 to bottom + 1. When flags
        // overlap, the last matching lock in the list wins.
        if (QRect(QPoint(x + 2, bottom - 7), QPoint(x + 11, bottom + 1)).contains(m_lastMouse))
            hovered = &lock;
    }
    return hovered;
}

void TimeLineViewHeader::paintTip(QPainter* painter, const QRect& rect) const
{
    if (!(m_tipPos > 0 && m_tipPos < rulerWidth()))
        return;
    const double tipX = rect.left() + m_tipPos;
    // The 100 x 23 tip box is centred on the tip and rises 3 px above the section.
    const QRect box(int(tipX - 50), rect.top() - 3, 100, 23);
    painter->setPen(Qt::black);
    painter->drawPixmap(box, ResourcePixmap(QStringLiteral(":/pic/timeline/timetip.png")));
    painter->drawText(box, Qt::AlignCenter,
                      QString::fromLatin1(CCommonUtil::GetLocalTimeString4(tipTime()).c_str()));
    // Only a tip that moved since the last paint emits. The slot stores the new position
    // synchronously, so the next paint finds no difference and stops the repaint loop after one
    // round.
    if (m_tipPos != m_shownTipPos) {
        // Painting is const; the header's own slot records the shown position.
        auto* self = const_cast<TimeLineViewHeader*>(this);
        emit self->sig_setTipPosOri();
        emit self->sig_repaint();
    }
}
