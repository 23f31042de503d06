// The broadcast form: its list of ticked channels and the 128 limit, start and stop with
// their checks, the table it builds from the voice states, and its coalesced calls.
#include "audio/broadcast_form.h"
#include "audio/broadcast_panel.h"
#include "audio/broadcast_rules.h"
#include "audio/intercom_play_ctrl.h"
#include "common/txt_err_code.h"
#include "tree/tree_node_type.h"
#include "video/pane_prompts.h"

#include "../tree/panel_probe.h"
#include "event_helpers.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace audio_tst_broadcast_form {

namespace {

// Node-type mask passed with every SetCheckedIds call, so both kinds of audio node can be ticked.
constexpr int kAudioNodes = TREE_NODE_AUDIO | TREE_NODE_AUDIO_OTHER;
// Built with the same shift-and-or layout as bank(). The tests expect this channel to be named
// Lobby Camera-Audio 1.
const CHN_ID kLobbyAudio = (1LL << 32) | 1; // a camera's audio
const CHN_ID kNvrAudio = (38LL << 32) | 2;  // a recorder's own audio

// Channel i of the broadcast bank; every ninth is offline, every third switches its audio.
CHN_ID bank(int i)
{
    // The index goes into the upper 32 bits and 40 into the lower bits. For example, bank(2) is (2
    // << 32) | 40. Ids are distinct for each i and rise with it.
    return (qint64(i) << 32) | 40;
}

// Gives bank(from) through bank(from + count - 1). For example, bankRange(3, 2) is {bank(3),
// bank(4)}.
QList<qlonglong> bankRange(int from, int count)
{
    QList<qlonglong> ids;
    for (int i = from; i < from + count; ++i)
        ids << bank(i);
    return ids;
}

// Formats ids the way the service stub records a broadcast call's arguments: decimal numbers
// joined by single spaces, so {5, 7} becomes "5 7".
QString idsArg(const QList<qlonglong>& ids)
{
    QStringList parts;
    for (qlonglong id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(' '));
}

// A voice state with the broadcast and its microphone on, listing the given members. Each member
// pairs a channel id with a number. The table shows 0 as "Broadcast in use" and a nonzero number
// as that code's error text.
CVoiceStateInfo broadcasting(const std::list<CBroadcastMember>& members)
{
    CVoiceStateInfo s;
    s.broadcastActive = 1;
    s.broadcastMicOpen = 1;
    s.broadcastChannels = members;
    return s;
}

} // namespace

class TstBroadcastForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mergeKeepsTheLimit_data();
    void mergeKeepsTheLimit();
    void tooManyTicksAreCutInTreeOrder();
    void ticksWhileInUseGoToTheLibrary();
    void startChecksTheTicksAndTheOtherRequests();
    void startAsksBeforeReplacingTwoWayAudio_data();
    void startAsksBeforeReplacingTwoWayAudio();
    void stopAndResetAlwaysStop();
    void tableFollowsTheVoiceState();
    void tableWithoutBroadcastShowsTheTicks();
    void deleteNeedsATickedRowAndABadRowIsLogged();
    void eventsOfMembersRefreshOnceAfterABurst();
    void microphoneVolumeIsCoalescedSpeakerIsNot();
    void deletedChannelIsUntickedWhileIdle();

private:
    // Takes the typed messages collected so far. Each check therefore sees only what the steps
    // since the last check produced.
    QStringList Messages() { return m_messages->TakeTyped(); }
    QTableWidget* table() { return m_form->Table(); }
    // The channels ticked in the form's panel, in the order the panel hands them back.
    QList<qlonglong> ticks()
    {
        QList<qlonglong> ids;
        m_form->Panel()->GetCheckedChannels(ids, false);
        return ids;
    }
    void tick(const QList<qlonglong>& ids)
    {
        // Ticks are set first and OnModifyList runs after, as a change in the panel would. The
        // form then merges the ticks into its list or, while broadcasting, passes them on.
        m_form->Panel()->SetCheckedIds(ids, kAudioNodes, true);
        m_form->OnModifyList();
    }
    // SetVoiceStatus gets a pointer. A temporary such as broadcasting(...) lives until the end of
    // the full call expression, so it outlasts the call.
    void setState(const CVoiceStateInfo& s) { m_form->SetVoiceStatus(&s); }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<BroadcastForm> m_form;
    // Each question the form asks, stored as "type: text". Every question returns m_answer, which
    // is 1 unless a test sets it.
    QStringList m_questions;
    int m_answer = 1;
};

