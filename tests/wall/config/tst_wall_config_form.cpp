/*
 * Drives the wall configuration form and its per-wall power panel against the service layer on a
 * freshly reset site, checking which walls appear, how selection moves between them and what the
 * panel stores and sends. Helpers in the anonymous namespace add and delete walls through the
 * service manager singleton. They also find the form's two tab widgets, its wall buttons and the
 * panel's controls by object name. Each test first runs init, which resets to the fixture site and
 * logs in; several then swap the fixture's DX wall for three of their own through hallYardGate, or
 * reset again to the demo site. The form is judged by comparing grid tabs, panel tabs and button
 * style sheets, which must stay in step with each other.
 */
#include "wall/config/wall_add_wall_btn.h"
#include "wall/config/wall_config_form.h"
#include "wall/config/wall_contral.h"
#include "wall/page/wall_form.h"
#include "wall/config/wall_wnd.h"

#include "common/custom_check.h"
#include "common/custom_edit.h"
#include "common/txt_err_code.h"

#include "device_records.h"
#include "../../tree/panel_probe.h"

#include "pty_pair.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

namespace wall_tst_wall_config_form {

namespace {

const WALL_ID kDemoD1 = 3; // "DX Wall D1": ports 5 and 3, protocol UA, no daily switching

CServiceManager* svc()
{
    // Every service call in these tests goes through this one process-wide manager instance.
    return CServiceManager::GetInstance();
}

// Adds a wall of the fixture's decoders; its id.
WALL_ID addFixtureWall(const char* name, int kind)
{
    CVideoWallInfo wall;
    wall.kind = kind;
    // DX walls take decoder 4; every other kind is given decoder 0.
    wall.decoderId = kind == WALL_KIND_DX ? 4 : 0;
    wall.name = name;
    wall.rows = 1;
    wall.columns = 2;
    wall.videoFmt = 20;
    // A nonzero return means the service refused the wall, and -1 is returned instead of an id;
    // hallYardGate's ordering check then fails because valid ids are positive.
    if (svc()->VideoWallAddWall(wall) != 0)
        return -1;
    // The id is read back from the same record the add call was given.
    return wall.wallId;
}

bool deleteWall(WALL_ID wallId)
{
    // Deletion is a batch call over a one-item list.
    std::list<CBatchTaskResult> items(1);
    items.front().m_llId = wallId;
    // Both the call's return and the item's own result must be zero, so a per-wall refusal inside
    // an accepted batch still counts as failure.
    return svc()->VideoWallDelWall(items) == 0 && items.front().m_nResult == 0;
}

QTabWidget* gridTabs(const QWidget& form)
{
    // Holds one grid tab per shown wall; tests compare it with panelTabs to check the two stay in
    // step.
    return form.findChild<QTabWidget*>(QStringLiteral("WalltabWidget"));
}

QTabWidget* panelTabs(const QWidget& form)
{
    return form.findChild<QTabWidget*>(QStringLiteral("oCfgTabWidget"));
}

QStringList tabTexts(const QTabWidget* tabs)
{
    // Captions are collected in tab order, so comparisons against a list also check ordering.
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// The buttons the menu holds, by caption order of their walls' ids.
QList<WallAddWallBtn*> shownButtons(const QWidget& form)
{
    QList<WallAddWallBtn*> shown;
    for (WallAddWallBtn* b : form.findChildren<WallAddWallBtn*>()) {
        // A button counts when it is not hidden, or when its parent is no longer the form itself.
        if (!b->isHidden() || b->parentWidget() != &form)
            shown << b;
    }
    return shown;
}

WallAddWallBtn* buttonOf(const QWidget& form, WALL_ID wallId)
{
    // Returns the first button whose wall id matches, or null when none does; showsDxWallsOnly
    // relies on the null to prove a DC wall got no button.
    for (WallAddWallBtn* b : form.findChildren<WallAddWallBtn*>()) {
        if (b->wallInfo().wallId == wallId)
            return b;
    }
    return nullptr;
}

WALL_ID currentGridWall(const QWidget& form)
{
    auto* grid = qobject_cast<WallWnd*>(gridTabs(form)->currentWidget());
    // -1 when the current tab is not a WallWnd, which includes an empty tab widget, since
    // qobject_cast of a null pointer yields null.
    return grid ? grid->getWallInfo().wallId : -1;
}

WALL_ID currentPanelWall(const QWidget& form)
{
    auto* panel = qobject_cast<WallContral*>(panelTabs(form)->currentWidget());
    // Same rule as currentGridWall, applied to the panel tabs.
    return panel ? panel->wallId() : -1;
}

// The panel's widgets; the three main buttons all carry "btnFour", in form order.
struct PanelParts
{
    explicit PanelParts(WallContral& p)
        : com(p.findChild<QComboBox*>(QStringLiteral("oCOM")))
        , protocol(p.findChild<QComboBox*>(QStringLiteral("oProtocal")))
        , onCheck(p.findChild<QCheckBox*>(QStringLiteral("oOnChk")))
        , offCheck(p.findChild<QCheckBox*>(QStringLiteral("oOffChk")))
        , onTime(p.findChild<QTimeEdit*>(QStringLiteral("openTimeEdit")))
        , offTime(p.findChild<QTimeEdit*>(QStringLiteral("closeTimeEdit")))
        , delayed(p.findChild<CustomCheck*>(QStringLiteral("delayedCheckBox")))
        , delay(p.findChild<CustomEdit*>(QStringLiteral("oDelayTime")))
        , popup(p.findChild<QFrame*>(QStringLiteral("pop_delayclose")))
        , cancel(p.findChild<QPushButton*>(QStringLiteral("oCancelBtn")))
    {
        // value() yields null for an absent index instead of asserting, so fewer than three
        // matching buttons surface as null pointers in the test rather than a crash here.
        const auto four = p.findChildren<QPushButton*>(QStringLiteral("btnFour"));
        save = four.value(0);
        turnOn = four.value(1);
        turnOff = four.value(2);
    }
    QComboBox* com;
    QComboBox* protocol;
    QCheckBox* onCheck;
    QCheckBox* offCheck;
    QTimeEdit* onTime;
    QTimeEdit* offTime;
    CustomCheck* delayed;
    CustomEdit* delay;
    QFrame* popup;
    QPushButton* cancel;
    // Defaulted to null so the three buttons have a defined value until the constructor body
    // assigns them.
    QPushButton* save = nullptr;
    QPushButton* turnOn = nullptr;
    QPushButton* turnOff = nullptr;
};

} // namespace

// The "Screen Control" tab and the power panel of each of its walls.
class TestWallConfigForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsDxWallsOnly();
    void switchesWalls();
    void followsWallEvents();
    void blankWithoutDxWall();
    void tabOnWallPage();
    void portsAndProtocol();
    void saveChecksAndRecords();
    // Each data row names the service call made to fail; the test function runs once per row.
    void successOnlyWhenBothSaved_data();
    void successOnlyWhenBothSaved();
    void delayedTurnOff();
    void framesReachSerialLine();

private:
    // Hall (DX), Yard (DC), Gate (DX) on the fixture, whose own DX wall is gone.
    void hallYardGate();
    // Ids of the three walls, set by hallYardGate and -1 until it runs.
    WALL_ID m_hall = -1;
    WALL_ID m_yard = -1;
    WALL_ID m_gate = -1;
};

void TestWallConfigForm::init()
{
    // Runs before every test function; tests that need the demo site reset again and log in
    // themselves.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TestWallConfigForm::hallYardGate()
{
    // Removes the fixture's own DX wall, id 2, so only the three walls added below are candidates
    // for the form.
    QVERIFY(deleteWall(2));
    m_hall = addFixtureWall("Hall", WALL_KIND_DX);
    m_yard = addFixtureWall("Yard", WALL_KIND_DC);
    m_gate = addFixtureWall("Gate", WALL_KIND_DX);
    // Ids must be positive and rise in add order, because the tab-order checks in later tests
    // follow that order.
    QVERIFY(m_hall > 0 && m_yard > m_hall && m_gate > m_yard);
}

void TestWallConfigForm::showsDxWallsOnly()
{
    hallYardGate();
    WallConfigForm form(nullptr);
    form.loadWalls();
    // Yard is a DC wall, so it gets neither a grid tab nor a panel tab.
    QCOMPARE(tabTexts(gridTabs(form)), (QStringList{"Hall", "Gate"}));
    QCOMPARE(tabTexts(panelTabs(form)), (QStringList{"Hall", "Gate"}));
    QCOMPARE(shownButtons(form).size(), 2);
    QVERIFY(!buttonOf(form, m_yard));
    // The first DX wall becomes current in both tab widgets at load time.
    QCOMPARE(currentGridWall(form), m_hall);
    QCOMPARE(currentPanelWall(form), m_hall);
    // The selected style is two rules separated by 38 spaces, built here character for character
    // because the comparison is exact.
    const QString current = QStringLiteral("QPushButton{background-color: #0089fa; color:#ffffff;}") +
                            QString(38, QLatin1Char(' ')) +
                            QStringLiteral("QFrame{background-color: #0089fa;}");
    QCOMPARE(buttonOf(form, m_hall)->styleSheet(), current);
    QCOMPARE(buttonOf(form, m_gate)->styleSheet(), WallAddWallBtn::kUnselectedStyle);
    QVERIFY(!gridTabs(form)->isHidden());
}

void TestWallConfigForm::switchesWalls()
{
    hallYardGate();
    WallConfigForm form(nullptr);
    form.loadWalls();
    // Clicking a wall's button moves both tab widgets to it and swaps the selected and unselected
    // styles between the two buttons.
    buttonOf(form, m_gate)->on_btnText_clicked();
    QCOMPARE(currentGridWall(form), m_gate);
    QCOMPARE(currentPanelWall(form), m_gate);
    QCOMPARE(buttonOf(form, m_gate)->styleSheet(), WallAddWallBtn::kSelectedStyle);
    QCOMPARE(buttonOf(form, m_hall)->styleSheet(), WallAddWallBtn::kUnselectedStyle);
}

void TestWallConfigForm::followsWallEvents()
{
    hallYardGate();
    WallConfigForm form(nullptr);
    form.loadWalls();
    // A card wall, and a wall already shown: nothing added.
    const WALL_ID card = addFixtureWall("Card", WALL_KIND_DECARD);
    // The test passes 0 after adding a wall, 1 after deleting one and 2 after editing one; a card
    // wall and a repeat add of Hall must both leave the count at two.
    form.handleWallChanged(card, 0);
    form.handleWallChanged(m_hall, 0);
    QCOMPARE(gridTabs(form)->count(), 2);
    QCOMPARE(panelTabs(form)->count(), 2);

    const WALL_ID lobby = addFixtureWall("Lobby", WALL_KIND_DX);
    // A new DX wall is appended as the last tab without taking the selection away from Hall.
    form.handleWallChanged(lobby, 0);
    QCOMPARE(tabTexts(gridTabs(form)), (QStringList{"Hall", "Gate", "Lobby"}));
    QCOMPARE(currentGridWall(form), m_hall);
    buttonOf(form, m_gate)->on_btnText_clicked();
    // Gate is current when it is deleted, so the selection must move on; it lands on Lobby, the
    // wall after it, not on Hall.
    QVERIFY(deleteWall(m_gate));
    form.handleWallChanged(m_gate, 1);
    QCOMPARE(tabTexts(gridTabs(form)), (QStringList{"Hall", "Lobby"}));
    QCOMPARE(currentGridWall(form), lobby);
    QCOMPARE(currentPanelWall(form), lobby);
    QCOMPARE(buttonOf(form, lobby)->styleSheet(), WallAddWallBtn::kSelectedStyle);

    // A failed read of a modified wall only logs; the old name stays.
    CVideoWallInfo hall;
    QCOMPARE(svc()->VideoWallGetWall(m_hall, hall), 0);
    hall.name = "Hall East";
    QCOMPARE(svc()->VideoWallEditWall(hall), 0);
    SvcTest::ClearLog();
    // Only the next VideoWallGetWall call fails, with code 1001; the form must write the log line
    // checked below and keep the old caption.
    SvcTest::FailNext("VideoWallGetWall", 1001);
    form.handleWallChanged(m_hall, 2);
    QVERIFY(SvcTest::HasLogLine(4, QStringLiteral("Failed to get added wall %1 info")
                                       .arg(m_hall)
                                       .toStdString()));
    QCOMPARE(gridTabs(form)->tabText(0), QStringLiteral("Hall"));
    // Repeating the event while the service works renames the tab in place, and the current wall
    // stays Lobby.
    form.handleWallChanged(m_hall, 2);
    QCOMPARE(gridTabs(form)->tabText(0), QStringLiteral("Hall East"));
    QCOMPARE(currentGridWall(form), lobby);
}

void TestWallConfigForm::blankWithoutDxWall()
{
    WallConfigForm form(nullptr);
    form.loadWalls();
    // The fixture's single DX wall gives one grid tab before anything is deleted.
    QCOMPARE(gridTabs(form)->count(), 1); // the fixture's DX wall
    QVERIFY(deleteWall(2));
    // Deleting the only DX wall empties the grid tabs and hides both tab widgets and the menu
    // panel.
    form.handleWallChanged(2, 1);
    QCOMPARE(gridTabs(form)->count(), 0);
    QVERIFY(gridTabs(form)->isHidden());
    QVERIFY(panelTabs(form)->isHidden());
    QVERIFY(form.findChild<QWidget*>(QStringLiteral("oMenuPanel"))->isHidden());
    // Reloading with still no DX wall keeps the grid hidden.
    form.loadWalls();
    QVERIFY(gridTabs(form)->isHidden());
}

void TestWallConfigForm::tabOnWallPage()
{
    // The page offers the tab with permission 7 and forwards the wall event to it; a wall id
    // of 0 rebuilds the tab.
    SvcTest::SetPermission(7, true);
    WallForm page(nullptr);
    // initPage builds the tabs from the current permissions, which is why it is called again after
    // permission 7 is withdrawn.
    page.initPage();
    auto* tabs = page.findChild<QTabWidget*>();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Screen Control"));
    WallConfigForm* form = page.configForm();
    QCOMPARE(gridTabs(*form)->count(), 1);
    const WALL_ID added = addFixtureWall("Lobby", WALL_KIND_DX);
    // QTRY_COMPARE keeps the event loop running while it polls, because the new wall reaches the
    // form as a service event rather than a direct call.
    QTRY_COMPARE(gridTabs(*form)->count(), 2);
    QCOMPARE(tabTexts(gridTabs(*form)).last(), QStringLiteral("Lobby"));
    // Lobby is selected first so the rebuild caused by wall id 0 visibly moves the current wall
    // back to the fixture's wall 2.
    buttonOf(*form, added)->on_btnText_clicked();
    CEventBean everyWall;
    everyWall.eventType = EVT_WALL_CHANGED;
    everyWall.lParam1 = 0;
    SvcTest::InjectEvent(EVT_GROUP_DECODER, everyWall);
    QTRY_COMPARE(currentGridWall(*form), 2LL);

    SvcTest::SetPermission(7, false);
    page.initPage();
    QCOMPARE(tabs->count(), 1);
}

void TestWallConfigForm::portsAndProtocol()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    {
        WallContral panel(kDemoD1, nullptr);
        PanelParts parts(panel);
        // Ports are listed in stored order, captioned COM1, COM2 by position, with the port id
        // kept as item data: 5 first, 3 second.
        QCOMPARE(parts.com->count(), 2);
        QCOMPARE(parts.com->itemText(0), QStringLiteral("COM1"));
        QCOMPARE(parts.com->itemData(0).toUInt(), 5u);
        QCOMPARE(parts.com->itemText(1), QStringLiteral("COM2"));
        QCOMPARE(parts.com->itemData(1).toUInt(), 3u);
        QCOMPARE(parts.protocol->currentText(), QStringLiteral("UA"));
    }
    CVideoWallScreenCtrlInfo ctrl;
    // Protocol 7 is not among the combo's entries, so the panel shows no protocol (index -1) while
    // still selecting the stored port 3 as COM2.
    ctrl.protocol = 7;
    ctrl.portId = 3;
    QCOMPARE(svc()->VideoWallSetScreenCtrlInfo(kDemoD1, ctrl), 0);
    WallContral panel(kDemoD1, nullptr);
    PanelParts parts(panel);
    QCOMPARE(parts.com->currentText(), QStringLiteral("COM2"));
    QCOMPARE(parts.protocol->currentIndex(), -1);
    // The on time is moved off the default first so the save is not refused for equal on and off
    // times.
    parts.onTime->setTime(QTime(8, 0));
    parts.save->click();
    QCOMPARE(svc()->VideoWallGetScreenCtrlInfo(kDemoD1, ctrl), 0);
    // Saving with no protocol selected stores protocol 0, while the port stays 3.
    QCOMPARE(ctrl.protocol, 0);
    QCOMPARE(ctrl.portId, 3u);

    // A wall without ports: an empty list, port 0 saved.
    WallContral bare(4, nullptr);
    PanelParts bareParts(bare);
    QCOMPARE(bareParts.com->count(), 0);
}

void TestWallConfigForm::saveChecksAndRecords()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    MessageProbe messages;
    WallContral panel(kDemoD1, nullptr);
    PanelParts parts(panel);
    SvcTest::ClearCalls();
    // A fresh panel has equal on and off times, so save is refused with the message below and
    // neither service setter is called.
    parts.save->click();
    QCOMPARE(messages.TakeTyped(),
             QStringList{QStringLiteral("1: The turn on/off times must be different.")});
    QCOMPARE(SvcTest::CountCalls("VideoWallSetScreenCtrlInfo"), 0);
    QCOMPARE(SvcTest::CountCalls("VideoWallSetTimingSwitchInfo"), 0);

