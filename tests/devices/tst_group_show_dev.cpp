// The cameras of one device group: rows, status, checks, edit, delete and configuration.
#include "devices/group_dev_model_ex.h"
#include "devices/group_show_dev.h"

#include "dialog_driver.h"
#include "event_helpers.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"
#include "common/txt_err_code.h"

#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace devices_tst_group_show_dev {

namespace {
// Permission id that init grants and withoutTheRightNothingActs withdraws; the table reads it only
// when updateRights is called.
constexpr int kDevRight = 28;

// Joins the ids with single spaces in the given order, so {5, 9} gives "5 9", the form the
// recorded GroupDeleteCamera arguments are compared in.
QString memberArgs(std::initializer_list<CHN_ID> ids)
{
    QStringList parts;
    for (CHN_ID id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(' '));
}
} // namespace

// Each test starts from a fresh logged-in site with the right granted and a new table; cleanup
// destroys the table before the message probe and clears every service override a test set.
class TestGroupShowDev : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void statusTextsAndColours_data();
    void statusTextsAndColours();
    void rowsOfTheDefaultGroup();
    void statusEventUpdatesEveryRowOfItsDevice();
    void checkAllRules_data();
    void checkAllRules();
    void checkAllWithAFilter();
    void twoCheckedRowsAreNoRecord();
    void deleteSendsTheCheckedMemberIds();
    void editRenamesTheCheckedCamera();
    void withoutTheRightNothingActs();
    void restartAsksThenReboots();
    void rowOperationFailures_data();
    void rowOperationFailures();

private:
    // Writes Qt::Checked to column 0 through the model's CheckStateRole; twoCheckedRowsAreNoRecord
    // shows that checking a row twice adds its id only once.
    void check(int row)
    {
        m_table->model()->setData(m_table->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    QString lastCallArgs(const std::string& op) const;

    // Collects the messages the table shows; TakeTyped returns them as "type: text", for example
    // "0: Please select a record.".
    std::unique_ptr<MessageProbe> m_messages;
    // Reset before m_messages in cleanup.
    std::unique_ptr<GroupShowDev> m_table;
};

// Order matters: site, login (which must return 0) and permission come first, then the probe and
// the table, and updateRights last so the buttons reflect the granted right.
void TestGroupShowDev::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    SvcTest::SetPermission(kDevRight, true);
    m_messages.reset(new MessageProbe);
    m_table.reset(new GroupShowDev(nullptr));
    m_table->updateRights();
}

void TestGroupShowDev::cleanup()
{
    m_table.reset();
    m_messages.reset();
    // Drops permission overrides and pending FailNext faults so they cannot reach the next test.
    SvcTest::ClearOverrides();
}

QString TestGroupShowDev::lastCallArgs(const std::string& op) const
{
    QString args = QStringLiteral("<none>");
    // Later matches overwrite earlier ones, so the last call of the operation wins.
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == op)
            args = QString::fromStdString(call.args);
    }
    return args;
}

// Codes 0, 2014 and 5095 are all expected to read "Online" in white; 2005 reads
// "Offline(disconnected)" in grey.
void TestGroupShowDev::statusTextsAndColours_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::newRow("0") << 0 << "Online" << "#ffffff";
    QTest::newRow("2014") << 2014 << "Online" << "#ffffff";
    QTest::newRow("5095") << 5095 << "Online" << "#ffffff";
    QTest::newRow("offline") << 2005 << "Offline(disconnected)" << "#939fb1";
}

void TestGroupShowDev::statusTextsAndColours()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    // A single bean with a name, an address, the status under test and two further values; the
    // model reads the list through the pointer it is given.
    QList<CGroupDevBean> rows{{QStringLiteral("Gate"), QStringLiteral("10.0.0.1"), status, 4, 4}};
    GroupDevModelEx model(nullptr, &rows, nullptr);
    // Column 3 holds the status text.
    QCOMPARE(model.data(model.index(0, 3), Qt::DisplayRole).toString(), text);
    // All four columns share the status colour, compared as "#rrggbb" names.
    for (int column = 0; column < 4; ++column)
        QCOMPARE(model.data(model.index(0, column), Qt::ForegroundRole).value<QColor>().name(), colour);
}

