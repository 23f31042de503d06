// Sharing an own cloud device and the sharing records: the default expiry, the permission
// items, the checks in order, the record sent, and withdrawing from the records.
#include "cloud/cloud_share_form.h"
#include "cloud/dev_cloud_share_info.h"
#include "cloud/dev_cloud_share_list.h"
#include "common/mulit_line_edit.h"
#include "common/txt_err_code.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace cloud_tst_dev_cloud_share_info {

namespace {

// Returns the service manager singleton used for the login and for reading the share records.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

const char kDemo[] = "demo@omnilo.cloud";

// An own device with id 800002, the given permission string and name.
CDeviceBean ownDevice(const char* permissions, const std::string& name = "Cloud Cam B")
{
    CDeviceBean d;
    d.id = 800002;
    d.name = name;
    d.sharePermissions = permissions;
    return d;
}

// A snapshot of the share list as "sharedTo:permission" strings, used for before-and-after
// comparisons; the return code is ignored.
QStringList shares()
{
    std::list<CShareDevInfo> list;
    svc()->MyCloudGetShareList(list);
    QStringList out;
    for (const CShareDevInfo& s : list)
        out << QString::fromStdString(s.sharedTo + ":" + s.permission);
    return out;
}

} // namespace

// init freezes the dialog clock at m_now, so the default expiry and the "earlier than now" check
// use the test's time; cleanup removes the clock, whose lambda captures this object.
class TstDevCloudShareInfo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
        QCOMPARE(svc()->MyCloudLogin(kDemo, "Cloud1234"), 0);
        m_messages.reset(new MessageProbe);
        m_now = QDateTime::currentDateTime();
        DevCloudShareInfo::SetClock([this] { return m_now; });
    }
    void cleanup()
    {
        DevCloudShareInfo::SetClock(nullptr);
        m_messages.reset();
    }

    void defaultExpiry_data();
    void defaultExpiry();
    void permissionItems_data();
    void permissionItems();
    void checksInOrder_data();
    void checksInOrder();
    void successSendsTheRecord();
    void refusedShareKeepsTheInput();
    void descriptionStopsAt30();
    void recordsWithoutShares();
    void recordsRowsAndWithdraw();

private:
    QDateTime m_now;
    std::unique_ptr<MessageProbe> m_messages;
};

// The default expiry is one calendar month ahead at midnight, clamped to the month's end. So 31
// Jan 2024 gives 29 Feb, 31 Jan 2023 gives 28 Feb, and 5 Dec 2023 at 23:59 gives 5 Jan 2024 at
// 00:00.
void TstDevCloudShareInfo::defaultExpiry_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("expiry");
    QTest::newRow("31 January of a leap year")
        << QDateTime(QDate(2024, 1, 31), QTime(15, 42)) << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
    QTest::newRow("31 January") << QDateTime(QDate(2023, 1, 31), QTime(0, 0, 1))
                                << QDateTime(QDate(2023, 2, 28), QTime(0, 0));
    QTest::newRow("December") << QDateTime(QDate(2023, 12, 5), QTime(23, 59))
                              << QDateTime(QDate(2024, 1, 5), QTime(0, 0));
}

void TstDevCloudShareInfo::defaultExpiry()
{
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, expiry);
    QCOMPARE(CloudShareForm::DefaultExpiry(now), expiry);
    // m_now is set before the dialog is built, because the dialog reads the clock to fill its date
    // edit.
    m_now = now;
    DevCloudShareInfo dialog(nullptr);
    QCOMPARE(dialog.findChild<QDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit"))->dateTime(),
             expiry);
}

// The permission text is split on ';' with empty parts kept: "" gives one empty item, ";;" gives
// three, and ";Playback;" keeps empties on both sides.
void TstDevCloudShareInfo::permissionItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("three") << "Live View;Playback;Configuration"
                           << QStringList{"Live View", "Playback", "Configuration"};
    QTest::newRow("none") << "" << QStringList{""};
    QTest::newRow("two separators") << ";;" << QStringList{"", "", ""};
    QTest::newRow("empty around one") << ";Playback;" << QStringList{"", "Playback", ""};
}