    parts.onCheck->setChecked(true);
    parts.onTime->setTime(QTime(7, 30));
    parts.offTime->setTime(QTime(19, 0));
    // Only the checked on switch enables its time edit; the off time set above stays disabled.
    QVERIFY(parts.onTime->isEnabled());
    QVERIFY(!parts.offTime->isEnabled());
    parts.save->click();
    QCOMPARE(messages.TakeTyped(), QStringList{QStringLiteral("1: Operation succeeded.")});
    CVideoWallTimingSwitchInfo timing;
    QCOMPARE(svc()->VideoWallGetTimingSwitchInfo(kDemoD1, timing), 0);
    CVideoWallTimingSwitchInfo expected;
    expected.onEnable = 1;
    expected.onTime = "07:30:00";
    // The stored record equals a default one apart from the on switch and its time in HH:MM:SS
    // form, so the disabled off time was not written.
    QCOMPARE(timing, expected);

    // A new panel shows what was stored.
    WallContral again(kDemoD1, nullptr);
    PanelParts shown(again);
    QVERIFY(shown.onCheck->isChecked());
    QCOMPARE(shown.onTime->time(), QTime(7, 30));
    // The off switch was never checked, so the reloaded panel shows it unchecked.
    QVERIFY(!shown.offCheck->isChecked());
}

