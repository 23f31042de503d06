/*
 * Paints the rows of a playback timeline, one row per recording source. Rows 0, 1 and 2 show the
 * centre, device and backup sources. Data arrives as pointers from setDataSource and setLockSpan,
 * so each paint reads their current values. A row's x range shows the window [centre - span/2,
 * centre + span/2]. Each row is painted background first, then recording segments; row 0 adds the
 * lock span and tags, the playing row adds the download span, and the play and hover lines are
 * drawn on top.
 */
#include "playback/play_back_timeline_delegate.h"

#include "base/sys_log.h"
#include "playback/timeline_geometry.h"

#include <QPainter>

#include <algorithm>
#include <climits>

using namespace TimelineGeometry;

namespace {

const QColor kPlayingBar(0x0f, 0x17, 0x21);
const QColor kPlayingBarTop(0x08, 0x08, 0x08);
const QColor kOtherBar(0x15, 0x21, 0x32);
const QColor kOtherBarTop(0x0c, 0x0c, 0x0c);
const QColor kRowStrip(0x26, 0x30, 0x40);
const QColor kLockFill(0xff, 0x00, 0x00);
const QColor kLockOutline(0xff, 0x66, 0x00);
const QColor kDownloadFill(0x0a, 0x7e, 0xa2);
const QColor kDownloadOutline(0xff, 0x00, 0x00);
const QColor kPlayLine(0xff, 0xb9, 0x4b);
const int kRowStripHeight = 8;

} // namespace

PlayBackTimelineDelegate::PlayBackTimelineDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

void PlayBackTimelineDelegate::setDataSource(const RecordMap* records, const CHN_ID* channel,
                                             const int* playPos, const int* downloadStart)
{
    m_records = records;
    m_channel = channel;
    m_playPos = playPos;
    m_downloadStart = downloadStart;
}

void PlayBackTimelineDelegate::setLockSpan(const int* start, const int* end)
{
    m_lockStart = start;
    m_lockEnd = end;
}

void PlayBackTimelineDelegate::setPlayingSource(const int* source)
{
    // The source is turned into a row once, here; an unknown source gives -1, so no row is painted
    // as playing.
    m_playingRow = source ? RowOfSource(*source) : -1;
}

void PlayBackTimelineDelegate::setTimeWindow(long centre, long span)
{
    m_centre = centre;
    m_span = span;
}

void PlayBackTimelineDelegate::GettimeTipPos(double x)
{
    // The hover x is taken relative to the row's left edge; paintLines adds f.x1 to it.
    m_hoverX = x;
}

RECORD_SRC_E PlayBackTimelineDelegate::SourceOfRow(int row)
{
    switch (row) {
    case 0: return REC_SRC_CENTER;
    case 1: return REC_SRC_DEVICE;
    case 2: return REC_SRC_BACKUP;
    default: return REC_SRC_NONE;
    }
}

// Inverse of SourceOfRow; both return their "none" value outside the three known sources.
int PlayBackTimelineDelegate::RowOfSource(int source)
{
    switch (source) {
    case REC_SRC_CENTER: return 0;
    case REC_SRC_DEVICE: return 1;
    case REC_SRC_BACKUP: return 2;
    default: return -1;
    }
}

QSize PlayBackTimelineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex&) const
{
    return QSize(option.rect.width(), kRowHeight);
}

void PlayBackTimelineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    if (!m_channel || !m_records) {
        OMNILO_LOG(3, QStringLiteral("Invalid param (pChn: %1, pRec: %2)")
                          .arg(quintptr(m_channel), 0, 16)
                          .arg(quintptr(m_records), 0, 16));
        return;
    }
    if (!index.isValid())
        return;
    const QRect r = option.rect;
    // The window start is centre minus half the span: a centre of 1000 and a span of 600 start the
    // row at 700.
    const RowFrame f{r.left(), r.top(), r.right(), r.bottom(), r.width(),
                     long(m_centre - m_span / 2)};
    const int row = index.row();
    painter->save();
    paintBackground(painter, f, row == m_playingRow);
    // No window or no width yet: nothing can be placed on the row.
    if (m_span > 0 && f.width > 0) {
        paintSegments(painter, f, row);
        if (row == 0) {
            paintLock(painter, f);
            paintTags(painter, f);
        }
        if (row == m_playingRow)
            paintDownload(painter, f);
        paintLines(painter, f);
    }
    painter->restore();
}

void PlayBackTimelineDelegate::paintBackground(QPainter* painter, const RowFrame& f,
                                               bool playing) const
{
    const int barBottom = f.y2 - kRowStripHeight;
    painter->fillRect(QRect(QPoint(f.x1, f.y1), QPoint(f.x2, barBottom)),
                      playing ? kPlayingBar : kOtherBar);
    painter->setPen(QPen(playing ? kPlayingBarTop : kOtherBarTop, 2));
    painter->drawLine(f.x1, f.y1 + 1, f.x2, f.y1 + 1);
    painter->fillRect(QRect(QPoint(f.x1, f.y2 - 7), QPoint(f.x2, f.y2)), kRowStrip);
}

