/*
 * Exercises the LED settings dialog, the LED pane drawn on the wall canvas and the LED list on the
 * demo site, where wall 3 is used throughout. The dialog and the pane ask their surroundings for
 * coordinate conversions and checks through signals. CanvasAnswers and PaneAnswers connect to
 * those signals, answer with values the tests control and record what was asked. ledCap and
 * ledRecord supply one capability set and one LED record, so expected numbers such as the area
 * fields 100, 200, 1000 and 500 can be traced. Every test resets the site and logs in through
 * init; dialog tests call setLedInfo before touching any field, and saved results are read back
 * with VideoWallGetLEDList.
 */
#include "wall/config/edit_delegate.h"
#include "wall/config/wall_ctrl_led.h"
#include "wall/config/wall_led_info.h"
#include "wall/scene/wall_led_pane.h"
#include "wall/scene/wall_pane_led_status.h"

#include "common/custom_edit.h"
#include "common/mulit_line_edit.h"

#include "device_records.h"
#include "../../tree/panel_probe.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>

namespace wall_tst_wall_led {

namespace {

const WALL_ID kLedWall = 3; // "DX Wall D1": four LEDs allowed, two stored

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Answers the canvas's questions as a fixed wall would: units and pixels the same, the area
// check and the automatic size as set, every question recorded.
class CanvasAnswers : public QObject
{
public:
    explicit CanvasAnswers(WallLedInfo& dlg)
    {
        // Every area preview the dialog emits is kept, so tests can check the latest one.
        connect(&dlg, &WallLedInfo::sig_AreaChanged, this, [this](QRect& r) { previews << r; });
        connect(&dlg, &WallLedInfo::convert_pos_2_pixel, this,
                [this](QRect units, QRect& pixels) { pixels = toPixels.isNull() ? units : toPixels; });
        connect(&dlg, &WallLedInfo::convert_pixel_2_pos, this, [this](QRect pixels, QRect& units) {
            // Each conversion back to units is recorded; dialogAreaLimits uses its emptiness to
            // tell whether OK got past validation.
            toUnits << pixels;
            units = pixels;
        });
        connect(&dlg, &WallLedInfo::sign_CheckLedArea, this,
                [this](COMMON_ID, QRect&, bool& ok) { ok = areaOk; });
        connect(&dlg, &WallLedInfo::sign_CalcAutoSize, this, [this](CVideoWallLEDBean& led) {
            // Records how many add or edit calls had been made when the automatic size was asked
            // for, so dialogSavesByKind can prove the question comes before saving (a count of 0).
            autoAsked << SvcTest::CountCalls("VideoWallAddLED") +
                             SvcTest::CountCalls("VideoWallEditLED");
            // Always answers 4x, which a saved automatic-size LED must then carry.
            led.fontInfo.autoSize = LED_FONT_4X;
        });
    }
    QRect toPixels;
    bool areaOk = true;
    QList<QRect> previews;
    QList<QRect> toUnits;
    QList<int> autoAsked; // service calls made before each question
};

CADUCapability ledCap()
{
    CADUCapability cap;
    // At most three lines, a text limit of 384 and four LEDs; dialogLineLimit's refusal message
    // quotes the 3.
    cap.ledMaxLines = 3;
    cap.ledTextLimit = 384;
    cap.maxLedNum = 4;
    return cap;
}

CVideoWallLEDBean ledRecord(COMMON_ID id)
{
    CVideoWallLEDBean led;
    led.ledId = id;
    // The dialog shows this area as x 100, y 200, width 1000 and height 500.
    led.area = QRect(QPoint(100, 200), QPoint(1100, 700));
    led.text = "Hello";
    led.fontInfo.spacing = 2;
    led.fontInfo.moveSpeed = 3;
    return led;
}

struct DialogParts
{
    // Finds the dialog's edits, combos and buttons by object name; a renamed widget gives a null
    // pointer here.
    explicit DialogParts(WallLedInfo& d)
        : x(d.findChild<CustomEdit*>(QStringLiteral("leLeft")))
        , y(d.findChild<CustomEdit*>(QStringLiteral("leTop")))
        , width(d.findChild<CustomEdit*>(QStringLiteral("leWidth")))
        , height(d.findChild<CustomEdit*>(QStringLiteral("leHeight")))
        , text(d.findChild<MulitLineEdit*>(QStringLiteral("ledTxt")))
        , fonts(d.findChild<QComboBox*>(QStringLiteral("cbxShowMode")))
        , sizes(d.findChild<QComboBox*>(QStringLiteral("cbxFontSize")))
        , fontColor(d.findChild<QPushButton*>(QStringLiteral("btnFontColor")))
        , ok(d.findChild<QPushButton*>(QStringLiteral("btnOk")))
    {
    }
    CustomEdit* x;
    CustomEdit* y;
    CustomEdit* width;
    CustomEdit* height;
    MulitLineEdit* text;
    QComboBox* fonts;
    QComboBox* sizes;
    QPushButton* fontColor;
    QPushButton* ok;
};

// Answers the pane's display size and pixel questions.
class PaneAnswers : public QObject
{
public:
    explicit PaneAnswers(WallLedPane& pane)
    {
        connect(&pane, &WallLedPane::cal_RealPointSize, this,
                [this](LED_FONT_SIZE_E size, double& px) {
                    // Records each font size asked about and answers every one with pixelSize, 20
                    // unless a test changes it.
                    asked << size;
                    px = pixelSize;
                });
        connect(&pane, &WallPaneBase::convert_pos_2_pixel, this,
                [this](const QRect&, QRect& pixels) { pixels = toPixels; });
        connect(&pane, &WallPaneBase::convert_pos_2_screen, this,
                [](const QRect& units, QRect& screen) {
                    // Each component is divided by 100 with integer division, so 10080 units
                    // become 100.
                    screen = QRect(units.left() / 100, units.top() / 100, units.width() / 100,
                                   units.height() / 100);
                });
    }
    double pixelSize = 20;
    QRect toPixels;
    QList<LED_FONT_SIZE_E> asked;
};

} // namespace

// The LED settings dialog, the LED pane and the LED list.
class TestWallLed : public QObject
{
    Q_OBJECT

private slots:
    // Registers COMMON_ID so that QSignalSpy can record signal arguments of that type.
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }
    void init();
    void dialogFillsFields();
    void dialogAreaLimits();
    void dialogSavesByKind_data();
    void dialogSavesByKind();
    void dialogRefusedArea();
    void dialogLineLimit();
    void dialogFontsFollowVersion();
    void paneLook();
    void paneFontAndCoordinates();
    void paneButtons();
    void listRows();
    void listButtons();
    void editDelegate();
};

