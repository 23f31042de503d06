// The record detail panels: the framed pictures, which picture parts show, and the fields.
#include "vehicle/vehicle_pic_frame.h"
#include "vehicle/vehicle_recordalarmdetail.h"
#include "vehicle/vehicle_recordpassingdetail.h"
#include "common/face_pic_full_screen.h"
#include "vehicle_fixture.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace vehicle_tst_vehicle_detail {

class TstVehicleDetail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void framing_data();
    void framing();
    void thumbnails_data();
    void thumbnails();
    void alarmPanelParts();
    void passingPanel();
};

// Opens the vehicle fixture and logs in once for all the test functions, not before each of them.
void TstVehicleDetail::initTestCase()
{
    VehicleFixture::Open();
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TstVehicleDetail::framing_data()
{
    // The source size, the frame width and the expected framed size. An invalid size means a null
    // result.
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("shown");
    // The height keeps the aspect ratio. 1080 * 260 / 1920 = 146.25 comes out as 146, and a 200 x
    // 100 picture is enlarged to 260 x 130.
    QTest::newRow("snapshot") << QSize(1920, 1080) << 260 << QSize(260, 146);
    QTest::newRow("vehicle photo") << QSize(640, 480) << 160 << QSize(160, 120);
    QTest::newRow("small snapshot enlarged") << QSize(200, 100) << 260 << QSize(260, 130);
    // 10 * 260 / 3000 is under one pixel, and Framed returns a null pixmap of size 0 x 0.
    QTest::newRow("too wide for a row") << QSize(3000, 10) << 260 << QSize();
}

void TstVehicleDetail::framing()
{
    QFETCH(QSize, picture);
    QFETCH(int, width);
    QFETCH(QSize, shown);
    QPixmap source(picture);
    source.fill(Qt::black);
    const QPixmap framed = VehiclePicFrame::Framed(source, width);
    QCOMPARE(framed.size(), shown.isValid() ? shown : QSize(0, 0));
    if (framed.isNull())
        return;
    const QImage image = framed.toImage();
    // Two opposite corners are the grey frame, while the centre is the black source picture.
    QCOMPARE(image.pixelColor(0, 0), QColor(210, 210, 210));
    QCOMPARE(image.pixelColor(width - 1, shown.height() - 1), QColor(210, 210, 210));
    QCOMPARE(image.pixelColor(width / 2, shown.height() / 2), QColor(Qt::black));
}

void TstVehicleDetail::thumbnails_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    // Thumbnails are 100 wide. 150 x 100 gives 100 * 100 / 150 = 66.7, which comes out as 66.
    QTest::newRow("200 x 50") << VehicleFixture::Png(QSize(200, 50)) << QSize(100, 25);
    QTest::newRow("150 x 100") << VehicleFixture::Png(QSize(150, 100)) << QSize(100, 66);
    // Empty or undecodable bytes give the built-in picture, which comes out as 100 x 25.
    QTest::newRow("null: the built-in picture") << QByteArray() << QSize(100, 25);
    QTest::newRow("undecodable: the built-in picture") << QByteArray("no picture") << QSize(100, 25);
}

void TstVehicleDetail::thumbnails()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QCOMPARE(VehiclePicFrame::Thumbnail(bytes).size(), size);
}

