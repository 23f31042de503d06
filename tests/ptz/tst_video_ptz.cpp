// The PTZ panel against the library: the codes its pad, lens and auxiliary buttons send, the
// speed, 3D positioning, size, and its preset and patrol pages.
#include "ptz/live_add_preset.h"
#include "ptz/live_patrol_route.h"
#include "ptz/preset_combo_box_in_ptz.h"
#include "ptz/video_ptz.h"

#include "../tree/panel_probe.h"
#include "common/custom_edit.h"
#include "common/txt_err_code.h"
#include "question_helpers.h"
#include "event_helpers.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace ptz_tst_video_ptz {

namespace {

// Channels shared with the other dialog tests. kLobby is the channel the panel is bound to in
// init.
const CHN_ID kLobby = MakeChannelId(1, 0);
const CHN_ID kNvrPtz = MakeChannelId(2, 16);
// Pane handle passed when binding. As init notes, the pane plays nothing, so reading or starting
// its 3D state fails.
const N_HWND kPane = 0x77;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The arguments after the channel of each call of an operation, in order.
QStringList CallArgs(const std::string& op)
{
    QStringList args;
    for (const SvcTest::Call& call : SvcTest::Calls())
        if (call.op == op)
            args << QString::fromStdString(call.args).section(QLatin1Char(','), 1);
    return args;
}

// The outer loop walks the calls in the order they were made, so the result lists the requested
// operations in call order, with repeats.
QStringList CallOps(std::initializer_list<const char*> ops)
{
    QStringList seen;
    for (const SvcTest::Call& call : SvcTest::Calls())
        for (const char* op : ops)
            if (call.op == op)
                seen << QString::fromLatin1(op);
    return seen;
}

// FormWidget finds a widget by its form name. qobject_cast gives null when that widget is not a
// push button.
QPushButton* Button(VideoPtz& ptz, const char* formName)
{
    return qobject_cast<QPushButton*>(ptz.FormWidget(QLatin1String(formName)));
}

QComboBox* Combo(VideoPtz& ptz, const char* formName)
{
    return qobject_cast<QComboBox*>(ptz.FormWidget(QLatin1String(formName)));
}

// Fills and confirms the add-preset dialog once it runs modally.
void AnswerAddPreset(const QString& number, const QString& name)
{
    QTimer::singleShot(0, [number, name] {
        auto* dialog = qobject_cast<LiveAddPreset*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<CustomEdit*>(QStringLiteral("oNumber"))->setText(number);
        dialog->findChild<CustomEdit*>(QStringLiteral("oName"))->setText(name);
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
}

// One failing operation of the panel: how the operator reaches it and what the panel still
// shows afterwards.
struct FailureCase
{
    // Steps that reach the failing operation through the panel's widgets.
    std::function<void(VideoPtz&)> act;
    // Checked after the failure; true when the panel still shows what the operator chose.
    std::function<bool(VideoPtz&)> kept;
};

// Showing the popup loads the preset list (presetPage counts one PtzGetPresetList for it). Index 3
// then holds preset 12.
void ChoosePreset(VideoPtz& ptz)
{
    QComboBox* presets = Combo(ptz, "cbxPreset");
    presets->showPopup();
    presets->hidePopup();
    presets->setCurrentIndex(3);
}

// Selects by item data, so number 0 picks the recorded-patrol entry. A number not in the list
// gives findData -1, which clears the selection.
void ChoosePatrol(VideoPtz& ptz, int number)
{
    Button(ptz, "btnPatrol")->click();
    QComboBox* patrols = Combo(ptz, "cbxPatrol");
    patrols->setCurrentIndex(patrols->findData(number));
}

// isVisible is true only if the button and all its ancestors are shown, so a hidden page also
// counts as not shown.
bool Shown(VideoPtz& ptz, const char* button)
{
    return Button(ptz, button)->isVisible();
}

// Keyed by the service operation that is refused. The map is static so both the data slot and the
// test slot read the same cases, and QMap keeps the keys sorted, so the rows run in alphabetical
// order.
const QMap<QString, FailureCase>& FailureCases()
{
    static const QMap<QString, FailureCase> cases = {
        {"PtzGotoPreset",
         {[](VideoPtz& p) {
              ChoosePreset(p);
              Button(p, "btnGotoPreset")->click();
          },
          [](VideoPtz& p) { return Combo(p, "cbxPreset")->currentIndex() == 3; }}},
        {"PtzDelPreset",
         {[](VideoPtz& p) {
              ChoosePreset(p);
              Button(p, "btnDelPreset")->click();
          },
          [](VideoPtz& p) {
              // Still four entries with preset 12 selected: a refused delete removes nothing from
              // the list.
              return Combo(p, "cbxPreset")->currentIndex() == 3 &&
                     Combo(p, "cbxPreset")->count() == 4;
          }}},
        {"PtzStartCruise",
         {[](VideoPtz& p) {
              ChoosePatrol(p, 1);
              Button(p, "btnStartPatrol")->click();
          },
          [](VideoPtz& p) { return Shown(p, "btnStartPatrol") && !Shown(p, "stopBtn"); }}},
        {"PtzStopCruise",
         {[](VideoPtz& p) {
              ChoosePatrol(p, 1);
              Button(p, "btnStartPatrol")->click();
              Button(p, "stopBtn")->click();
          },
          [](VideoPtz& p) {
              // A refused stop keeps the patrol running as shown, with route 1 still selected.
              return Shown(p, "stopBtn") && Combo(p, "cbxPatrol")->currentData() == 1;
          }}},
        {"PtzDelCruise",
         {[](VideoPtz& p) {
              ChoosePatrol(p, 1);
              // The answer is armed before the click because the confirmation question opens from
              // inside the click.
              QuestionHelpers::AnswerQuestion(true);
              Button(p, "btnDelPatrol")->click();
          },
          [](VideoPtz& p) { return Combo(p, "cbxPatrol")->currentData() == 1; }}},
        {"PtzRecordCruiseTrackRec",
         {[](VideoPtz& p) {
              ChoosePatrol(p, 1);
              Button(p, "btnRec")->click();
          },
          [](VideoPtz& p) {
              // Recording never began: the record button still shows and starting a patrol stays
              // enabled.
              return Shown(p, "btnRec") &&
                     p.FormWidget(QStringLiteral("btnStartPatrol"))->isEnabled();
          }}},
        {"PtzRecordCruiseTrackRecStop",
         {[](VideoPtz& p) {
              ChoosePatrol(p, 1);
              Button(p, "btnRec")->click();
              Button(p, "stopRecordBtn")->click();
          },
          [](VideoPtz& p) {
              // Recording goes on: the stop-record button still shows and starting a patrol stays
              // disabled.
              return Shown(p, "stopRecordBtn") &&
                     !p.FormWidget(QStringLiteral("btnStartPatrol"))->isEnabled();
          }}},
        {"PtzRecordCruiseTrackStart",
         {[](VideoPtz& p) {
              // Number 0 is the recorded track, which the panel drives through the track
              // operations rather than the cruise ones.
              ChoosePatrol(p, 0);
              Button(p, "btnStartPatrol")->click();
          },
          [](VideoPtz& p) {
              return Shown(p, "btnStartPatrol") && Combo(p, "cbxPatrol")->currentData() == 0;
          }}},
        {"PtzRecordCruiseTrackStop",
         {[](VideoPtz& p) {
              ChoosePatrol(p, 0);
              Button(p, "btnStartPatrol")->click();
              Button(p, "stopBtn")->click();
          },
          [](VideoPtz& p) { return Shown(p, "stopBtn"); }}},
        {"PtzRecordCruiseTrackDel",
         {[](VideoPtz& p) {
              ChoosePatrol(p, 0);
              QuestionHelpers::AnswerQuestion(true);
              Button(p, "btnDelPatrol")->click();
          },
          [](VideoPtz& p) { return Combo(p, "cbxPatrol")->currentIndex() == 0; }}},
        {"PtzSetSpeed",
         {[](VideoPtz& p) { p.findChild<QSlider*>(QStringLiteral("sldSpeed"))->setValue(7); },
          [](VideoPtz& p) {
              // The slider keeps 7 even though storing the speed was refused.
              return p.findChild<QSlider*>(QStringLiteral("sldSpeed"))->value() == 7;
          }}},
        {"AvGetOpticsStatus",
         {[](VideoPtz& p) { p.SetPtzChannel(QStringLiteral("Window1"), kLobby, 0, kPane); },
          [](VideoPtz& p) { return Shown(p, "btn3D") && !Shown(p, "btn3DOff"); }}},
        {"AvSetOpticsStatus",
         {[](VideoPtz& p) { Button(p, "btn3D")->click(); },
          [](VideoPtz& p) { return Shown(p, "btn3D") && !Shown(p, "btn3DOff"); }}},
        {"GetCruiseStatus",
         {[](VideoPtz& p) { Button(p, "btnPatrol")->click(); },
          [](VideoPtz& p) { return Combo(p, "cbxPatrol")->count() > 1; }}},
    };
    return cases;
}

} // namespace

class TestVideoPtz : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void padAndLensCodes_data();
    void padAndLensCodes();
    void releaseStopsAfterFailedPress();
    void clickOutsidePadMaskSendsNothing();
    void auxiliarySwapsWhenRefused();
    void bindingSetsSpeedOnlyWhenChanged();
    void bindingRefusals();
    void threeDPositioning();
    void sizes();
    void presetPage();
    void addPresetLeavesOnlyTheNewEntry_data();
    void addPresetLeavesOnlyTheNewEntry();
    void recordedPatrolEntry();
    void addRouteLimit();
    void eventsOnPresetPageDoNothing();
    void unknownRunningNumberReloadsTwice();
    void recordingDisablesListedControls();
    void failuresShowTheirCodeAndKeepThePanel_data();
    void failuresShowTheirCodeAndKeepThePanel();

private:
    VideoPtz* m_ptz = nullptr;
    MessageProbe* m_messages = nullptr;
};

// Before each test the panel is rebuilt, bound to the lobby channel, shown and exposed, so mouse
// clicks and visibility checks work on a real window.
void TestVideoPtz::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = new MessageProbe;
    m_ptz = new VideoPtz(nullptr);
    m_ptz->SetPtzChannel(QStringLiteral("Window1"), kLobby, 0, kPane);
    // With bShow set, the show and hide buttons emit sizeChanged. The sizes test shows that hiding
    // with it false emits nothing.
    m_ptz->bShow = true;
    m_ptz->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ptz));
    // Drops the calls made while binding and showing, so each test counts only the calls it causes
    // itself.
    SvcTest::ClearCalls();
    m_messages->Take(); // the pane plays nothing: its 3D state cannot be read
}

