/*
 * Tests the wall definition dialog and its size dialog against the demo site's decoders and walls.
 * The helpers find child widgets by object name, pick a resolution the way a user would, press OK,
 * and drive the modal size dialog from a zero-delay timer queued before it opens. Other helpers
 * count, delete and list walls and service calls through the service singleton. Each modal exec is
 * ended by a timer queued before it, and each test starts from a fresh demo site with a successful
 * login.
 */
#include "wall/config/wall_cfg_pane.h"
#include "wall/config/wall_config_dlg.h"
#include "wall/config/wall_info.h"
#include "wall/config/wall_wnd.h"

#include "common/custom_check.h"
#include "common/custom_edit.h"
#include "common/txt_err_code.h"
#include "common/video_fmt_text.h"

#include "device_records.h"
#include "../../tree/panel_probe.h"
#include "../wall_test_helpers.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace wall_tst_wall_config_dlg {

namespace {

const WALL_ID kDxWallD1 = 3;     // 2 x 2 on ADU 8, LED sizes, windows and two LEDs
const WALL_ID kDxWallAdu01 = 4;  // carries every output of ADU 9
const WALL_ID kCardWall = 2;

QComboBox* resolutionBox(const WallConfigDlg& dlg)
{
    return dlg.findChild<QComboBox*>(QStringLiteral("cbxResolution"));
}

QList<int> resolutionCodes(const WallConfigDlg& dlg)
{
    QList<int> codes;
    for (int i = 0; i < resolutionBox(dlg)->count(); ++i)
        codes << resolutionBox(dlg)->itemData(i).toInt();
    return codes;
}

// setCurrentIndex does not emit activated, so the test emits it by hand so that the dialog reacts
// as it would to a user choice. A format that is not offered gives index -1, which clears the box.
void chooseResolution(WallConfigDlg& dlg, int format)
{
    QComboBox* box = resolutionBox(dlg);
    const int index = box->findData(format);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The row label, then the column label, joined by 'x', for example "2x4".
QString sizeShown(const WallConfigDlg& dlg)
{
    return dlg.findChild<QLabel*>(QStringLiteral("labelRow"))->text() + QLatin1Char('x')
           + dlg.findChild<QLabel*>(QStringLiteral("labelColumn"))->text();
}

void clickOk(WallConfigDlg& dlg)
{
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
}

// Works in the size dialog once it runs, then presses its OK.
void inSizeDialog(std::function<void(WallInfo&)> work)
{
    QTimer::singleShot(0, [work] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* size = qobject_cast<WallInfo*>(w); size && size->isVisible()) {
                work(*size);
                size->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
                return;
            }
        }
    });
}

// Counts LEDs when leds is true and scene windows otherwise, as the service reports them for the
// wall.
int countOf(WALL_ID wall, bool leds)
{
    std::list<CVideoWallSceneWndBean> wnds;
    std::list<CVideoWallLEDBean> ledList;
    CServiceManager::GetInstance()->VideoWallGetSceneWndList(wall, wnds);
    CServiceManager::GetInstance()->VideoWallGetLEDList(wall, ledList);
    return leds ? int(ledList.size()) : int(wnds.size());
}

// Deletes one wall through the batch call, using a one-item list.
void deleteWall(WALL_ID wall)
{
    std::list<CBatchTaskResult> items(1);
    items.front().m_llId = wall;
    CServiceManager::GetInstance()->VideoWallDelWall(items);
}

// Names of the recorded service calls, in call order.
QStringList callNames()
{
    QStringList ops;
    for (const SvcTest::Call& c : SvcTest::Calls())
        ops << QString::fromStdString(c.op);
    return ops;
}

} // namespace

// The wall definition dialog and the size dialog over the demo site's decoders and walls.
class TestWallConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaultName();
    void dcResolutionList();
    void okChecksInOrder();
    void newWallsStartSizedAndBound();
    void newDcResolutionRebinds();
    void ledSizesLoweredOnNewDxWallOnly();
    void sizeButton_data();
    void sizeButton();
    void dxEditReplacesWindowsOnlyWhenStored();

    void sizeDialogChecks_data();
    void sizeDialogChecks();
    void sizeDialogLedRangesAndFill();
};

