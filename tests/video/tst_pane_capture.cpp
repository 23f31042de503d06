// A pane's snapshots (single, continuous, manual, area zoom, fisheye), its local and central
// recording and the checks before sound and two-way audio start.
#include "pane_fixture.h"

#include "../tree/panel_probe.h"

#include "video/manual_snap.h"
#include "video/manual_snap_opener.h"
#include "video/pane_prompts.h"
#include "video/video_play_status_bean.h"
#include "video/zoom_snapshot.h"

#include "base/settings_file.h"
#include "base/svc.h"
#include "common_util.h"
#include "common/txt_err_code.h"
#include "test_main.h"

#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace video_tst_pane_capture {

using namespace PaneFixture;

namespace {

// Reads the current snapshot config and overwrites mode, format, count and interval. Counts of two
// or more go through SetSysConfig, which must return 0. Lower counts are written straight into the
// stored JSON instead, so rows with one or zero can still be tested.
void SetSnapshotParam(int mode, int format, int count, int interval)
{
    CSnapshotParam param;
    Svc()->GetSysConfig(CFG_SNAPSHOT, param);
    param.snapMode = mode;
    param.snapFormat = format;
    param.snapNumber = count;
    param.snapInterval = interval;
    if (count >= 2) {
        QCOMPARE(Svc()->SetSysConfig(CFG_SNAPSHOT, param), 0);
        return;
    }
    // A count the library refuses now, as an older version may have stored it.
    QVERIFY(SvcTest::StoreConfigJson(
        CFG_SNAPSHOT, QStringLiteral(R"({"mode":%1,"format":%2,"count":%3,"interval":%4})")
                          .arg(mode)
                          .arg(format)
                          .arg(count)
                          .arg(interval)));
}

// Reads snapFormat back from the live config so tests can watch the manual dialog switch the
// format and put it back.
int StoredFormat()
{
    CSnapshotParam param;
    Svc()->GetSysConfig(CFG_SNAPSHOT, param);
    return param.snapFormat;
}

// Unlike SvcTest::HasLogLine it ignores the level and needs the whole text to match exactly. An
// empty log gives false.
bool Logged(const std::string& text)
{
    for (const SvcTest::LogLine& line : SvcTest::LogLines()) {
        if (line.text == text)
            return true;
    }
    return false;
}

// Records every question and answers it with the answer given.
struct QuestionLog
{
    // The hook lambda captures this, so the object must outlive every prompt it answers. Each
    // entry is "type: text", for example "2: Still processing…".
    explicit QuestionLog(int answer)
    {
        PanePrompts::SetQuestion([this, answer](int type, const QString& text) {
            asked << QStringLiteral("%1: %2").arg(type).arg(text);
            return answer;
        });
    }
    // Removing the hook here means a question asked after the scope ends is no longer recorded or
    // answered by this object.
    ~QuestionLog() { PanePrompts::SetQuestion(nullptr); }
    QStringList asked;
};

// The files a pane reports; the signal passes its text by reference.
QStringList* CollectSnaps(VideoPlay& pane)
{
    auto* files = new QStringList;
    // The lambda takes QString& because the signal passes the path by reference. Each emitted path
    // is appended in order, so one Snap with two names adds two entries.
    QObject::connect(&pane, &VideoPlay::snap_finished, &pane, [files](QString& path) { *files << path; });
    // The list lives on the heap and is freed only when the pane is destroyed. Callers hold a
    // reference, which stays valid for the pane's lifetime.
    QObject::connect(&pane, &QObject::destroyed, [files] { delete files; });
    return files;
}

// Attaches to the EVT_GROUP_RECORD group for its whole lifetime. It keeps only the lParam2 of
// central-record-stopped events, which the tests compare with channel ids.
class CentralRecordObserver : public IObserver<CEventBean>
{
public:
    CentralRecordObserver() { Svc()->AttachServiceEvent(this, EVT_GROUP_RECORD); }
    ~CentralRecordObserver() override { Svc()->DetachServiceEvent(this, EVT_GROUP_RECORD); }
    void Update(CEventBean* event) override
    {
        // Every other event type in the group is ignored.
        if (event->eventType == EVT_CENTRAL_RECORD_STOPPED)
            stopped.push_back(event->lParam2);
    }
    std::vector<long long> stopped; // read after FlushEvents
};

} // namespace