void TstBroadcastForm::init()
{
    // Each test begins on a fresh site. Questions are routed to the lambda below, which records
    // them and answers with m_answer.
    TestSupport::FreshSite();
    m_messages = std::make_unique<MessageProbe>();
    m_questions.clear();
    m_answer = 1;
    PanePrompts::SetQuestion([this](int type, const QString& text) {
        m_questions << QStringLiteral("%1: %2").arg(type).arg(text);
        return m_answer;
    });
    m_form = std::make_unique<BroadcastForm>();
    // The log is cleared after the form is built, so calls the constructor makes are not counted
    // by the tests.
    SvcTest::ClearCalls();
}

void TstBroadcastForm::cleanup()
{
    // The form is destroyed first, while the question hook and the message probe are still in
    // place.
    m_form.reset();
    PanePrompts::SetQuestion({});
    m_messages.reset();
}

void TstBroadcastForm::mergeKeepsTheLimit_data()
{
    QTest::addColumn<QList<qlonglong>>("current");
    QTest::addColumn<QList<qlonglong>>("ticked");
    QTest::addColumn<QList<qlonglong>>("merged");
    QTest::addColumn<bool>("limitHit");
    // 129 ticks on an empty list: the first 128 are kept and the limit is reported.
    QTest::newRow("129 on an empty list") << QList<qlonglong>() << bankRange(0, 129)
                                          << bankRange(0, 128) << true;
    QTest::newRow("exactly 128") << QList<qlonglong>() << bankRange(0, 128) << bankRange(0, 128)
                                 << false;
    // 150 ticked of which the first 50 are listed: the 100 stay, unticked ones too.
    QTest::newRow("100 listed, 150 ticked")
        << bankRange(0, 100) << bankRange(50, 150) << bankRange(0, 128) << true;
    // A list that is already full stays as it is when more ticks than allowed arrive.
    QTest::newRow("128 listed, more ticked")
        << bankRange(0, 128) << bankRange(5, 130) << bankRange(0, 128) << true;
    // Under the limit, the ticks replace the current list entirely, even 2 ticks against 100
    // listed entries.
    QTest::newRow("few ticks replace the list") << bankRange(0, 100) << bankRange(3, 2)
                                                << bankRange(3, 2) << false;
}

void TstBroadcastForm::mergeKeepsTheLimit()
{
    QFETCH(QList<qlonglong>, current);
    QFETCH(QList<qlonglong>, ticked);
    const BroadcastRules::Merge m = BroadcastRules::MergeTicked(current, ticked);
    QTEST(m.list, "merged");
    QTEST(m.limitHit, "limitHit");
    // retick depends only on the ticked count. Across the rows, 129, 150 and 130 ticks give true,
    // while 128 and 2 give false.
    QCOMPARE(m.retick, ticked.size() > 128);
}

void TstBroadcastForm::tooManyTicksAreCutInTreeOrder()
{
    // After 129 ticks, the table, the panel's ticks and the form's list all stop at the first 128,
    // and a single type 0 message is shown.
    tick(bankRange(0, 129));
    QCOMPARE(table()->rowCount(), 128);
    QCOMPARE(Messages(), QStringList{QStringLiteral("0: Up to 128 channels are allowed.")});
    QCOMPARE(ticks(), bankRange(0, 128));
    QCOMPARE(m_form->BroadcastList(), bankRange(0, 128));

    // Unticking all and notifying the form empties its list, so the next 128 ticks meet an empty
    // list and raise no message.
    m_form->Panel()->UncheckAll();
    m_form->OnModifyList();
    tick(bankRange(0, 128));
    QCOMPARE(table()->rowCount(), 128);
    QVERIFY(Messages().isEmpty());
    // No broadcast is running, so ticks only edit the local list and never reach
    // AvModifyBroadcast.
    QCOMPARE(SvcTest::CountCalls("AvModifyBroadcast"), 0);
}