void TstVehicleDetail::alarmPanelParts()
{
    VehicleRecordAlarmDetail panel;
    auto hidden = [&panel] {
        return QList<bool>{panel.SnapButton()->isHidden(), panel.VehicleFrame()->isHidden(),
                           panel.VehicleButton()->isHidden()};
    };
    // Before any record, the snapshot button, the vehicle frame and the vehicle button are all
    // hidden.
    QCOMPARE(hidden(), (QList<bool>{true, true, true}));
    // An alarm of the watched plate: snapshot and task photo.
    CVehicleRecordLogInfo alarm = VehicleFixture::Record(79);
    // An alarm record shows all three parts, with the snapshot framed to 260 x 146 and the task
    // photo 160 wide.
    panel.SetRecordInfo(alarm);
    QCOMPARE(hidden(), (QList<bool>{false, false, false}));
    QCOMPARE(panel.SnapLabel()->pixmap(Qt::ReturnByValue).size(), QSize(260, 146));
    QCOMPARE(panel.VehicleLabel()->pixmap(Qt::ReturnByValue).width(), 160);
    QVERIFY(!alarm.bigPic.isEmpty() && !alarm.conPic.isEmpty());
    // A capture without snapshot and no alarm: both fetches fail and are logged.
    SvcTest::ClearLog();
    CVehicleRecordLogInfo bare = VehicleFixture::Record(98);
    // A record without snapshot or alarm hides the parts again. The snapshot label still gets a
    // 260-wide picture, and both failed fetches are logged.
    panel.SetRecordInfo(bare);
    QCOMPARE(hidden(), (QList<bool>{true, true, true}));
    QCOMPARE(panel.SnapLabel()->pixmap(Qt::ReturnByValue).width(), 260);
    QVERIFY(SvcTest::HasLogLine(2, "Get bigpic failed"));
    QVERIFY(SvcTest::HasLogLine(2, "Get conpic failed"));
    // A task photo that does not decode: the frame with the fallback, no button.
    CVehicleTaskInfo task;
    task.plateNo = "鲁Q12345";
    task.startTime = 0;
    task.endTime = 2000000000;
    task.photo = "not a picture";
    QVERIFY(SvcTest::AddVehicleTask(task) > 0);
    // Raises a capture of the plate the task watches, at a time inside the task's window of 0 to
    // 2000000000.
    const unsigned id = SvcTest::RaisePlateCapture((1LL << 32) | 3, 1709251200, "鲁Q12345");
    CVehicleRecordLogInfo spoiled = VehicleFixture::Record(id);
    panel.SetRecordInfo(spoiled);
    // The undecodable task photo still shows the frame, with a 160-wide fallback, but no vehicle
    // button.
    QCOMPARE(hidden(), (QList<bool>{false, false, true}));
    QCOMPARE(panel.VehicleLabel()->pixmap(Qt::ReturnByValue).width(), 160);
    // Clearing empties the texts and keeps the parts.
    panel.ClearRecordInfo();
    QCOMPARE(hidden(), (QList<bool>{false, false, true}));
    for (QLabel* label : panel.findChildren<QLabel*>(QStringLiteral("OptionValueLabel")))
        QVERIFY(label->text().isEmpty());
    QVERIFY(panel.SnapLabel()->pixmap(Qt::ReturnByValue).isNull());
}

void TstVehicleDetail::passingPanel()
{
    VehicleRecordPassingDetail panel;
    // Unlike the alarm panel, the passing panel's snapshot button starts out visible.
    QVERIFY(!panel.SnapButton()->isHidden());
    CVehicleRecordLogInfo bare = VehicleFixture::Record(98);
    // Record 98 has no snapshot and hides the button, while record 96 shows it again.
    panel.SetRecordInfo(bare);
    QVERIFY(panel.SnapButton()->isHidden());
    CVehicleRecordLogInfo speedy = VehicleFixture::Record(96);
    panel.SetRecordInfo(speedy);
    QVERIFY(!panel.SnapButton()->isHidden());
    QStringList values;
    for (QLabel* label : panel.findChildren<QLabel*>(QStringLiteral("OptionValueLabel")))
        values << label->text();
    // The value labels include the record's speed and its place text, which joins the location and
    // the camera.
    QVERIFY(values.contains(QString::number(speedy.speed)));
    QVERIFY(values.contains(QStringLiteral("Gate, North 北门-Camera 2")));
    // The snapshot opens full size; Escape hides the viewer again.
    QTest::mouseClick(qobject_cast<QPushButton*>(panel.SnapButton()), Qt::LeftButton);
    // Clicking the snapshot opens the full-screen viewer. After Escape, QTRY_VERIFY waits until it
    // is hidden.
    QVERIFY(panel.FullScreen()->isVisible());
    QTest::keyClick(panel.FullScreen(), Qt::Key_Escape);
    QTRY_VERIFY(!panel.FullScreen()->isVisible());
}

} // namespace vehicle_tst_vehicle_detail

OMNILO_TEST_MAIN(vehicle_tst_vehicle_detail::TstVehicleDetail)
#include "tst_vehicle_detail.moc"