void TestWallConfigDlg::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TestWallConfigDlg::defaultName()
{
    // Adds walls named "Video Wall 1" to "Video Wall 20". At n == 4 three names are taken and the
    // dialog proposes "Video Wall 4". Once all twenty are taken, it proposes nothing.
    for (int n = 1; n <= 20; ++n) {
        if (n == 4) {
            WallConfigDlg dlg(WALL_KIND_DC, nullptr, -1, nullptr);
            QCOMPARE(dlg.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->text(), QStringLiteral("Video Wall 4"));
        }
        CVideoWallInfo wall = WallRecord(1, 1, {});
        wall.name = "Video Wall " + std::to_string(n);
        QCOMPARE(CServiceManager::GetInstance()->VideoWallAddWall(wall), 0);
    }
    MessageProbe messages;
    WallConfigDlg dlg(WALL_KIND_DC, nullptr, -1, nullptr);
    QVERIFY(dlg.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->text().isEmpty());
    // The name is limited to 20 characters, and an empty name is refused on OK.
    QCOMPARE(dlg.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->maxLength(), 20);
    clickOk(dlg);
    QCOMPARE(messages.Take(), QStringList{QStringLiteral("Please enter the video wall name.")});
}

void TestWallConfigDlg::dcResolutionList()
{
    // Online DC decoders and cards offer these; the offline ones add nothing.
    WallConfigDlg dlg(WALL_KIND_DC, nullptr, -1, nullptr);
    // Format 0 is selected first; the title contains two spaces.
    QCOMPARE(resolutionCodes(dlg), (QList<int>{0, 1, 2, 3, 5, 6}));
    QCOMPARE(resolutionBox(dlg)->currentData().toInt(), 0);
    QCOMPARE(resolutionBox(dlg)->itemText(3), videoFmtText(3));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Video Wall  Info"));

    // A rebuild keeps the chosen format while it is offered.
    resolutionBox(dlg)->setCurrentIndex(resolutionBox(dlg)->findData(5));
    QVERIFY(SvcTest::SetOutputModes(WallDcOutput(3), {2}));
    QTRY_COMPARE(resolutionCodes(dlg), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(resolutionBox(dlg)->currentIndex(), -1);

    // State 1 is the state sizeButton uses for an offline ADU; with these devices set to it, a
    // card wall dialog offers no resolution.
    for (DEV_ID d : {31, 33, 34})
        QVERIFY(SvcTest::SetDeviceState(d, 1));
    WallConfigDlg none(WALL_KIND_DECARD, nullptr, -1, nullptr);
    QVERIFY(resolutionCodes(none).isEmpty());
}

void TestWallConfigDlg::okChecksInOrder()
{
    MessageProbe messages;
    WallConfigDlg dlg(WALL_KIND_DC, nullptr, -1, nullptr);
    auto* name = dlg.findChild<CustomEdit*>(QStringLiteral("oNameEdit"));
    // Three OK presses give three messages in check order: resolution, then name, then binding. A
    // single space passes the name check. TakeTyped prefixes each message with its type, 0 here.
    resolutionBox(dlg)->setCurrentIndex(-1);
    name->clear();
    clickOk(dlg);
    resolutionBox(dlg)->setCurrentIndex(0);
    clickOk(dlg);
    name->setText(QStringLiteral(" "));
    clickOk(dlg);
    QCOMPARE(messages.TakeTyped(), (QStringList{QStringLiteral("0: Please select resolution."),
                                                QStringLiteral("0: Please enter the video wall name."),
                                                QStringLiteral("0: Please bind decoding channel(s).")}));
    // No OK press accepts the dialog or adds a wall.
    QCOMPARE(dlg.result(), 0);
    QCOMPARE(SvcTest::CountCalls("VideoWallAddWall"), 0);
}

void TestWallConfigDlg::newWallsStartSizedAndBound()
{
    {
        WallConfigDlg dc(WALL_KIND_DC, nullptr, -1, nullptr);
        // A new DC wall starts 2x2 with no bound channel.
        QCOMPARE(sizeShown(dc), QStringLiteral("2x2"));
        QCOMPARE(dc.findChild<WallWnd*>()->cell(0, 0)->channel(), CHN_ID(-1));
    }
    // Free the outputs of ADU-01, the ADU a new DX wall gets (Decoder D1 is full).
    deleteWall(kDxWallAdu01);
    MessageProbe messages;
    WallConfigDlg dx(WALL_KIND_DX, nullptr, -1, nullptr);
    // A new DX wall starts 2x4 with ADU 9's outputs 0 to 7 bound row by row.
    QCOMPARE(sizeShown(dx), QStringLiteral("2x4"));
    const WallWnd* grid = dx.findChild<WallWnd*>();
    QCOMPARE(WallChannels(*grid, 2, 4),
             (QList<CHN_ID>{MakeChannelId(9, 0), MakeChannelId(9, 1), MakeChannelId(9, 2), MakeChannelId(9, 3),
                            MakeChannelId(9, 4), MakeChannelId(9, 5), MakeChannelId(9, 6), MakeChannelId(9, 7)}));
    // Format 20 is chosen, and OK is pressed from inside exec. The stored wall is on decoder 9
    // with one scene window for each of the 8 screens.
    chooseResolution(dx, 20);
    QTimer::singleShot(0, &dx, [&dx] { clickOk(dx); });
    QCOMPARE(dx.exec(), int(QDialog::Accepted));
    const CVideoWallInfo stored = dx.getWallInfo();
    QVERIFY(stored.wallId > 0);
    QCOMPARE(stored.decoderId, 9LL);
    QCOMPARE(countOf(stored.wallId, false), 8);
    QVERIFY(messages.Take().isEmpty());
}

void TestWallConfigDlg::newDcResolutionRebinds()
{
    MessageProbe messages;
    WallConfigDlg dlg(WALL_KIND_DC, nullptr, -1, nullptr);
    WallWnd* grid = dlg.findChild<WallWnd*>();
    // The preselected format is not the wall's until it is chosen.
    WallDropNode(grid->cell(1, 1), 16, WallDcOutput(0));
    QCOMPARE(messages.Take(), QStringList{QStringLiteral("Please select resolution.")});
    chooseResolution(dlg, 0);
    // Choosing format 0 binds free outputs over the grid: 0, 4 and 5, with the last cell empty.
    // Format 3 then leaves only the one output that runs it, and the grid takes format 3.
    QCOMPARE(WallChannels(*grid, 2, 2),
             (QList<CHN_ID>{WallDcOutput(0), WallDcOutput(4), WallDcOutput(5), -1}));
    // Format 3: of the free outputs only the second card's second one runs it.
    chooseResolution(dlg, 3);
    QCOMPARE(WallChannels(*grid, 2, 2), (QList<CHN_ID>{MakeChannelId(34, 1), -1, -1, -1}));
    QCOMPARE(grid->wallResolution(), 3);
}

void TestWallConfigDlg::ledSizesLoweredOnNewDxWallOnly()
{
    deleteWall(kDxWallAdu01);
    WallConfigDlg dlg(WALL_KIND_DX, nullptr, -1, nullptr);
    chooseResolution(dlg, 26); // 3840 x 2160
    // The size dialog opens modally inside OnEditWall, so its timer must be queued first. Checking
    // LED there marks the edge irregular and raises the widths to 3840 for format 26.
    inSizeDialog([](WallInfo& size) {
        size.findChild<CustomCheck*>(QStringLiteral("cbLed"))->setChecked(true);
    });
    dlg.OnEditWall();
    CVideoWallInfo wall = dlg.getWallInfo();
    QCOMPARE((QList<int>{wall.irregularEdge, wall.screenWidth, wall.lastColWidth}), (QList<int>{1, 3840, 3840}));
    // Lowering to format 20 brings the screen and the last column and row down to 1920 x 1080 and
    // keeps the binding.
    chooseResolution(dlg, 20); // 1920 x 1080
    wall = dlg.getWallInfo();
    QCOMPARE((QList<int>{wall.screenWidth, wall.screenHeight, wall.lastColWidth, wall.lastRowHeight}),
             (QList<int>{1920, 1080, 1920, 1080}));
    QCOMPARE(dlg.findChild<WallWnd*>()->cell(0, 0)->channel(), MakeChannelId(9, 0));

    // Editing D1 (LED 1920 x 1080) with a smaller format lowers nothing.
    CADUCapability cap;
    CVideoWallInfo d1;
    CServiceManager::GetInstance()->VideoWallGetWall(kDxWallD1, d1);
    CServiceManager::GetInstance()->VideoWallGetCap(d1, cap);
    // D1's capability is limited to formats 0 and 20, so format 0 can be chosen while editing.
    cap.outputFormats = {0, 20};
    QVERIFY(SvcTest::SetWallCapability(kDxWallD1, cap));
    WallConfigDlg edit(WALL_KIND_DX, nullptr, kDxWallD1, nullptr);
    chooseResolution(edit, 0);
    QCOMPARE(edit.getWallInfo().screenWidth, 1920);
}

void TestWallConfigDlg::sizeButton_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qlonglong>("wall");
    QTest::addColumn<bool>("aduOffline");
    QTest::addColumn<bool>("shown");
    // The size button shows for new walls of every kind and for the stored DC wall. It is hidden
    // for the stored card and DX walls, and for a new DX wall when ADU 9 is offline.
    QTest::newRow("new DC") << int(WALL_KIND_DC) << -1LL << false << true;
    QTest::newRow("DC") << int(WALL_KIND_DC) << 1LL << false << true;
    QTest::newRow("new card") << int(WALL_KIND_DECARD) << -1LL << false << true;
    QTest::newRow("card") << int(WALL_KIND_DECARD) << qlonglong(kCardWall) << false << false;
    QTest::newRow("DX") << int(WALL_KIND_DX) << qlonglong(kDxWallD1) << false << false;
    QTest::newRow("new DX") << int(WALL_KIND_DX) << -1LL << false << true;
    QTest::newRow("new DX, ADU offline") << int(WALL_KIND_DX) << -1LL << true << false;
}

