// The device management page: device kinds bound to their pages, the group tab, rights.
#include "devices/dev_manage_form.h"
#include "devices/dev_manage_group.h"
#include "devices/dev_manage_widget_group.h"
#include "devices/group_show_dev.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace devices_tst_dev_manage_form {

// Each test builds its own DevManageForm with no parent, so the page is destroyed when the test
// returns. init restores a fresh site before every test, and cleanup drops the overrides set
// through SvcTest, so a customization or permission change in one test does not reach the next.
class TestDevManageForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entriesBoundToTheirPages_data();
    void entriesBoundToTheirPages();
    void groupTabShowsTheClickedGroup();
    void initPageUpdatesRights();
    void hostFormConnectsNothing();
    void demoSiteShowsTheKeyboardNumbers();
};

void TestDevManageForm::init()
{
    TestSupport::FreshSite();
}

void TestDevManageForm::cleanup()
{
    SvcTest::ClearOverrides();
}

// Each row gives the cloudDevice and networkKeyboard values and the page each row of the kind list
// must show, top to bottom. The "keyboard" row uses cloudDevice 2 and still expects no cloud page,
// so here only the value 1 adds the cloud kind. The encoding and decoding pages always come first.
void TestDevManageForm::entriesBoundToTheirPages_data()
{
    QTest::addColumn<int>("cloud");
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<QStringList>("pages");
    const QString enc = QStringLiteral("oPageEncode");
    const QString dec = QStringLiteral("oPageDecord");
    QTest::newRow("neither") << 0 << 0 << QStringList{enc, dec};
    QTest::newRow("cloud") << 1 << 0 << QStringList{enc, dec, QStringLiteral("oPageCloud")};
    QTest::newRow("keyboard") << 2 << 1 << QStringList{enc, dec, QStringLiteral("oPageKeybard")};
    QTest::newRow("both") << 1 << 1
                          << QStringList{enc, dec, QStringLiteral("oPageCloud"),
                                         QStringLiteral("oPageKeybard")};
}

void TestDevManageForm::entriesBoundToTheirPages()
{
    QFETCH(int, cloud);
    QFETCH(int, keyboard);
    QFETCH(QStringList, pages);
    CCustomizedInfo info;
    // The site's customized info is read first so that only the two flags differ from it; every
    // other field keeps its site value when the override is set.
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(CFG_CUSTOMIZED, info), 0);
    // The demo site offers the keyboard and the cloud devices.
    QCOMPARE(info.cloudDevice, 1);
    QCOMPARE(info.networkKeyboard, 1);
    info.cloudDevice = cloud;
    info.networkKeyboard = keyboard;
    // The override is set before the page is built, because the kind count is checked right after
    // construction.
    SvcTest::SetCustomizedInfo(info);
    DevManageForm page(nullptr);
    QListWidget* kinds = page.findChild<QListWidget*>(QStringLiteral("oDevType"));
    QStackedWidget* stack = page.findChild<QStackedWidget*>(QStringLiteral("oDevList"));
    // The stack always holds four pages whatever the flags; only the kind list shrinks. In the
    // "keyboard" row, list row 2 leads to oPageKeybard although the cloud page still sits in the
    // stack.
    QCOMPARE(stack->count(), 4);
    QCOMPARE(kinds->count(), pages.size());
    // No kind is selected at first, yet the encoding page is already shown.
    QCOMPARE(kinds->currentRow(), -1);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("oPageEncode"));
    QCOMPARE(page.findChild<QTabWidget*>()->currentIndex(), 0);
    QCOMPARE(page.findChild<QTabWidget*>()->tabText(1), QStringLiteral("Group"));
    // Rows are walked from last to first, so row 0 is reached last, from row 1. This proves that
    // selecting row 0 switches back to the encoding page, rather than just leaving the initial
    // page in place.
    for (int row = pages.size() - 1; row >= 0; --row) {
        kinds->setCurrentRow(row);
        QCOMPARE(stack->currentWidget()->objectName(), pages.at(row));
    }
}

