// The two-way audio form: drops on its placeholder and pane, the checks before a start, the
// control bar's switches, volumes and stop, and how it draws a state it cannot read.
#include "audio/intercom_device.h"
#include "audio/intercom_form.h"
#include "audio/intercom_play_ctrl.h"
#include "audio/intercom_rules.h"
#include "audio/intercom_status.h"
#include "common/txt_err_code.h"
#include "video/pane_prompts.h"
#include "video/video_play.h"

#include "../tree/panel_probe.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace audio_tst_intercom_form {

namespace {

// The channel the tests expect to be named Lobby Camera-Audio 1.
const CHN_ID kLobbyAudio = MakeChannelId(1, 1);
// An id this large checks that the whole 64-bit value survives drops, signals and service calls.
const CHN_ID kNvrOwnAudio = MakeChannelId(2, 38); // above 2^32

// The drag's fields travel as dynamic properties: type, lNodeType, id and an nCount of 0. The
// tests vary type and nodeType.
std::unique_ptr<QMimeData> nodeDrag(int type, int nodeType, qlonglong id)
{
    auto data = std::make_unique<QMimeData>();
    data->setProperty("type", type);
    data->setProperty("lNodeType", nodeType);
    data->setProperty("id", id);
    data->setProperty("nCount", 0);
    return data;
}

// Whether the widget takes the drag as it enters; a taken one is dropped too.
bool dragOnto(QWidget* target, const QMimeData* data)
{
    // The drop is sent even when the enter was refused. A refused drag that still started
    // something would therefore show in the play and start counts.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted();
}

// A talk on the channel with the microphone and the speaker both open.
CVoiceStateInfo talking(CHN_ID channel)
{
    CVoiceStateInfo s;
    s.talkChannel = channel;
    s.talkActive = 1;
    s.micOpen = 1;
    s.speakerOpen = 1;
    return s;
}

} // namespace

class TstIntercomForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dropAcceptance_data();
    void dropAcceptance();
    void placeholderDropStartsTheWholeId();
    void broadcastInUseAsksFirst();
    void startWhileARequestRunsStartsNothing();
    void barStopIsForcedPageCloseIsNot();
    void switchesAndVolumes();
    void unreadableChannelClosesThePane();
    void showingRereadsTheStateOnly();

private:
    QSignalSpy* starts() { return m_starts.get(); }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<IntercomForm> m_form;
    // Records each start_intercom the pane emits, together with its channel id.
    std::unique_ptr<QSignalSpy> m_starts;
    QStringList m_questions;
    int m_answer = 1;
};

void TstIntercomForm::init()
{
    TestSupport::FreshSite();
    // init fails unless LogIn returns 0.
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
    m_questions.clear();
    m_answer = 1;
    PanePrompts::SetQuestion([this](int type, const QString& text) {
        m_questions << QStringLiteral("%1: %2").arg(type).arg(text);
        return m_answer;
    });
    m_form = std::make_unique<IntercomForm>();
    // qOverload selects the CHN_ID overload of start_intercom.
    m_starts =
        std::make_unique<QSignalSpy>(m_form->Pane(), qOverload<CHN_ID>(&VideoPlay::start_intercom));
    SvcTest::ClearCalls();
}

void TstIntercomForm::cleanup()
{
    // The spy is destroyed before the form whose pane it watches.
    m_starts.reset();
    m_form.reset();
    PanePrompts::SetQuestion({});
    m_messages.reset();
}

void TstIntercomForm::dropAcceptance_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("audio channel") << 1002 << 0x400 << true;
    QTest::newRow("audio channel, other kind") << 1002 << 0x800 << true;
    QTest::newRow("video channel") << 1002 << 8 << false;
    QTest::newRow("device") << 1002 << 4 << false;
    // Same node type as an accepted row but another drag type, so it is refused.
    QTest::newRow("checked channels") << 1004 << 0x400 << false;
    QTest::newRow("pane moved") << 1001 << 0x400 << false;
}

void TstIntercomForm::dropAcceptance()
{
    QFETCH(int, type);
    QFETCH(int, nodeType);
    QFETCH(bool, accepted);
    const auto data = nodeDrag(type, nodeType, kNvrOwnAudio);
    // The rule function and the placeholder agree: a drag taken on enter plays once, and a refused
    // one never plays.
    QCOMPARE(IntercomRules::IsAudioNodeDrag(data.get()), accepted);
    QSignalSpy played(m_form->Placeholder(), &IntercomDevice::play_audio);
    QCOMPARE(dragOnto(m_form->Placeholder(), data.get()), accepted);
    QCOMPARE(played.count(), accepted ? 1 : 0);
}

