// The rules of the face monitoring page apart from its widgets: the face box and its crop,
// the shown sizes, the lists' insert, cap and camera filter, the wrap-around steps, and the
// alarm tables' cells.
#include "common/table_view_ex.h"
#include "face/face_black_alarm_record_model.h"
#include "face/face_live_lists.h"
#include "face/face_live_snap_detail.h"
#include "face/face_picture.h"
#include "face/face_white_alarm_record_model.h"
#include "test_main.h"

#include <QBuffer>
#include <QImage>
#include <QTableView>
#include <QtTest>

namespace face_tst_face_live_rules {

namespace {

// Draws a solid image of the given size and encodes it as PNG bytes in memory, so tests can feed
// real picture bytes to the decoding paths.
QByteArray pngOf(int width, int height, QColor colour = Qt::darkGreen)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds a black-list alarm entry with only its id and channel set; every other field keeps its
// default.
CFaceBalckAlarmInfo blackEntry(long long id, long long channel)
{
    CFaceBalckAlarmInfo entry;
    entry.nId = id;
    entry.nChnId = channel;
    return entry;
}

} // namespace

class TstFaceLiveRules : public QObject
{
    Q_OBJECT

private slots:
    // Face fields run from 0 to 10000 across the scene, and the expected corners come out
    // truncated: on 618 x 347, 5000 gives 309 and 173 (from 173.5), and 6000 gives 370 (from
    // 370.8) and 208 (from 208.2). The expected rects are built from inclusive corners, so the
    // first row's box is 501 x 401 pixels.
    void faceBox_data()
    {
        QTest::addColumn<QSize>("scene");
        QTest::addColumn<QRect>("fields"); // left, top as x, y; right, bottom as the far corner
        QTest::addColumn<QRect>("box");
        QTest::newRow("upper left quarter") << QSize(1000, 800)
                                            << QRect(QPoint(0, 0), QPoint(5000, 5000))
                                            << QRect(QPoint(0, 0), QPoint(500, 400));
        QTest::newRow("centre, both corners inside")
            << QSize(1000, 800) << QRect(QPoint(2500, 2500), QPoint(5000, 5000))
            << QRect(QPoint(250, 200), QPoint(500, 400));
        QTest::newRow("centre half") << QSize(1000, 800)
                                     << QRect(QPoint(2500, 2500), QPoint(7500, 7500))
                                     << QRect(QPoint(250, 200), QPoint(750, 600));
        QTest::newRow("shown scene of 618 x 347")
            << QSize(618, 347) << QRect(QPoint(5000, 5000), QPoint(6000, 6000))
            << QRect(QPoint(309, 173), QPoint(370, 208));
        // A field of 10000 would land one pixel past the scene, so the expected box stops at the
        // scene's size, 1000 x 800.
        QTest::newRow("to the far edge, kept inside") << QSize(1000, 800)
                                                      << QRect(QPoint(0, 0), QPoint(10000, 10000))
                                                      << QRect(0, 0, 1000, 800);
        QTest::newRow("damaged: corners crossed") << QSize(1000, 800)
                                                  << QRect(QPoint(6000, 6000), QPoint(2000, 2000))
                                                  << QRect();
    }
    // Emptiness is compared first, and the exact rect only when one is expected, so the
    // crossed-corners row passes with any empty rect.
    void faceBox()
    {
        QFETCH(QSize, scene);
        QFETCH(QRect, fields);
        QFETCH(QRect, box);
        const QRect got = FacePicture::FaceRect(scene.width(), scene.height(), fields.left(),
                                                fields.top(), fields.right(), fields.bottom());
        QCOMPARE(got.isEmpty(), box.isEmpty());
        if (!box.isEmpty())
            QCOMPARE(got, box);
    }