void PlayBackTimelineDelegate::paintSegments(QPainter* painter, const RowFrame& f, int row) const
{
    RECORD_SRC_E source = SourceOfRow(row);
    // An unknown row is logged, but its source is still looked up in the map.
    if (source == REC_SRC_NONE)
        OMNILO_LOG(4, QStringLiteral("Invalid play row[%1]").arg(row));
    const auto found = m_records->constFind(source);
    if (found == m_records->constEnd())
        return;
    // The one-line buffer is reused across paints and reallocated only when the row width changes.
    if (m_segmentLine.width() != f.width)
        m_segmentLine = QImage(f.width, 1, QImage::Format_ARGB32_Premultiplied);
    m_segmentLine.fill(Qt::transparent);
    auto* line = reinterpret_cast<QRgb*>(m_segmentLine.scanLine(0));
    bool any = false;
    // The colour is looked up again only when the type differs from the previous record's.
    int lastType = INT_MIN;
    QRgb colour = 0;
    for (const CRecordBean& record : found.value()) {
        if (record.beginTime == -1 || record.endTime == -1)
            continue;
        int left = 0;
        int right = 0;
        if (!SegmentEdges(record.beginTime, record.endTime, f.x1, f.x2, f.start, m_span, left,
                          right))
            continue;
        if (record.recordType != lastType) {
            lastType = record.recordType;
            colour = RecordTypeColor(lastType).rgba();
        }
        // Later recordings paint over earlier ones.
        for (int x = std::max(left, f.x1); x <= std::min(right, f.x2); ++x)
            line[x - f.x1] = colour;
        any = true;
    }
    if (any) {
        const int top = f.y1 + 1;
        const int bottom = f.y2 - kRowStripHeight;
        // The one-pixel-high line is stretched over the bar's height, giving each x one colour
        // from top to bottom.
        painter->drawImage(QRect(f.x1, top, f.width, bottom - top + 1), m_segmentLine);
    }
}

void PlayBackTimelineDelegate::paintLock(QPainter* painter, const RowFrame& f) const
{
    // Nothing is drawn unless both the lock start and the play position are positive.
    if (!m_lockStart || !m_lockEnd || !m_playPos || *m_lockStart <= 0 || *m_playPos <= 0)
        return;
    // A lock being marked runs to the play position.
    const int other = *m_lockEnd <= 0 ? *m_playPos : *m_lockEnd;
    int left = 0;
    int right = 0;
    if (!SpanEdges(*m_lockStart, other, f.x1, f.x2, f.start, m_span, left, right))
        return;
    // The box runs from just below the row top to 9 px above its bottom, staying clear of the
    // bottom strip.
    const QRect box(QPoint(left, f.y1 + 1), QPoint(right, f.y2 - 9));
    painter->fillRect(box, kLockFill);
    painter->setPen(kLockOutline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
}

void PlayBackTimelineDelegate::paintTags(QPainter* painter, const RowFrame& f) const
{
    if (!m_tags) {
        OMNILO_LOG(3, QStringLiteral("pRecTagMap is null"));
        return;
    }
    const int top = f.y1 + 1;
    const int bottom = f.y2 - kRowStripHeight;
    for (const CPlaybackTagInfo& tag : *m_tags) {
        if (tag.tagTime == -1)
            continue;
        const int x = TimeToX(tag.tagTime, f.x1, f.width, f.start, m_span);
        // Tags outside the visible x range are skipped.
        if (x >= f.x1 && x <= f.x2)
            painter->fillRect(QRect(x, top, 1, bottom - top + 1), Qt::white);
    }
}

void PlayBackTimelineDelegate::paintDownload(QPainter* painter, const RowFrame& f) const
{
    // The download span runs from *m_downloadStart to the play position and is drawn only on the
    // playing row.
    if (!m_playPos || !m_downloadStart || *m_playPos <= 0 || *m_downloadStart <= 0)
        return;
    int left = 0;
    int right = 0;
    if (!SpanEdges(*m_downloadStart, *m_playPos, f.x1, f.x2, f.start, m_span, left, right))
        return;
    const QRect box(QPoint(left, f.y1 + 2), QPoint(right, f.y2 - 9));
    painter->fillRect(box, kDownloadFill);
    painter->setPen(kDownloadOutline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
}

void PlayBackTimelineDelegate::paintLines(QPainter* painter, const RowFrame& f) const
{
    if (m_playPos && *m_playPos != -1) {
        // With x1 0, width 600, start 700 and span 600, a play position of 1000 gives 0 + 600 *
        // 300 / 600 + 1 = 301; the 2-pixel line is drawn only strictly inside the row.
        const int x = int(f.x1 + double(f.width) * (*m_playPos - f.start) / m_span + 1);
        if (x > f.x1 && x < f.x2)
            painter->fillRect(QRect(x, f.y1, 2, f.y2 - f.y1 + 1), kPlayLine);
    }
    // The hover line is drawn only while the stored x lies strictly inside the row width.
    if (m_hoverX > 0 && m_hoverX < f.width) {
        const int x = f.x1 + int(m_hoverX);
        painter->fillRect(QRect(x, f.y1, 1, f.y2 - f.y1 + 1), kPlayLine);
    }
}