void TestWallConfigDlg::sizeButton()
{
    QFETCH(int, kind);
    QFETCH(qlonglong, wall);
    QFETCH(bool, aduOffline);
    QFETCH(bool, shown);
    if (aduOffline)
        QVERIFY(SvcTest::SetDeviceState(9, 1));
    WallConfigDlg dlg(kind, nullptr, wall, nullptr);
    // isHidden is used because the dialog is never shown, so isVisible would be false for every
    // button.
    QCOMPARE(!dlg.findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->isHidden(), shown);
}

void TestWallConfigDlg::dxEditReplacesWindowsOnlyWhenStored()
{
    MessageProbe messages;
    QVERIFY(countOf(kDxWallD1, false) > 0);
    const int leds = countOf(kDxWallD1, true);
    QVERIFY(leds > 0);
    {
        WallConfigDlg dlg(WALL_KIND_DX, nullptr, kDxWallD1, nullptr);
        // The next edit fails with 7: the dialog stays open, shows that error's text, and deletes
        // no window or LED.
        SvcTest::FailNext("VideoWallEditWall", 7);
        SvcTest::ClearCalls();
        clickOk(dlg);
        QCOMPARE(dlg.result(), 0);
        QCOMPARE(messages.Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(7)});
        QCOMPARE(countOf(kDxWallD1, true), leds);
        QCOMPARE(SvcTest::CountCalls("VideoWallDelSceneWnd") + SvcTest::CountCalls("VideoWallDelLED"), 0);
    }
    WallConfigDlg dlg(WALL_KIND_DX, nullptr, kDxWallD1, nullptr);
    SvcTest::ClearCalls();
    // On success, the writes run in this order: existence check, edit, delete windows, delete
    // LEDs, add windows. This leaves no LEDs and four new windows.
    QTimer::singleShot(0, &dlg, [&dlg] { clickOk(dlg); });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    const QStringList ops = callNames();
    QStringList writes;
    for (const QString& op : ops)
        if (op.startsWith(QLatin1String("VideoWallCheck")) || op.startsWith(QLatin1String("VideoWallEdit"))
            || op.startsWith(QLatin1String("VideoWallDel")) || op.startsWith(QLatin1String("VideoWallAdd")))
            writes << op;
    QCOMPARE(writes, (QStringList{"VideoWallCheckWallExist", "VideoWallEditWall", "VideoWallDelSceneWnd",
                                  "VideoWallDelLED", "VideoWallAddSceneWnds"}));
    QCOMPARE(countOf(kDxWallD1, true), 0);
    QCOMPARE(countOf(kDxWallD1, false), 4); // one window a bound screen, anew
}

