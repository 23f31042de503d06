// The live capture and alarm details: their pictures, the vehicle photo's group, the values,
// the buttons, and the steps of "Previous" and "Next" through a list shown newest first.
#include "vehicle/vehicle_live_alarm_detail.h"
#include "vehicle/vehicle_live_snap_detail.h"
#include "vehicle/vehicle_live_step.h"
#include "vehicle/vehicle_pic_frame.h"
#include "vehicle_fixture.h"
#include "test_main.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace vehicle_tst_vehicle_live_detail {

namespace {

// A record the store does not know: the fills' fetches fail and leave its pictures alone.
CVehicleRecordLogInfo unknownRecord()
{
    // These codes are the ones values() reads back: plate colour 0 as Black, plate type 3 as
    // Consulate Vehicle, vehicle type 1 as Bus, vehicle colour 12 as Transparent, cause 4 as
    // Emergency Control, speed unit 0 as km/h.
    CVehicleRecordLogInfo r;
    r.recordId = 0;
    r.kind = 3;
    r.snapTime = 1709294400;
    r.cameraName = "Gate, North 北门-Camera 1";
    r.plateNo = "京A12345";
    r.plateColor = 0;
    r.plateType = 3;
    r.vehicleType = 1;
    r.vehicleColor = 12;
    r.cause = 4;
    r.speed = 60;
    r.speedUnit = 0;
    return r;
}

// Fills either dialog the way its owner does.
void fill(VehicleLiveDetail* dialog, CVehicleRecordLogInfo& record)
{
    // The record is passed by non-const reference because the alarm fill may write into it;
    // vehiclePhotoGroup sees conPic filled afterwards.
    if (auto* alarm = qobject_cast<VehicleLiveAlarmDetail*>(dialog))
        alarm->SetAlarmInfo(record);
    else
        qobject_cast<VehicleLiveSnapDetail*>(dialog)->SetSnapInfo(record);
}

QLabel* labelOf(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLabel*>(QLatin1String(name));
}

// A label with no pixmap gives a null image, which vehiclePhotoGroup checks for.
QImage shown(QWidget* dialog, const char* name)
{
    return labelOf(dialog, name)->pixmap(Qt::ReturnByValue).toImage();
}

// The expected fallback, framed the way the dialogs frame pictures, so a test can compare pixel
// for pixel.
QImage framedResource(const char* path, int width)
{
    return VehiclePicFrame::Framed(QPixmap(QLatin1String(path)), width).toImage();
}

using Dialogs = std::vector<std::unique_ptr<VehicleLiveDetail>>;

// Alarm dialog first, snapshot dialog second; formAndButtons pairs its caption counts with this
// order.
Dialogs bothDialogs()
{
    Dialogs dialogs;
    dialogs.emplace_back(new VehicleLiveAlarmDetail(nullptr));
    dialogs.emplace_back(new VehicleLiveSnapDetail(nullptr));
    return dialogs;
}

// What a dialog shows: every label's text, picture and whether it is hidden.
QStringList shownState(QWidget* dialog)
{
    // Each picture stands as its size and a hash of its pixel bytes, so two dialogs compare by
    // content; both are built alike, so findChildren lists their labels in the same order.
    QStringList state;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        const QImage picture = label->pixmap(Qt::ReturnByValue).toImage();
        state << QStringLiteral("%1 '%2' %3x%4 #%5 %6")
                     .arg(label->objectName(), label->text())
                     .arg(picture.width())
                     .arg(picture.height())
                     .arg(qHashBits(picture.constBits(), size_t(picture.sizeInBytes())))
                     .arg(label->isHidden() ? "hidden" : "shown");
    }
    return state;
}

} // namespace

class TstVehicleLiveDetail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void steps_data();
    void steps();
    void pictures_data();
    void pictures();
    void vehiclePhotoGroup();
    void values_data();
    void values();
    void refillReplacesAll();
    void formAndButtons();
};

void TstVehicleLiveDetail::initTestCase()
{
    VehicleFixture::Open();
    QCOMPARE(TestSupport::LogIn(), 0);
}