void TstDevCloudShareInfo::permissionItems()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QCOMPARE(CloudShareForm::PermissionItems(text.toStdString()), items);
    DevCloudShareInfo dialog(nullptr);
    const CDeviceBean device = ownDevice(text.toUtf8().constData());
    dialog.setDevice(&device);
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("cbxUsers"));
    // The combo holds one entry per item and starts on the first.
    QCOMPARE(combo->count(), items.size());
    QCOMPARE(combo->currentIndex(), 0);
}

void TstDevCloudShareInfo::checksInOrder_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("permissions");
    QTest::addColumn<int>("expiryMinutes"); // from now, on the minute the edit shows
    QTest::addColumn<QString>("message");
    // Only the first failing check is reported: an empty user wins over an empty permission, and a
    // filled user with no permission reports the rights.
    QTest::newRow("empty user and permission")
        << "" << "" << 120 << "Please enter the username to share with.";
    QTest::newRow("empty permission") << "partner@omnilo.cloud" << "" << 120
                                      << "Please select the user rights.";
    QTest::newRow("within the current minute")
        << "partner@omnilo.cloud" << "Live View" << 0
        << "The time when the sharing expires cannot be earlier than the current time.";
}

void TstDevCloudShareInfo::checksInOrder()
{
    QFETCH(QString, user);
    QFETCH(QString, permissions);
    QFETCH(int, expiryMinutes);
    QFETCH(QString, message);
    DevCloudShareInfo dialog(nullptr);
    const CDeviceBean device = ownDevice(permissions.toUtf8().constData());
    dialog.setDevice(&device);
    dialog.findChild<QLineEdit*>(QStringLiteral("oSharedToEdit"))->setText(user);
    QDateTime at = m_now.addSecs(expiryMinutes * 60);
    // The seconds are dropped to match the edit's minute precision. With 0 minutes and a clock of
    // 10:15:42 this gives 10:15:00, which is earlier than now and so must be refused.
    at.setTime(QTime(at.time().hour(), at.time().minute()));
    dialog.findChild<QDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit"))->setDateTime(at);
    SvcTest::ClearCalls();
    dialog.on_btnOk_clicked();
    QCOMPARE(m_messages->Take(), QStringList{message});
    // A refused check sends no share request and leaves the dialog result at 0.
    QCOMPARE(SvcTest::CountCalls("MyCloudShareDevice"), 0);
    QCOMPARE(dialog.result(), 0);
}

void TstDevCloudShareInfo::successSendsTheRecord()
{
    // A long name goes whole, though the field shows 32 characters of it.
    const std::string longName = "Cloud Cam B 云摄像机 with a name of more than 32 characters";
    DevCloudShareInfo dialog(nullptr);
    const CDeviceBean device = ownDevice("Live View;Playback", longName);
    dialog.setDevice(&device);
    // The name field shows only the first 32 characters, but the record sent must carry the whole
    // name.
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text(),
             QString::fromStdString(longName).left(32));
    dialog.findChild<QLineEdit*>(QStringLiteral("oSharedToEdit"))
        ->setText(QStringLiteral("partner@omnilo.cloud"));
    // Index 1 of "Live View;Playback" is "Playback", which the record must contain.
    dialog.findChild<QComboBox*>(QStringLiteral("cbxUsers"))->setCurrentIndex(1);
    const QDateTime at(QDate(2035, 6, 1), QTime(8, 30));
    dialog.findChild<QDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit"))->setDateTime(at);
    dialog.findChild<MulitLineEdit*>(QStringLiteral("oDesc"))->setPlainText(QStringLiteral("门口"));
    dialog.on_btnOk_clicked();
    QVERIFY(m_messages->Take().isEmpty());
    QCOMPARE(dialog.result(), 1);
    std::list<CShareDevInfo> list;
    QCOMPARE(svc()->MyCloudGetShareList(list), 0);
    // The newest record is taken as the one just sent; its expiry must equal the edit's time in
    // seconds since the epoch.
    const CShareDevInfo& sent = list.back();
    QCOMPARE(sent.deviceName, longName);
    QCOMPARE(sent.sharedTo, std::string("partner@omnilo.cloud"));
    QCOMPARE(sent.permission, std::string("Playback"));
    QCOMPARE(qint64(sent.expiry), at.toSecsSinceEpoch());
    QCOMPARE(sent.description, std::string("门口"));
}