void TestWallConfigForm::successOnlyWhenBothSaved_data()
{
    QTest::addColumn<QString>("failing");
    QTest::newRow("port and protocol") << QStringLiteral("VideoWallSetScreenCtrlInfo");
    QTest::newRow("timing") << QStringLiteral("VideoWallSetTimingSwitchInfo");
}

void TestWallConfigForm::successOnlyWhenBothSaved()
{
    QFETCH(QString, failing);
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    MessageProbe messages;
    WallContral panel(kDemoD1, nullptr);
    PanelParts parts(panel);
    // Differing times let save reach both service calls; whichever one fails, the panel reports
    // the text for error 1001 and never success.
    parts.offTime->setTime(QTime(19, 0));
    SvcTest::FailNext(failing.toStdString(), 1001);
    parts.save->click();
    QCOMPARE(messages.TakeTyped(),
             QStringList{QStringLiteral("0: ") + TxtErrCode::GetInstance()->GetErrText(1001)});
}

void TestWallConfigForm::delayedTurnOff()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    MessageProbe messages;
    WallContral panel(kDemoD1, nullptr);
    PanelParts parts(panel);
    // The delay edit stays disabled until the delay box is checked.
    QVERIFY(!parts.delay->isEnabled());
    parts.delayed->setChecked(true);
    QVERIFY(parts.delay->isEnabled());

    parts.delay->clear();
    SvcTest::ClearCalls();
    // An empty delay refuses turn-off before any service call is made.
    parts.turnOff->click();
    QCOMPARE(messages.TakeTyped(),
             QStringList{QStringLiteral("0: Please set a timer to turn off the screen.")});
    QCOMPARE(SvcTest::CountCalls("VideoWallDelaySwitchPower"), 0);

    parts.delay->setText(QStringLiteral("10"));
    // A 10-minute delay gives a 10 * 60 * 1000 = 600000 ms timer and shows the countdown popup,
    // with no message.
    parts.turnOff->click();
    QVERIFY(!parts.popup->isHidden());
    QVERIFY(panel.delayTimer()->isActive());
    QCOMPARE(panel.delayTimer()->interval(), 600000);
    QVERIFY(messages.Take().isEmpty());

    // A pasted 0 never reached the edit's clamping: one minute, never a 0 ms timer.
    parts.delay->setText(QStringLiteral("0"));
    parts.turnOff->click();
    QCOMPARE(panel.delayTimer()->interval(), 60000);
    // The raw arguments of the last service call are checked too, so the one-minute clamp reaches
    // the service and not only the timer.
    QCOMPARE(SvcTest::Calls().back().args, QStringLiteral("3,1,1").toStdString());

    SvcTest::FailNext("VideoWallDelDelaySwitchPower", 1001);
    // The first cancel fails once with 1001, leaving popup and timer running; the second succeeds
    // and stops both, and the two messages arrive in that order.
    parts.cancel->click();
    QVERIFY(!parts.popup->isHidden());
    QVERIFY(panel.delayTimer()->isActive());
    parts.cancel->click();
    QVERIFY(parts.popup->isHidden());
    QVERIFY(!panel.delayTimer()->isActive());
    QCOMPARE(messages.Take(), (QStringList{TxtErrCode::GetInstance()->GetErrText(1001),
                                          QStringLiteral("Operation succeeded.")}));
}

