// The audio page: its tab by the user's right, what a login and a closed page stop, how the
// voice states reach both forms, and two-way audio from a double click to the sound.
#include "audio/audio_form.h"
#include "audio/broadcast_form.h"
#include "audio/intercom_device.h"
#include "audio/intercom_form.h"
#include "audio/intercom_panel.h"
#include "audio/intercom_play_ctrl.h"
#include "audio/intercom_status.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"
#include "video/pane_prompts.h"
#include "video/video_play.h"

#include "../tree/panel_probe.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "voice_sink.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace audio_tst_audio_form {

namespace {

// Shorthand for the service manager singleton, through which the tests drive voice states as the
// library would.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

const CHN_ID kLobbyAudio = MakeChannelId(1, 1);
const CHN_ID kIntercomAudio = MakeChannelId(6, 2);
// Talking on this channel leaves the intercom form video-less, as recorderAudioStopsThePaneFirst
// checks.
const CHN_ID kNvrOwnAudio = MakeChannelId(2, 38);
const CHN_ID kNvrCameraAudio = MakeChannelId(2, 39); // linked to the recorder's camera 4

// Counts calls of op whose recorded arguments begin with the handle written in decimal.
int countCalls(const char* op, N_HWND handle)
{
    int n = 0;
    const std::string prefix = std::to_string(handle);
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == op && call.args.compare(0, prefix.size(), prefix) == 0)
            ++n;
    }
    return n;
}

// Unlike countCalls, this needs the whole argument string to match.
bool hasCall(const char* op, const std::string& args)
{
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == op && call.args == args)
            return true;
    }
    return false;
}

// Searches every tree item for one with the channel's id and either audio bit in its node type. It
// returns null until the tree has been built, which the QTRY_VERIFY in
// doubleClickTalksWithTheLobbyCamera waits out.
TreeItem* audioNode(IntercomPanel* panel, qlonglong id)
{
    QList<TreeItem*> all;
    panel->GetModel()->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id &&
            (item->bean.nodeType & (TREE_NODE_AUDIO | TREE_NODE_AUDIO_OTHER)))
            return item;
    }
    return nullptr;
}

} // namespace

class TstAudioForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabFollowsTheRight();
    void loginStartsClean();
    void closingThePageStopsWhatItShould_data();
    void closingThePageStopsWhatItShould();
    void cameraAudioPlaysItsCamera_data();
    void cameraAudioPlaysItsCamera();
    void recorderAudioStopsThePaneFirst();
    void endOfTalkStopsThePane();
    void hiddenPageHandsStatesToBothForms();
    void deletedWhileStatesArrive();
    void doubleClickTalksWithTheLobbyCamera();

private:
    IntercomForm* intercom() { return m_page->Intercom(); }
    VideoPlay* pane() { return m_page->Intercom()->Pane(); }
    // Starts two-way audio as the library carries it out, and waits for the UI thread.
    void talk(CHN_ID channel)
    {
        QCOMPARE(svc()->AvStartIntercom(channel), 0);
        SvcTest::FlushEvents();
        // talkChannel changes only once the state has crossed to the UI thread, so this polls
        // instead of comparing once.
        QTRY_COMPARE(intercom()->VoiceState().talkChannel, channel);
    }

    LockedSink m_sink; // outlives every test's sound
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<AudioForm> m_page;
    // Holds each pane question as "type: text". The hook set in init answers 1 to all of them.
    QStringList m_questions;
};

void TstAudioForm::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn("operator"), 0);
    m_messages = std::make_unique<MessageProbe>();
    m_questions.clear();
    // The question hook is installed before the page is built, and calls are cleared last, so each
    // test counts only the calls it makes itself.
    PanePrompts::SetQuestion([this](int type, const QString& text) {
        m_questions << QStringLiteral("%1: %2").arg(type).arg(text);
        return 1;
    });
    m_page = std::make_unique<AudioForm>(nullptr);
    m_page->initPage();
    SvcTest::ClearCalls();
}

void TstAudioForm::cleanup()
{
    // The page is deleted first. Then the sink is detached and any talk still running is stopped,
    // with its events flushed before the next init.
    m_page.reset();
    SvcTest::SetVoiceSink(nullptr);
    svc()->AvStopIntercom();
    SvcTest::FlushEvents();
    PanePrompts::SetQuestion({});
    m_messages.reset();
}

void TstAudioForm::tabFollowsTheRight()
{
    QTabWidget* tabs = m_page->Tabs();
    // Two rounds show that a repeated initPage still leaves exactly one tab, with broadcast left
    // out of the tab widget.
    for (int login = 0; login < 2; ++login) {
        m_page->initPage();
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Two-way Audio"));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->widget(0), static_cast<QWidget*>(intercom()));
        QVERIFY(m_page->Broadcast()->isHidden());
        QCOMPARE(tabs->indexOf(m_page->Broadcast()), -1);
    }
    // With that right taken away, initPage leaves no tabs and hides both forms.
    SvcTest::SetPermission(5, false);
    m_page->initPage();
    QCOMPARE(tabs->count(), 0);
    QVERIFY(intercom()->isHidden());
    QVERIFY(m_page->Broadcast()->isHidden());
}