void TstIntercomForm::placeholderDropStartsTheWholeId()
{
    const auto data = nodeDrag(1002, 0x400, kNvrOwnAudio);
    // The drop makes the pane emit start_intercom with the full id. The service then receives
    // AvStartIntercom with that id in decimal.
    QVERIFY(dragOnto(m_form->Placeholder(), data.get()));
    QCOMPARE(starts()->count(), 1);
    QCOMPARE(starts()->takeFirst().at(0).value<CHN_ID>(), kNvrOwnAudio);
    QTRY_COMPARE(SvcTest::CountCalls("AvStartIntercom"), 1);
    QCOMPARE(QString::fromStdString(SvcTest::Calls().back().args), QString::number(kNvrOwnAudio));

    // The pane hands its own audio drop to the form the same way.
    emit m_form->Pane()->play_audio(kLobbyAudio);
    // takeFirst emptied the spy, so a count of 1 is the lobby start, made without any question.
    QCOMPARE(starts()->count(), 1);
    QVERIFY(m_questions.isEmpty());
}

void TstIntercomForm::broadcastInUseAsksFirst()
{
    CVoiceStateInfo state;
    state.broadcastActive = 1;
    // A running broadcast with one member counts as being in use.
    state.broadcastChannels = {{MakeChannelId(40, 1), 0}};
    m_form->SetVoiceStatus(&state);
    SvcTest::ClearCalls();

    // With the answer no, the drag is still taken, but nothing starts.
    m_answer = 0;
    const auto data = nodeDrag(1002, 0x400, kNvrOwnAudio);
    QVERIFY(dragOnto(m_form->Placeholder(), data.get()));
    QCOMPARE(m_questions, QStringList{QStringLiteral("1: Broadcast is in use. Stop now?")});
    QCOMPARE(starts()->count(), 0);
    QCOMPARE(SvcTest::CountCalls("QueryVoiceStatus"), 0); // nothing reached the pane

    m_answer = 1;
    // With the answer yes, a second question is asked and the start goes through.
    m_form->OnPlayAudio(kLobbyAudio);
    QCOMPARE(m_questions.size(), 2);
    QCOMPARE(starts()->count(), 1);

    // A broadcast running with an empty list is none.
    state.broadcastChannels.clear();
    m_form->SetVoiceStatus(&state);
    m_form->OnPlayAudio(kLobbyAudio);
    // No new question is asked, and the start is made.
    QCOMPARE(m_questions.size(), 2);
    QCOMPARE(starts()->count(), 2);
}

void TstIntercomForm::startWhileARequestRunsStartsNothing()
{
    // A start request is pending on the lobby channel. Any new start is refused with a type 2
    // message naming that channel.
    SvcTest::SetVoiceRequest(1, kLobbyAudio);
    m_form->OnPlayAudio(kNvrOwnAudio);
    QCOMPARE(m_questions,
             QStringList{QStringLiteral("2: Still processing the request to start audio from "
                                        "Lobby Camera-Audio 1. Please wait.")});
    QCOMPARE(starts()->count(), 0);
}

void TstIntercomForm::barStopIsForcedPageCloseIsNot()
{
    CVoiceStateInfo state = talking(kLobbyAudio);
    state.keepRunning = 1;
    m_form->SetVoiceStatus(&state);
    QSignalSpy stops(m_form->Pane(), &VideoPlay::stop_intercom);

    // Closing the page emits no stop while this talk runs.
    m_form->OnPageClosed();
    QCOMPARE(stops.count(), 0);

    auto* button = m_form->Bar()->findChild<QPushButton*>(QStringLiteral("MicOn"));
    QVERIFY(button && button->isEnabled() && button->isChecked());
    // Clicking MicOn stops the talk: the pane emits one stop_intercom, and AvStopIntercom follows.
    button->click();
    QCOMPARE(stops.count(), 1);
    QTRY_COMPARE(SvcTest::CountCalls("AvStopIntercom"), 1);
    // Nothing changes on screen before the library reports.
    QCOMPARE(m_form->Status()->NameLabel()->text(),
             QStringLiteral("Channel: Lobby Camera-Audio 1"));

    // A start request from the bar does nothing; without a talk neither does a stop.
    m_form->OnCtrlIntercom(true, true);
    // An idle state means there is no talk, so the forced stop below emits nothing.
    CVoiceStateInfo idle;
    m_form->SetVoiceStatus(&idle);
    m_form->OnCtrlIntercom(false, true);
    QCOMPARE(stops.count(), 1);
}