class TestPaneCapture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void continuousRunStopsAfterCount_data();
    void continuousRunStopsAfterCount();
    void manualRunCollectsAndClosingRestoresFormat();
    void formatHeldAtBmpIsRestoredAfterACrash();
    void unknownHeldFormatIsIgnored_data();
    void unknownHeldFormatIsIgnored();
    void settingsFileThatIsNoFileIsLeftUnread();
    void noSnapshotCapabilityIsIgnored();
    void fisheyeModeAddsSecondName();
    void successTextSpacesDollar();
    void captureFailures_data();
    void captureFailures();
    void areaZoomComposite();
    void localRecordingRefusedAtHighCpu_data();
    void localRecordingRefusedAtHighCpu();
    void centralRecording();
    void centralRecordingEndsWithCameraOffline();
    void pendingAudioRequestBlocks_data();
    void pendingAudioRequestBlocks();
    void twoWayAudioConflicts();

private:
    std::unique_ptr<VideoPlay> LivePane(CHN_ID channel = kCamera);
    // Recreated in init, so messages left over from one test never reach the next.
    std::unique_ptr<MessageProbe> m_messages;
};

void TestPaneCapture::init()
{
    // Resets the site before the probe exists, so setup noise is not collected.
    FreshSite();
    m_messages = std::make_unique<MessageProbe>();
}

void TestPaneCapture::cleanup()
{
    // Clears the dialog hook, whose lambdas capture the finished test's locals by reference. A
    // later dialog would otherwise call into dead stack frames.
    ManualSnapOpener::SetDialogRunner(nullptr);
    m_messages.reset();
}

// Creates a shown 400×300 pane, starts live play on the channel with STREAM_AUTO, and waits until
// the play type reads live.
std::unique_ptr<VideoPlay> TestPaneCapture::LivePane(CHN_ID channel)
{
    auto pane = std::make_unique<VideoPlay>(true, 0, 0, nullptr, 3);
    pane->resize(400, 300);
    pane->show();
    pane->PlayLive(channel, STREAM_AUTO);
    // QTRY_COMPARE returns with no value on failure, which cannot compile in a function returning
    // a unique_ptr. The lambda confines that return, and the failure is still recorded.
    [&] { QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE)); }();
    return pane;
}

// Total snapshots equal count when the count is at least one: one taken at once, then ticks more.
// For example, 3 is 1 + 2 ticks. A count below two takes a single snapshot and starts no timer.
void TestPaneCapture::continuousRunStopsAfterCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("ticks"); // ticks until the timer stops
    QTest::newRow("three") << 3 << 2;
    QTest::newRow("two") << 2 << 1;
    QTest::newRow("one: no timer") << 1 << 0;
    QTest::newRow("zero: no timer") << 0 << 0;
}

void TestPaneCapture::continuousRunStopsAfterCount()
{
    QFETCH(int, count);
    QFETCH(int, ticks);
    // Mode 0 with an interval of 2 seconds. The timer is expected to run at 2000 ms.
    SetSnapshotParam(0, 1, count, 2);
    auto pane = LivePane();
    QStringList& files = *CollectSnaps(*pane);
    pane->onClickContinuousSnap();
    QCOMPARE(files.count(), 1); // at once
    QCOMPARE(pane->SnapTimer()->isActive(), ticks > 0);
    if (ticks > 0)
        QCOMPARE(pane->SnapTimer()->interval(), 2000);
    for (int i = 1; i <= ticks; ++i) {
        QVERIFY(pane->SnapTimer()->isActive());
        // Calls the timer's slot directly instead of waiting the real interval. Each call must add
        // exactly one file.
        pane->ClickConSnap(); // the tick at i * 2 s
        QCOMPARE(files.count(), 1 + i);
    }
    // After the last tick the run has reached its count and the timer must have stopped itself.
    QVERIFY(!pane->SnapTimer()->isActive());
    for (const QString& file : files)
        QVERIFY(QFileInfo::exists(file));
}