// The list is newest first: "previous" goes one row older (0 to 1) and "next" one row newer, each
// wrapping at the ends (next of 0 of 5 is 4, previous of 4 is 0); a lone row steps to itself, and
// a row outside 0 to count-1 or an empty list gives -1.
void TstVehicleLiveDetail::steps_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pre");
    QTest::addColumn<int>("next");
    QTest::newRow("newest") << 0 << 5 << 1 << 4;
    QTest::newRow("oldest") << 4 << 5 << 0 << 3;
    QTest::newRow("middle") << 2 << 5 << 3 << 1;
    QTest::newRow("one alone") << 0 << 1 << 0 << 0;
    QTest::newRow("no current row") << -1 << 3 << -1 << -1;
    QTest::newRow("row past the list") << 5 << 5 << -1 << -1;
    QTest::newRow("empty") << 0 << 0 << -1 << -1;
}

void TstVehicleLiveDetail::steps()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(int, pre);
    QFETCH(int, next);
    // Both steps are pure functions of the row and the count.
    QCOMPARE(VehicleLiveStep::PreRow(row, count), pre);
    QCOMPARE(VehicleLiveStep::NextRow(row, count), next);
}

void TstVehicleLiveDetail::pictures_data()
{
    QTest::addColumn<QByteArray>("bigPic");
    QTest::addColumn<QByteArray>("platePic");
    QTest::addColumn<QSize>("large");
    QTest::addColumn<QSize>("little");
    QTest::addColumn<bool>("fallbacks");
    // A 300 by 80 plate scaled to 200 wide is 200 by 53 (80 × 200 / 300 = 53.3, the remainder
    // dropped).
    const QByteArray plate = VehicleFixture::Png(QSize(300, 80));
    // 1080 × 400 / 1920 = 225, so the big picture shows at 400 by 225.
    QTest::newRow("1920 x 1080") << VehicleFixture::Png(QSize(1920, 1080)) << plate
                                 << QSize(400, 225) << QSize(200, 53) << false;
    // 721 × 400 / 1280 = 225.3, which is cut down to 225 like the full-HD case.
    QTest::newRow("1280 x 721, the remainder dropped")
        << VehicleFixture::Png(QSize(1280, 721)) << plate << QSize(400, 225) << QSize(200, 53)
        << false;
    // Empty or undecodable bytes fall back to resource pictures that show at 400 by 400 and 200 by
    // 50.
    QTest::newRow("missing") << QByteArray() << QByteArray() << QSize(400, 400) << QSize(200, 50)
                             << true;
    QTest::newRow("undecodable") << QByteArray("no picture") << QByteArray("no plate")
                                 << QSize(400, 400) << QSize(200, 50) << true;
}

void TstVehicleLiveDetail::pictures()
{
    QFETCH(QByteArray, bigPic);
    QFETCH(QByteArray, platePic);
    QFETCH(QSize, large);
    QFETCH(QSize, little);
    QFETCH(bool, fallbacks);
    // Both dialogs must treat the pictures alike.
    for (const auto& dialog : bothDialogs()) {
        CVehicleRecordLogInfo record = unknownRecord();
        record.bigPic = bigPic;
        record.platePic = platePic;
        fill(dialog.get(), record);
        const QImage largePic = shown(dialog.get(), "label_largePic");
        const QImage littlePic = shown(dialog.get(), "label_littlePic");
        QCOMPARE(largePic.size(), large);
        QCOMPARE(littlePic.size(), little);
        for (const QImage& picture : {largePic, littlePic}) {
            // Every picture, fallbacks included, has a (210, 210, 210) frame at its top-left and
            // bottom-right corners.
            QCOMPARE(picture.pixelColor(0, 0), QColor(210, 210, 210));
            QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1),
                     QColor(210, 210, 210));
        }
        if (fallbacks) {
            QCOMPARE(largePic, framedResource(":/pic/status/load_pic_fail_2.png", 400));
            QCOMPARE(littlePic,
                     framedResource(":/pic/status/vehicle_unidentified_details.png", 200));
        } else {
            // The middle of the 400 by 225 picture is the fixture's picture itself, not a
            // fallback.
            QCOMPARE(largePic.pixelColor(200, 112), QColor(Qt::darkGreen));
        }
    }
}