void TestGroupShowDev::rowsOfTheDefaultGroup()
{
    // The fresh site's default group holds five rows: row 0 on device 1 and rows 1 to 4 on device
    // 2.
    const QList<CGroupDevBean>& rows = m_table->rows();
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(2).m_strName, QStringLiteral("Main Entrance 主入口"));
    // The recorder's second address stands in for its address.
    QCOMPARE(rows.at(1).m_strAddress, QStringLiteral("nvr32.omnilo.example"));
    QCOMPARE(rows.at(0).m_strAddress, QStringLiteral("192.168.1.10"));
    // Row 3 is channel 2 of device 2; the member id carries the channel and m_nDevId the device
    // alone.
    QCOMPARE(rows.at(3).m_nMemberId, MakeChannelId(2, 2));
    QCOMPARE(rows.at(3).m_nDevId, 2);
    QCOMPARE(m_table->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("IP Address"));
}

void TestGroupShowDev::statusEventUpdatesEveryRowOfItsDevice()
{
    // SetDeviceState must succeed before any event can reach the table.
    QVERIFY(SvcTest::SetDeviceState(2, 2005));
    EventHelpers::Deliver();
    // QTRY waits because the update can arrive only after the delivered event is handled.
    QTRY_COMPARE(m_table->rows().at(4).m_nStatus, 2005);
    // Every row of device 2 takes the new status; row 0 belongs to device 1 and keeps 0.
    for (int row = 1; row < 5; ++row)
        QCOMPARE(m_table->rows().at(row).m_nStatus, 2005);
    QCOMPARE(m_table->rows().at(0).m_nStatus, 0);
}

// CheckAllIds(checked, ids, shown) gives the ids checked after a header click: nothing checked
// gives every shown id, everything checked gives none, and under a filter the shown ids are
// checked even when they already were.
void TestGroupShowDev::checkAllRules_data()
{
    QTest::addColumn<QList<qlonglong>>("checked");
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<QList<qlonglong>>("result");
    const QList<bool> all{true, true, true};
    QTest::newRow("none checked") << QList<qlonglong>{} << all << QList<qlonglong>{1, 2, 3};
    QTest::newRow("every row") << QList<qlonglong>{3, 1, 2} << all << QList<qlonglong>{};
    QTest::newRow("filtered: the shown rows")
        << QList<qlonglong>{} << QList<bool>{true, false, true} << QList<qlonglong>{1, 3};
    QTest::newRow("filtered again: the shown rows again")
        << QList<qlonglong>{1, 3} << QList<bool>{true, false, true} << QList<qlonglong>{1, 3};
}

void TestGroupShowDev::checkAllRules()
{
    QFETCH(QList<qlonglong>, checked);
    QFETCH(QList<bool>, shown);
    QFETCH(QList<qlonglong>, result);
    // The shown flags run parallel to the ids {1, 2, 3}.
    QCOMPARE(GroupDevModelEx::CheckAllIds(checked, {1, 2, 3}, shown), result);
}

// The "nvr32" filter leaves the recorder's four rows, so the header click checks those four and
// not row 0 (device 1, channel 0); unfiltered, a click checks all five and the next clears them.
void TestGroupShowDev::checkAllWithAFilter()
{
    m_table->onFilter(QStringLiteral("nvr32"));
    m_table->onGroupTableViewHeaderClicked(0);
    QCOMPARE(m_table->model()->m_lstCheckedId.size(), 4);
    QVERIFY(!m_table->model()->m_lstCheckedId.contains(MakeChannelId(1, 0)));
    m_table->onFilter(QString());
    m_table->onGroupTableViewHeaderClicked(0);
    QCOMPARE(m_table->model()->m_lstCheckedId.size(), 5);
    m_table->onGroupTableViewHeaderClicked(0);
    QVERIFY(m_table->model()->m_lstCheckedId.isEmpty());
}