// Mode 1 routes the run through the ManualSnap dialog. While it is open the stored format is
// switched to 0; closing it puts back 1.
void TestPaneCapture::manualRunCollectsAndClosingRestoresFormat()
{
    SetSnapshotParam(1, 1, 3, 2);
    auto pane = LivePane();
    int formatWhileOpen = -1;
    int tilesAtClose = 0;
    ManualSnapOpener::SetDialogRunner([&](ManualSnap& dialog) {
        // Runs synchronously inside onClickContinuousSnap, so everything checked below has
        // finished by the time that call returns.
        dialog.show(); // takes the first snapshot
        QVERIFY(pane->IsManualSnap());
        pane->ClickConSnap(); // the run's second picture arrives while the dialog is open
        formatWhileOpen = StoredFormat();
        tilesAtClose = dialog.Items().size();
        dialog.reject(); // closed before the run ends
    });
    SvcTest::ClearCalls();
    pane->onClickContinuousSnap();
    // Two tiles: the snapshot taken when the dialog showed, plus the tick delivered while it was
    // open.
    QCOMPARE(tilesAtClose, 2);
    QCOMPARE(formatWhileOpen, 0);
    QCOMPARE(StoredFormat(), 1);
    QVERIFY(!pane->IsManualSnap());
    // Both snapshots taken while the dialog was open carry ",1" after the window handle. The
    // ordinary snapshot later carries ",0".
    QCOMPARE(ArgsOf("AvSnapshot"), (std::vector<std::string>{Hwnd(*pane) + ",1", Hwnd(*pane) + ",1"}));

    // The run goes on as ordinary snapshots in the configured format.
    QStringList& files = *CollectSnaps(*pane);
    // With a count of 3 and two pictures taken, the timer still owes the third. That third tick is
    // the last one, so the timer stops afterwards.
    QVERIFY(pane->SnapTimer()->isActive());
    pane->ClickConSnap();
    QVERIFY(!pane->SnapTimer()->isActive());
    QCOMPARE(ArgsOf("AvSnapshot").back(), Hwnd(*pane) + ",0");
    // Format 1 is expected to produce a .jpg file.
    QCOMPARE(QFileInfo(files.at(0)).suffix(), QStringLiteral("jpg"));
}

// Calling RestoreFormat from inside the dialog stands in for a later start finding the held
// format. Once it has been restored, the held record is gone and later changes are left alone.
void TestPaneCapture::formatHeldAtBmpIsRestoredAfterACrash()
{
    SetSnapshotParam(1, 1, 3, 2);
    auto pane = LivePane();
    ManualSnapOpener::SetDialogRunner([](ManualSnap& dialog) {
        // Had the client ended here, the library would keep BMP; the next start finds the
        // remembered format and puts it back.
        QCOMPARE(StoredFormat(), 0);
        ManualSnapOpener::RestoreFormat();
        QCOMPARE(StoredFormat(), 1);
        dialog.reject();
    });
    // In mode 1 a single snapshot also opens the dialog, which switches the format to 0 first.
    pane->onClickSnap();
    QCOMPARE(StoredFormat(), 1);
    // Nothing is remembered any more: a later change of the format stays.
    SetSnapshotParam(0, 0, 3, 2);
    ManualSnapOpener::RestoreFormat();
    QCOMPARE(StoredFormat(), 0);
}

// Held values that are not a usable format: text, a number too large, and a negative one.
void TestPaneCapture::unknownHeldFormatIsIgnored_data()
{
    QTest::addColumn<QString>("held");
    QTest::newRow("text") << "jpeg";
    QTest::newRow("out of range") << "7";
    QTest::newRow("negative") << "-1";
}

