// The vehicle page: its tabs by the user's rights, and its close.
#include "vehicle/vehicle_form.h"
#include "vehicle_fixture.h"
#include "test_main.h"

#include <QTabWidget>
#include <QtTest>

namespace vehicle_tst_vehicle_form {

// Each test builds a VehicleForm and sets the four rights 24 to 27 through SvcTest before it calls
// initPage.
class TstVehicleForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabsByRights_data();
    void tabsByRights();
    void closingStopsTheLiveTab();
};

void TstVehicleForm::initTestCase()
{
    VehicleFixture::Open();
}

void TstVehicleForm::init()
{
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TstVehicleForm::cleanup()
{
    // Undoes the SetPermission overrides so each row and test starts from the service's own
    // rights.
    SvcTest::ClearOverrides();
}

// The tabs keep one fixed order whatever the grant; with no rights granted, the tab widget is
// empty.
void TstVehicleForm::tabsByRights_data()
{
    QTest::addColumn<QList<int>>("granted");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("all") << QList<int>{24, 25, 26, 27}
                         << QStringList{"Realtime Monitoring", "Pass-Thru Records",
                                        "Vehicle Monitoring", "Alarm Records"};
    QTest::newRow("records only") << QList<int>{25, 27}
                                  << QStringList{"Pass-Thru Records", "Alarm Records"};
    QTest::newRow("none") << QList<int>{} << QStringList{};
}

void TstVehicleForm::tabsByRights()
{
    QFETCH(QList<int>, granted);
    QFETCH(QStringList, tabs);
    VehicleForm form;
    QCOMPARE(form.GetPageId(), TAB_PAGE_VEHICLE);
    // All four rights are set, granted or denied, so no right carries over from an earlier row.
    for (int right = 24; right <= 27; ++right)
        SvcTest::SetPermission(right, granted.contains(right));
    // A second login gives the same tabs, none twice.
    for (int login = 0; login < 2; ++login) {
        form.initPage();
        auto* tabWidget = form.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QStringList shown;
        for (int i = 0; i < tabWidget->count(); ++i)
            shown << tabWidget->tabText(i);
        QCOMPARE(shown, tabs);
        // The first tab is current; with no tabs the index is -1.
        QCOMPARE(tabWidget->currentIndex(), tabs.isEmpty() ? -1 : 0);
    }
}

void TstVehicleForm::closingStopsTheLiveTab()
{
    // Right 24 is denied, yet closing the page still clears the smart subscriptions.
    SvcTest::SetPermission(24, false);
    VehicleForm form;
    form.initPage();
    // Calls are cleared after initPage so only the calls made by the close are counted.
    SvcTest::ClearCalls();
    form.onPageClosed();
    // Exactly one SmartSubscribeClear, not one per tab.
    QCOMPARE(SvcTest::CountCalls("SmartSubscribeClear"), 1);
}

} // namespace vehicle_tst_vehicle_form

OMNILO_TEST_MAIN(vehicle_tst_vehicle_form::TstVehicleForm)
#include "tst_vehicle_form.moc"