void TstAudioForm::loginStartsClean()
{
    talk(kLobbyAudio);
    // Even with keepRunning set to 1, initPage stops two-way audio and broadcast once each.
    SvcTest::SetVoiceKeepRunning(1); // a login stops it all the same
    SvcTest::FlushEvents();
    QTRY_COMPARE(intercom()->VoiceState().keepRunning, 1LL);
    SvcTest::ClearCalls();
    m_page->initPage();
    QTRY_COMPARE(SvcTest::CountCalls("AvStopIntercom"), 1);
    QCOMPARE(SvcTest::CountCalls("AvStopBroadcast"), 1);
    intercom()->Panel()->GetModel(); // the tree is built again when next shown or read
    int treeReads = 0;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        // Counts channel-list reads carrying the argument fragment of the two-way audio tree.
        if (call.op == "DevGetChannelList" && call.args.find(",4,131088") != std::string::npos)
            ++treeReads;
    }
    QVERIFY(treeReads > 0); // the two-way audio tree was built again
}

void TstAudioForm::closingThePageStopsWhatItShould_data()
{
    QTest::addColumn<long long>("keepRunning");
    QTest::addColumn<int>("talkStops");
    // With keepRunning 0, closing emits stop_intercom once and stops the talk. With 1, nothing
    // stops it. Broadcast is stopped once in both rows.
    QTest::newRow("talk ends with the page") << 0LL << 1;
    QTest::newRow("the library keeps the talk") << 1LL << 0;
}

void TstAudioForm::closingThePageStopsWhatItShould()
{
    QFETCH(long long, keepRunning);
    QFETCH(int, talkStops);
    talk(kLobbyAudio);
    SvcTest::SetVoiceKeepRunning(keepRunning);
    SvcTest::FlushEvents();
    QTRY_COMPARE(intercom()->VoiceState().keepRunning, keepRunning);
    SvcTest::ClearCalls();
    QSignalSpy stops(pane(), &VideoPlay::stop_intercom);
    m_page->onPageClosed();
    QCOMPARE(stops.count(), talkStops);
    QCOMPARE(SvcTest::CountCalls("AvStopBroadcast"), 1);
    QTRY_COMPARE(SvcTest::CountCalls("AvStopIntercom"), talkStops);
}

void TstAudioForm::cameraAudioPlaysItsCamera_data()
{
    QTest::addColumn<CHN_ID>("audio");
    QTest::addColumn<CHN_ID>("camera");
    QTest::addColumn<QString>("name");
    // Each row pairs an audio channel with the camera the pane must play and the channel name the
    // status shows.
    QTest::newRow("lobby camera") << kLobbyAudio << CHN_ID(1) << "Lobby Camera-Audio 1";
    QTest::newRow("intercom") << kIntercomAudio << CHN_ID(6) << "Intercom 对讲-Audio 1";
    QTest::newRow("recorder's camera 4")
        << kNvrCameraAudio << MakeChannelId(2, 3) << "NVR-32 主楼-Audio 2";
}

void TstAudioForm::cameraAudioPlaysItsCamera()
{
    QFETCH(CHN_ID, audio);
    QFETCH(CHN_ID, camera);
    QFETCH(QString, name);
    QSignalSpy plays(pane(), &VideoPlay::play_live);
    talk(audio);
    QVERIFY(!plays.isEmpty());
    const QList<QVariant> play = plays.last();
    // The pane asks to play into its own window handle with the audio's camera.
    QCOMPARE(play.at(0).value<N_HWND>(), pane()->GetPlayHwnd());
    QCOMPARE(play.at(1).value<CHN_ID>(), camera);
    QCOMPARE(play.at(2).toInt(), 0);
    QCOMPARE(intercom()->Status()->NameLabel()->text(), QStringLiteral("Channel: %1").arg(name));
    QCOMPARE(intercom()->Status()->StatusLabel()->text(), QStringLiteral("Two-way audio in use"));
    // The microphone button is found by its object name and must be both enabled and checked while
    // talking.
    auto* button = intercom()->Bar()->findChild<QPushButton*>(QStringLiteral("MicOn"));
    QVERIFY(button->isEnabled() && button->isChecked());
    QVERIFY(!pane()->isHidden());
    QVERIFY(intercom()->Placeholder()->isHidden());
}

void TstAudioForm::recorderAudioStopsThePaneFirst()
{
    talk(kNvrOwnAudio);
    // This channel has no camera to play, so the pane stays hidden and the placeholder is shown in
    // its place.
    QVERIFY(intercom()->IsVideoLess());
    QVERIFY(pane()->isHidden());
    QVERIFY(!intercom()->Placeholder()->isHidden());
    QCOMPARE(intercom()->Status()->NameLabel()->text(),
             QStringLiteral("Channel: NVR-32 主楼-Audio 1"));

    // The next state is reported on the library's thread: the pane's video stops there,
    // while the UI thread still holds the state before it.
    SvcTest::ClearCalls();
    QCOMPARE(svc()->AvMicClose(), 0);
    SvcTest::FlushEvents();
    QCOMPARE(countCalls("AvStopPlay", pane()->GetPlayHwnd()), 1);
    // Checked without waiting: the stop above happened while the UI thread's copy still said the
    // mic was open.
    QCOMPARE(intercom()->VoiceState().micOpen, 1);
    QTRY_COMPARE(intercom()->VoiceState().micOpen, 0);
    QVERIFY(!intercom()->Placeholder()->isHidden());
}