void TestWallConfigDlg::sizeDialogChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Rows name a field of the size dialog, the text typed into it and the message expected on OK;
    // an empty message means the dialog accepts.
    QTest::newRow("odd") << "oLedWidth" << "1921" << "Please enter an even number.";
    QTest::newRow("odd special") << "oSpecHeight" << "721" << "Please enter an even number.";
    QTest::newRow("empty LED width") << "oLedWidth" << "" << "Special LED width and height cannot be empty.";
    QTest::newRow("empty rows") << "oRow" << "" << "The row or column cannot be empty.";
    QTest::newRow("empty special passes") << "oSpecWidth" << "" << "";
}

void TestWallConfigDlg::sizeDialogChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    MessageProbe messages;
    CVideoWallInfo wall;
    CServiceManager::GetInstance()->VideoWallGetWall(kDxWallD1, wall);
    CADUCapability cap;
    CServiceManager::GetInstance()->VideoWallGetCap(wall, cap);
    WallInfo size(wall, cap, nullptr);
    size.findChild<CustomEdit*>(field)->setText(text);
    // Both timers are queued before exec and fire in order. The first presses OK; the second
    // rejects the dialog if a refused OK left it open, so exec always returns.
    QTimer::singleShot(0, &size, [&size] { size.findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    QTimer::singleShot(0, &size, [&size] {
        if (size.isVisible())
            size.reject();
    });
    const int result = size.exec();
    QCOMPARE(messages.Take(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(result, int(message.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
}

void TestWallConfigDlg::sizeDialogLedRangesAndFill()
{
    // A one-row, three-column DX wall at format 20 on decoder 8, with a capability of 8 x 8 and
    // LED support.
    CVideoWallInfo wall = WallRecord(1, 3, {}, WALL_KIND_DX, 20);
    wall.decoderId = 8;
    CADUCapability cap;
    cap.maxRows = 8;
    cap.maxColumns = 8;
    cap.ledSupport = 1;
    WallInfo size(wall, cap, nullptr);
    auto* led = size.findChild<CustomCheck*>(QStringLiteral("cbLed"));
    QVERIFY(led->isEnabled());
    auto* width = size.findChild<CustomEdit*>(QStringLiteral("oLedWidth"));
    auto* specHeight = size.findChild<CustomEdit*>(QStringLiteral("oSpecHeight"));
    // The LED width stays disabled until LED is checked; checking it fills both widths with 1920.
    QVERIFY(!width->isEnabled());
    led->setChecked(true);
    QCOMPARE(width->text(), QStringLiteral("1920"));
    QCOMPARE(size.findChild<CustomEdit*>(QStringLiteral("oSpecWidth"))->text(), QStringLiteral("1920"));
    // With a single row there is no special height to set.
    QVERIFY(!specHeight->isEnabled()); // one row
    // The width is clamped on edit end: 100 rises to 352 and 9999 falls to 1920. The height 100
    // rises to 288.
    for (const auto& typed : {std::make_pair("100", "352"), std::make_pair("9999", "1920")}) {
        width->setText(QLatin1String(typed.first));
        width->OnEditEnd();
        QCOMPARE(width->text(), QLatin1String(typed.second));
    }
    auto* height = size.findChild<CustomEdit*>(QStringLiteral("oLedHeight"));
    height->setText(QStringLiteral("100"));
    height->OnEditEnd();
    QCOMPARE(height->text(), QStringLiteral("288"));

    // Changing the columns clears the special width; left empty it takes the LED width.
    auto* columns = size.findChild<CustomEdit*>(QStringLiteral("oCol"));
    // Twenty columns are clamped to the capability's 8. The filled wall is 1 x 8, with the last
    // column taking the LED width of 1920 and the height of 288 throughout.
    columns->setText(QStringLiteral("20"));
    emit columns->editingFinished();
    QCOMPARE(columns->text(), QStringLiteral("8"));
    CVideoWallInfo out;
    size.fillWallInfo(out);
    QCOMPARE((QList<int>{out.rows, out.columns, out.irregularEdge, out.screenWidth, out.lastColWidth,
                         out.screenHeight, out.lastRowHeight}),
             (QList<int>{1, 8, 1, 1920, 1920, 288, 288}));

    // A DC wall cannot take LED panels.
    wall.kind = WALL_KIND_DC;
    WallInfo dc(wall, cap, nullptr);
    QVERIFY(!dc.findChild<CustomCheck*>(QStringLiteral("cbLed"))->isEnabled());
}

} // namespace wall_tst_wall_config_dlg

OMNILO_TEST_MAIN(wall_tst_wall_config_dlg::TestWallConfigDlg)
#include "tst_wall_config_dlg.moc"
