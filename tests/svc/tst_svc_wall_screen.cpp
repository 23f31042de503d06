/*
 * Drives the service manager's screen-power, screen-setting and LED calls for two demo walls, D1
 * and ADU-01, and checks both the return codes and the bytes that reach a bound serial line.
 * init() lays a fresh demo site and logs in before every test and every data row, so settings,
 * delays and LEDs written by one case never reach the next. Serial output is captured by binding
 * D1's port 5 to the path of a PtyPair and reading from the pair. SvcTest hooks end a delay at
 * once, run the daily check at a chosen time and read the recorded power state. LED changes are
 * seen through LedEvents, which flushes the dispatcher before handing its entries over.
 */
#include "service_manager.h"
#include "svc_test_control.h"

#include "pty_pair.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace svc_tst_svc_wall_screen {

namespace {
// Copies of the LED events (48 of group 7) as (item id, item wall, operation).
struct LedEvents : IObserver<CEventBean>
{
    // The constructor attaches and the destructor detaches, so an instance on a test's stack
    // records only events raised while that test runs.
    LedEvents()
    {
        CServiceManager::GetInstance()->AttachServiceEvent(this, std::list<int>{EVT_GROUP_WALL});
    }
    ~LedEvents() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, std::list<int>{EVT_GROUP_WALL});
    }
    void Update(CEventBean* event) override
    {
        // Every other event of the group is dropped. Each item of an LED event becomes its own
        // entry, and all entries from one event share that event's operation.
        if (event->eventType != EVT_WALL_LED_CHANGED)
            return;
        for (const auto& item : event->items)
            seen.push_back({item.id, item.wallId, event->lParam2});
    }
    std::vector<std::vector<long long>> taken()
    {
        // The flush comes first so that events queued by the calls just made are delivered before
        // the collected entries are moved out.
        SvcTest::FlushEvents();
        return std::move(seen);
    }
    std::vector<std::vector<long long>> seen;
};

constexpr WALL_ID kD1 = 3;  // "DX Wall D1": ports 5 and 3, protocol UA
constexpr WALL_ID kAdu = 4; // "DX Wall ADU-01": no ports

QByteArray hexBytes(const char* hex)
{
    // fromHex skips characters that are not hex digits, so the frames in framesOnLine_data that
    // are grouped with spaces decode the same as unbroken strings.
    return QByteArray::fromHex(hex);
}
} // namespace

// Screen power over a wall's serial line, its settings, and the LED writes.
class TestSvcWallScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void demoSettings();
    void settingsRoundTrip();
    void refusedArguments_data();
    void refusedArguments();
    void framesOnLine_data();
    void framesOnLine();
    void delayEndsOnLine();
    void unopenableLine();
    void dailyCheck();
    void restUntilDue();
    void ledWrites();
    void ledLimit();

private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    // Reads the current control record and writes it back with only the protocol changed, so the
    // port and address stay as the site has them. A failing QCOMPARE here returns from this helper
    // only, and the calling test goes on.
    void setProtocol(WALL_ID wall, int protocol)
    {
        CVideoWallScreenCtrlInfo ctrl;
        QCOMPARE(svc()->VideoWallGetScreenCtrlInfo(wall, ctrl), 0);
        ctrl.protocol = protocol;
        QCOMPARE(svc()->VideoWallSetScreenCtrlInfo(wall, ctrl), 0);
    }
};

void TestSvcWallScreen::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TestSvcWallScreen::demoSettings()
{
    std::list<CVideoWallComCfgInfo> ports;
    QCOMPARE(svc()->VideoWallGetComInfoList(kD1, ports), 0);
    QCOMPARE(ports, (std::list<CVideoWallComCfgInfo>{{5}, {3}}));
    // The list is reused, and it must come back empty, which shows that the get replaces the
    // list's contents rather than appending to them.
    QCOMPARE(svc()->VideoWallGetComInfoList(kAdu, ports), 0);
    QVERIFY(ports.empty());
    CVideoWallScreenCtrlInfo ctrl;
    QCOMPARE(svc()->VideoWallGetScreenCtrlInfo(kD1, ctrl), 0);
    QCOMPARE(ctrl.protocol, int(SCREEN_PROTOCOL_UA));
    CVideoWallTimingSwitchInfo timing;
    // onEnable is set before the get, so the comparison with a default record proves that the get
    // overwrote the whole record.
    timing.onEnable = 1;
    QCOMPARE(svc()->VideoWallGetTimingSwitchInfo(kD1, timing), 0);
    QCOMPARE(timing, CVideoWallTimingSwitchInfo());
    // An unknown wall id is refused rather than answered with an empty list.
    QCOMPARE(svc()->VideoWallGetComInfoList(99, ports), int(SVC_ERR_NOT_FOUND));
}

