// The face record pages' conditions, grid width and texts, and the detail panels' pictures.
#include "face/face_record_rules.h"
#include "face/face_record_snapshot.h"
#include "test_main.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace face_tst_face_record_rules {

using Items = QList<CAlarmQueryCondItem>;

} // namespace face_tst_face_record_rules

// Lets BlackFilters be a QTest data column. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(FaceRecordRules::BlackFilters)

namespace face_tst_face_record_rules {

namespace {

// Copies the condition's items into a QList so QCOMPARE can compare them item by item.
Items itemsOf(const CAlarmQueryCond& cond)
{
    return Items(cond.items.begin(), cond.items.end());
}

// Builds an item from its key, operator and value, in that order.
CAlarmQueryCondItem item(int key, int op, const QString& value)
{
    return {key, op, value.toStdString()};
}

// Times are compared as epoch seconds written in decimal, as the items carry them.
QString secs(const QDateTime& t)
{
    return QString::number(t.toSecsSinceEpoch());
}

QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The face box is in ten-thousandths of the picture's size, as the expected boxes show: 2500 of
// 1920 px is 480, and 6000 of 1080 px is 648.
CFaceAlarmLogInfo boxed(const QByteArray& snapshot)
{
    CFaceAlarmLogInfo r;
    r.bySnapPic = snapshot;
    r.nFaceLeft = 2500;
    r.nFaceTop = 2000;
    r.nFaceRight = 5000;
    r.nFaceBottom = 6000;
    return r;
}

} // namespace

class TstFaceRecordRules : public QObject
{
    Q_OBJECT

private slots:
    void blackConditions_data();
    void blackConditions();
    void whiteAndPassingConditions();
    void tilesPerRow_data();
    void tilesPerRow();
    void texts();
    void alarmPanelBox();
    void passingPanelBoxes_data();
    void passingPanelBoxes();
    void noSnapshotGivesTheReplacement();
};

void TstFaceRecordRules::blackConditions_data()
{
    QTest::addColumn<FaceRecordRules::BlackFilters>("filters");
    QTest::addColumn<Items>("items");
    const QDateTime s(QDate(2024, 5, 1), QTime(8, 0));
    const QDateTime e(QDate(2024, 5, 2), QTime(23, 59, 59));
    FaceRecordRules::BlackFilters none;
    none.start = s;
    none.end = e;
    // With no box ticked, only the two fixed items remain. The time range is dropped even though
    // start and end are set.
    QTest::newRow("no box") << none << Items{item(2, 0, "909"), item(1, 7, "")};
    FaceRecordRules::BlackFilters all = none;
    all.time = true;
    all.name = {true, "Li"};
    all.source = {true, "Cam"};
    all.birth = true;
    all.birthDate = QDate(1985, 3, 7);
    all.gender = true;
    // male = false gives the gender item the value "0".
    all.male = false;
    all.id = {true, "12"};
    // The items follow a fixed order: time, name, source, birth date, gender, ID, then the two
    // fixed items.
    QTest::newRow("every box")
        << all
        << Items{item(1, 3, secs(s)), item(1, 4, secs(e)), item(11, 5, "Li"), item(3, 5, "Cam"),
                 item(14, 5, "1985/3/7"), item(13, 0, "0"), item(12, 5, "12"), item(2, 0, "909"),
                 item(1, 7, "")};
    // A ticked box with empty text adds no item.
    FaceRecordRules::BlackFilters empty = none;
    empty.name = {true, ""};
    empty.source = {true, ""};
    empty.id = {true, ""};
    QTest::newRow("checked boxes with empty texts") << empty << Items{item(2, 0, "909"), item(1, 7, "")};
}

void TstFaceRecordRules::blackConditions()
{
    QFETCH(FaceRecordRules::BlackFilters, filters);
    QFETCH(Items, items);
    // 16 is the page size, and the condition always starts at offset 0.
    const CAlarmQueryCond cond = FaceRecordRules::BlackCond(filters, 16);
    QCOMPARE(itemsOf(cond), items);
    QCOMPARE(cond.count, 16);
    QCOMPARE(cond.offset, 0);
}

void TstFaceRecordRules::whiteAndPassingConditions()
{
    const QDateTime s(QDate(2024, 5, 1), QTime(0, 0));
    const QDateTime e(QDate(2024, 5, 1), QTime(23, 59, 59));
    // An unticked time box drops both times, and a ticked source with empty text adds nothing.
    QCOMPARE(itemsOf(FaceRecordRules::WhiteCond(false, s, e, {true, ""}, 24)),
             (Items{item(2, 0, "911"), item(1, 7, "")}));
    QCOMPARE(itemsOf(FaceRecordRules::WhiteCond(true, s, e, {true, "Gate"}, 24)),
             (Items{item(1, 3, secs(s)), item(1, 4, secs(e)), item(3, 5, "Gate"), item(2, 0, "911"),
                    item(1, 7, "")}));
    QCOMPARE(itemsOf(FaceRecordRules::PassingCond(s, e, "", 32)),
             (Items{item(1, 3, secs(s)), item(1, 4, secs(e)), item(1, 7, "")}));
    // The passing source is dropped only when empty; blanks are kept as they are.
    QCOMPARE(itemsOf(FaceRecordRules::PassingCond(s, e, "  ", 32)),
             (Items{item(1, 3, secs(s)), item(1, 4, secs(e)), item(3, 5, "  "), item(1, 7, "")}));
    QCOMPARE(FaceRecordRules::PassingCond(s, e, "", 32).count, 32);
}

void TstFaceRecordRules::tilesPerRow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("tiles");
    // width / 246, at least 1: 1000 / 246 = 4, 491 / 246 = 1, 492 / 246 = 2, and 200 or 0 still
    // give 1.
    QTest::newRow("1000 px") << 1000 << 4;
    QTest::newRow("246 px") << 246 << 1;
    QTest::newRow("491 px") << 491 << 1;
    QTest::newRow("492 px") << 492 << 2;
    QTest::newRow("200 px: still one") << 200 << 1;
    QTest::newRow("no width") << 0 << 1;
}