// A bad HeldFormat entry must change nothing in the config. It is logged at level 4 with the raw
// value and removed from config.ini, so it is not read again.
void TestPaneCapture::unknownHeldFormatIsIgnored()
{
    QFETCH(QString, held);
    SetSnapshotParam(1, 1, 3, 2);
    const QString ini = QString::fromStdString(CCommonUtil::GetDefaultDataPath())
                        + QStringLiteral("config.ini");
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("ManualSnap/HeldFormat"), held);
    }
    SvcTest::ClearLog();
    ManualSnapOpener::RestoreFormat();
    QCOMPARE(StoredFormat(), 1);
    QVERIFY(SvcTest::HasLogLine(4, "Unknown held snapshot format ignored: " + held.toStdString()));
    QVERIFY(!QSettings(ini, QSettings::IniFormat).contains(QStringLiteral("ManualSnap/HeldFormat")));
}

void TestPaneCapture::settingsFileThatIsNoFileIsLeftUnread()
{
    const QString ini = QString::fromStdString(CCommonUtil::GetDefaultDataPath())
                        + QStringLiteral("config.ini");
    QFile::remove(ini);
    // A FIFO at the settings path: opening it for reading would wait for a writer.
    QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    // A reader of a FIFO waits for a writer that never comes.
    QCOMPARE(SettingsFile::Usable(ini), QString());
    // RestoreFormat must return without touching the FIFO and leave the stored format 1 unchanged.
    SetSnapshotParam(1, 1, 3, 2);
    ManualSnapOpener::RestoreFormat();
    QCOMPARE(StoredFormat(), 1);
    QFile::remove(ini);
    QCOMPARE(SettingsFile::Usable(ini), ini); // nothing there yet is fine
}

// With capability 0 Snap does nothing at all: no library call, no file, no message.
void TestPaneCapture::noSnapshotCapabilityIsIgnored()
{
    auto pane = LivePane();
    SvcTest::SetPlayCapability(pane->GetPlayHwnd(), 0);
    QStringList& files = *CollectSnaps(*pane);
    SvcTest::ClearCalls();
    pane->Snap();
    QCOMPARE(files.count(), 0);
    QCOMPARE(SvcTest::CountCalls("AvSnapshot"), 0);
    QVERIFY(m_messages->Take().isEmpty());
}

void TestPaneCapture::fisheyeModeAddsSecondName()
{
    auto pane = LivePane();
    SvcTest::SetPlayCapability(pane->GetPlayHwnd(), PLAY_CAP_SNAPSHOT | PLAY_CAP_FISHEYE);
    QStringList& files = *CollectSnaps(*pane);
    // Before the fisheye mode is set, a snapshot still yields one name even with the fisheye
    // capability.
    pane->Snap(); // the circular picture: one name
    QCOMPARE(files.count(), 1);
    QCOMPARE(Svc()->AvSetFishEyePtzFixMode(pane->GetPlayHwnd(), tagFisheyePlayerPtzMode(4),
                                           FISHEYE_FIX_CEILING),
             0);
    // After the mode and ceiling fix are set, one Snap yields two names. The second is the first
    // with "_fisheye" before the suffix, for example /d/a.jpg then /d/a_fisheye.jpg.
    pane->Snap();
    QCOMPARE(files.count(), 3);
    // Index 1 is the first name of the second Snap; index 0 belongs to the first Snap.
    const QString first = files.at(1);
    const QFileInfo info(first);
    QCOMPARE(files.at(2),
             info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_fisheye.")
                 + info.suffix());
}

// The success message is typed 2 and names the file. SnapshotText keeps only the file name and
// puts a space before each '$'; for example "/a/b/x$y$.jpg" becomes "x $y $.jpg".
void TestPaneCapture::successTextSpacesDollar()
{
    auto pane = LivePane();
    pane->Snap();
    const QStringList texts = m_messages->TakeTyped();
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().startsWith(QStringLiteral("2: ")));
    QVERIFY(texts.first().contains(QStringLiteral(".jpg).")));
    QCOMPARE(VideoPlay::SnapshotText(QStringLiteral("/a/b/x$y$.jpg")),
             VideoPlay::tr("Snapshot succeeded (%1).").arg(QStringLiteral("x $y $.jpg")));
}

