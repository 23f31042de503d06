#pragma once

#include "record_records.h"

#include <QImage>
#include <QMap>
#include <QStyledItemDelegate>

// Paints the rows of the timeline: the recordings of the row's source coloured by type, and
// over them the highlighted lock, tags, a download being marked, the play cursor and the
// hover line. Reads the timeline form's data in place; owns none of it.
class PlayBackTimelineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 26;
    using RecordMap = QMap<RECORD_SRC_E, RECORD_LIST>;

    explicit PlayBackTimelineDelegate(QObject* parent);

    void setDataSource(const RecordMap* records, const CHN_ID* channel, const int* playPos,
                       const int* downloadStart);
    void setTagList(const RECORDTAG_LIST* tags) { m_tags = tags; }
    void setLockSpan(const int* start, const int* end);
    void setPlayingSource(const int* source);
    void setTimeWindow(long centre, long span);
    int playingRow() const { return m_playingRow; }

    // The source a row shows: 1, 2 and 4 for rows 0 to 2, else 0.
    static RECORD_SRC_E SourceOfRow(int row);
    // The row of a source, -1 for none.
    static int RowOfSource(int source);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public slots:
    void GettimeTipPos(double x);

private:
    struct RowFrame
    {
        int x1, y1, x2, y2, width;
        long start;
    };
    void paintBackground(QPainter* painter, const RowFrame& f, bool playing) const;
    void paintSegments(QPainter* painter, const RowFrame& f, int row) const;
    void paintLock(QPainter* painter, const RowFrame& f) const;
    void paintTags(QPainter* painter, const RowFrame& f) const;
    void paintDownload(QPainter* painter, const RowFrame& f) const;
    void paintLines(QPainter* painter, const RowFrame& f) const;

    const RecordMap* m_records = nullptr;    // not owned
    const RECORDTAG_LIST* m_tags = nullptr;  // not owned
    const CHN_ID* m_channel = nullptr;       // not owned
    const int* m_playPos = nullptr;          // not owned
    const int* m_downloadStart = nullptr;    // not owned
    const int* m_lockStart = nullptr;        // not owned
    const int* m_lockEnd = nullptr;          // not owned
    int m_playingRow = -1;
    long m_centre = 0;
    long m_span = 0;
    double m_hoverX = -1.0;
    // One pixel row of a row's segments, blown up to the bar's height in one draw: a day of
    // a thousand recordings per row is one image, not a thousand rectangles.
    mutable QImage m_segmentLine;
};