void TstFaceRecordRules::tilesPerRow()
{
    QFETCH(int, width);
    QFETCH(int, tiles);
    QCOMPARE(FaceRecordRules::TilesPerRow(width), tiles);
}

void TstFaceRecordRules::texts()
{
    // Offset 32 with 8 records gives "33 - 40". With a count of 0 the text is "Total 0", even
    // though 12 is passed as the third argument.
    QCOMPARE(FaceRecordRules::TotalText(32, 8, 40), QStringLiteral("33 - 40 Total 40"));
    QCOMPARE(FaceRecordRules::TotalText(0, 0, 12), QStringLiteral("Total 0"));
    QCOMPARE(FaceRecordRules::Caption("Ann", false, 87), QStringLiteral("Ann (Female) 87%"));
    // A name is never read for place markers.
    QCOMPARE(FaceRecordRules::Caption("%2 Bo", true, 90), QStringLiteral("%2 Bo (Male) 90%"));
}

void TstFaceRecordRules::alarmPanelBox()
{
    const FaceRecordSnapshot::Alarm a = FaceRecordSnapshot::ForAlarm(boxed(jpeg(640, 360)));
    // The alarm panel shows a fixed 380 x 250 whatever the picture's shape. The box maps to 0.25
    // and 0.5 of 380 (95 and 190) and to 0.2 and 0.6 of 250 (50 and 150).
    QCOMPARE(a.shown.size(), QSize(380, 250));
    QCOMPARE(a.box.topLeft(), QPoint(95, 50));
    QCOMPARE(a.box.bottomRight(), QPoint(190, 150));
    // The box is drawn in red on the shown picture; (95, 100) lies on its left edge.
    QCOMPARE(a.shown.toImage().pixelColor(95, 100), QColor(0xff, 0, 0));
}

void TstFaceRecordRules::passingPanelBoxes_data()
{
    QTest::addColumn<QSize>("snapshot");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QRect>("shownBox");
    QTest::addColumn<QRect>("keptBox");
    // The shown width is 380, with the height scaled and truncated: 1080 * 380 / 1920 = 213.75
    // gives 213, and the box top 0.2 * 213 = 42.6 gives 42. The kept picture stays full size, with
    // the box at 480,216 to 960,648.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(380, 213)
                                 << QRect(QPoint(95, 42), QPoint(190, 127))
                                 << QRect(QPoint(480, 216), QPoint(960, 648));
    QTest::newRow("1080 x 1920") << QSize(1080, 1920) << QSize(380, 675)
                                 << QRect(QPoint(95, 135), QPoint(190, 405))
                                 << QRect(QPoint(270, 384), QPoint(540, 1152));
}

void TstFaceRecordRules::passingPanelBoxes()
{
    QFETCH(QSize, snapshot);
    QFETCH(QSize, shown);
    QFETCH(QRect, shownBox);
    QFETCH(QRect, keptBox);
    const FaceRecordSnapshot::Passing p =
        FaceRecordSnapshot::ForPassing(boxed(jpeg(snapshot.width(), snapshot.height())));
    QCOMPARE(p.shown.size(), shown);
    QCOMPARE(p.kept.size(), snapshot);
    QCOMPARE(p.shownBox, shownBox);
    QCOMPARE(p.keptBox, keptBox);
    // The box is also drawn in red into the full-size kept picture.
    QCOMPARE(p.kept.toImage().pixelColor(keptBox.left(), keptBox.center().y()), QColor(0xff, 0, 0));
}

void TstFaceRecordRules::noSnapshotGivesTheReplacement()
{
    // Bytes that do not decode give no box, but a replacement picture is still shown.
    const FaceRecordSnapshot::Alarm a = FaceRecordSnapshot::ForAlarm(boxed(QByteArray("no picture")));
    QVERIFY(a.box.isNull());
    QVERIFY(!a.shown.isNull());
    const FaceRecordSnapshot::Passing p = FaceRecordSnapshot::ForPassing(boxed(QByteArray()));
    QVERIFY(p.kept.isNull());
    QVERIFY(p.shownBox.isNull());
    // The passing replacement is 380 wide, like a decoded snapshot.
    QCOMPARE(p.shown.width(), 380);
}

} // namespace face_tst_face_record_rules

OMNILO_TEST_MAIN(face_tst_face_record_rules::TstFaceRecordRules)
#include "tst_face_record_rules.moc"