void TestGroupShowDev::twoCheckedRowsAreNoRecord()
{
    // Two cameras of one recorder: two rows checked, not four.
    check(1);
    // The repeated check of row 3 must not add a third id.
    check(3);
    check(3);
    QCOMPARE(m_table->model()->m_lstCheckedId,
             (QList<qlonglong>{MakeChannelId(2, 0), MakeChannelId(2, 2)}));
    // Calls are cleared so only those made by the two buttons are counted.
    SvcTest::ClearCalls();
    // Edit and configuration both need exactly one checked row; with two, each shows the same
    // prompt and configuration makes no library call.
    m_table->on_oGroupModifyBtn_clicked();
    m_table->on_oGroupConfigBtn_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{QStringLiteral("0: Please select a record."),
                          QStringLiteral("0: Please select a record.")}));
    QCOMPARE(SvcTest::CountCalls("DevGotoRemoteConfig"), 0);
}

void TestGroupShowDev::deleteSendsTheCheckedMemberIds()
{
    // With nothing checked, delete prompts and stops before any confirmation.
    m_table->on_oGroupDelBtn_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Please select one or more devices.")});
    check(2);
    check(4);
    SvcTest::ClearCalls();
    // Answer preloads the confirmation dialog's reply.
    DialogDriver::Answer(true);
    m_table->on_oGroupDelBtn_clicked();
    QCOMPARE(SvcTest::CountCalls("GroupDeleteCamera"), 1);
    // The ids of rows 2 and 4, space separated.
    QCOMPARE(lastCallArgs("GroupDeleteCamera"), memberArgs({MakeChannelId(2, 1), MakeChannelId(2, 3)}));
    // The rows leave the table at once (5 to 3) and the checks are cleared, before any event is
    // delivered.
    QCOMPARE(m_table->rows().size(), 3);
    QVERIFY(m_table->model()->m_lstCheckedId.isEmpty());
    EventHelpers::Deliver(); // the reload on the delete's event 35

    // A failed delete says why and leaves rows and checks.
    check(0);
    // Only the next GroupDeleteCamera fails, with SVC_ERR_DB_OPERATE.
    SvcTest::FailNext("GroupDeleteCamera", SVC_ERR_DB_OPERATE);
    DialogDriver::Answer(true);
    m_table->on_oGroupDelBtn_clicked();
    QCOMPARE(m_messages->TakeTyped().size(), 1);
    QCOMPARE(m_table->rows().size(), 3);
    QCOMPARE(m_table->model()->m_lstCheckedId.size(), 1);
}

void TestGroupShowDev::editRenamesTheCheckedCamera()
{
    check(3);
    QString shown;
    // Name preloads the rename dialog's new text and records the name it was shown into shown.
    DialogDriver::Name(QStringLiteral("Stairs 楼梯"), &shown);
    SvcTest::ClearCalls();
    m_table->on_oGroupModifyBtn_clicked();
    QCOMPARE(shown, m_table->rows().at(3).m_strName);
    // The arguments are the member id and the new name, comma separated.
    QCOMPARE(lastCallArgs("GroupSetCamera"),
             QStringLiteral("%1,Stairs 楼梯").arg(MakeChannelId(2, 2)));
    EventHelpers::Deliver();
    // The new name appears only after the event is delivered; row 2 keeps its name.
    QTRY_COMPARE(m_table->rows().at(3).m_strName, QStringLiteral("Stairs 楼梯"));
    QCOMPARE(m_table->rows().at(2).m_strName, QStringLiteral("Main Entrance 主入口"));

    check(1);
    // With a right, the row menu offers two actions.
    QCOMPARE(m_table->contextActions(1).size(), 2);
    m_table->on_oGroupConfigBtn_clicked();
    // Configuration of row 1 passes its device and channel, "2,0".
    QCOMPARE(lastCallArgs("DevGotoRemoteConfig"), QStringLiteral("2,0"));
}