void TstBroadcastForm::ticksWhileInUseGoToTheLibrary()
{
    // While a broadcast runs, its member list becomes the panel's ticks.
    setState(broadcasting({{bank(1), 0}}));
    QCOMPARE(ticks(), QList<qlonglong>{bank(1)});
    tick({bank(1), bank(2)});
    // The changed ticks go to the library in one call carrying both ids.
    QCOMPARE(SvcTest::CountCalls("AvModifyBroadcast"), 1);
    QCOMPARE(QString::fromStdString(SvcTest::Calls().back().args), idsArg({bank(1), bank(2)}));
    QCOMPARE(table()->rowCount(), 1); // until the next voice state
}

void TstBroadcastForm::startChecksTheTicksAndTheOtherRequests()
{
    IntercomPlayCtrl* bar = m_form->Bar();
    auto* button = bar->findChild<QPushButton*>(QStringLiteral("SpeakerOn"));
    QVERIFY(button);
    // The refused start leaves the toggle unchecked and reaches no service call.
    button->click(); // nothing ticked
    QVERIFY(!button->isChecked());
    QCOMPARE(Messages(),
             QStringList{QStringLiteral("0: Please select at least one audio channel.")});
    QCOMPARE(SvcTest::CountCalls("AvStartBroadcast"), 0);

    tick({bank(1)});
    // pending[request / 2] picks the text. Request 1 gives index 0, the start message, and request
    // 3 gives index 1, the close message.
    const char* pending[] = {"Still processing the request to start audio from %1. Please wait.",
                             "Still processing the request to close audio from %1. Please wait."};
    for (int request : {1, 3}) {
        // The pending request belongs to the lobby camera's audio, so that channel's name fills
        // %1. Each try asks a type 2 question and starts nothing.
        SvcTest::SetVoiceRequest(request, kLobbyAudio);
        m_form->OnCtrlBroadcast(true);
        QCOMPARE(m_questions.takeLast(),
                 QStringLiteral("2: ")
                     + BroadcastForm::tr(pending[request / 2]).arg(QStringLiteral("Lobby Camera-Audio 1")));
    }
    QCOMPARE(SvcTest::CountCalls("AvStartBroadcast"), 0);
}

void TstBroadcastForm::startAsksBeforeReplacingTwoWayAudio_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("no") << 0;
    QTest::newRow("yes") << 1;
}

void TstBroadcastForm::startAsksBeforeReplacingTwoWayAudio()
{
    QFETCH(int, answer);
    // Runs once for each answer. Answering 0 keeps the two-way audio and starts nothing; answering
    // 1 starts the broadcast once.
    m_answer = answer;
    CVoiceStateInfo talk;
    talk.talkChannel = kLobbyAudio;
    talk.talkActive = 1;
    setState(talk);
    // The ticks are given out of order. The call's arguments follow the panel's order instead.
    tick({bank(4), bank(1), kNvrAudio});
    m_form->OnCtrlBroadcast(true);
    QCOMPARE(m_questions, QStringList{QStringLiteral("1: Two-way audio is in use with channel "
                                                     "Lobby Camera-Audio 1. Stop now?")});
    QCOMPARE(SvcTest::CountCalls("AvStartBroadcast"), answer);
    if (answer) // in tree order: the NVR-32 stands before the bank
        QCOMPARE(QString::fromStdString(SvcTest::Calls().back().args),
                 idsArg({kNvrAudio, bank(1), bank(4)}));
}

void TstBroadcastForm::stopAndResetAlwaysStop()
{
    // A stop is sent even though nothing is running.
    m_form->OnCtrlBroadcast(false);
    QCOMPARE(SvcTest::CountCalls("AvStopBroadcast"), 1);
    tick({bank(1), bank(2)});
    QCOMPARE(m_form->BroadcastList().size(), 2);
    // ResetBroadcast stops again and empties both the ticks and the form's list, without showing
    // any message.
    m_form->ResetBroadcast();
    QCOMPARE(SvcTest::CountCalls("AvStopBroadcast"), 2);
    QVERIFY(ticks().isEmpty());
    QVERIFY(m_form->BroadcastList().isEmpty());
    QVERIFY(Messages().isEmpty());
}