void TstDevCloudShareInfo::refusedShareKeepsTheInput()
{
    DevCloudShareInfo dialog(nullptr);
    const CDeviceBean device = ownDevice("Live View");
    dialog.setDevice(&device);
    auto* user = dialog.findChild<QLineEdit*>(QStringLiteral("oSharedToEdit"));
    // Sharing to the logged-in account itself fails with code 2052; the dialog stays open, the
    // input is kept and the share list is unchanged.
    user->setText(QString::fromLatin1(kDemo));
    dialog.findChild<QDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit"))
        ->setDateTime(QDateTime(QDate(2035, 1, 1), QTime(0, 0)));
    const QStringList before = shares();
    dialog.on_btnOk_clicked();
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(2052)});
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(user->text(), QString::fromLatin1(kDemo));
    QCOMPARE(shares(), before);
}

void TstDevCloudShareInfo::descriptionStopsAt30()
{
    DevCloudShareInfo dialog(nullptr);
    auto* desc = dialog.findChild<MulitLineEdit*>(QStringLiteral("oDesc"));
    desc->setFocus();
    // Typing 35 characters leaves 30, so the description edit stops input at 30.
    QTest::keyClicks(desc, QString(35, QLatin1Char('x')));
    QCOMPARE(desc->text().size(), 30);
}

void TstDevCloudShareInfo::recordsWithoutShares()
{
    // Switches to an account with no shares; the table still has its six columns, with "Operation"
    // as the last header, and no rows.
    QCOMPARE(svc()->MyCloudLogout(), 0);
    QCOMPARE(svc()->MyCloudLogin("empty@omnilo.cloud", "Cloud1234"), 0);
    DevCloudShareList dialog(nullptr);
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->columnCount(), 6);
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Operation"));
}

void TstDevCloudShareInfo::recordsRowsAndWithdraw()
{
    CShareDevInfo second;
    second.deviceName = "Cloud Cam C";
    second.sharedTo = "empty@omnilo.cloud";
    second.permission = "Live View";
    second.expiry = 2100000000;
    // Adds a second share beside the fixture's one, so row 0 is "Cloud Cam A" and row 1 is the new
    // "Cloud Cam C".
    QCOMPARE(svc()->MyCloudShareDevice(800003, second), 0);
    DevCloudShareList dialog(nullptr);
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Cloud Cam A"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("empty@omnilo.cloud"));
    QCOMPARE(table->item(1, 5)->text(), QStringLiteral("Cancel Sharing"));
    QCOMPARE(table->item(1, 5)->foreground().color().name(), QStringLiteral("#3366cc"));

    SvcTest::ClearCalls();
    // Clicks on columns 0 to 4 must not withdraw anything; only column 5, the link-coloured
    // "Cancel Sharing" cell, does.
    for (int column = 0; column < 5; ++column)
        dialog.on_tableWidget_cellClicked(0, column);
    QCOMPARE(SvcTest::CountCalls("MyCloudUnShareDevice"), 0);

    std::list<CShareDevInfo> list;
    // The list is read before withdrawing, so front().shareKey is the key of row 0.
    QCOMPARE(svc()->MyCloudGetShareList(list), 0);
    // A failed withdraw shows the error text for code 1001 and keeps both rows; the retry sends
    // row 0's share key and removes that row.
    SvcTest::FailNext("MyCloudUnShareDevice", 1001);
    dialog.on_tableWidget_cellClicked(0, 5);
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(1001)});
    QCOMPARE(table->rowCount(), 2);
    SvcTest::ClearCalls();
    dialog.on_tableWidget_cellClicked(0, 5);
    QCOMPARE(SvcTest::Calls().front().args, list.front().shareKey);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Cloud Cam C"));
}

} // namespace cloud_tst_dev_cloud_share_info

OMNILO_TEST_MAIN(cloud_tst_dev_cloud_share_info::TstDevCloudShareInfo)
#include "tst_dev_cloud_share_info.moc"