void TstIntercomForm::switchesAndVolumes()
{
    CVoiceStateInfo state = talking(kLobbyAudio);
    m_form->SetVoiceStatus(&state);
    SvcTest::ClearCalls();
    IntercomPlayCtrl* bar = m_form->Bar();
    auto* mic = bar->findChild<QPushButton*>(QStringLiteral("Mic1"));
    auto* speaker = bar->findChild<QPushButton*>(QStringLiteral("Speaker1"));
    QVERIFY(mic && speaker && mic->isEnabled() && speaker->isEnabled());
    // Both switches start open, so each pair of clicks closes and then reopens.
    mic->click();
    mic->click();
    speaker->click();
    speaker->click();
    // Requests of the previous talk may still land on their worker threads: keep the switches only.
    QStringList ops;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        const QString op = QString::fromStdString(call.op);
        if (op.startsWith(QLatin1String("AvMic")) || op.startsWith(QLatin1String("AvSpeaker")))
            ops << op;
    }
    QCOMPARE(ops,
             (QStringList{QStringLiteral("AvMicClose"),
                          QStringLiteral("AvMicOpen"),
                          QStringLiteral("AvSpeakerClose"),
                          QStringLiteral("AvSpeakerOpen")}));

    const QList<QSlider*> sliders = bar->findChildren<QSlider*>(QStringLiteral("hsliderPublic"));
    QCOMPARE(sliders.size(), 2);
    // Each volume call fails once with SVC_ERR_INVALID_PARAM.
    for (const char* op : {"AvSetMicVolume", "AvSetSpeakerVolume"})
        SvcTest::FailNext(op, SVC_ERR_INVALID_PARAM);
    for (QSlider* slider : sliders) {
        QVERIFY(slider->isEnabled());
        // Setting 40 on each slider sends one call per slider. Each failure shows one type 0
        // message with that error's text.
        slider->setValue(40);
    }
    const QString error =
        QStringLiteral("0: ") + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_INVALID_PARAM);
    QCOMPARE(m_messages->TakeTyped(), (QStringList{error, error}));
    QCOMPARE(SvcTest::CountCalls("AvSetMicVolume"), 1);
    QCOMPARE(SvcTest::CountCalls("AvSetSpeakerVolume"), 1);
}

void TstIntercomForm::unreadableChannelClosesThePane()
{
    QSignalSpy plays(m_form->Pane(), &VideoPlay::play_live);
    QSignalSpy closes(m_form->Pane(), &VideoPlay::close_wnd);
    // Every channel lookup fails from here on.
    SvcTest::FailAlways("GetChnInfo", SVC_ERR_NOT_FOUND);
    CVoiceStateInfo state = talking(kLobbyAudio);
    // Since the channel cannot be read, the form plays nothing and closes the pane once. It sets
    // its channel id to -1 and clears both status labels, yet the pane stays visible and the
    // placeholder hidden.
    m_form->SetVoiceStatus(&state);
    QCOMPARE(plays.count(), 0);
    QCOMPARE(closes.count(), 1);
    QCOMPARE(m_form->Channel().id, -1);
    QVERIFY(!m_form->IsVideoLess());
    QVERIFY(m_form->Status()->NameLabel()->text().isEmpty());
    QVERIFY(m_form->Status()->StatusLabel()->text().isEmpty());
    QVERIFY(!m_form->Pane()->isHidden());
    QVERIFY(m_form->Placeholder()->isHidden());
    // The bar still follows the talk, so that it can be stopped.
    auto* button = m_form->Bar()->findChild<QPushButton*>(QStringLiteral("MicOn"));
    QVERIFY(button->isEnabled() && button->isChecked());
}

void TstIntercomForm::showingRereadsTheStateOnly()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->AvStartIntercom(kNvrOwnAudio), 0); // nobody listens: the form learns on show
    SvcTest::ClearCalls();
    // Showing the form reads the voice state once and reads no channel record.
    m_form->show();
    QCOMPARE(SvcTest::CountCalls("AvGetVoiceStatus"), 1);
    QCOMPARE(SvcTest::CountCalls("GetChnInfo"), 0);
    QCOMPARE(m_form->VoiceState().talkChannel, kNvrOwnAudio);
    auto* button = m_form->Bar()->findChild<QPushButton*>(QStringLiteral("MicOn"));
    QVERIFY(button->isEnabled() && button->isChecked());
    // The record was not read again, so the strip names no channel yet.
    QVERIFY(m_form->Status()->NameLabel()->text().isEmpty());
}

} // namespace audio_tst_intercom_form

OMNILO_TEST_MAIN(audio_tst_intercom_form::TstIntercomForm)
#include "tst_intercom_form.moc"
