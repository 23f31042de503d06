// The add-preset and guard dialogs, and the panel's rules that need no widget.
#include "service_manager.h"

#include "ptz/live_add_preset.h"
#include "ptz/live_watch_dlg.h"
#include "ptz/ptz_rules.h"
#include "ptz/watch_cmb.h"

#include "../tree/panel_probe.h"
#include "common/custom_edit.h"
#include "common/txt_err_code.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace ptz_tst_ptz_dialogs {

namespace {

// Channel ids used by both dialogs. Each test relies on what the demo site stores for them: the
// presets and guard on kNvrPtz, and the guard and recorded track on kLobby.
const CHN_ID kLobby = MakeChannelId(1, 0);
const CHN_ID kNvrPtz = MakeChannelId(2, 16);

// Shorthand for the service singleton that the tests use to seed presets and guards and to read
// them back.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

// Qt test object: each private slot is one test function, and a slot ending in _data supplies the
// rows that its namesake fetches with QFETCH.
class TestPtzDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void itemTextRoundTrip_data();
    void itemTextRoundTrip();
    void releaseRule();
    void addPresetChecks_data();
    void addPresetChecks();
    void guardIdleTime_data();
    void guardIdleTime();
    void guardRecordedPatrolIsSixteen();
    void guardWithoutTarget();
    void guardFailures_data();
    void guardFailures();
    void guardMapping();

private:
    // Take() returns the messages gathered since the previous call and clears them, so two Take()
    // calls in a row never report the same message twice.
    MessageProbe m_messages;
};

// Runs before every test function and before each data row, so each row starts from a fresh demo
// site and a login. Draining the probe here drops any message raised while setting up, so each
// test sees only its own messages.
void TestPtzDialogs::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages.Take();
}

// Rows give the text, whether it parses, and the number and name expected when it does. "4[A]B]"
// parses to 4 and "A" because the first closing bracket ends the name. "3[A[B]" is refused because
// of its second opening bracket. "x[Gate]" still parses, giving number 0.
void TestPtzDialogs::itemTextRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "12[Parking 停车场]" << true << 12 << "Parking 停车场";
    QTest::newRow("bracket in name") << "3[A[B]" << false << 0 << "";
    QTest::newRow("closing bracket cuts") << "4[A]B]" << true << 4 << "A";
    QTest::newRow("no number") << "x[Gate]" << true << 0 << "Gate";
    QTest::newRow("no bracket") << "Gate" << false << 0 << "";
}

void TestPtzDialogs::itemTextRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(bool, parses);
    QFETCH(int, number);
    QFETCH(QString, name);
    // n starts at -1 so a parse that left it untouched could not pass the rows that expect 0.
    int n = -1;
    QString parsed;
    QCOMPARE(PtzRules::ParseItemText(text, n, parsed), parses);
    // Refused rows say nothing about the outputs, so only successful parses compare them.
    if (parses) {
        QCOMPARE(n, number);
        QCOMPARE(parsed, name);
    }
    // Builds the form that the "plain" row parses back, non-ASCII name included, so ItemText and
    // ParseItemText agree on the same text.
    QCOMPARE(PtzRules::ItemText(12, QStringLiteral("Parking 停车场")), QStringLiteral("12[Parking 停车场]"));
}

void TestPtzDialogs::releaseRule()
{
    // With both flags set the release sends focus stop, with only the second it sends zoom stop,
    // and with neither it sends the plain stop.
    QCOMPARE(PtzRules::ReleaseCommand(true, true), int(PTZ_CMD_FOCUS_STOP));
    QCOMPARE(PtzRules::ReleaseCommand(false, true), int(PTZ_CMD_ZOOM_STOP));
    QCOMPARE(PtzRules::ReleaseCommand(false, false), int(PTZ_CMD_STOP));
    // CommandOf maps a button's object name to its command code. A name with no command, such as
    // btnPlan, gives 0.
    QCOMPARE(PtzRules::CommandOf(QStringLiteral("btnFocusSub")), 0x0202);
    QCOMPARE(PtzRules::CommandOf(QStringLiteral("btnSnowOff_2")), 0x1302);
    QCOMPARE(PtzRules::CommandOf(QStringLiteral("btnPlan")), 0);
    // Without track capability the record button is never enabled.
    for (auto state : {PtzRules::Idle, PtzRules::Running, PtzRules::Recording, PtzRules::NotRecording})
        QVERIFY(!PtzRules::PatrolControls(state, false).enabled.contains(QStringLiteral("btnRec")));
    // Without the capability, btnRec is listed as disabled outright, not merely left out of the
    // enabled list.
    QVERIFY(PtzRules::PatrolControls(PtzRules::Idle, false).disabled.contains(QStringLiteral("btnRec")));
    // With the capability, the Idle state puts btnRec among the enabled controls.
    QVERIFY(PtzRules::PatrolControls(PtzRules::Idle, true).enabled.contains(QStringLiteral("btnRec")));
}