void TestPaneCapture::captureFailures_data()
{
    QTest::addColumn<QString>("op");
    QTest::newRow("snapshot") << QStringLiteral("AvSnapshot");
    QTest::newRow("stop recording") << QStringLiteral("AvStopRecord");
}

// A refused snapshot names no file; a refused stop leaves the pane recording. Either shows
// its code's text alone.
void TestPaneCapture::captureFailures()
{
    // Either failure must show exactly one type 0 message with the error code's text, and nothing
    // more.
    QFETCH(QString, op);
    auto pane = LivePane();
    QStringList& files = *CollectSnaps(*pane);
    const bool stop = op == QLatin1String("AvStopRecord");
    if (stop) {
        // Recording is started first so that the failing stop has something to stop.
        pane->onClickRec(true);
        QCOMPARE(pane->GetPlayStatus()->localRecording, 1);
    }
    // Drains earlier messages, such as those from starting the recording, so only the failure is
    // compared.
    m_messages->Take();
    // Only the next call of op fails, so the clean stop at the end succeeds.
    SvcTest::FailNext(op.toStdString(), SVC_ERR_DB_OPERATE);
    if (stop)
        pane->onClickRec(false);
    else
        pane->Snap();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
    QCOMPARE(files.count(), 0);
    QCOMPARE(pane->GetPlayStatus()->localRecording, stop ? 1 : 0);
    // Stops recording again without a fault, so the pane is not left recording when it is
    // destroyed.
    if (stop)
        pane->onClickRec(false);
}

// The drawing area of 400×200 maps onto a frame of 200×100, a factor of one half. The corners
// (300,150) and (100,50) are normalised to frame pixels 50..149 by 25..74, a 100×50 part. Scaled
// to the frame's height of 100, that part becomes 200 wide and is appended on the right, so the
// result is 400×100.
void TestPaneCapture::areaZoomComposite()
{
    // A 200 x 100 frame, blue with a red block where the rectangle was drawn.
    QImage frame(200, 100, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    for (int y = 25; y < 75; ++y)
        for (int x = 50; x < 150; ++x)
            frame.setPixel(x, y, qRgb(255, 0, 0));
    // Drawn from (300, 150) back to (100, 50) in a 400 x 200 area: pixels 50..149, 25..74.
    const QImage out = ZoomSnapshot::Compose(frame, QSize(400, 200), QPoint(300, 150), QPoint(100, 50));
    QCOMPARE(out.size(), QSize(200 + 100 * 100 / 50, 100));
    // Pixel (50,50) lies on the left edge of the rectangle, which is outlined in yellow.
    QCOMPARE(out.pixel(50, 50), qRgb(255, 255, 0)); // the yellow frame
    QCOMPARE(out.pixel(10, 10), qRgb(0, 0, 255));   // the rest of the frame
    // Everything from x = 200 onwards is the zoomed red block, down to the last pixel (399,99).
    QCOMPARE(out.pixel(300, 50), qRgb(255, 0, 0));  // the zoomed part, full height
    QCOMPARE(out.pixel(399, 99), qRgb(255, 0, 0));

    // An empty area or rectangle leaves the snapshot as it is.
    QVERIFY(ZoomSnapshot::Compose(frame, QSize(0, 200), QPoint(1, 1), QPoint(9, 9)).isNull());
    QVERIFY(ZoomSnapshot::Compose(frame, QSize(400, 200), QPoint(10, 9), QPoint(90, 9)).isNull());
}

void TestPaneCapture::localRecordingRefusedAtHighCpu_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<bool>("starts");
    // 85% still starts a recording; from 86% on it is refused.
    QTest::newRow("85") << 85 << true;
    QTest::newRow("86") << 86 << false;
    QTest::newRow("99") << 99 << false;
}