void TestGroupShowDev::withoutTheRightNothingActs()
{
    // The right is withdrawn and updateRights re-reads it.
    SvcTest::SetPermission(kDevRight, false);
    m_table->updateRights();
    // Each of the four buttons must be disabled and carry the "No Rights" tooltip.
    for (const char* name : {"oGroupAddBtn", "oGroupModifyBtn", "oGroupDelBtn", "oGroupConfigBtn"}) {
        auto* b = m_table->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(!b->isEnabled());
        QCOMPARE(b->toolTip(), QStringLiteral("No Rights"));
    }
    check(1);
    SvcTest::ClearCalls();
    // With a row checked, every entry point is tried: none shows a message or reaches the library,
    // and the row menu is empty.
    m_table->on_oGroupTableView_doubleClicked(m_table->model()->index(1, 1));
    m_table->on_oGroupConfigBtn_clicked();
    m_table->on_remoteCfg();
    m_table->on_restart();
    m_table->on_oGroupDelBtn_clicked();
    QVERIFY(m_table->contextActions(1).isEmpty());
    QVERIFY(m_messages->TakeTyped().isEmpty());
    QCOMPARE(SvcTest::CountCalls("DevGotoRemoteConfig"), 0);
    QCOMPARE(SvcTest::CountCalls("GroupDeleteCamera"), 0);
    QCOMPARE(SvcTest::CountCalls("DevRebootSystem"), 0);
}

// "Restart" stands beside "Configuration" in the row menu: one checked camera, a question,
// then the reboot of its device; the checks go whatever the answer.
void TestGroupShowDev::restartAsksThenReboots()
{
    const QList<QAction*> actions = m_table->contextActions(1);
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Restart"));
    SvcTest::ClearCalls();
    // With nothing checked, Restart only prompts.
    actions.at(1)->trigger();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Please select a record.")});

    // Per case: the dialog answer, a fault to inject (0 for none), the expected reboot calls and
    // messages; "No" does nothing, a failed reboot gives one message, and the checks are cleared
    // in all three.
    const struct {
        bool yes;
        int fault;
        int reboots;
        int messages;
    } rows[] = {{false, 0, 0, 0}, {true, SVC_ERR_DB_OPERATE, 1, 1}, {true, 0, 1, 0}};
    for (const auto& row : rows) {
        check(1);
        SvcTest::ClearCalls();
        if (row.fault)
            SvcTest::FailNext("DevRebootSystem", row.fault);
        DialogDriver::Answer(row.yes);
        m_table->on_restart();
        QCOMPARE(SvcTest::CountCalls("DevRebootSystem"), row.reboots);
        if (row.reboots)
            QCOMPARE(lastCallArgs("DevRebootSystem"), QStringLiteral("2"));
        QCOMPARE(m_messages->TakeTyped().size(), row.messages);
        QVERIFY(m_table->model()->m_lstCheckedId.isEmpty());
    }
}

void TestGroupShowDev::rowOperationFailures_data()
{
    // Each row names the library operation that is made to fail.
    QTest::addColumn<QString>("op");
    QTest::newRow("edit") << QStringLiteral("GroupSetCamera");
    QTest::newRow("configuration") << QStringLiteral("DevGotoRemoteConfig");
    QTest::newRow("restart") << QStringLiteral("DevRebootSystem");
}

// Each row operation refused once: its code's text, and the rows stay as they were.
void TestGroupShowDev::rowOperationFailures()
{
    QFETCH(QString, op);
    // The name is saved so the failed edit can be shown to leave it.
    const QString name = m_table->rows().at(3).m_strName;
    check(3);
    // Only the next call of this operation fails, with SVC_ERR_CAMERA_OFFLINE.
    SvcTest::FailNext(op.toStdString(), SVC_ERR_CAMERA_OFFLINE);
    if (op == QLatin1String("GroupSetCamera")) {
        DialogDriver::Name(QStringLiteral("Stairs"));
        m_table->on_oGroupModifyBtn_clicked();
    } else if (op == QLatin1String("DevGotoRemoteConfig")) {
        m_table->on_oGroupConfigBtn_clicked();
    } else {
        DialogDriver::Answer(true);
        m_table->on_restart();
    }
    // The operation is tried exactly once.
    QCOMPARE(SvcTest::CountCalls(op.toStdString()), 1);
    // The message is "0: " followed by TxtErrCode's text for the code.
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_CAMERA_OFFLINE)});
    EventHelpers::Deliver();
    // Even after events are delivered, the rows keep their count and row 3 its name.
    QCOMPARE(m_table->rows().size(), 5);
    QCOMPARE(m_table->rows().at(3).m_strName, name);
}

} // namespace devices_tst_group_show_dev

// Runs the test class.
OMNILO_TEST_MAIN(devices_tst_group_show_dev::TestGroupShowDev)
#include "tst_group_show_dev.moc"