void TstBroadcastForm::tableFollowsTheVoiceState()
{
    // bank(0) switches its audio, bank(1) does not; bank(0) comes twice.
    setState(broadcasting({{bank(0), 0}, {bank(1), 0}, {kLobbyAudio, 2020}, {bank(0), 0}}));
    // Four members, with bank(0) listed twice, give three rows.
    QCOMPARE(table()->rowCount(), 3);
    // Column 2 holds the full channel name. Column 3 holds the owner's kind: NVR for the bank and
    // IPC for the lobby camera.
    QCOMPARE(table()->item(0, 2)->text(), QStringLiteral("Broadcast Bank 广播-Audio 1"));
    QCOMPARE(table()->item(0, 3)->text(), QStringLiteral("NVR"));
    QCOMPARE(table()->item(2, 3)->text(), QStringLiteral("IPC"));
    // Column 4 shows the member's status: 0 reads "Broadcast in use", and 2020 reads as that
    // code's error text.
    QCOMPARE(table()->item(0, 4)->text(), QStringLiteral("Broadcast in use"));
    QCOMPARE(table()->item(2, 4)->text(), TxtErrCode::GetInstance()->GetErrTextNoStop(2020));
    // Column 5 holds one combo box per row.
    const auto box = [this](int row) {
        return qobject_cast<QComboBox*>(table()->cellWidget(row, 5));
    };
    // Only bank(0), which can switch its audio, shows On; the other rows have no selection. All
    // boxes are disabled during the broadcast.
    QCOMPARE(box(0)->currentText(), QStringLiteral("On"));
    QCOMPARE(box(1)->currentIndex(), -1);
    QCOMPARE(box(2)->currentIndex(), -1);
    for (int r = 0; r < 3; ++r)
        QVERIFY(!box(r)->isEnabled());
    // The ticks follow the members, with each channel once and the lobby camera first.
    QCOMPARE(ticks(), (QList<qlonglong>{kLobbyAudio, bank(0), bank(1)}));
    // Because a broadcast is active, the bar's SpeakerOn toggle is shown checked.
    QVERIFY(m_form->Bar()->findChild<QPushButton*>(QStringLiteral("SpeakerOn"))->isChecked());

    // A member that fails has no "On", whatever its channel allows.
    setState(broadcasting({{bank(0), 2005}}));
    QCOMPARE(box(0)->currentIndex(), -1);
}

void TstBroadcastForm::tableWithoutBroadcastShowsTheTicks()
{
    // Without a broadcast, the table lists the ticks and leaves their status column empty.
    tick({bank(1), bank(2)});
    QCOMPARE(table()->rowCount(), 2);
    QCOMPARE(table()->item(1, 4)->text(), QString());

    CVoiceStateInfo emptyRunning = broadcasting({});
    setState(emptyRunning); // no broadcast, and no list: the table empties
    QCOMPARE(table()->rowCount(), 0);

    CVoiceStateInfo stopped;
    stopped.broadcastChannels = {{bank(7), 0}};
    setState(stopped); // a list without a broadcast: rows from the ticks
    QCOMPARE(table()->rowCount(), 2);
    // Column 1 carries the row's channel id under Qt::UserRole.
    QCOMPARE(table()->item(0, 1)->data(Qt::UserRole).toLongLong(), bank(1));
    QCOMPARE(ticks(), (QList<qlonglong>{bank(1), bank(2)}));
}

void TstBroadcastForm::deleteNeedsATickedRowAndABadRowIsLogged()
{
    // With nothing ticked in the table, delete shows a type 1 message and removes nothing.
    auto* del = m_form->findChild<QPushButton*>(QStringLiteral("btnDel"));
    QVERIFY(del);
    del->click();
    QCOMPARE(Messages(), QStringList{QStringLiteral("1: Please select at least one record.")});

    tick({bank(1), bank(2), bank(3)});
    // Ticking row 1, which is bank(2), and deleting removes that row and unticks its channel. The
    // row count is polled because the removal may land after the click returns.
    qobject_cast<QCheckBox*>(table()->cellWidget(1, 0))->setChecked(true);
    del->click();
    QTRY_COMPARE(table()->rowCount(), 2);
    QCOMPARE(ticks(), (QList<qlonglong>{bank(1), bank(3)}));

    // A row's own delete button unticks its channel.
    auto* rowDelete = table()->cellWidget(0, 6)->findChild<QPushButton*>(
        QStringLiteral("IconOperatorBtn_Del"));
    rowDelete->click();
    QTRY_COMPARE(table()->rowCount(), 1);
    QCOMPARE(ticks(), QList<qlonglong>{bank(3)});

    // This button sits in no row, so OnDelChn resolves row -1, logs it at level 4 and leaves the
    // ticks unchanged.
    QPushButton stray;
    connect(&stray, &QPushButton::clicked, m_form.get(), &BroadcastForm::OnDelChn);
    SvcTest::ClearLog();
    stray.click();
    QVERIFY(SvcTest::HasLogLine(4, "Invalid row [-1]"));
    QCOMPARE(ticks(), QList<qlonglong>{bank(3)});
}

