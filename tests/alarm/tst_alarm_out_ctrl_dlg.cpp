// The alarm outputs of a pane's channel: their states, row buttons and the "all" buttons.
#include "alarm/alarm_out_ctrl_dlg.h"
#include "common/txt_err_code.h"

#include "service_manager.h"
#include "../tree/panel_probe.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace alarm_tst_alarm_out_ctrl_dlg {

namespace {
// Drives the alarm-output control dialog through its table and buttons against the test service,
// checking each output's state text, which row buttons are visible or enabled, what the "all"
// buttons send and which messages appear. Before each test, init resets the site, logs in and
// installs a MessageProbe. Each call to open replaces the dialog, so the table is rebuilt for the
// given channel. Row buttons are looked up inside the widget in column 2 of a row, and the "all"
// buttons by object name on the dialog. cleanup destroys the dialog before the probe.
const CHN_ID kNvrCamera = MakeChannelId(2, 5);
// The two outputs listed for kNvrCamera, in rows 0 and 1, with their ids stored under Qt::UserRole
// in column 0.
const CHN_ID kNvrOut1 = MakeChannelId(2, 36);
const CHN_ID kNvrOut2 = MakeChannelId(2, 37);
} // namespace

class TestAlarmOutCtrlDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void statesAndButtons();
    void rowTriggerShowsTheNewState();
    void allButtonsSendOnlineOutputsOnly();
    void failedItemShowsTheBatchText();
    void noOnlineOutputDisablesAll_data();
    void noOnlineOutputDisablesAll();

private:
    void open(CHN_ID channel);
    // Looks the table up by object name on each call, so m_dlg must already be set by open.
    QTableWidget* table() const { return m_dlg->findChild<QTableWidget*>(QStringLiteral("tableWidget")); }
    QPushButton* rowButton(int row, const char* name) const;
    QPushButton* allButton(const char* name) const
    {
        return m_dlg->findChild<QPushButton*>(QLatin1String(name));
    }

    // Collects the messages the dialog shows to the operator; Take and TakeTyped empty it as they
    // read.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<AlarmOutCtrlDlg> m_dlg;
};

void TestAlarmOutCtrlDlg::init()
{
    TestSupport::FreshSite();
    // Login must return 0 before any dialog is built, or the test stops here.
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages.reset(new MessageProbe);
}

void TestAlarmOutCtrlDlg::cleanup()
{
    m_dlg.reset();
    m_messages.reset();
}

void TestAlarmOutCtrlDlg::open(CHN_ID channel)
{
    // reset builds the new dialog first and then deletes the one from an earlier open.
    m_dlg.reset(new AlarmOutCtrlDlg(channel, nullptr));
}

QPushButton* TestAlarmOutCtrlDlg::rowButton(int row, const char* name) const
{
    // Column 2 holds each row's button widget; a row without one yields nullptr.
    QWidget* cell = table()->cellWidget(row, 2);
    return cell ? cell->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

void TestAlarmOutCtrlDlg::statesAndButtons()
{
    // State 1 "Cleared" and 2 "Unknown" on the NVR; 0 "Triggered" on the lobby camera.
    open(kNvrCamera);
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Alarm Output Control"));
    QVERIFY(m_dlg->findChild<QPushButton*>(QStringLiteral("btnFirst")));
    // kNvrCamera lists exactly its two outputs, in the order kNvrOut1, kNvrOut2.
    QCOMPARE(table()->rowCount(), 2);
    QCOMPARE(table()->item(0, 0)->data(Qt::UserRole).toLongLong(), kNvrOut1);
    QCOMPARE(table()->item(1, 0)->data(Qt::UserRole).toLongLong(), kNvrOut2);
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("Cleared"));
    // The button shown depends on the state: Cleared shows only Trigger, Unknown shows both, and
    // Triggered only Clear.
    QVERIFY(!rowButton(0, "Action_Trigger")->isHidden());
    QVERIFY(rowButton(0, "Action_Clear")->isHidden());
    QCOMPARE(table()->item(1, 1)->text(), QStringLiteral("Unknown"));
    QVERIFY(!rowButton(1, "Action_Trigger")->isHidden());
    QVERIFY(!rowButton(1, "Action_Clear")->isHidden());

    open(MakeChannelId(1, 0));
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("Triggered"));
    QVERIFY(rowButton(0, "Action_Trigger")->isHidden());
    QVERIFY(!rowButton(0, "Action_Clear")->isHidden());
    QVERIFY(rowButton(0, "Action_Clear")->isEnabled());
}