void TestWallConfigForm::framesReachSerialLine()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    MessageProbe messages;
    CVideoWallScreenCtrlInfo ctrl;
    ctrl.protocol = SCREEN_PROTOCOL_MODBUS;
    ctrl.portId = 5;
    QCOMPARE(svc()->VideoWallSetScreenCtrlInfo(kDemoD1, ctrl), 0);
    // Port 5 is bound to the PtyPair's path, whose read() returns the bytes the service writes to
    // that line.
    PtyPair line;
    QVERIFY(line.isOpen());
    SvcTest::BindScreenPort(5, line.path().toStdString());
    WallContral panel(kDemoD1, nullptr);
    PanelParts parts(panel);

    parts.turnOn->click();
    // Turn-on must produce exactly this eight-byte frame, and the recorded power state becomes 1.
    QCOMPARE(line.read(8), QByteArray::fromHex("01050000ff008c3a"));
    QCOMPARE(SvcTest::ScreenPowerState(kDemoD1), 1);
    parts.delayed->setChecked(true);
    // With delay checked, turn-off only starts the delay; EndScreenDelay finishes it, after which
    // the off frame is written and the state drops to 0.
    parts.turnOff->click();
    QVERIFY(SvcTest::EndScreenDelay(kDemoD1));
    QCOMPARE(line.read(8), QByteArray::fromHex("010500000000cdca"));
    QCOMPARE(SvcTest::ScreenPowerState(kDemoD1), 0);

    // A path that cannot be opened makes turn-on fail with the text for error 6, and the power
    // state stays 0.
    SvcTest::BindScreenPort(5, "/nonexistent/tty");
    // Drains earlier messages so only the failure below is compared.
    messages.Take();
    parts.turnOn->click();
    QCOMPARE(messages.TakeTyped(),
             QStringList{QStringLiteral("0: ") + TxtErrCode::GetInstance()->GetErrText(6)});
    QCOMPARE(SvcTest::ScreenPowerState(kDemoD1), 0);
}

} // namespace wall_tst_wall_config_form

// Expands to the program's main for this class; the moc include follows because a Q_OBJECT class
// is declared in this source file.
OMNILO_TEST_MAIN(wall_tst_wall_config_form::TestWallConfigForm)
#include "tst_wall_config_form.moc"