void TstBroadcastForm::eventsOfMembersRefreshOnceAfterABurst()
{
    // Measures how long the refresh is held back after the burst starts.
    QElapsedTimer clock;
    clock.start();
    CEventBean event;
    event.eventType = EVT_BROADCAST_MEMBER_CHANGED;
    // Three member events, each for a different channel.
    for (int i = 0; i < 3; ++i) {
        event.lParam1 = bank(i);
        SvcTest::InjectEvent(EVT_GROUP_AUDIO, event);
    }
    // Delivering the events does not refresh anything at once. A single refresh follows, at least
    // 500 ms after the burst began, and covers all three events.
    EventHelpers::Deliver();
    QCOMPARE(SvcTest::CountCalls("AvRefreshBroadcastStatus"), 0);
    QTRY_COMPARE(SvcTest::CountCalls("AvRefreshBroadcastStatus"), 1);
    QVERIFY(clock.elapsed() >= 500);
    // The next burst schedules its own refresh.
    SvcTest::InjectEvent(EVT_GROUP_AUDIO, event);
    QTRY_COMPARE(SvcTest::CountCalls("AvRefreshBroadcastStatus"), 2);
}

void TstBroadcastForm::microphoneVolumeIsCoalescedSpeakerIsNot()
{
    QElapsedTimer clock;
    clock.start();
    // Three volume changes in a row give one AvSetMicVolume call, made at least 200 ms later,
    // carrying the last value, 30.
    for (int v : {10, 20, 30})
        m_form->OnSetMicVolTimer(v);
    QCOMPARE(SvcTest::CountCalls("AvSetMicVolume"), 0);
    QTRY_COMPARE(SvcTest::CountCalls("AvSetMicVolume"), 1);
    QVERIFY(clock.elapsed() >= 200);
    QCOMPARE(SvcTest::Calls().back().args, std::string("30"));
    // A later change is sent in a call of its own.
    m_form->OnSetMicVolTimer(40);
    QTRY_COMPARE(SvcTest::CountCalls("AvSetMicVolume"), 2);

    // Speaker volume goes straight through: two changes make two calls.
    m_form->OnSetSpeakerVol(5);
    m_form->OnSetSpeakerVol(6);
    QCOMPARE(SvcTest::CountCalls("AvSetSpeakerVolume"), 2);
}

void TstBroadcastForm::deletedChannelIsUntickedWhileIdle()
{
    // While idle, a device-list event for bank(1) with lParam2 set to 1 unticks that channel and
    // drops its row.
    tick({bank(1), bank(2)});
    CEventBean deleted;
    deleted.eventType = EVT_DEVICE_LIST_CHANGED;
    deleted.lParam1 = bank(1);
    deleted.lParam2 = 1;
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, deleted);
    EventHelpers::Deliver();
    QTRY_COMPARE(ticks(), QList<qlonglong>{bank(2)});
    QTRY_COMPARE(table()->rowCount(), 1);

    // While a broadcast runs the event changes nothing.
    setState(broadcasting({{bank(2), 0}}));
    deleted.lParam1 = bank(2);
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, deleted);
    EventHelpers::Deliver();
    // Posted work is run before the check, so a late untick would be caught.
    QCoreApplication::processEvents();
    QCOMPARE(ticks(), QList<qlonglong>{bank(2)});
}

} // namespace audio_tst_broadcast_form

OMNILO_TEST_MAIN(audio_tst_broadcast_form::TstBroadcastForm)
#include "tst_broadcast_form.moc"