void TestSvcWallScreen::settingsRoundTrip()
{
    // The address is the library's: a set changes protocol and port only.
    CVideoWallScreenCtrlInfo ctrl;
    ctrl.protocol = SCREEN_PROTOCOL_MODBUS;
    ctrl.portId = 3;
    // The address is given as 77, but it reads back as 1.
    ctrl.address = 77;
    QCOMPARE(svc()->VideoWallSetScreenCtrlInfo(kD1, ctrl), 0);
    CVideoWallScreenCtrlInfo read;
    QCOMPARE(svc()->VideoWallGetScreenCtrlInfo(kD1, read), 0);
    QCOMPARE(read.protocol, int(SCREEN_PROTOCOL_MODBUS));
    QCOMPARE(read.portId, 3u);
    QCOMPARE(read.address, 1);

    CVideoWallTimingSwitchInfo timing;
    timing.onEnable = 1;
    timing.onTime = "07:30:00";
    timing.offTime = "19:00:00"; // disabled: not kept
    QCOMPARE(svc()->VideoWallSetTimingSwitchInfo(kD1, timing), 0);
    CVideoWallTimingSwitchInfo back;
    QCOMPARE(svc()->VideoWallGetTimingSwitchInfo(kD1, back), 0);
    QCOMPARE(back.onEnable, 1);
    QCOMPARE(back.onTime, std::string("07:30:00"));
    // The disabled half comes back cleared, with flag 0 and an empty time, rather than as it was
    // given.
    QCOMPARE(back.offEnable, 0);
    QCOMPARE(back.offTime, std::string());
}

// "which" picks the call: 0 is a manual switch after storing protocol "value", 1 a delay of
// "value", 2 a manual switch of type "value", 3 a timing set with an invalid off time, and
// anything else a cancel. "result" is the raw code expected back. Rows 3 and 4 do not use "value".
void TestSvcWallScreen::refusedArguments_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("switch with protocol 7") << 0 << 7 << 4;
    QTest::newRow("delay 0") << 1 << 0 << 2;
    QTest::newRow("delay 721") << 1 << 721 << 2;
    // This row and the two above it fix the accepted range: 720 passes, while 0 and 721 are
    // refused.
    QTest::newRow("delay 720") << 1 << 720 << 0;
    QTest::newRow("switch type 2") << 2 << 2 << 2;
    QTest::newRow("enabled time not a time") << 3 << 0 << 2;
    QTest::newRow("cancel with nothing pending") << 4 << 0 << 8;
}

void TestSvcWallScreen::refusedArguments()
{
    QFETCH(int, which);
    QFETCH(int, value);
    QFETCH(int, result);
    switch (which) {
    case 0: {
        // Stored as given; no frame to send.
        setProtocol(kD1, value);
        QCOMPARE(svc()->VideoWallManualSwitchPower(kD1, SCREEN_SWITCH_OFF), result);
        // The refused switch leaves the power state at 1, because nothing was sent.
        QCOMPARE(SvcTest::ScreenPowerState(kD1), 1);
        break;
    }
    case 1: {
        CVideoWallDelaySwitchInfo delay{1, value};
        QCOMPARE(svc()->VideoWallDelaySwitchPower(kD1, delay), result);
        break;
    }
    case 2:
        QCOMPARE(svc()->VideoWallManualSwitchPower(kD1, tagScreenSwitchType(value)), result);
        break;
    case 3: {
        CVideoWallTimingSwitchInfo timing;
        timing.offEnable = 1;
        // The off time is checked because offEnable is set.
        timing.offTime = "25:00";
        QCOMPARE(svc()->VideoWallSetTimingSwitchInfo(kD1, timing), result);
        break;
    }
    default:
        QCOMPARE(svc()->VideoWallDelDelaySwitchPower(kD1), result);
    }
}

// "protocol" is the raw number stored on D1 and "type" the raw switch type. Type 0 is the one
// after which the power state reads 1.
void TestSvcWallScreen::framesOnLine_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("frame");
    // MODBUS RTU write single coil 0 of unit 1, CRC low byte first.
    QTest::newRow("MODBUS on") << 2 << 0 << hexBytes("010500 00ff00 8c3a");
    QTest::newRow("MODBUS off") << 2 << 1 << hexBytes("010500 000000 cdca");
    QTest::newRow("UA on") << 0 << 0 << hexBytes("aa0101010355");
    QTest::newRow("UA off") << 0 << 1 << hexBytes("aa0101000255");
    QTest::newRow("UA-A off") << 1 << 1 << QByteArray("@PWR,1,OFF\r");
}