void TestPaneCapture::localRecordingRefusedAtHighCpu()
{
    QFETCH(int, cpu);
    QFETCH(bool, starts);
    auto pane = LivePane();
    SvcTest::SetCpuUtilization(cpu);
    SvcTest::ClearCalls();
    // OnRec toggles: the first call starts recording, and the second call in the passing row stops
    // it.
    pane->OnRec();
    QCOMPARE(SvcTest::CountCalls("AvStartRecord"), starts ? 1 : 0);
    QCOMPARE(pane->GetPlayStatus()->localRecording, starts ? 1 : 0);
    const QStringList texts = m_messages->TakeTyped();
    if (starts) {
        QVERIFY(texts.isEmpty());
        pane->OnRec();
        QCOMPARE(SvcTest::CountCalls("AvStopRecord"), 1);
        QCOMPARE(pane->GetPlayStatus()->localRecording, 0);
    } else {
        // A refusal shows one type 1 message and writes a log line with the measured rate.
        QCOMPARE(texts,
                 QStringList{QStringLiteral("1: ")
                             + VideoPlay::tr("Failed to start local recording due to insufficient CPU resources.")});
        QVERIFY(Logged("CPU rate too high (rate: " + std::to_string(cpu) + ")"));
    }
}

// Each start or stop reports an untyped message. A stop also emits a central-record-stopped event
// for the pane's channel, which FlushEvents delivers.
void TestPaneCapture::centralRecording()
{
    auto pane = LivePane();
    CentralRecordObserver observer;
    // Fails only this pane's window with code 2020. Its text is shown, and the recording state
    // stays 0.
    SvcTest::FailFor("AvStartManualRec", Hwnd(*pane), 2020);
    pane->OnManualRec();
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(2020)});
    QCOMPARE(pane->GetPlayStatus()->centralRecording, 0);
    SvcTest::ClearFaults();

    pane->OnManualRec();
    QCOMPARE(m_messages->Take(), QStringList{VideoPlay::tr("Central recording started.")});
    QCOMPARE(pane->GetPlayStatus()->centralRecording, 1);
    pane->OnManualRec();
    QCOMPARE(m_messages->Take(), QStringList{VideoPlay::tr("Central recording stopped.")});
    QCOMPARE(pane->GetPlayStatus()->centralRecording, 0);
    SvcTest::FlushEvents();
    QCOMPARE(observer.stopped, std::vector<long long>{kCamera});

    // A pane that stops while it records centrally ends the recording too.
    pane->OnManualRec();
    // Stopping play while recording centrally must also emit a stop event.
    pane->StopPlaySync();
    SvcTest::FlushEvents();
    QCOMPARE(observer.stopped, (std::vector<long long>{kCamera, kCamera}));
}

// Both panes record centrally. The device state change on device 2 must end only the
// RecorderCamera(1) recording, not the kCamera one.
void TestPaneCapture::centralRecordingEndsWithCameraOffline()
{
    auto pane = LivePane(RecorderCamera(1));
    auto other = LivePane(kCamera);
    CentralRecordObserver observer;
    pane->OnManualRec();
    other->OnManualRec();
    QVERIFY(SvcTest::SetDeviceState(2, 2020));
    SvcTest::FlushEvents();
    QCOMPARE(observer.stopped, std::vector<long long>{RecorderCamera(1)});
}

void TestPaneCapture::pendingAudioRequestBlocks_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("box");
    // Request codes 1 and 3 each have their own wait text; 0 means no pending request.
    QTest::newRow("start") << 1
                           << VideoPlay::tr("Still processing the request to start audio from %1. Please wait.");
    QTest::newRow("close") << 3
                           << VideoPlay::tr("Still processing the request to close audio from %1. Please wait.");
    QTest::newRow("none") << 0 << QString();
}