// Deletes the panel and the probe after each test so the next init starts without widgets from the
// previous one.
void TestVideoPtz::cleanup()
{
    delete m_ptz;
    m_ptz = nullptr;
    delete m_messages;
    m_messages = nullptr;
}

// Each row lists the codes that one press-and-release of the button sends, in order, as CallArgs
// reports them.
void TestVideoPtz::padAndLensCodes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("north-east") << "btnNE" << QStringList{"2050", "2312"};
    QTest::newRow("zoom out") << "btnZoomSub" << QStringList{"772", "2313"};
    QTest::newRow("focus near") << "btnFocusPlus" << QStringList{"516", "513"};
    QTest::newRow("stop") << "btnStop" << QStringList{"2312"};
}

void TestVideoPtz::padAndLensCodes()
{
    QFETCH(QString, button);
    QFETCH(QStringList, codes);
    // mouseClick presses and releases, so each row expects the press code followed by the release
    // code; btnStop sends only one.
    QTest::mouseClick(Button(*m_ptz, button.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(CallArgs("PtzSetCommand"), codes);
    // The lens flag lasts one release: the next pad release stops the pad.
    SvcTest::ClearCalls();
    QTest::mouseClick(Button(*m_ptz, "btnS"), Qt::LeftButton);
    // After any of the rows, btnS sends its own press code and then the same release code that
    // btnNE sends.
    QCOMPARE(CallArgs("PtzSetCommand"), (QStringList{"1028", "2312"}));
}

void TestVideoPtz::releaseStopsAfterFailedPress()
{
    SvcTest::FailNext("PtzSetCommand", SVC_ERR_CAMERA_OFFLINE);
    QTest::mouseClick(Button(*m_ptz, "btnNE"), Qt::LeftButton);
    // The refused press is still followed by the release code, and the refusal shows one message.
    QCOMPARE(CallArgs("PtzSetCommand"), (QStringList{"2050", "2312"}));
    QCOMPARE(m_messages->Take().size(), 1);
}

void TestVideoPtz::clickOutsidePadMaskSendsNothing()
{
    // Through the window, which finds the button under the point by its mask.
    QPushButton* ne = Button(*m_ptz, "btnNE");
    QWindow* window = m_ptz->windowHandle();
    // A point near the button's top-right corner, outside its mask. Clicking through the window
    // makes the mask decide which widget gets the press.
    const QPoint corner = ne->mapTo(m_ptz, QPoint(ne->width() - 2, 1)); // transparent
    QTest::mouseClick(window, Qt::LeftButton, {}, corner);
    QCOMPARE(CallArgs("PtzSetCommand"), QStringList());
    QTest::mouseClick(window, Qt::LeftButton, {}, ne->mapTo(m_ptz, ne->rect().center()));
    // At the centre the mask includes the point, so the press and release codes are both sent.
    QCOMPARE(CallArgs("PtzSetCommand").size(), 2);
}

void TestVideoPtz::auxiliarySwapsWhenRefused()
{
    SvcTest::FailNext("PtzSetCommand", SVC_ERR_NOT_SUPPORTED);
    Button(*m_ptz, "btnIROn_2")->click();
    // The refused IR On sends one command and swaps its button for IR Off, with that button's
    // tooltip.
    QCOMPARE(CallArgs("PtzSetCommand"), QStringList{"3329"});
    QVERIFY(!Button(*m_ptz, "btnIROff_2")->isHidden());
    QCOMPARE(Button(*m_ptz, "btnIROff_2")->toolTip(), QStringLiteral("IR Off"));
    QVERIFY(Button(*m_ptz, "btnIROn_2")->isHidden());
    // Rebinding the same channel puts the IR On button back.
    m_ptz->SetPtzChannel(QStringLiteral("Window1"), kLobby, 0, kPane);
    QVERIFY(!Button(*m_ptz, "btnIROn_2")->isHidden());
}

void TestVideoPtz::bindingSetsSpeedOnlyWhenChanged()
{
    auto* slider = m_ptz->findChild<QSlider*>(QStringLiteral("sldSpeed"));
    // The slider starts at 5. Rebinding with the stored speed unchanged sends no PtzSetSpeed.
    QCOMPARE(slider->value(), 5);
    m_ptz->SetPtzChannel(QStringLiteral("Window1"), kLobby, 0, 0);
    QCOMPARE(CallArgs("PtzSetSpeed"), QStringList());
    QVERIFY(SvcTest::SetStoredPtzSpeed(kLobby, 12));
    m_ptz->SetPtzChannel(QStringLiteral("Window1"), kLobby, 0, 0);
    // A stored 12 shows as 9 on the slider, and 9 is then sent back as the speed.
    QCOMPARE(slider->value(), 9);
    QCOMPARE(CallArgs("PtzSetSpeed"), QStringList{"9"});
}

void TestVideoPtz::bindingRefusals()
{
    auto* name = m_ptz->findChild<QLabel*>(QStringLiteral("Name"));
    const QString before = name->text();
    m_ptz->SetPtzChannel(QStringLiteral("Window2"), -5, 1, 0);
    // An invalid channel is only logged. The panel stays visible and lWndId stays 0.
    QVERIFY(SvcTest::HasLogLine(3, "Invalid Chn [-5]"));
    QVERIFY(m_ptz->isVisible());
    QCOMPARE(m_ptz->lWndId, 0);
    // Without the PTZ right: hidden, the old binding and its name kept.
    m_ptz->SetPtzChannel(QStringLiteral("Window3"), MakeChannelId(3, 32), 2, 0);
    QVERIFY(!m_ptz->isVisible());
    QCOMPARE(name->text(), before);
    QCOMPARE(m_ptz->lWndId, 0);
}

void TestVideoPtz::threeDPositioning()
{
    QSignalSpy digitalOff(m_ptz, &VideoPtz::setDigitalOffSig);
    m_ptz->SetPtzChannel(QStringLiteral("Window4"), kLobby, 3, kPane);
    m_messages->Take();
    // The start fails because the pane plays nothing, yet setDigitalOffSig is still emitted once,
    // carrying the 3 passed as the third binding argument. One message follows, and
    // AvSet3DPosition is never called.
    m_ptz->on_btn3D_clicked(); // the pane plays nothing: the start fails
    QCOMPARE(digitalOff.size(), 1);
    QCOMPARE(digitalOff.at(0).at(0).toInt(), 3);
    QCOMPARE(m_messages->Take().size(), 1);
    QCOMPARE(CallArgs("AvSet3DPosition"), QStringList());

    // The operations whose order is compared when 3D positioning is switched off.
    const std::initializer_list<const char*> ends = {"AvSetGpuDraw", "AvSet3DPosition", "AvSetOpticsStatus"};
    CVideoParam video;
    QCOMPARE(svc()->GetSysConfig(CFG_VIDEO, video), 0);
    video.gpuMode = 1;
    QCOMPARE(svc()->SetSysConfig(CFG_VIDEO, video), 0);
    SvcTest::ClearCalls();
    m_ptz->on_btn3DOff_clicked();
    // With gpuMode 1, AvSetGpuDraw comes first, then AvSet3DPosition, then AvSetOpticsStatus.
    QCOMPARE(CallOps(ends), (QStringList{"AvSetGpuDraw", "AvSet3DPosition", "AvSetOpticsStatus"}));
    video.gpuMode = 0;
    QCOMPARE(svc()->SetSysConfig(CFG_VIDEO, video), 0);
    SvcTest::ClearCalls();
    m_ptz->on_btn3DOff_clicked();
    // With gpuMode 0 the same sequence runs without AvSetGpuDraw.
    QCOMPARE(CallOps(ends), (QStringList{"AvSet3DPosition", "AvSetOpticsStatus"}));
}

void TestVideoPtz::sizes()
{
    QSignalSpy changed(m_ptz, &VideoPtz::sizeChanged);
    // The panel is 411 by 153 collapsed and 411 by 243 with the PTZ part shown.
    QCOMPARE(m_ptz->size(), QSize(411, 153));
    Button(*m_ptz, "btnShowPtz")->click();
    QCOMPARE(m_ptz->size(), QSize(411, 243));
    QVERIFY(!changed.isEmpty());
    m_ptz->bShow = false;
    changed.clear();
    Button(*m_ptz, "btnHidePtz")->click();
    QCOMPARE(m_ptz->size(), QSize(411, 153));
    // Processing events first ensures that a queued sizeChanged would also have been caught.
    QCoreApplication::processEvents();
    QVERIFY(changed.isEmpty());
}

void TestVideoPtz::presetPage()
{
    QComboBox* presets = Combo(*m_ptz, "cbxPreset");
    presets->showPopup();
    presets->hidePopup();
    // Showing the popup fetches the list once: four entries and no selection.
    QCOMPARE(CallArgs("PtzGetPresetList").size(), 1);
    QCOMPARE(presets->count(), 4);
    QCOMPARE(presets->currentIndex(), -1);
    QCOMPARE(presets->itemText(3), QStringLiteral("12[Parking 停车场]"));
    QCOMPARE(presets->itemData(3).toInt(), 12);
    Button(*m_ptz, "btnGotoPreset")->click();
    // A missing selection is reported under prefix 1, while refused operations in the failure test
    // come under prefix 0, and nothing is sent.
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Please select a preset.")});
    QCOMPARE(CallArgs("PtzGotoPreset"), QStringList());
    presets->setCurrentIndex(3);
    Button(*m_ptz, "btnGotoPreset")->click();
    QCOMPARE(CallArgs("PtzGotoPreset"), QStringList{"12"});
}

void TestVideoPtz::addPresetLeavesOnlyTheNewEntry_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("stored") << false;
    QTest::newRow("refused") << true;
}

void TestVideoPtz::addPresetLeavesOnlyTheNewEntry()
{
    QFETCH(bool, refused);
    QComboBox* presets = Combo(*m_ptz, "cbxPreset");
    presets->showPopup();
    presets->hidePopup();
    if (refused)
        SvcTest::FailNext("PtzSetPreset", SVC_ERR_CAMERA_OFFLINE);
    // Armed before the click, because the click does not return until the modal dialog closes.
    AnswerAddPreset(QStringLiteral("7"), QStringLiteral("Seven"));
    Button(*m_ptz, "btnAddPreset")->click();
    // Whether the store succeeds or is refused, the combo ends up holding only the new entry,
    // selected. Only the refused row adds one message.
    QCOMPARE(presets->count(), 1);
    QCOMPARE(presets->currentText(), QStringLiteral("7[Seven]"));
    QCOMPARE(presets->currentData().toInt(), 7);
    QCOMPARE(m_messages->Take().size(), refused ? 1 : 0);
}

void TestVideoPtz::recordedPatrolEntry()
{
    Button(*m_ptz, "btnPatrol")->click();
    QComboBox* patrols = Combo(*m_ptz, "cbxPatrol");
    // The recorded track is listed first, as number 0.
    QCOMPARE(patrols->itemText(0), QStringLiteral("0[Recorded Patrol]"));
    patrols->setCurrentIndex(0);
    // Called directly with entry 0. The edit button is then disabled, since the recorded track has
    // no route to edit.
    m_ptz->getCurrentInfo(0);
    QVERIFY(!Button(*m_ptz, "btnPatrolEdit")->isEnabled());
    SvcTest::ClearCalls();
    Button(*m_ptz, "btnStartPatrol")->click();
    // Starting entry 0 uses the track start, never PtzStartCruise, and swaps in the stop button.
    QCOMPARE(CallArgs("PtzRecordCruiseTrackStart").size(), 1);
    QCOMPARE(CallArgs("PtzStartCruise"), QStringList());
    QVERIFY(Button(*m_ptz, "stopBtn")->isVisible());
}

void TestVideoPtz::addRouteLimit()
{
    m_ptz->SetPtzChannel(QStringLiteral("Window1"), kNvrPtz, 0, 0);
    CTrackCruiseBean track{0, "Recorded Patrol"};
    QCOMPARE(svc()->PtzRecordCruiseTrackRec(kNvrPtz, track), 0);
    QCOMPARE(svc()->PtzRecordCruiseTrackRecStop(kNvrPtz, track), 0);
    // Routes 1 to 14 plus the recorded track make the 15 entries that the existing note refers to.
    for (int n = 1; n <= 14; ++n) {
        CCruiseBean route{n, "R", {{0, 5, 5, 1, 0}, {1, 5, 5, 2, 0}}};
        QCOMPARE(svc()->PtzAddCruise(kNvrPtz, route), 0);
    }
    m_messages->Take();
    Button(*m_ptz, "btnPatrol")->click();
    // 15 entries: the editor opens, application-modal.
    Button(*m_ptz, "btnAddPatrol")->click();
    // The click returns while the editor is still open, so the editor is shown without blocking
    // the test.
    auto* editor = qobject_cast<LivePatrolRoute*>(QApplication::activeModalWidget());
    QVERIFY(editor);
    editor->findChild<QPushButton*>(QStringLiteral("btnCruiseCancel"))->click();
    // Waits until the cancelled editor has closed before adding route 15.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    CCruiseBean last{15, "R", {{0, 5, 5, 1, 0}, {1, 5, 5, 2, 0}}};
    QCOMPARE(svc()->PtzAddCruise(kNvrPtz, last), 0);
    Button(*m_ptz, "btnAddPatrol")->click();
    // With route 15 added, the add button refuses with this message and opens nothing.
    QCOMPARE(m_messages->Take(),
             QStringList{QStringLiteral("The patrol route number should not be greater than 15.")});
    QVERIFY(!QApplication::activeModalWidget());
}

void TestVideoPtz::eventsOnPresetPageDoNothing()
{
    QCOMPARE(svc()->PtzStartCruise(kLobby, 1), 0);
    EventHelpers::Deliver();
    // While the preset page is shown, a cruise-status event causes no status read, status update
    // or list reload.
    QCOMPARE(CallOps({"GetCruiseStatus", "UpdateCruiseStatus", "PtzGetCruiseList"}), QStringList());
}

void TestVideoPtz::unknownRunningNumberReloadsTwice()
{
    Button(*m_ptz, "btnPatrol")->click();
    CCruiseBean route{3, "New", {{0, 5, 5, 1, 0}, {1, 5, 5, 2, 0}}};
    // Route 3 is added behind the panel's back, so its number is unknown to the panel's list.
    QCOMPARE(svc()->PtzAddCruise(kLobby, route), 0);
    SvcTest::ClearCalls();
    QCOMPARE(svc()->PtzStartCruise(kLobby, 3), 0);
    EventHelpers::Deliver();
    // The start event triggers a status update and then a list reload, after which "3[New]" is
    // selected and the stop button shows.
    QCOMPARE(CallOps({"UpdateCruiseStatus", "PtzGetCruiseList"}),
             (QStringList{"UpdateCruiseStatus", "PtzGetCruiseList"}));
    QCOMPARE(Combo(*m_ptz, "cbxPatrol")->currentText(), QStringLiteral("3[New]"));
    QVERIFY(Button(*m_ptz, "stopBtn")->isVisible());
    SvcTest::ClearCalls();
    SvcTest::StopPtzPatrol(kLobby);
    EventHelpers::Deliver();
    // The stop event again triggers both calls. The selection is then cleared and the start button
    // returns.
    QCOMPARE(CallOps({"UpdateCruiseStatus", "PtzGetCruiseList"}),
             (QStringList{"UpdateCruiseStatus", "PtzGetCruiseList"}));
    QCOMPARE(Combo(*m_ptz, "cbxPatrol")->currentIndex(), -1);
    QVERIFY(Button(*m_ptz, "btnStartPatrol")->isVisible());
}

void TestVideoPtz::recordingDisablesListedControls()
{
    Button(*m_ptz, "btnPatrol")->click();
    const QStringList locked = {
        "btnStartPatrol", "btnDelPatrol", "btnPlan", "btnStop", "cbxPatrol", "btnAddPatrol",
        "btnPatrolEdit", "btnIROn_2", "btnIROff_2", "btnWiperOn_2", "btnWiperOff_2",
        "btnHeatOn_2", "btnHeatOff_2", "btnLightOn_2", "btnLightOff_2", "btnSnowOn_2",
        "btnSnowOff_2", "btn3D", "btn3DOff", "btnZoomPlus", "btnZoomSub", "btnZoom", "btnFocus",
        "btnFocusPlus", "btnFocusSub", "btnPreset", "btnGotoPreset", "btnAddPreset",
        "btnDelPreset", "btnWatch"};
    // Controls that recording leaves enabled; the pad and speed slider stay usable while a track
    // is recorded.
    const QStringList untouched = {"btnN", "btnNE", "btnE", "btnSE", "btnS", "btnSW", "btnW",
                                   "btnNW", "cbxPreset", "btnRec", "stopRecordBtn", "stopBtn",
                                   "btnPatrol", "btnPresetOff", "btnPatrolOff", "sldSpeed",
                                   "btnShowPtz", "btnHidePtz"};
    Button(*m_ptz, "btnRec")->click();
    for (const QString& name : locked)
        QVERIFY2(!m_ptz->FormWidget(name)->isEnabled(), qPrintable(name));
    for (const QString& name : untouched)
        QVERIFY2(m_ptz->FormWidget(name)->isEnabled(), qPrintable(name));
    QVERIFY(Button(*m_ptz, "stopRecordBtn")->isVisible());
    // Recording selects the recorded-track entry, number 0.
    QCOMPARE(Combo(*m_ptz, "cbxPatrol")->currentData().toInt(), 0);

    m_messages->Take();
    Button(*m_ptz, "stopRecordBtn")->click();
    // Stopping reports success, enables every locked control again and shows btnRec again.
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Patrol route recorded successfully.")});
    for (const QString& name : locked)
        QVERIFY2(m_ptz->FormWidget(name)->isEnabled(), qPrintable(name));
    QVERIFY(Button(*m_ptz, "btnRec")->isVisible());
}

// Each operation the panel calls, refused once: its code's text is shown, nothing else, and
// the panel still shows what the operator had chosen.
void TestVideoPtz::failuresShowTheirCodeAndKeepThePanel_data()
{
    // One row per operation in FailureCases, named after the operation.
    QTest::addColumn<QString>("op");
    for (const QString& op : FailureCases().keys())
        QTest::newRow(qPrintable(op)) << op;
}

void TestVideoPtz::failuresShowTheirCodeAndKeepThePanel()
{
    QFETCH(QString, op);
    const FailureCase& c = FailureCases()[op];
    // Every row uses the same error code, so the expected text is the same for all of them.
    SvcTest::FailNext(op.toStdString(), SVC_ERR_DB_OPERATE);
    c.act(*m_ptz);
    // Waits for any question or dialog opened by the steps to close before checking.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Exactly one call since init cleared the list: the panel does not retry a refused operation.
    QCOMPARE(SvcTest::CountCalls(op.toStdString()), 1);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
    // The message alone is not enough: the panel must also still show the operator's choice.
    QVERIFY(c.kept(*m_ptz));
}

} // namespace ptz_tst_video_ptz

OMNILO_TEST_MAIN(ptz_tst_video_ptz::TestVideoPtz)
#include "tst_video_ptz.moc"