void TestSvcWallScreen::framesOnLine()
{
    QFETCH(int, protocol);
    QFETCH(int, type);
    QFETCH(QByteArray, frame);
    PtyPair line;
    QVERIFY(line.isOpen());
    SvcTest::BindScreenPort(5, line.path().toStdString());
    setProtocol(kD1, protocol);
    QCOMPARE(svc()->VideoWallManualSwitchPower(kD1, tagScreenSwitchType(type)), 0);
    // Exactly the frame's length is read, so a short or differing frame fails the comparison.
    QCOMPARE(line.read(frame.size()), frame);
    // The recorded state follows the switch type once the frame has been written.
    QCOMPARE(SvcTest::ScreenPowerState(kD1), type == 0 ? 1 : 0);
}

void TestSvcWallScreen::delayEndsOnLine()
{
    PtyPair line;
    SvcTest::BindScreenPort(5, line.path().toStdString());
    setProtocol(kD1, SCREEN_PROTOCOL_MODBUS);
    CVideoWallDelaySwitchInfo delay{1, 10};
    // The delay is accepted, but the state stays 1 until EndScreenDelay ends it. Only then do the
    // MODBUS off bytes of framesOnLine_data appear on the line.
    QCOMPARE(svc()->VideoWallDelaySwitchPower(kD1, delay), 0);
    QCOMPARE(SvcTest::ScreenPowerState(kD1), 1);
    QVERIFY(SvcTest::EndScreenDelay(kD1));
    QCOMPARE(line.read(8), hexBytes("010500000000cdca"));
    QCOMPARE(SvcTest::ScreenPowerState(kD1), 0);
    // The delay ended: nothing left to cancel.
    QCOMPARE(svc()->VideoWallDelDelaySwitchPower(kD1), int(SVC_ERR_NOT_FOUND));

    QCOMPARE(svc()->VideoWallDelaySwitchPower(kD1, delay), 0);
    QCOMPARE(svc()->VideoWallDelDelaySwitchPower(kD1), 0);
    // The second delay was cancelled, so EndScreenDelay finds nothing to end and returns false.
    QVERIFY(!SvcTest::EndScreenDelay(kD1));
}

void TestSvcWallScreen::unopenableLine()
{
    SvcTest::BindScreenPort(5, "/nonexistent/tty");
    // A path that cannot be opened gives an IO error and leaves the state at 1.
    QCOMPARE(svc()->VideoWallManualSwitchPower(kD1, SCREEN_SWITCH_OFF), int(SVC_ERR_IO));
    QCOMPARE(SvcTest::ScreenPowerState(kD1), 1);
    // A port without a line: the state changes and the frame is logged.
    SvcTest::BindScreenPort(5, std::string());
    QCOMPARE(svc()->VideoWallManualSwitchPower(kD1, SCREEN_SWITCH_OFF), 0);
    QCOMPARE(SvcTest::ScreenPowerState(kD1), 0);
    // The logged bytes are the UA off frame of framesOnLine_data, because D1 uses UA on the demo
    // site.
    QVERIFY(SvcTest::HasLogLine(3, "Screen frame for port 5 (no line): aa 01 01 00 02 55"));
}

void TestSvcWallScreen::dailyCheck()
{
    PtyPair line;
    SvcTest::BindScreenPort(5, line.path().toStdString());
    CVideoWallTimingSwitchInfo timing;
    timing.onEnable = 1;
    timing.onTime = "07:30:00";
    timing.offEnable = 1;
    timing.offTime = "19:00:00";
    QCOMPARE(svc()->VideoWallSetTimingSwitchInfo(kD1, timing), 0);
    // "12:00" matches neither stored time, so no frame is sent and the one-byte read comes back
    // empty.
    SvcTest::RunScreenDaily("12:00");
    QCOMPARE(SvcTest::ScreenPowerState(kD1), 1);
    QVERIFY(line.read(1, 200).isEmpty());
    // Times are given here without seconds, while the stored ones carry them. "19:00" matches the
    // enabled off time and sends the UA off frame.
    SvcTest::RunScreenDaily("19:00");
    QCOMPARE(line.read(6), hexBytes("aa0101000255"));
    QCOMPARE(SvcTest::ScreenPowerState(kD1), 0);
    SvcTest::RunScreenDaily("07:30");
    QCOMPARE(line.read(6), hexBytes("aa0101010355"));
    QCOMPARE(SvcTest::ScreenPowerState(kD1), 1);
}