void TestWallLed::init()
{
    // Runs before each test, so every dialog starts from the demo site's stored LEDs.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TestWallLed::dialogFillsFields()
{
    WallLedInfo dlg(nullptr);
    CanvasAnswers canvas(dlg);
    CVideoWallLEDBean led = ledRecord(1);
    // This colour must reappear in the button's style as lowercase #1e90ff.
    led.fontInfo.fontColor = 0x1E90FF;
    led.fontInfo.spacing = 0; // none of the list's values
    int w = 3840, h = 2160;
    // The wall size is passed as 3840 by 2160; dialogAreaLimits shows 3840 acting as the largest
    // right edge.
    dlg.setLedInfo(kLedWall, led, ledCap(), w, h);
    DialogParts parts(dlg);
    QCOMPARE((QStringList{parts.x->text(), parts.y->text(), parts.width->text(),
                          parts.height->text()}),
             (QStringList{"100", "200", "1000", "500"}));
    QCOMPARE(parts.fontColor->styleSheet(),
             QStringLiteral("QPushButton{background-color: #1e90ff;border: 1px solid #b2b6b9;"
                            "border-radius: 2px;}"));
    // With an unmatched spacing this combo is left with no selection rather than a default entry.
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cbxFontCap"))->currentIndex(), -1);
    QCOMPARE(canvas.previews.last(), QRect(QPoint(100, 200), QPoint(1100, 700)));
    // Clearing one field turns the preview into an empty rect at the origin instead of a partial
    // area.
    parts.y->clear();
    QCOMPARE(canvas.previews.last(), QRect(QPoint(0, 0), QPoint(0, 0)));
}

void TestWallLed::dialogAreaLimits()
{
    MessageProbe messages;
    WallLedInfo dlg(nullptr);
    CanvasAnswers canvas(dlg);
    int w = 3840, h = 2160;
    dlg.setLedInfo(kLedWall, ledRecord(1), ledCap(), w, h);
    DialogParts parts(dlg);
    // x 3000 plus width 1000 goes past the 3840 wall width, so OK is refused before any unit
    // conversion.
    parts.x->setText(QStringLiteral("3000"));
    parts.ok->click();
    QCOMPARE(messages.TakeTyped(), QStringList{QStringLiteral("0: Width/height exceeds the range.")});
    QVERIFY(canvas.toUnits.isEmpty());
    // x 2840 plus width 1000 reaches exactly 3840, which is accepted, and the converted area ends
    // at 3840.
    parts.x->setText(QStringLiteral("2840"));
    parts.ok->click();
    QVERIFY(messages.Take().isEmpty());
    QCOMPARE(canvas.toUnits.last(), QRect(QPoint(2840, 200), QPoint(3840, 700)));

    parts.x->setText(QStringLiteral("3000"));
    // editingFinished is invoked directly so the dialog updates the width's limit from the new x;
    // OnEditEnd then clamps width 1000 to 3840 - 3000 = 840.
    QMetaObject::invokeMethod(parts.x, "editingFinished");
    parts.width->setText(QStringLiteral("1000"));
    parts.width->OnEditEnd();
    QCOMPARE(parts.width->text(), QStringLiteral("840"));
    // With x at the full width the room left is 0, yet the width clamps to 1, never 0.
    parts.x->setText(QStringLiteral("3840"));
    QMetaObject::invokeMethod(parts.x, "editingFinished");
    parts.width->OnEditEnd();
    QCOMPARE(parts.width->text(), QStringLiteral("1"));

    parts.width->clear();
    // An empty width gives a plain, untyped message.
    parts.ok->click();
    QCOMPARE(messages.Take(), QStringList{QStringLiteral("Please complete the settings.")});
}

void TestWallLed::dialogSavesByKind_data()
{
    // An id of -1 marks a new LED, saved with an add call; a stored id is saved with an edit call.
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("call");
    QTest::newRow("new LED, automatic size") << -1LL << int(LED_FONT_AUTO) << "VideoWallAddLED";
    QTest::newRow("stored LED, 2x") << 1LL << int(LED_FONT_2X) << "VideoWallEditLED";
}

void TestWallLed::dialogSavesByKind()
{
    QFETCH(qlonglong, id);
    QFETCH(int, size);
    QFETCH(QString, call);
    WallLedInfo dlg(nullptr);
    CanvasAnswers canvas(dlg);
    CVideoWallLEDBean led = ledRecord(id);
    led.fontInfo.fontSize = LED_FONT_SIZE_E(size);
    int w = 3840, h = 2160;
    dlg.setLedInfo(kLedWall, led, ledCap(), w, h);
    SvcTest::ClearCalls();
    DialogParts(dlg).ok->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(SvcTest::CountCalls(call.toStdString()), 1);
    // Automatic size asks the canvas once, before any add or edit call; a fixed size never asks.
    QCOMPARE(canvas.autoAsked, size == LED_FONT_AUTO ? QList<int>{0} : QList<int>{});
    std::list<CVideoWallLEDBean> leds;
    QCOMPARE(svc()->VideoWallGetLEDList(kLedWall, leds), 0);
    // A new LED is appended at the back of the list, while stored LED 1 comes first.
    const CVideoWallLEDBean& saved = id == -1 ? leds.back() : leds.front();
    QCOMPARE(saved.saveFlag, 1);
    // For automatic size autoSize holds the canvas answer; for a fixed size 1x is stored.
    QCOMPARE(saved.fontInfo.autoSize, size == LED_FONT_AUTO ? LED_FONT_4X : LED_FONT_1X);
    QCOMPARE(saved.area, QRect(QPoint(100, 200), QPoint(1100, 700)));
}

void TestWallLed::dialogRefusedArea()
{
    MessageProbe messages;
    WallLedInfo dlg(nullptr);
    CanvasAnswers canvas(dlg);
    // A refused area stops saving silently: no add call, no message, and the dialog is not
    // accepted.
    canvas.areaOk = false;
    int w = 3840, h = 2160;
    dlg.setLedInfo(kLedWall, ledRecord(-1), ledCap(), w, h);
    SvcTest::ClearCalls();
    DialogParts(dlg).ok->click();
    QCOMPARE(SvcTest::CountCalls("VideoWallAddLED"), 0);
    QVERIFY(messages.Take().isEmpty());
    QCOMPARE(dlg.result(), 0);
}

void TestWallLed::dialogLineLimit()
{
    WallLedInfo dlg(nullptr);
    CanvasAnswers canvas(dlg);
    int w = 3840, h = 2160;
    dlg.setLedInfo(kLedWall, ledRecord(1), ledCap(), w, h);
    DialogParts parts(dlg);
    parts.text->setPlainText(QStringLiteral("a\nb\nc"));
    parts.text->moveCursor(QTextCursor::End);
    // With three lines already present, both Return and keypad Enter are swallowed.
    QTest::keyClick(parts.text, Qt::Key_Return);
    QTest::keyClick(parts.text, Qt::Key_Enter);
    QCOMPARE(parts.text->toPlainText(), QStringLiteral("a\nb\nc"));
    parts.ok->click();
    std::list<CVideoWallLEDBean> leds;
    QCOMPARE(svc()->VideoWallGetLEDList(kLedWall, leds), 0);
    // Line breaks are stored as carriage returns.
    QCOMPARE(leds.front().text, std::string("a\rb\rc"));

    // A longer text, stored or pasted, is shown whole and refused, never cut unseen.
    MessageProbe messages;
    WallLedInfo longer(nullptr);
    CanvasAnswers answers(longer);
    CVideoWallLEDBean stored = ledRecord(1);
    stored.text = "1\r2\r3\r4";
    longer.setLedInfo(kLedWall, stored, ledCap(), w, h);
    DialogParts longParts(longer);
    // A stored four-line text is shown whole, with each \r turned into \n, although it exceeds the
    // three-line limit.
    QCOMPARE(longParts.text->toPlainText(), QStringLiteral("1\n2\n3\n4"));
    longParts.text->setPlainText(QStringLiteral("p\nq\nr\ns\nt"));
    // Setting five lines programmatically keeps all five.
    QCOMPARE(longParts.text->toPlainText(), QStringLiteral("p\nq\nr\ns\nt"));
    SvcTest::ClearCalls();
    longParts.ok->click();
    // OK then refuses with the line limit, makes no edit call and leaves the dialog unaccepted.
    QCOMPARE(SvcTest::CountCalls("VideoWallEditLED"), 0);
    QCOMPARE(messages.TakeTyped(),
             QStringList{QStringLiteral("0: The content may have at most 3 lines.")});
    QCOMPARE(longer.result(), 0);
}

void TestWallLed::dialogFontsFollowVersion()
{
    int w = 3840, h = 2160;
    {
        WallLedInfo dlg(nullptr);
        CVideoWallLEDBean led = ledRecord(-1);
        // Font 2 is requested, yet the dialog still offers three fonts and selects the first.
        led.fontInfo.font = 2;
        dlg.setLedInfo(kLedWall, led, ledCap(), w, h);
        QComboBox* fonts = DialogParts(dlg).fonts;
        QCOMPARE(fonts->count(), 3);
        QCOMPARE(fonts->currentText(), QStringLiteral("宋体")); // a new LED keeps the first
    }
    // Logging in to the cloud account and then to at least one of its devices changes the dialog's
    // font list to a single Arial entry.
    QCOMPARE(svc()->SessionLoginCloud(1, "demo@omnilo.cloud", "Cloud1234"), 0);
    std::list<CCloudDevBean> devices;
    QCOMPARE(svc()->SessiongGetCloudDeviceInfo(devices), 0);
    bool in = false;
    for (CCloudDevBean& d : devices)
        in = in || svc()->SessionLoginCloudDev(d) == 0;
    QVERIFY(in);
    WallLedInfo dlg(nullptr);
    dlg.setLedInfo(kLedWall, ledRecord(1), ledCap(), w, h);
    QComboBox* fonts = DialogParts(dlg).fonts;
    QCOMPARE(fonts->count(), 1);
    QCOMPARE(fonts->itemText(0), QStringLiteral("Arial"));
}

void TestWallLed::paneLook()
{
    int w = 20160, h = 20160;
    WallLedPane pane(w, h, nullptr);
    PaneAnswers canvas(pane);
    CVideoWallLEDBean led = ledRecord(7);
    // The background is packed as 0xRRGGBB from 30, 144 and 255.
    led.backColor = (30 << 16) | (144 << 8) | 255;
    // Transparency 20 gives alpha 255 * (100 - 20) / 100 = 204, seen both in the style sheet and
    // in the pane's palette.
    led.transparency = 20;
    led.fontInfo.fontColor = 0xff0000;
    led.fontInfo.hAlign = 5;
    led.fontInfo.vAlign = 1;
    led.text = "A\rB";
    pane.setLedInfo(led);
    pane.setTransparency(led);
    pane.setAlignment(led);
    auto* label = pane.findChild<QLabel*>(QStringLiteral("label"));
    QCOMPARE(label->text(), QStringLiteral("A\nB"));
    QVERIFY(label->styleSheet().startsWith(
        QStringLiteral("QLabel{color: #ff0000;background-color: rgba(30, 144, 255, 204);}")));
    // These alignment codes leave the label with only AlignVCenter set.
    QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignVCenter));
    QCOMPARE(pane.palette().color(QPalette::Window).alpha(), 204);

    // Each resize replaces the size rule instead of appending another.
    for (int i = 0; i < 5; ++i)
        pane.refreshGeometry();
    QCOMPARE(label->styleSheet().count(QStringLiteral("font-size")), 1);

    // Disabling greys the text to #6a6a6a and checks the status bar's disable button.
    pane.setEnable(false);
    QVERIFY(label->styleSheet().startsWith(QStringLiteral("QLabel{color:#6a6a6a;")));
    QVERIFY(pane.statusBar()->findChild<QPushButton*>(QStringLiteral("DisableIcon"))->isChecked());
}