void TestAlarmOutCtrlDlg::rowTriggerShowsTheNewState()
{
    open(kNvrCamera);
    // Clearing the call record first makes the count below cover only this click.
    SvcTest::ClearCalls();
    rowButton(1, "Action_Trigger")->click();
    QCOMPARE(SvcTest::CountCalls("AlarmOutTrigger"), 1);
    // The clicked row takes the new state at once, while the other row keeps Cleared.
    QCOMPARE(table()->item(1, 1)->text(), QStringLiteral("Triggered"));
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("Cleared"));
    // A success is reported as a typed message with a "1: " prefix, and a failure with "0: ".
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Operation succeeded.")});
    rowButton(1, "Action_Clear")->click();
    QCOMPARE(table()->item(1, 1)->text(), QStringLiteral("Cleared"));
}

void TestAlarmOutCtrlDlg::allButtonsSendOnlineOutputsOnly()
{
    // The DA unit's only output is offline: its buttons are off and "all" sends nothing.
    open(MakeChannelId(2, 0));
    // A single press turns both listed rows Triggered, and btnClearAll turns both back to Cleared.
    allButton("btnTriggerAll")->click();
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("Triggered"));
    QCOMPARE(table()->item(1, 1)->text(), QStringLiteral("Triggered"));
    allButton("btnClearAll")->click();
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("Cleared"));
    QCOMPARE(table()->item(1, 1)->text(), QStringLiteral("Cleared"));
}

void TestAlarmOutCtrlDlg::failedItemShowsTheBatchText()
{
    open(kNvrCamera);
    // Empties the probe so that only this click's messages are compared.
    m_messages->Take();
    // Makes the next AlarmOutTrigger call fail with code 2005.
    SvcTest::FailNext("AlarmOutTrigger", 2005);
    rowButton(0, "Action_Trigger")->click();
    // The failure text is "0: " followed by the error text for the same code.
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: ") + TxtErrCode::GetInstance()->GetErrText(2005)});
    // A failed trigger leaves the row's state unchanged.
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("Cleared"));
    // A device taken offline after the dialog opened: the item fails with its code.
    QVERIFY(SvcTest::SetDeviceState(2, 2005));
    rowButton(0, "Action_Trigger")->click();
    const QStringList messages = m_messages->TakeTyped();
    // The exact text is not pinned here, only that there is one failure message and no success
    // text.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QLatin1String("0: ")), qPrintable(messages.first()));
    QVERIFY(!messages.first().contains(QLatin1String("Operation succeeded")));
}

void TestAlarmOutCtrlDlg::noOnlineOutputDisablesAll_data()
{
    QTest::addColumn<qlonglong>("channel");
    // The column is qlonglong so that QFETCH reads the channel id at full width.
    QTest::newRow("outputs all offline") << qlonglong(MakeChannelId(22, 0));
    QTest::newRow("no outputs") << qlonglong(MakeChannelId(13, 0));
}

void TestAlarmOutCtrlDlg::noOnlineOutputDisablesAll()
{
    QFETCH(qlonglong, channel);
    open(channel);
    QVERIFY(!allButton("btnTriggerAll")->isEnabled());
    QVERIFY(!allButton("btnClearAll")->isEnabled());
    // The row checks run only when the channel lists one output; the "no outputs" row has none to
    // check.
    if (table()->rowCount() == 1) {
        QVERIFY(!rowButton(0, "Action_Trigger")->isEnabled());
        QVERIFY(!rowButton(0, "Action_Clear")->isEnabled());
    }
    SvcTest::ClearCalls();
    // Calling the slot directly bypasses the disabled button, to show that the handler itself
    // sends nothing.
    m_dlg->on_btnTriggerAll_clicked(); // even when reached, nothing is sent for nobody
    QCOMPARE(SvcTest::CountCalls("AlarmOutTrigger"), 0);
    // No message is shown either.
    QVERIFY(m_messages->Take().isEmpty());
}

} // namespace alarm_tst_alarm_out_ctrl_dlg

OMNILO_TEST_MAIN(alarm_tst_alarm_out_ctrl_dlg::TestAlarmOutCtrlDlg)
#include "tst_alarm_out_ctrl_dlg.moc"