// The rows show that a preset may keep its own name and that names are compared case-sensitively,
// since "gate" is accepted beside "Gate". An empty number is reported before a missing name is
// checked.
void TestPtzDialogs::addPresetChecks_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("same preset again") << "1" << "Gate" << "";
    QTest::newRow("another preset's name") << "2" << "Gate"
                                           << "The preset name already exists. Please try another one.";
    QTest::newRow("case differs") << "3" << "gate" << "";
    QTest::newRow("renames preset 1") << "1" << "Yard" << "";
    QTest::newRow("no number, no name") << "" << "" << "Preset number ranges from 1 to 255.";
    QTest::newRow("no name") << "4" << "" << "Please enter the preset name.";
}

void TestPtzDialogs::addPresetChecks()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Presets 1 "Gate", 2 "Door" and 12.
    QCOMPARE(svc()->PtzSetPreset(kNvrPtz, {2, "Door"}), 0);
    QCOMPARE(svc()->PtzDelPreset(kNvrPtz, 5), 0);
    LiveAddPreset dialog(nullptr);
    dialog.SetChannel(kNvrPtz);
    dialog.findChild<CustomEdit*>(QStringLiteral("oNumber"))->setText(number);
    dialog.findChild<CustomEdit*>(QStringLiteral("oName"))->setText(name);
    // Starting from Rejected means an Accepted result can only come from the OK handler.
    dialog.setResult(QDialog::Rejected);
    dialog.on_oOkBtn_clicked();
    // An empty expected message means no message at all; any other row expects exactly that one
    // message.
    QCOMPARE(m_messages.Take(), message.isEmpty() ? QStringList() : QStringList{message});
    // Accepted rows close the dialog; refused rows leave it Rejected so the operator can correct
    // the input.
    QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (message.isEmpty()) {
        CResourceBean preset;
        // The accepted number and name are read back as a bean. For the "renames preset 1" row it
        // holds 1 and "Yard".
        dialog.GetPresetInfo(preset);
        QCOMPARE(preset.m_nNo, number.toLongLong());
        QCOMPARE(QString::fromStdString(preset.m_strName), name);
    }
}

// The rows show the idle time held between 10 and 3600: a stored 0 loads as 10, a typed 5 becomes
// 10, and a typed 9999 becomes 3600.
void TestPtzDialogs::guardIdleTime_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("stored 0 shows 10") << 0 << "" << "10";
    QTest::newRow("5 becomes 10") << 60 << "5" << "10";
    QTest::newRow("9999 becomes 3600") << 60 << "9999" << "3600";
}

void TestPtzDialogs::guardIdleTime()
{
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // The row's stored value goes into the last field of the guard written before the dialog loads
    // it.
    QVERIFY(SvcTest::SetStoredPtzGuard(kNvrPtz, {1, 0, 1, stored}));
    LiveWatchDlg dialog(kNvrPtz, nullptr);
    dialog.LoadGuardInfo();
    auto* time = dialog.findChild<CustomEdit*>(QStringLiteral("oTime"));
    // Return commits the typed text so the field applies its limits. The row with empty typed text
    // checks only what loading shows.
    if (!typed.isEmpty()) {
        time->clear();
        QTest::keyClicks(time, typed);
        QTest::keyClick(time, Qt::Key_Return);
    }
    QCOMPARE(time->text(), shown);
}