void TstVehicleLiveDetail::vehiclePhotoGroup()
{
    VehicleLiveAlarmDetail dialog(nullptr);
    // The photo group is label_6 and label_lConPic; label_littlePic is listed to show it stays
    // visible throughout.
    auto photoShown = [&dialog] {
        return QList<bool>{!labelOf(&dialog, "label_6")->isHidden(),
                           !labelOf(&dialog, "label_lConPic")->isHidden(),
                           !labelOf(&dialog, "label_littlePic")->isHidden()};
    };
    CVehicleRecordLogInfo bare = unknownRecord();
    dialog.SetAlarmInfo(bare);
    // With no photo, the group is hidden and the plate picture still shows.
    QCOMPARE(photoShown(), (QList<bool>{false, false, true}));
    // An alarm of the fixture's watched plate: the fill fetches its task's photo.
    CVehicleRecordLogInfo alarm = VehicleFixture::Record(79);
    QVERIFY(alarm.conPic.isEmpty());
    dialog.SetAlarmInfo(alarm);
    // The fill writes the fetched photo back into the record it was given.
    QVERIFY(!alarm.conPic.isEmpty());
    QCOMPARE(photoShown(), (QList<bool>{true, true, true}));
    // The photo shows framed, 200 wide.
    QCOMPARE(shown(&dialog, "label_lConPic").width(), 200);
    QCOMPARE(shown(&dialog, "label_lConPic").pixelColor(0, 0), QColor(210, 210, 210));
    // A photo that does not decode hides the group and leaves no picture behind.
    CVehicleRecordLogInfo spoiled = unknownRecord();
    spoiled.conPic = "no photo";
    dialog.SetAlarmInfo(spoiled);
    QCOMPARE(photoShown(), (QList<bool>{false, false, true}));
    // The earlier photo's pixmap is cleared, not just hidden.
    QVERIFY(shown(&dialog, "label_lConPic").isNull());
}

// Unit 0 appends km/h, 1 appends mph, and 2 gives the bare number.
void TstVehicleLiveDetail::values_data()
{
    QTest::addColumn<uint>("speed");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("plateColor");
    QTest::addColumn<int>("cause");
    QTest::addColumn<QString>("speedText");
    QTest::addColumn<QString>("plateColorText");
    QTest::addColumn<QString>("causeText");
    QTest::newRow("km/h") << 60u << 0 << 0 << 4 << "60km/h"
                          << "Black"
                          << "Emergency Control";
    QTest::newRow("mph") << 60u << 1 << 0 << 4 << "60mph"
                         << "Black"
                         << "Emergency Control";
    QTest::newRow("unit without text") << 60u << 2 << 0 << 4 << "60"
                                       << "Black"
                                       << "Emergency Control";
    // 3000000000 is past 2147483647, so the speed must print as unsigned; plate colour 50 falls
    // back to "Other" and cause 9 to empty text.
    QTest::newRow("past 31 bits, fallbacks") << 3000000000u << 0 << 50 << 9 << "3000000000km/h"
                                             << "Other"
                                             << "";
}

void TstVehicleLiveDetail::values()
{
    QFETCH(uint, speed);
    QFETCH(int, unit);
    QFETCH(int, plateColor);
    QFETCH(int, cause);
    QFETCH(QString, speedText);
    QFETCH(QString, plateColorText);
    QFETCH(QString, causeText);
    for (const auto& dialog : bothDialogs()) {
        CVehicleRecordLogInfo record = unknownRecord();
        record.speed = speed;
        record.speedUnit = unit;
        record.plateColor = plateColor;
        record.cause = cause;
        fill(dialog.get(), record);
        auto text = [&dialog](const char* name) { return labelOf(dialog.get(), name)->text(); };
        // The time is shown in local time, as "yyyy-MM-dd hh:mm:ss".
        QCOMPARE(text("labelPassingTime"),
                 QDateTime::fromSecsSinceEpoch(1709294400).toString("yyyy-MM-dd hh:mm:ss"));
        QCOMPARE(text("labelChnName"), QStringLiteral("Gate, North 北门-Camera 1"));
        QCOMPARE(text("labelPlateNum"), QStringLiteral("京A12345"));
        QCOMPARE(text("labelPlateColor"), plateColorText);
        QCOMPARE(text("labelPlateType"), QStringLiteral("Consulate Vehicle"));
        QCOMPARE(text("labelVehicleType"), QStringLiteral("Bus"));
        QCOMPARE(text("labelVehicleColor"), QStringLiteral("Transparent"));
        QCOMPARE(text("labelSpeed"), speedText);
        // Only the alarm dialog has a cause label; the snapshot dialog has none at all.
        if (qobject_cast<VehicleLiveAlarmDetail*>(dialog.get()))
            QCOMPARE(text("labelCause"), causeText);
        else
            QVERIFY(!labelOf(dialog.get(), "labelCause"));
    }
}

