/*
 * Tests that a picture button switches among its normal, hover and disabled pictures as the mouse
 * enters and leaves and as it is enabled or disabled, and that list items keep their own copies of
 * capture records. QtTest runs initTestCase before the other slots, and it writes three solid
 * 24x24 PNGs into a temporary folder that lasts as long as the test object. Each test names those
 * files through picture() and reads the shown picture back through shown(). A colour therefore
 * stands for which of the three files is on show.
 */
#include "common/custom_icon_btn.h"
#include "common/custom_list_widget_item.h"
#include "common/custom_vehicle_list_widget_item.h"
#include "test_main.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace common_tst_custom_icon_btn {

class TestCustomIconBtn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hoverWithoutDisabledPicture();
    void allThreePictures();
    void disabledWithoutPictureShowsNone();
    void listItemsCarryOwnRecords();

private:
    // The file exists only after initTestCase has written it, so slots may call this only after
    // initTestCase has run.
    QString picture(const QString& name) const { return m_dir.filePath(name + QStringLiteral(".png")); }
    // The colour of the picture the button shows; invalid when it shows none.
    static QColor shown(const CustomIconBtn& button);

    // Shared by every slot; the folder and its pictures are removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

void TestCustomIconBtn::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The three colours differ, so one centre pixel is enough to tell the pictures apart.
    const QList<QPair<QString, QColor>> pictures = {
        {QStringLiteral("normal"), Qt::red}, {QStringLiteral("hover"), Qt::green}, {QStringLiteral("disabled"), Qt::blue}};
    for (const auto& p : pictures) {
        QImage image(24, 24, QImage::Format_RGB32);
        image.fill(p.second);
        // A failed save stops initTestCase, and QtTest then skips the remaining slots.
        QVERIFY(image.save(picture(p.first)));
    }
}

QColor TestCustomIconBtn::shown(const CustomIconBtn& button)
{
    // An invalid QColor never equals red, green or blue, so an empty icon fails every colour
    // comparison.
    if (button.icon().isNull())
        return {};
    // (12, 12) is the centre of the 24x24 pixmap, so any edge effects from scaling do not touch
    // the sample.
    return button.icon().pixmap(24, 24).toImage().pixelColor(12, 12);
}

void TestCustomIconBtn::hoverWithoutDisabledPicture()
{
    CustomIconBtn button;
    // An empty path means there is no disabled picture.
    button.SetIcons(picture(QStringLiteral("normal")), picture(QStringLiteral("hover")), QString());
    QCOMPARE(shown(button), QColor(Qt::red));
    // The events are sent straight to the button, so no window or real pointer is needed.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &enter);
    QCOMPARE(shown(button), QColor(Qt::green));
    QApplication::sendEvent(&button, &leave);
    QCOMPARE(shown(button), QColor(Qt::red));

    button.setEnabled(false); // keeps what it showed
    QCOMPARE(shown(button), QColor(Qt::red));
    QApplication::sendEvent(&button, &enter);
    // While disabled, entering does not bring up the hover picture.
    QCOMPARE(shown(button), QColor(Qt::red));
}

void TestCustomIconBtn::allThreePictures()
{
    CustomIconBtn button;
    button.SetIcons(picture(QStringLiteral("normal")), picture(QStringLiteral("hover")),
                    picture(QStringLiteral("disabled")));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button, &enter);
    button.setEnabled(false);
    // The disabled picture wins over hover while the mouse is still inside.
    QCOMPARE(shown(button), QColor(Qt::blue));
    button.setEnabled(true); // normal again while the mouse is still over it
    QCOMPARE(shown(button), QColor(Qt::red));
}

void TestCustomIconBtn::disabledWithoutPictureShowsNone()
{
    CustomIconBtn button;
    button.setEnabled(false);
    // The button is disabled before any picture is set and has no disabled picture, so it shows
    // nothing instead of the normal picture. This differs from hoverWithoutDisabledPicture, where
    // disabling afterwards keeps red.
    button.SetIcons(picture(QStringLiteral("normal")), QString(), QString());
    QVERIFY(button.icon().isNull());
}

void TestCustomIconBtn::listItemsCarryOwnRecords()
{
    QListWidget list;
    CFaceSnapLogInfo capture;
    capture.nId = 7;
    capture.strAlarmSrc = "Gate";
    capture.bySnapPic = QByteArray("scene");
    // Both items are built from the same capture. Writing through first's record leaves second's
    // record equal to capture, so each item holds its own copy.
    auto* first = new CustomListWidgetItem(&list, capture);
    auto* second = new CustomListWidgetItem(&list, capture);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.item(1), second);
    QCOMPARE(first->type(), int(QListWidgetItem::Type));
    first->record().bySnapPic = QByteArray("filled later");
    QCOMPARE(second->record(), capture);
    // Deleting an item takes it out of its list.
    delete first;
    QCOMPARE(list.count(), 1);

    CVehicleRecordLogInfo plate;
    plate.recordId = 3;
    plate.plateNo = "京A12345";
    plate.platePic = QByteArray("plate");
    auto* vehicle = new CustomVehicleListWidgetItem(&list, plate);
    vehicle->record().bigPic = QByteArray("big");
    // The item's record is separate from plate, so filling bigPic later does not reach the
    // caller's struct.
    QCOMPARE(plate.bigPic, QByteArray());
    QCOMPARE(vehicle->record().plateNo, plate.plateNo);
    // Index 1, because first was deleted and second moved to index 0.
    QCOMPARE(list.item(1), vehicle);
}

} // namespace common_tst_custom_icon_btn

OMNILO_TEST_MAIN(common_tst_custom_icon_btn::TestCustomIconBtn)
#include "tst_custom_icon_btn.moc"
