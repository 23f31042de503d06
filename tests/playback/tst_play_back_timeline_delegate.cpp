// The timeline row painter drawing into an image: colours by record type, the narrowest
// segment, clipping at the row's ends, and what only row 0 or the playing row shows.
#include "playback/play_back_timeline_delegate.h"
#include "playback/timeline_geometry.h"
#include "test_main.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

namespace playback_tst_play_back_timeline_delegate {

namespace {

// The row is 1000 px wide for one day (86400 s), so one pixel is 86.4 s. kStart = 1770000000 −
// 43200 = 1769956800, which is x 0.
const int kRowWidth = 1000;
const int kRowHeightPx = 26;
const long kCentre = 1770000000;
const long kSpan = 86400;
const long kStart = kCentre - kSpan / 2;
const int kBarY = 10;      // inside every bar, lock and download span
// The colour the delegate paints over the row behind its bars. It differs from the black that
// paintRow fills first.
const QColor kBackground(0x15, 0x21, 0x32);

// Narrows the long times into the record's int fields. A value of -1 is how
// missingTimesAreNotDrawn passes an absent time.
CRecordBean record(long begin, long end, int type)
{
    CRecordBean r;
    r.beginTime = int(begin);
    r.endTime = int(end);
    r.recordType = type;
    return r;
}

} // namespace

// The delegate reads the tests' members through pointers, so a test changes a member and then
// paints, with no re-registration.
class TstPlayBackTimelineDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void typesHaveTheirColours_data();
    void typesHaveTheirColours();
    void oneSecondIsFivePixels();
    void edgesStayInsideTheRow();
    void missingTimesAreNotDrawn();
    void lockBeingMarkedRunsToThePlayPosition_data();
    void lockBeingMarkedRunsToThePlayPosition();
    void rowZeroAndPlayingRowMarks();
    void noSpanDrawsTheBackgroundOnly();

private:
    QImage paintRow(int row);

    // Keyed by source. The tests put centre records in row 0 and device records in row 1.
    PlayBackTimelineDelegate::RecordMap m_records;
    RECORDTAG_LIST m_tags;
    CHN_ID m_channel = 1;
    // Every value of -1 here means the position is unset, and init() restores -1 before each test.
    int m_playPos = -1;
    int m_downloadStart = -1;
    int m_lockStart = -1;
    int m_lockEnd = -1;
    int m_playSource = 0;
    // Three rows and one column with no data. Only the row number of the painted index is used.
    QStandardItemModel m_model{3, 1};
    std::unique_ptr<PlayBackTimelineDelegate> m_painter;
};

// Builds a new delegate for each test and hands it the addresses of the members above. The window
// is centred on kCentre and spans one day.
void TstPlayBackTimelineDelegate::init()
{
    m_records.clear();
    m_tags.clear();
    m_playPos = m_downloadStart = m_lockStart = m_lockEnd = -1;
    m_playSource = 0;
    m_painter = std::make_unique<PlayBackTimelineDelegate>(nullptr);
    m_painter->setDataSource(&m_records, &m_channel, &m_playPos, &m_downloadStart);
    m_painter->setTagList(&m_tags);
    m_painter->setLockSpan(&m_lockStart, &m_lockEnd);
    m_painter->setTimeWindow(kCentre, kSpan);
}

QImage TstPlayBackTimelineDelegate::paintRow(int row)
{
    // The playing source is handed in again before each paint so that it follows m_playSource.
    m_painter->setPlayingSource(&m_playSource);
    QImage image(kRowWidth, kRowHeightPx, QImage::Format_RGB32);
    // Filling with black makes any pixel the delegate leaves unpainted show up as unlike
    // kBackground.
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, kRowWidth, kRowHeightPx);
    m_painter->paint(&painter, option, m_model.index(row, 0));
    return image;
}

// Types 1, 6, 8 and 9 share red, 5 is green and 10 is purple. 0, 7, 11 and -1 all get the blue
// that any other type is expected to get.
void TstPlayBackTimelineDelegate::typesHaveTheirColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("colour");
    const QColor red(0xc3, 0x33, 0x33);
    const QColor blue(0x4d, 0x97, 0xe4);
    for (int type : {1, 6, 8, 9})
        QTest::addRow("%d", type) << type << red;
    QTest::newRow("5") << 5 << QColor(0x8b, 0xd8, 0x6d);
    QTest::newRow("10") << 10 << QColor(0x7a, 0x5a, 0xe0);
    for (int type : {0, 7, 11, -1})
        QTest::addRow("%d", type) << type << blue;
}