void TestWallLed::paneFontAndCoordinates()
{
    int w = 20160, h = 20160;
    WallLedPane pane(w, h, nullptr);
    PaneAnswers canvas(pane);
    CVideoWallLEDBean led = ledRecord(7);
    led.fontInfo.fontSize = LED_FONT_AUTO;
    led.fontInfo.autoSize = LED_FONT_4X;
    led.fontInfo.spacing = 3;
    pane.setLedInfo(led);
    // With automatic size the pane asks about the stored autoSize, 4x, not about LED_FONT_AUTO.
    QCOMPARE(canvas.asked.last(), LED_FONT_4X);
    const QFont font = pane.findChild<QLabel*>(QStringLiteral("label"))->font();
    // The pixel size is the answered 20, and spacing 3 yields a letter spacing of 20.0 with that
    // answer.
    QCOMPARE(font.pixelSize(), 20);
    QCOMPARE(font.letterSpacing(), 20.0);

    pane.setPosRect(QRect(QPoint(0, 0), QPoint(10080, 5040)));
    canvas.toPixels = QRect(QPoint(0, 0), QPoint(1920, 540));
    // The coordinate label shows the corners of the toPixels answer, not of the unit rect.
    pane.OnShowCoord(true);
    WallPaneLedStatus* bar = pane.statusBar();
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->findChild<QLabel*>(QStringLiteral("labelWndNo"))->text(),
             QStringLiteral("(X1:0,Y1:0),(X2:1920,Y2:540)"));
    // The edit button stays hidden while only coordinates are shown.
    QVERIFY(bar->findChild<QPushButton*>(QStringLiteral("EditIcon"))->isHidden());
    pane.OnShowCoord(false);
    QVERIFY(bar->isHidden());
    QEvent enter(QEvent::Enter);
    // Hovering shows the status bar flush with the pane's right edge, and leaving hides it again.
    QApplication::sendEvent(&pane, &enter);
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->x(), pane.width() - bar->width());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&pane, &leave);
    QVERIFY(bar->isHidden());
}