// The thread sleeps until its next duty rather than waking every second. One function, as
// a table of its own: no case needs the site that init() lays.
void TestSvcWallScreen::restUntilDue()
{
    struct Case
    {
        const char* what;
        std::optional<long long> toDelay;
        bool clock;
        int msecsOfDay;
        std::optional<long long> rest; // nullopt: until woken
    };
    const int noon = 12 * 3600 * 1000;
    // When clock is set, the rest is the time to the next minute boundary plus 20 ms. For example,
    // noon+59990 leaves 10 ms, giving 30, and 86399500 leaves 500 ms to midnight, giving 520. With
    // a delay the smaller wins: 5000 beats 60020, and 30020 beats 600000. An overdue delay of -30
    // gives 0, and with neither, nullopt.
    const Case cases[] = {
        {"nothing due", std::nullopt, false, noon, std::nullopt},
        {"minute's start", std::nullopt, true, noon, 60020},
        {"minute's end", std::nullopt, true, noon + 59990, 30},
        {"last minute of the day", std::nullopt, true, 86399500, 520},
        {"delay first", 5000, true, noon, 5000},
        {"minute first", 600000, true, noon + 30000, 30020},
        {"delay alone", 600000, false, noon, 600000},
        {"delay overdue", -30, true, noon, 0},
    };
    for (const Case& c : cases) {
        const auto rest = SvcTest::ScreenPowerRestMs(c.toDelay, c.clock, c.msecsOfDay);
        // The case name is the failure message, and the loop stops at the first failing case.
        QVERIFY2(rest == c.rest, c.what);
    }
}

void TestSvcWallScreen::ledWrites()
{
    LedEvents events;
    CVideoWallLEDBean led;
    led.area = QRect(QPoint(0, 0), QPoint(10080, 5040));
    led.text = "A\rB";
    led.fontInfo.fontSize = LED_FONT_AUTO;
    led.fontInfo.autoSize = LED_FONT_4X;
    led.fontInfo.fontColor = 0x1e90ff;
    // The record has a carriage return in its text and an automatic font size, and all of it must
    // come back unchanged from the list.
    led.saveFlag = 1;
    // D1 holds two of its four LEDs.
    QCOMPARE(svc()->VideoWallAddLED(kD1, led), 0);
    // The add writes the new id into led.
    QVERIFY(led.ledId > 2);
    std::list<CVideoWallLEDBean> leds;
    QCOMPARE(svc()->VideoWallGetLEDList(kD1, leds), 0);
    // The new LED comes last in the wall's list.
    QCOMPARE(leds.back(), led);

    led.text = "edited";
    led.transparency = 40;
    led.fontInfo.hAlign = 2;
    QCOMPARE(svc()->VideoWallEditLED(kD1, led), 0);
    // The edit and the disable each raise their own modify event.
    QCOMPARE(svc()->VideoWallLEDSetEnable(kD1, led.ledId, false), 0);
    QCOMPARE(svc()->VideoWallGetLEDList(kD1, leds), 0);
    CVideoWallLEDBean expected = led;
    expected.enable = 0;
    QCOMPARE(leds.back(), expected);
    // Each entry is the item's id and wall with the event's operation: one add, then two modifies.
    QCOMPARE(events.taken(),
             (std::vector<std::vector<long long>>{{led.ledId, kD1, WALL_OP_ADDED},
                                                  {led.ledId, kD1, WALL_OP_MODIFIED},
                                                  {led.ledId, kD1, WALL_OP_MODIFIED}}));
    // D1's LED id is not found under ADU-01, so edits are looked up within the given wall.
    QCOMPARE(svc()->VideoWallEditLED(kAdu, led), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->VideoWallLEDSetEnable(kD1, 999, true), int(SVC_ERR_NOT_FOUND));
}

void TestSvcWallScreen::ledLimit()
{
    // ADU-01's walls allow two LEDs.
    LedEvents events;
    CVideoWallLEDBean led;
    led.text = "x";
    QCOMPARE(svc()->VideoWallAddLED(kAdu, led), 0);
    // Each add writes its new id into led, so the id is set back to -1 before the next one.
    led.ledId = -1;
    QCOMPARE(svc()->VideoWallAddLED(kAdu, led), 0);
    led.ledId = -1;
    QCOMPARE(svc()->VideoWallAddLED(kAdu, led), int(SVC_ERR_FAILED));
    // The refused add leaves the id at -1 and stores nothing.
    QCOMPARE(led.ledId, -1LL);
    // Only the two accepted adds raise events.
    QCOMPARE(events.taken().size(), size_t(2));
}

} // namespace svc_tst_svc_wall_screen

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_wall_screen::TestSvcWallScreen)
#include "tst_svc_wall_screen.moc"