// The group table starts on group 1. Emitting sendGroupId(13) from the group list must switch the
// table to group 13, which lists 8 rows on the site that init sets up before each test.
void TestDevManageForm::groupTabShowsTheClickedGroup()
{
    DevManageForm page(nullptr);
    GroupShowDev* table = page.findChild<GroupShowDev*>(QStringLiteral("oGroupWidgetView"));
    QCOMPARE(table->currentGroup(), ORG_ID(1));
    emit page.findChild<DevManageGroup*>(QStringLiteral("oGroupWidget"))->sendGroupId(13);
    QCOMPARE(table->currentGroup(), ORG_ID(13));
    QCOMPARE(table->rows().size(), 8);
}

void TestDevManageForm::initPageUpdatesRights()
{
    DevManageForm page(nullptr);
    // The buttons are collected once, before any rights change, and the same list is checked after
    // both initPage calls.
    const auto buttons = page.findChildren<QPushButton*>();
    // Permission 28 is the number the group tests name kDevRight.
    SvcTest::SetPermission(28, false);
    page.initPage();
    int withoutRights = 0;
    for (const QPushButton* b : buttons)
        withoutRights += b->toolTip() == QStringLiteral("No Rights") ? 1 : 0;
    // Four of the group table, three of the group list, five of the encoding device page, four
    // of the decoding device page and three of each page's discovery pane.
    QCOMPARE(withoutRights, 22);
    // After the right is granted again, no collected button may keep the "No Rights" tooltip.
    // initPage must therefore clear the tooltip as well as set it.
    SvcTest::SetPermission(28, true);
    page.initPage();
    for (const QPushButton* b : buttons)
        QVERIFY(b->toolTip() != QStringLiteral("No Rights"));
    QVERIFY(page.findChild<QPushButton*>(QStringLiteral("oGroupAddBtn"))->isEnabled());
}

void TestDevManageForm::hostFormConnectsNothing()
{
    // devManage_widgetGroup holds the same two named widgets, but the signal leaves its table on
    // group 1 with 5 rows. The link to group 13 with its 8 rows comes only from DevManageForm.
    devManage_widgetGroup host(nullptr);
    GroupShowDev* table = host.findChild<GroupShowDev*>(QStringLiteral("oGroupWidgetView"));
    emit host.findChild<DevManageGroup*>(QStringLiteral("oGroupWidget"))->sendGroupId(13);
    QCOMPARE(table->currentGroup(), ORG_ID(1));
    QCOMPARE(table->rows().size(), 5);
}

void TestDevManageForm::demoSiteShowsTheKeyboardNumbers()
{
    // Built before the login, as the main window builds it: the login's update fills it.
    DevManageForm page(nullptr);
    // The login to the local service on port 9000 must return 0. FlushEvents then delivers the
    // service's pending events, and QTRY_COMPARE waits until the camera table holds 6 rows.
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    SvcTest::FlushEvents();
    QTRY_COMPARE(page.findChild<QTableView*>(QStringLiteral("cameraTableView"))->model()->rowCount(), 6);
    QListWidget* kinds = page.findChild<QListWidget*>(QStringLiteral("oDevType"));
    // On the demo site the network keyboard is the last kind in the list.
    QCOMPARE(kinds->item(kinds->count() - 1)->text(), QStringLiteral("Network Keyboard"));
    kinds->setCurrentRow(kinds->count() - 1);
    QCOMPARE(page.findChild<QStackedWidget*>(QStringLiteral("oDevList"))->currentWidget()->objectName(),
             QStringLiteral("oPageKeybard"));
    // After the login the keyboard page's wall table holds 2 rows.
    QCOMPARE(page.findChild<QTableView*>(QStringLiteral("XWWallTableView"))->model()->rowCount(), 2);
}

} // namespace devices_tst_dev_manage_form

OMNILO_TEST_MAIN(devices_tst_dev_manage_form::TestDevManageForm)
#include "tst_dev_manage_form.moc"