void TestPtzDialogs::guardRecordedPatrolIsSixteen()
{
    // The library lists the lobby camera's track as route 0; the guard takes it as 16.
    LiveWatchDlg dialog(kLobby, nullptr);
    dialog.LoadGuardInfo();
    auto* target = dialog.findChild<QComboBox*>(QStringLiteral("cmbPreset"));
    // The stored guard selects the second mode entry, and the recorded track appears under number
    // 16, not 0.
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("cmbMode"))->currentIndex(), 1);
    QCOMPARE(target->currentText(), QStringLiteral("16[Recorded Patrol]"));
    QCOMPARE(target->currentData().toInt(), 16);
    dialog.setResult(QDialog::Rejected);
    // Calling the handler directly stores the guard without any click. Success shows no message
    // and accepts the dialog.
    dialog.on_btnOk_clicked();
    QCOMPARE(m_messages.Take(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    CWatchBean guard;
    QCOMPARE(svc()->PtzGetGuard(kLobby, guard), 0);
    // The target written back is the 16 shown in the list. Mode 2 matches what GuardOfChoice(1,
    // 16) gives in guardMapping.
    QCOMPARE(guard, (CWatchBean{1, 2, 16, 60}));
}

void TestPtzDialogs::guardWithoutTarget()
{
    // A refused read shows one message and leaves the dialog with no target chosen, so OK asks for
    // presets.
    SvcTest::FailNext("PtzGetGuard", SVC_ERR_CAMERA_OFFLINE);
    LiveWatchDlg dialog(kLobby, nullptr);
    dialog.LoadGuardInfo();
    QCOMPARE(m_messages.Take().size(), 1);
    dialog.on_btnOk_clicked();
    QCOMPARE(m_messages.Take(), QStringList{QStringLiteral("Please set preset(s) first.")});
    // A stored route that no longer exists: patrol mode without a target.
    QVERIFY(SvcTest::SetStoredPtzGuard(kLobby, {1, 1, 9, 30}));
    LiveWatchDlg patrol(kLobby, nullptr);
    patrol.LoadGuardInfo();
    // Route 9 is not in the list, so the target combo has no selection and OK asks for a patrol
    // route instead.
    QCOMPARE(patrol.findChild<QComboBox*>(QStringLiteral("cmbPreset"))->currentIndex(), -1);
    patrol.on_btnOk_clicked();
    QCOMPARE(m_messages.Take(), QStringList{QStringLiteral("Please set preset patrol or recorded patrol first.")});
}

void TestPtzDialogs::guardFailures_data()
{
    QTest::addColumn<QString>("op");
    QTest::newRow("read") << QStringLiteral("PtzGetGuard");
    QTest::newRow("store") << QStringLiteral("PtzSetGuard");
}

// A refused read or store shows its code's text; a refused store keeps the dialog open and
// the stored guard as it was.
void TestPtzDialogs::guardFailures()
{
    QFETCH(QString, op);
    CWatchBean before;
    // The guard before the dialog runs, compared at the end to show that a refused operation
    // changed nothing.
    QCOMPARE(svc()->PtzGetGuard(kLobby, before), 0);
    LiveWatchDlg dialog(kLobby, nullptr);
    // Armed only after the dialog is constructed, so building the dialog runs without the failure.
    SvcTest::FailNext(op.toStdString(), SVC_ERR_CAMERA_OFFLINE);
    dialog.LoadGuardInfo();
    if (op == QLatin1String("PtzSetGuard")) {
        // Switching the guard off gives OK something to store, so the refused store is actually
        // reached.
        dialog.findChild<QRadioButton*>(QStringLiteral("radButOff"))->setChecked(true);
        dialog.setResult(QDialog::Rejected);
        dialog.on_btnOk_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // Both rows expect exactly one message: the error text for the code that was armed.
    QCOMPARE(m_messages.Take(),
             QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_CAMERA_OFFLINE)});
    CWatchBean after;
    QCOMPARE(svc()->PtzGetGuard(kLobby, after), 0);
    QCOMPARE(after, before);
}

// GuardOfChoice turns a first argument and an item number into a mode and target: (1, 16) gives
// mode 2 and target 16, (1, 3) gives mode 1 and target 3, and (0, 16) gives mode 0 with target 16.
// PatrolItemNumber maps 0 to 16 and leaves 16 and 2 as they are.
void TestPtzDialogs::guardMapping()
{
    int mode = -1;
    int target = -1;
    LiveWatchDlg::GuardOfChoice(1, 16, mode, target);
    QCOMPARE(mode, 2);
    QCOMPARE(target, 16);
    LiveWatchDlg::GuardOfChoice(1, 3, mode, target);
    QCOMPARE(mode, 1);
    QCOMPARE(target, 3);
    LiveWatchDlg::GuardOfChoice(0, 16, mode, target);
    QCOMPARE(mode, 0);
    QCOMPARE(target, 16);
    QCOMPARE(LiveWatchDlg::PatrolItemNumber(0), 16);
    QCOMPARE(LiveWatchDlg::PatrolItemNumber(16), 16);
    QCOMPARE(LiveWatchDlg::PatrolItemNumber(2), 2);
}

} // namespace ptz_tst_ptz_dialogs

OMNILO_TEST_MAIN(ptz_tst_ptz_dialogs::TestPtzDialogs)
#include "tst_ptz_dialogs.moc"