    void cropFromTheScene()
    {
        const QPixmap scene = FacePicture::Decode(pngOf(1000, 800));
        // The box 250..500 by 200..400 includes both corners, so the crop is 251 x 201 rather than
        // 250 x 200.
        QCOMPARE(FacePicture::CutFace(scene, 2500, 2500, 5000, 5000).size(), QSize(251, 201));
        QCOMPARE(FacePicture::CutFace(scene, 2500, 2500, 7500, 7500).size(), QSize(501, 401));
        QVERIFY(FacePicture::CutFace(QPixmap(), 0, 0, 5000, 5000).isNull());
        // A record's own face picture comes first; without one the scene gives it.
        CFaceSnapLogInfo capture;
        // Left and top stay at their default of zero, so the box spans 0..500 by 0..400 of the
        // scene, which gives 501 x 401.
        capture.nFaceRight = 5000;
        capture.nFaceBottom = 5000;
        QCOMPARE(FacePicture::FaceOf(capture, scene).size(), QSize(501, 401));
        capture.byFacePic = pngOf(100, 120);
        QCOMPARE(FacePicture::FaceOf(capture, scene).size(), QSize(100, 120));
    }

    // The expected heights keep the picture's aspect and are truncated: 1080 * 618 / 1920 = 347.6
    // gives 347, and 120 * 154 / 100 = 184.8 gives 184.
    void scaledSizes_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("full HD scene") << QSize(1920, 1080) << 618 << 347;
        QTest::newRow("face") << QSize(100, 120) << 154 << 184;
        // A zero source width must give height 0 rather than dividing by it.
        QTest::newRow("no width counts as missing") << QSize(0, 120) << 154 << 0;
    }
    void scaledSizes()
    {
        QFETCH(QSize, picture);
        QFETCH(int, width);
        QFETCH(int, height);
        QCOMPARE(FacePicture::ScaledHeight(picture.width(), picture.height(), width), height);
    }

    // A 1920 x 1080 white scene is shown at 618 x 347, and the face fields 5000..6000 map to
    // 309..370 by 173..208. The red box is drawn on those edges, while the scene inside it stays
    // white.
    void snapDetailPictures()
    {
        CFaceSnapLogInfo capture;
        capture.bySnapPic = pngOf(1920, 1080, Qt::white);
        capture.byFacePic = pngOf(100, 120);
        capture.nFaceLeft = 5000;
        capture.nFaceTop = 5000;
        capture.nFaceRight = 6000;
        capture.nFaceBottom = 6000;
        const QImage scene = FaceLiveSnapDetail::SceneShown(capture).toImage();
        QCOMPARE(scene.size(), QSize(618, 347));
        QCOMPARE(QColor(scene.pixel(309, 190)), QColor(255, 0, 0)); // the box's left edge
        QCOMPARE(QColor(scene.pixel(340, 173)), QColor(255, 0, 0)); // its top edge
        QCOMPARE(QColor(scene.pixel(340, 190)), QColor(Qt::white));
        // Column 0 lies on the frame, drawn in grey 210 around the picture.
        QCOMPARE(QColor(scene.pixel(0, 100)), QColor(210, 210, 210)); // the grey frame
        // The 100 x 120 face picture is scaled to the shown width of 154, which gives 184 as in
        // the sizes test.
        QCOMPARE(FaceLiveSnapDetail::FaceShown(capture).size(), QSize(154, 184));
        // Missing pictures: the framed replacement at the shown widths, and no box.
        CFaceSnapLogInfo empty;
        // The face fields cover the whole scene, so if a box were drawn on the replacement it
        // would cross row 300; the scan below proves there is none.
        empty.nFaceRight = 10000;
        empty.nFaceBottom = 10000;
        const QImage replaced = FaceLiveSnapDetail::SceneShown(empty).toImage();
        QCOMPARE(replaced.width(), 618);
        QCOMPARE(replaced.height(), 618); // the replacement is square
        QCOMPARE(QColor(replaced.pixel(0, 300)), QColor(210, 210, 210));
        bool red = false;
        // The scan stops at the first red pixel of row 300.
        for (int x = 0; x < replaced.width() && !red; ++x)
            red = QColor(replaced.pixel(x, 300)) == QColor(255, 0, 0);
        QVERIFY(!red);
        QCOMPARE(FaceLiveSnapDetail::FaceShown(empty).width(), 154);
        // Bytes that are no picture count as missing.
        empty.bySnapPic = QByteArrayLiteral("not a picture");
        // Undecodable bytes fall back to the same square replacement, so its height is 618 and not
        // 347.
        QCOMPARE(FaceLiveSnapDetail::SceneShown(empty).height(), 618);
    }