void TstPlayBackTimelineDelegate::typesHaveTheirColours()
{
    QFETCH(int, type);
    QFETCH(QColor, colour);
    // The bar runs from 3600 s to 7200 s after the start, which is x ≈ 41.7 to 83.3. So x 60 lies
    // inside and x 200 lies outside.
    m_records[REC_SRC_CENTER] = {record(kStart + 3600, kStart + 7200, type)};
    const QImage image = paintRow(0);
    QCOMPARE(image.pixelColor(60, kBarY), colour);
    QCOMPARE(image.pixelColor(200, kBarY), kBackground);
    // The painted colour must equal the one that TimelineGeometry reports for the type.
    QCOMPARE(QColor(TimelineGeometry::RecordTypeColor(type)), colour);
}

void TstPlayBackTimelineDelegate::oneSecondIsFivePixels()
{
    // The midpoint of the window, with begin equal to end: a record of zero length with type 18.
    const long begin = kStart + 43200;
    m_records[REC_SRC_DEVICE] = {record(begin, begin, 18)};
    const QImage image = paintRow(1);
    // 1000 · 43201 / 86400 ≈ 500.01, which truncates to 500.
    const int xEnd = TimelineGeometry::TimeToX(begin + 1, 0, kRowWidth, kStart, kSpan);
    QCOMPARE(xEnd, 500);
    // Even a zero-length record gets a 5 px bar, x 495–499, ending just before the x of begin + 1.
    // Pixels 494 and 500 stay background.
    for (int x = xEnd - 5; x <= xEnd - 1; ++x)
        QVERIFY2(image.pixelColor(x, kBarY) != kBackground, qPrintable(QString::number(x)));
    QCOMPARE(image.pixelColor(xEnd - 6, kBarY), kBackground);
    QCOMPARE(image.pixelColor(xEnd, kBarY), kBackground);
}

void TstPlayBackTimelineDelegate::edgesStayInsideTheRow()
{
    // Each of the two records sticks 500 s out past one end of the window.
    m_records[REC_SRC_CENTER] = {record(kStart - 500, kStart + 500, 1),
                                 record(kStart + kSpan - 500, kStart + kSpan + 500, 1)};
    const QImage image = paintRow(0);
    // Bars clipped at the edges stop one pixel short of each end: x 0 and x 999 keep the
    // background, while x 1 and x 998 are painted.
    QCOMPARE(image.pixelColor(0, kBarY), kBackground);
    QVERIFY(image.pixelColor(1, kBarY) != kBackground);
    QVERIFY(image.pixelColor(kRowWidth - 2, kBarY) != kBackground);
    QCOMPARE(image.pixelColor(kRowWidth - 1, kBarY), kBackground);
}

void TstPlayBackTimelineDelegate::missingTimesAreNotDrawn()
{
    // One record lacks its begin and the other its end. Sampling every 7 px from x 1 finds no bar
    // anywhere.
    m_records[REC_SRC_CENTER] = {record(-1, kStart + 3600, 1), record(kStart + 3600, -1, 1)};
    const QImage image = paintRow(0);
    for (int x = 1; x < kRowWidth - 1; x += 7)
        QCOMPARE(image.pixelColor(x, kBarY), kBackground);
}

// The lock starts 40000 s in. The play position lies 10000 s after it in one row and 10000 s
// before it in the other.
void TstPlayBackTimelineDelegate::lockBeingMarkedRunsToThePlayPosition_data()
{
    QTest::addColumn<int>("playOffset");
    QTest::newRow("play position after the start") << 50000;
    QTest::newRow("play position before the start") << 30000;
}