// Sound and intercom ask the same question with the camera name, and neither starts. A request
// naming a channel that cannot be read blocks silently.
void TestPaneCapture::pendingAudioRequestBlocks()
{
    QFETCH(int, request);
    QFETCH(QString, box);
    auto pane = LivePane();
    QSignalSpy sound(pane.get(), &VideoPlay::start_sound);
    // qOverload picks the N_HWND variant of the overloaded start_intercom signal.
    QSignalSpy talk(pane.get(), qOverload<N_HWND>(&VideoPlay::start_intercom));
    SvcTest::SetVoiceRequest(request, kCamera);
    QuestionLog questions(1);
    pane->OnSetSound(true);
    pane->OnSetIntercom(true);
    if (box.isEmpty()) {
        QVERIFY(questions.asked.isEmpty());
        // With no pending request, each call starts its own stream once, so the two counts sum to
        // 2.
        QCOMPARE(sound.count() + talk.count(), 2);
        return;
    }
    const QString text = QStringLiteral("2: ") + box.arg(QStringLiteral("Camera-Camera 1"));
    QCOMPARE(questions.asked, (QStringList{text, text}));
    QCOMPARE(sound.count() + talk.count(), 0);
    // A request of a channel that cannot be read blocks without a box.
    questions.asked.clear();
    SvcTest::SetVoiceRequest(request, 987654);
    pane->OnSetSound(true);
    QVERIFY(questions.asked.isEmpty());
    QCOMPARE(sound.count(), 0);
}

// The demo site supplies the audio channels of kCamera and of channel 6,0. Each case below starts
// or ends an intercom through the library first.
void TestPaneCapture::twoWayAudioConflicts()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    SvcTest::SetVideoClock(false);
    CChannelBean lobby;
    CChannelBean intercom;
    QCOMPARE(Svc()->GetChnInfo(kCamera, lobby), 0);
    QCOMPARE(Svc()->GetChnInfo(MakeChannelId(6, 0), intercom), 0);
    QVERIFY(lobby.audioChannel > 0 && intercom.audioChannel > 0);
    CChannelBean talking;
    QCOMPARE(Svc()->GetChnInfo(intercom.audioChannel, talking), 0);
    const QString name = QString::fromStdString(talking.name);

    auto pane = LivePane(kCamera);
    QSignalSpy sound(pane.get(), &VideoPlay::start_sound);
    QSignalSpy talk(pane.get(), qOverload<N_HWND>(&VideoPlay::start_intercom));

    // Two-way audio with another channel: a question.
    QCOMPARE(Svc()->AvStartIntercom(intercom.audioChannel), 0);
    {
        // Answering 0 declines: the question is recorded but sound does not start.
        QuestionLog no(0);
        pane->OnSetSound(true);
        QCOMPARE(no.asked,
                 QStringList{QStringLiteral("1: ")
                             + VideoPlay::tr("Two-way audio is in use with channel %1. Stop now?").arg(name)});
        QCOMPARE(sound.count(), 0);
    }
    {
        QuestionLog yes(1);
        // The same request answered 1 stops the other intercom and starts sound.
        pane->OnSetSound(true);
        QCOMPARE(sound.count(), 1);
    }

    // With this very channel: only OK, and nothing starts.
    QCOMPARE(Svc()->AvStopIntercom(), 0);
    QCOMPARE(Svc()->AvStartIntercom(lobby.audioChannel), 0);
    CChannelBean own;
    QCOMPARE(Svc()->GetChnInfo(lobby.audioChannel, own), 0);
    {
        QuestionLog ok(1);
        // The conflict is with the pane's own audio channel. The box is typed 2 and shows only OK,
        // so even an answer of 1 starts nothing.
        pane->OnToggleIntercom(true);
        QCOMPARE(ok.asked,
                 QStringList{QStringLiteral("2: ")
                             + VideoPlay::tr("Two-way audio is in use with channel %1. Please stop it first.")
                                   .arg(QString::fromStdString(own.name))});
        QCOMPARE(talk.count(), 0);
    }

    // A broadcast asks as well.
    QCOMPARE(Svc()->AvStopIntercom(), 0);
    SvcTest::SetBroadcast(true, {intercom.audioChannel});
    {
        QuestionLog yes(1);
        // An active broadcast asks a type 1 question, and answering 1 lets the intercom start.
        pane->OnSetIntercom(true);
        QCOMPARE(yes.asked,
                 QStringList{QStringLiteral("1: ") + VideoPlay::tr("Broadcast is in use. Stop now?")});
        QCOMPARE(talk.count(), 1);
    }
}

} // namespace video_tst_pane_capture

OMNILO_TEST_MAIN(video_tst_pane_capture::TestPaneCapture)
#include "tst_pane_capture.moc"