    // Each push inserts at the front and the cap is 100, so after ids 1..101 the oldest id, 1, has
    // been dropped and the list runs from 101 down to 2.
    void listsKeepTheNewestHundred()
    {
        QList<CFaceBalckAlarmInfo> list;
        for (int id = 1; id <= 101; ++id)
            FaceLiveLists::PushNewest(list, blackEntry(id, 1));
        QCOMPARE(list.size(), 100);
        QCOMPARE(list.first().nId, 101LL);
        QCOMPARE(list.last().nId, 2LL);
    }

    void cameraFilter()
    {
        // The second entry shares the low 32 bits of its channel (7) with the others and differs
        // only above them.
        const QList<CFaceBalckAlarmInfo> all{blackEntry(3, 7), blackEntry(2, 1LL << 33 | 7),
                                             blackEntry(1, 7)};
        // With 0 as the second argument every entry passes and the channel set is ignored; with 1,
        // only entries whose channel is in the set pass, in their list order.
        QCOMPARE(FaceLiveLists::Filtered(all, 0, {}).size(), 3);
        const auto shown = FaceLiveLists::Filtered(all, 1, {7});
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).nId, 3LL);
        QCOMPARE(shown.at(1).nId, 1LL);
        // A channel differing only in its upper half is another camera.
        QCOMPARE(FaceLiveLists::Filtered(all, 1, {1LL << 33 | 7}).size(), 1);
        QVERIFY(FaceLiveLists::Filtered(all, 1, {}).isEmpty());
    }

    // Row 0 is the newest, so older means row + 1 and newer means row - 1. The expected values
    // wrap modulo the count: from row -1 with 3 rows, newer gives 1 and older gives 0. With no
    // rows, both give -1.
    void stepsWrapAround_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("older");
        QTest::addColumn<int>("newer");
        QTest::newRow("newest") << 0 << 5 << 1 << 4;
        QTest::newRow("oldest") << 4 << 5 << 0 << 3;
        QTest::newRow("middle") << 2 << 5 << 3 << 1;
        QTest::newRow("one alone") << 0 << 1 << 0 << 0;
        QTest::newRow("none current") << -1 << 3 << 0 << 1;
        QTest::newRow("empty") << 0 << 0 << -1 << -1;
    }
    void stepsWrapAround()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(int, older);
        QFETCH(int, newer);
        QCOMPARE(FaceLiveLists::OlderRow(row, count), older);
        QCOMPARE(FaceLiveLists::NewerRow(row, count), newer);
    }

    void alarmTableCells()
    {
        TableViewEx view;
        QList<CFaceBalckAlarmInfo> shown;
        FaceBlackAlarmRecordModel model(&view, &shown);
        // The id has bits above 32 set, so reading it back through UserRole proves it is not cut
        // to an int.
        CFaceBalckAlarmInfo entry = blackEntry((7LL << 32) | 5, 1);
        entry.nSimilarity = 87;
        entry.strAlarmSrc = "大堂 Lobby";
        // The list is changed inside ChangeRows, and the model reads the shared list through a
        // pointer.
        model.ChangeRows([&] { shown.prepend(entry); });
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), 5);
        QCOMPARE(model.data(model.index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("87%"));
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QString());
        QCOMPARE(model.data(model.index(0, 4), Qt::DisplayRole).toString(),
                 QString::fromUtf8("大堂 Lobby"));
        QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).toLongLong(), (7LL << 32) | 5);
        // 132 is Qt::AlignHCenter (4) combined with Qt::AlignVCenter (128).
        QCOMPARE(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt(), 132);
        QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Similarity"));
        // A row past the list (between a change and the next reset) reads as nothing.
        const QModelIndex row = model.index(0, 0);
        // The list is emptied behind the model's back, so the index kept from before now points
        // past its end.
        shown.clear();
        QVERIFY(!model.data(row, Qt::DisplayRole).isValid());
        QVERIFY(!model.data(row, Qt::BackgroundRole).isValid());

        QList<CFaceWhiteAlarmInfo> white;
        FaceWhiteAlarmRecordModel whiteModel(&view, &white);
        QCOMPARE(whiteModel.columnCount(), 2);
        QCOMPARE(whiteModel.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Alarm Source"));
    }
};

} // namespace face_tst_face_live_rules

OMNILO_TEST_MAIN(face_tst_face_live_rules::TstFaceLiveRules)
#include "tst_face_live_rules.moc"