void TstPlayBackTimelineDelegate::lockBeingMarkedRunsToThePlayPosition()
{
    QFETCH(int, playOffset);
    m_lockStart = int(kStart + 40000);
    // A lock end of 0 with a set start is the lock still being marked. Red then runs between the
    // start and the play position, in whichever direction the play position lies.
    m_lockEnd = 0;
    m_playPos = int(kStart + playOffset);
    const QImage image = paintRow(0);
    const QColor red(0xff, 0x00, 0x00);
    // This is the midpoint of the lock start and the play position. For an offset of 50000 that is
    // 45000 s, x 520, and for 30000 it is 35000 s, x 405.
    const int inside = TimelineGeometry::TimeToX(kStart + (40000 + playOffset) / 2, 0, kRowWidth,
                                                 kStart, kSpan);
    QCOMPARE(image.pixelColor(inside, kBarY), red);
    // This point mirrors the lock start about the play position, so it lies past the red: 60000 s
    // (x 694) or 20000 s (x 231).
    const int beyond = TimelineGeometry::TimeToX(kStart + 2 * playOffset - 40000, 0, kRowWidth,
                                                 kStart, kSpan);
    QCOMPARE(image.pixelColor(beyond, kBarY), kBackground);
}

void TstPlayBackTimelineDelegate::rowZeroAndPlayingRowMarks()
{
    CPlaybackTagInfo tag;
    // 21600 / 86.4 = 250.
    tag.tagTime = int(kStart + 21600); // x 250
    m_tags = {tag};
    m_lockStart = int(kStart + 60000);
    m_lockEnd = int(kStart + 64800);
    m_playPos = int(kStart + 80000);
    m_downloadStart = int(kStart + 70000);
    m_playSource = REC_SRC_DEVICE;
    // The middle of the 60000–64800 lock, at x 717.
    const int lockX = TimelineGeometry::TimeToX(kStart + 62000, 0, kRowWidth, kStart, kSpan);
    // Inside the download span, which runs from 70000 s to the play position at 80000 s, at x 868.
    const int clipX = TimelineGeometry::TimeToX(kStart + 75000, 0, kRowWidth, kStart, kSpan);

    const QImage row0 = paintRow(0);
    // Row 0 shows the tag in white and the finished lock in red, but not the download span.
    QCOMPARE(row0.pixelColor(250, kBarY), QColor(Qt::white));
    QCOMPARE(row0.pixelColor(lockX, kBarY), QColor(0xff, 0x00, 0x00));
    QCOMPARE(row0.pixelColor(clipX, kBarY), kBackground);

    // With the playing source set to the device, row 1 is the playing row. There the tag and lock
    // places show the dark 0x0f1721 and the download span shows 0x0a7ea2.
    const QImage row1 = paintRow(1); // the playing row
    QCOMPARE(row1.pixelColor(250, kBarY), QColor(0x0f, 0x17, 0x21));
    QCOMPARE(row1.pixelColor(lockX, kBarY), QColor(0x0f, 0x17, 0x21));
    QCOMPARE(row1.pixelColor(clipX, kBarY), QColor(0x0a, 0x7e, 0xa2));
    // The play cursor crosses every row, strip included.
    const int cursorX = int(kRowWidth * double(m_playPos - kStart) / kSpan + 1);
    // The cursor reaches the bottom strip of the row, at y 24.
    QCOMPARE(row1.pixelColor(cursorX, kRowHeightPx - 2), QColor(0xff, 0xb9, 0x4b));

    const QImage row2 = paintRow(2);
    // Row 2 shows no download span but does show the cursor.
    QCOMPARE(row2.pixelColor(clipX, kBarY), kBackground);
    QCOMPARE(row2.pixelColor(cursorX, kBarY), QColor(0xff, 0xb9, 0x4b));
}

void TstPlayBackTimelineDelegate::noSpanDrawsTheBackgroundOnly()
{
    m_records[REC_SRC_CENTER] = {record(kStart + 3600, kStart + 7200, 1)};
    m_playPos = int(kStart + 3600);
    // A span of 0 leaves the record and the cursor undrawn. Only the background and the 0x263040
    // bottom strip remain.
    m_painter->setTimeWindow(kCentre, 0);
    const QImage image = paintRow(0);
    QCOMPARE(image.pixelColor(60, kBarY), kBackground);
    QCOMPARE(image.pixelColor(60, kRowHeightPx - 2), QColor(0x26, 0x30, 0x40));
}

} // namespace playback_tst_play_back_timeline_delegate

OMNILO_TEST_MAIN(playback_tst_play_back_timeline_delegate::TstPlayBackTimelineDelegate)
#include "tst_play_back_timeline_delegate.moc"