void TestWallLed::paneButtons()
{
    int w = 20160, h = 20160;
    WallLedPane pane(w, h, nullptr);
    pane.setLedId(7);
    pane.setEnable(true);
    QSignalSpy enabled(&pane, &WallLedPane::led_enabled);
    QSignalSpy edited(&pane, &WallLedPane::led_edited);
    QSignalSpy closed(&pane, &WallLedPane::led_closed);
    auto* disable = pane.statusBar()->findChild<QPushButton*>(QStringLiteral("DisableIcon"));
    auto* label = pane.findChild<QLabel*>(QStringLiteral("label"));
    const QString look = label->styleSheet();
    // Two clicks switch the LED off and then on, each emitting its id and new state; the label's
    // style ends where it started.
    disable->click();
    disable->click();
    QCOMPARE(enabled.size(), 2);
    QCOMPARE(enabled.at(0), (QVariantList{7LL, false}));
    QCOMPARE(enabled.at(1), (QVariantList{7LL, true}));
    QCOMPARE(label->styleSheet(), look);
    QVERIFY(pane.isEnabledLed());
    pane.statusBar()->findChild<QPushButton*>(QStringLiteral("EditIcon"))->click();
    pane.statusBar()->findChild<QPushButton*>(QStringLiteral("CloseBtn3"))->click();
    // Edit and close each emit the LED's id.
    QCOMPARE(edited.value(0), QVariantList{7LL});
    QCOMPARE(closed.value(0), QVariantList{7LL});
}

