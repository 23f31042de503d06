/*
 * Checks the static helpers that turn LED window settings and power panel input into style sheets,
 * alignment flags, font choices, display texts and service records. Each slot compares one input
 * with its output directly. The data-driven slots pair a _data table with a slot that fetches its
 * rows. No helper keeps state, so the slots can run in any order.
 */
#include "wall/config/wall_led_style.h"
#include "wall/config/wall_power_rules.h"
#include "test_main.h"

#include <QtTest>

namespace wall_tst_wall_led_style {

// The LED windows' looks and the power panel's records, without widgets.
class TestWallLedStyle : public QObject
{
    Q_OBJECT

private slots:
    void colours();
    void alphaByTransparency_data();
    void alphaByTransparency();
    void alignment_data();
    void alignment();
    void fontAndSize();
    void fontSizeRuleKeptOnce();
    void texts();
    void timingRecord();
    void delayMinutes_data();
    void delayMinutes();
};

void TestWallLedStyle::colours()
{
    // colorText writes the value as lower-case hex padded to six digits, and colorButtonStyle
    // wraps that colour with a fixed grey border and radius.
    QCOMPARE(WallLedStyle::colorButtonStyle(WallLedStyle::colorText(0x1E90FF)),
             QStringLiteral("QPushButton{background-color: #1e90ff;border: 1px solid #b2b6b9;"
                            "border-radius: 2px;}"));
    QCOMPARE(WallLedStyle::colorText(0x00000a), QStringLiteral("#00000a"));
    // The background is packed as red << 16 | green << 8 | blue. Transparency 20 comes out as
    // alpha 204, which agrees with 255 minus the truncated 255 * 20 / 100 = 51.
    QCOMPARE(WallLedStyle::labelStyle(0xff0000, (30 << 16) | (144 << 8) | 255, 20),
             QStringLiteral("QLabel{color: #ff0000;background-color: rgba(30, 144, 255, 204);}"));
}

void TestWallLedStyle::alphaByTransparency_data()
{
    QTest::addColumn<int>("transparency");
    QTest::addColumn<int>("alpha");
    QTest::newRow("opaque") << 0 << 255;
    // Read the same way, 255 * 50 / 100 truncates to 127, which leaves 128 rather than 127.
    QTest::newRow("half, truncated") << 50 << 128;
    QTest::newRow("clear") << 100 << 0;
}

void TestWallLedStyle::alphaByTransparency()
{
    QFETCH(int, transparency);
    QFETCH(int, alpha);
    QCOMPARE(WallLedStyle::alpha(transparency), alpha);
}

void TestWallLedStyle::alignment_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("flags");
    QTest::newRow("left top") << 0 << 0 << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("right bottom") << 2 << 2 << int(Qt::AlignRight | Qt::AlignBottom);
    // An unknown horizontal code adds no flag, so only the vertical centre flag remains.
    QTest::newRow("unknown horizontal") << 5 << 1 << int(Qt::AlignVCenter);
}

void TestWallLedStyle::alignment()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(int, flags);
    QCOMPARE(int(WallLedStyle::alignment(horizontal, vertical)), flags);
}

void TestWallLedStyle::fontAndSize()
{
    QCOMPARE(WallLedStyle::fontFamily(1), QStringLiteral("黑体"));
    QCOMPARE(WallLedStyle::fontFamily(3), QStringLiteral("Arial"));
    // A family index outside the known ones yields an empty name.
    QVERIFY(WallLedStyle::fontFamily(9).isEmpty());
    CVideoWallFontInfo font;
    // With the size set to auto, requestedSize takes autoSize; an explicit size wins over it.
    font.fontSize = LED_FONT_AUTO;
    font.autoSize = LED_FONT_4X;
    QCOMPARE(WallLedStyle::requestedSize(font), LED_FONT_4X);
    font.fontSize = LED_FONT_3X;
    QCOMPARE(WallLedStyle::requestedSize(font), LED_FONT_3X);
    // The spacing passes through for family index 3 and drops to zero for index 1.
    QCOMPARE(WallLedStyle::letterSpacing(3, 20), 20.0);
    QCOMPARE(WallLedStyle::letterSpacing(1, 20), 0.0);
}

void TestWallLedStyle::fontSizeRuleKeptOnce()
{
    // Repeated calls replace the single font-size rule instead of appending another. Only the last
    // size, even 0, follows the unchanged base sheet.
    const QString base = WallLedStyle::labelStyle(0xff0000, 0, 0);
    QString sheet = WallLedStyle::withFontSizeRule(base, 20);
    sheet = WallLedStyle::withFontSizeRule(sheet, 33);
    sheet = WallLedStyle::withFontSizeRule(sheet, 0);
    QCOMPARE(sheet, base + QStringLiteral("QLabel{font-size: 0px;}"));
}

void TestWallLedStyle::texts()
{
    QCOMPARE(WallLedStyle::coordText(QRect(QPoint(0, 0), QPoint(1920, 540))),
             QStringLiteral("(X1:0,Y1:0),(X2:1920,Y2:540)"));
    // Stored texts use carriage returns as line breaks. displayText and storedText convert between
    // the two forms and leave every other character as it is.
    QCOMPARE(WallLedStyle::displayText("A\rB 欢迎"), QStringLiteral("A\nB 欢迎"));
    QCOMPARE(WallLedStyle::storedText(QStringLiteral("a\nb\nc")), std::string("a\rb\rc"));
    // Port index 1 shows as COM2, so indexes count from zero while port names count from one.
    QCOMPARE(WallPowerRules::portText(1), QStringLiteral("COM2"));
}

void TestWallLedStyle::timingRecord()
{
    // A disabled switch stores flag 0 and an empty time, whatever time was passed; an enabled one
    // stores the time as HH:mm:ss.
    const CVideoWallTimingSwitchInfo info =
        WallPowerRules::timingRecord(true, QTime(7, 30), false, QTime(19, 0));
    QCOMPARE(info.onEnable, 1);
    QCOMPARE(info.onTime, std::string("07:30:00"));
    QCOMPARE(info.offEnable, 0);
    QCOMPARE(info.offTime, std::string());
}

void TestWallLedStyle::delayMinutes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("minutes");
    QTest::newRow("empty") << QString() << false << 0;
    // Out-of-range input is clamped, not refused: 0 reads as 1 and 999 as 720. Only empty text
    // returns false, and its expected 0 is simply read's starting value.
    QTest::newRow("pasted 0") << QStringLiteral("0") << true << 1;
    QTest::newRow("999") << QStringLiteral("999") << true << 720;
    QTest::newRow("10") << QStringLiteral("10") << true << 10;
}

void TestWallLedStyle::delayMinutes()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, minutes);
    int read = 0;
    QCOMPARE(WallPowerRules::delayMinutes(text, read), ok);
    QCOMPARE(read, minutes);
}

} // namespace wall_tst_wall_led_style

OMNILO_TEST_GUILESS_MAIN(wall_tst_wall_led_style::TestWallLedStyle)
#include "tst_wall_led_style.moc"