void TstAudioForm::endOfTalkStopsThePane()
{
    talk(kLobbyAudio);
    QVERIFY(!intercom()->Status()->NameLabel()->text().isEmpty());
    SvcTest::ClearCalls();
    QSignalSpy closes(pane(), &VideoPlay::close_wnd);
    QCOMPARE(svc()->AvStopIntercom(), 0);
    SvcTest::FlushEvents();
    QCOMPARE(countCalls("AvStopPlay", pane()->GetPlayHwnd()), 1);
    // A talk channel of -1 is what the form holds once no talk is running.
    QTRY_COMPARE(intercom()->VoiceState().talkChannel, -1LL);
    // Ending the talk closes the pane's window once, clears both status labels, and shows the pane
    // again in place of the placeholder.
    QCOMPARE(closes.count(), 1);
    QVERIFY(intercom()->Status()->NameLabel()->text().isEmpty());
    QVERIFY(intercom()->Status()->StatusLabel()->text().isEmpty());
    QVERIFY(!pane()->isHidden());
    QVERIFY(intercom()->Placeholder()->isHidden());
}

void TstAudioForm::hiddenPageHandsStatesToBothForms()
{
    // The page was never shown, yet the broadcast state still reaches both the broadcast table and
    // the intercom form.
    QVERIFY(!m_page->isVisible());
    const CHN_ID member = MakeChannelId(40, 1);
    SvcTest::SetBroadcast(true, {member});
    SvcTest::FlushEvents();
    QTRY_COMPARE(m_page->Broadcast()->Table()->rowCount(), 1);
    QCOMPARE(intercom()->VoiceState().broadcastActive, 1LL);
    // Starting audio while a broadcast runs asks a question of type 1 first. The hook answers it,
    // and the test checks only its text.
    intercom()->OnPlayAudio(kLobbyAudio);
    QCOMPARE(m_questions, QStringList{QStringLiteral("1: Broadcast is in use. Stop now?")});
}

void TstAudioForm::deletedWhileStatesArrive()
{
    talk(kNvrOwnAudio);
    std::atomic<bool> running{true};
    // Toggles the microphone up to 5000 times, or until told to stop, from a thread other than the
    // UI thread.
    std::thread states([&running] {
        for (int i = 0; running.load() && i < 5000; ++i)
            (i % 2 ? svc()->AvMicOpen() : svc()->AvMicClose());
    });
    // Let some copies be queued to the UI thread, then delete the page under them.
    QTRY_VERIFY(SvcTest::CountCalls("AvStopPlay") > 10);
    m_page.reset();
    running.store(false);
    states.join();
    SvcTest::FlushEvents();
    // Delivers whatever copies were still queued for the page that is now gone. There is no
    // assertion after this, so finishing without a crash is the check.
    QCoreApplication::sendPostedEvents();
}

void TstAudioForm::doubleClickTalksWithTheLobbyCamera()
{
    SvcTest::SetVoiceDelay(300);
    SvcTest::SetVoiceSink(&m_sink);
    m_page->resize(900, 600);
    // The page must be shown, since the tree is built only when it is shown or read.
    m_page->show();
    IntercomPanel* panel = intercom()->Panel();
    QTRY_VERIFY(audioNode(panel, kLobbyAudio));
    QSignalSpy plays(pane(), &VideoPlay::play_live);

    QModelIndex index = panel->GetModel()->IndexOfItem(audioNode(panel, kLobbyAudio));
    // The double click alone has to start the talk, which the next line waits for.
    panel->onTreeItemDoubleClicked(index);
    QTRY_COMPARE(intercom()->VoiceState().talkChannel, kLobbyAudio);
    QVERIFY(!plays.isEmpty());
    QCOMPARE(plays.last().at(1).value<CHN_ID>(), CHN_ID(1));
    // The library plays the lobby camera on the main stream into the pane.
    const std::string live = "1," + std::to_string(pane()->GetPlayHwnd()) + ",0";
    QTRY_VERIFY(hasCall("AvPlayLive", live));
    // Waits until the sink has received the talk's sound.
    QTRY_VERIFY(m_sink.size() >= 1600);
    // The lobby audio's tree node gains the intercom overlay once the talk is running.
    QTRY_VERIFY(audioNode(panel, kLobbyAudio)
                    ->overlays.contains(QStringLiteral(":/pic/status/intercom_sign.png")));
}

} // namespace audio_tst_audio_form

OMNILO_TEST_MAIN(audio_tst_audio_form::TstAudioForm)
#include "tst_audio_form.moc"