void TestWallLed::listRows()
{
    WallCtrlLed list(nullptr);
    auto* table = list.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    std::list<CVideoWallLEDBean> five;
    for (int i = 1; i <= 5; ++i)
        five.push_back(ledRecord(i));
    list.setLedList(five);
    QCOMPARE(table->rowCount(), 5);
    std::list<CVideoWallLEDBean> two{ledRecord(8), ledRecord(9)};
    two.front().text = "A\rB";
    // A shorter list replaces the rows rather than appending to them.
    list.setLedList(two);
    QCOMPARE(table->rowCount(), 2);
    // \r appears as \n in both text and tooltip, and the LED id is kept under UserRole.
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("A\nB"));
    QCOMPARE(table->item(0, 0)->toolTip(), QStringLiteral("A\nB"));
    QCOMPARE(table->item(1, 0)->data(Qt::UserRole).toLongLong(), 9LL);

    QSignalSpy add(&list, &WallCtrlLed::sig_AddLed);
    // An empty list leaves the table empty while the add button still emits its signal.
    list.setLedList({});
    QCOMPARE(table->rowCount(), 0);
    list.findChild<QPushButton*>(QStringLiteral("LEDadd"))->click();
    QCOMPARE(add.size(), 1);
}

void TestWallLed::listButtons()
{
    WallCtrlLed list(nullptr);
    list.resize(600, 300);
    // The widget is shown and given an event pass before its cell widgets are read.
    list.show();
    std::list<CVideoWallLEDBean> leds{ledRecord(8), ledRecord(9)};
    leds.back().enable = 0;
    list.setLedList(leds);
    auto* table = list.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QSignalSpy enable(&list, &WallCtrlLed::sig_EnableLed);
    QSignalSpy edit(&list, &WallCtrlLed::sig_EditLed);
    QSignalSpy del(&list, &WallCtrlLed::sig_DelLed);
    QApplication::processEvents();
    for (int row = 0; row < 2; ++row) {
        const auto buttons = table->cellWidget(row, 1)->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 3);
        QPushButton* third = buttons.at(2);
        // The third button offers the opposite of the current state: an enabled LED shows Disable,
        // a disabled one Enable.
        QCOMPARE(third->toolTip(), row == 0 ? QStringLiteral("Disable") : QStringLiteral("Enable"));
        QVERIFY(third->styleSheet().contains(row == 0 ? QStringLiteral("disable_normal.png")
                                                      : QStringLiteral("enable_normal.png")));
        // Each of the row's three buttons is clicked once.
        third->click();
        buttons.at(0)->click();
        buttons.at(1)->click();
    }
    QCOMPARE(enable.size(), 2);
    // The enable signal carries the id and the state to switch to: LED 8, enabled, asks for false,
    // and LED 9, stored with enable 0, asks for true.
    QCOMPARE(enable.at(0), (QVariantList{8LL, false}));
    QCOMPARE(enable.at(1), (QVariantList{9LL, true}));
    QCOMPARE(edit.size(), 2);
    QCOMPARE(del.at(1), QVariantList{9LL});
}

void TestWallLed::editDelegate()
{
    EditDelegate delegate;
    QWidget parent;
    // No editor is created for an invalid index.
    QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), QModelIndex()));
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("LED"));
    QWidget* editor = delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0));
    auto* line = qobject_cast<QLineEdit*>(editor);
    QVERIFY(line);
    // The editor limits names to 32 characters.
    QCOMPARE(line->maxLength(), 32);
    delegate.setEditorData(line, model.index(0, 0));
    QCOMPARE(line->text(), QStringLiteral("LED"));
    line->setText(QStringLiteral("Changed"));
    delegate.setModelData(line, &model, model.index(0, 0));
    // setModelData writes the edited text back to the same index.
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Changed"));
}

} // namespace wall_tst_wall_led

OMNILO_TEST_MAIN(wall_tst_wall_led::TestWallLed)
#include "tst_wall_led.moc"