void TstVehicleLiveDetail::refillReplacesAll()
{
    // A dialog filled with a full record and then a bare one shows what a fresh dialog filled
    // with the bare one alone shows.
    Dialogs reused = bothDialogs();
    Dialogs fresh = bothDialogs();
    for (size_t i = 0; i < reused.size(); ++i) {
        // Record 79 gets its photo fetched by the alarm fill, and a full-HD big picture is added,
        // so the labels and pictures are filled before the bare refill.
        CVehicleRecordLogInfo full = VehicleFixture::Record(79);
        full.bigPic = VehicleFixture::Png(QSize(1920, 1080));
        fill(reused[i].get(), full);
        // A default-constructed record, with no pictures or text of its own.
        CVehicleRecordLogInfo bare;
        fill(reused[i].get(), bare);
        CVehicleRecordLogInfo sameBare;
        fill(fresh[i].get(), sameBare);
        QCOMPARE(shownState(reused[i].get()), shownState(fresh[i].get()));
    }
}

void TstVehicleLiveDetail::formAndButtons()
{
    // The alarm dialog has 10 captions and the snapshot dialog 9, in bothDialogs' order.
    const QList<int> captions{10, 9};
    const Dialogs dialogs = bothDialogs();
    for (size_t i = 0; i < dialogs.size(); ++i) {
        VehicleLiveDetail* dialog = dialogs[i].get();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Details"));
        QCOMPARE(dialog->findChildren<QLabel*>(QStringLiteral("OptionLabel")).size(), captions[i]);
        for (const char* frame : {"PanelFrame5", "PanelBackground8_1", "PanelBackgroud2_4"})
            QVERIFY2(dialog->findChild<QFrame*>(QLatin1String(frame)), frame);
        const auto steps = dialog->findChildren<QPushButton*>(QStringLiteral("btnStep"));
        QCOMPARE(steps.size(), 2);

        // "Previous" and "Next" only ask the owner.
        QSignalSpy pre(dialog, &VehicleLiveDetail::show_pre);
        QSignalSpy next(dialog, &VehicleLiveDetail::show_next);
        // The two step buttons share one object name, so "Previous" is told apart by its text.
        const bool preFirst = steps[0]->text() == QLatin1String("Previous");
        QCOMPARE(steps[preFirst ? 1 : 0]->text(), QStringLiteral("Next"));
        // Each click emits only its own signal; moving rows is left to the owner.
        steps[preFirst ? 0 : 1]->click();
        QCOMPARE(pre.count(), 1);
        QCOMPARE(next.count(), 0);
        steps[preFirst ? 1 : 0]->click();
        QCOMPARE(pre.count(), 1);
        QCOMPARE(next.count(), 1);

        // "Cancel" ends the run with Rejected; the next run shows the next fill.
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"));
        CVehicleRecordLogInfo first = unknownRecord();
        fill(dialog, first);
        // The zero-delay timer fires once exec's loop runs, so the click lands on the open dialog.
        QTimer::singleShot(0, cancel, &QPushButton::click);
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        CVehicleRecordLogInfo second = unknownRecord();
        second.plateNo = "粤C2468E";
        fill(dialog, second);
        QString plateWhileOpen;
        // The plate is read while the second run is open, proving the fill made after a rejected
        // run is what shows.
        QTimer::singleShot(0, dialog, [&] {
            plateWhileOpen = labelOf(dialog, "labelPlateNum")->text();
            cancel->click();
        });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QCOMPARE(plateWhileOpen, QStringLiteral("粤C2468E"));
    }
}

} // namespace vehicle_tst_vehicle_live_detail

OMNILO_TEST_MAIN(vehicle_tst_vehicle_live_detail::TstVehicleLiveDetail)
#include "tst_vehicle_live_detail.moc"
