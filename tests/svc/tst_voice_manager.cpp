// The one voice activity: requests answered at once and carried out after a processing
// time, every change reported to the voice observers on the dispatcher thread, broadcast
// members with their results, and the sound that follows the state.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "voice_sink.h"

#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <thread>

namespace svc_tst_voice_manager {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

const CHN_ID kLobbyAudio = (1LL << 32) | 1;   // Lobby Camera, a camera's audio
const CHN_ID kNvrAudio = (38LL << 32) | 2;    // NVR-32 主楼, the recorder's own
const CHN_ID kBankAudio = (0LL << 32) | 40;   // Broadcast Bank 广播, channel 1
// Channel index 1 of the bank, device 40. Ids carry the channel index in the high 32 bits and the
// device in the low bits, so (8 << 32) | 40 below is the bank's ninth channel.
const CHN_ID kBankAudio2 = (1LL << 32) | 40;
// Index 0 of device 1, the lobby camera whose audio channel is kLobbyAudio.
const CHN_ID kLobbyVideo = 1;

// Update runs on the library's dispatcher thread while the test thread reads the results, hence
// the mutex. threads collects each thread that delivered a report, and last() returns a default
// record until the first report arrives.
class VoiceRecorder : public IObserver<CVoiceStateInfo>
{
public:
    void Update(CVoiceStateInfo* state) override
    {
        QMutexLocker lock(&mutex);
        states.append(*state);
        threads.insert(QThread::currentThread());
    }
    CVoiceStateInfo last()
    {
        QMutexLocker lock(&mutex);
        return states.isEmpty() ? CVoiceStateInfo() : states.last();
    }
    int count()
    {
        QMutexLocker lock(&mutex);
        return states.size();
    }
    QMutex mutex;
    QList<CVoiceStateInfo> states;
    QSet<QThread*> threads;
};

// Stops a play from inside its callback, as the audio page does.
class StoppingObserver : public IObserver<CVoiceStateInfo>
{
public:
    // Calls back into the library from inside Update and records each return, so a test can see
    // that the call came back instead of blocking delivery.
    void Update(CVoiceStateInfo*) override { results.append(svc()->AvStopPlay(12345)); }
    QList<int> results;
};

// Holds Update for 150 ms between setting entered and finished. Both flags are atomic, since the
// dispatcher writes them and the test thread reads them.
class SlowObserver : public IObserver<CVoiceStateInfo>
{
public:
    void Update(CVoiceStateInfo*) override
    {
        entered = true;
        QThread::msleep(150);
        finished = true;
    }
    std::atomic<bool> entered{false};
    std::atomic<bool> finished{false};
};

class EventRecorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&mutex);
        events.append(*e);
    }
    QMutex mutex;
    QList<CEventBean> events;
};

// An input that always has a block of constant samples to read.
class ConstantSource : public QIODevice
{
public:
    explicit ConstantSource(qint16 value) : m_value(value) { open(QIODevice::ReadOnly); }
    qint64 bytesAvailable() const override { return 160; }

protected:
    // Writes whole 16-bit little-endian samples, at most 160 bytes. A maxlen of 100 gives 50
    // samples, 1000 gives 80, and an odd 7 fills 6 bytes. Because bytesAvailable always reports
    // 160, a reader never finds the source empty.
    qint64 readData(char* data, qint64 maxlen) override
    {
        const qint64 n = std::min<qint64>(maxlen, 160) / 2;
        for (qint64 i = 0; i < n; ++i)
            qToLittleEndian(m_value, data + 2 * i);
        return n * 2;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint16 m_value;
};

// Finds the largest absolute value among the little-endian 16-bit samples. The i + 1 bound skips a
// trailing odd byte, and abs works on int, so -32768 gives 32768. An empty array gives 0.
int peak(const QByteArray& samples)
{
    int p = 0;
    for (int i = 0; i + 1 < samples.size(); i += 2)
        p = std::max(p, std::abs(int(qFromLittleEndian<qint16>(samples.constData() + i))));
    return p;
}

} // namespace

class TstVoiceManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordDefaults();
    void everyObserverHearsEachChangeOnTheDispatcherThread();
    void callbackMayCallIntoTheLibraryAndDetachWaits();
    void requestPendsWhileProcessing();
    void startReplacesTheOtherActivity();
    void idleStopsSucceed();
    void broadcastListIsChecked_data();
    void broadcastListIsChecked();
    void modifyAndMemberControlNeedARunningBroadcast();
    void rightsGuardTheStarts();
    void memberDeviceChangeRaisesEvent39AndRefreshReadsIt();
    void twoWayAudioMarksItsPane();
    void speakerPlaysTheToneAtItsVolume();
    void microphoneLevelFollowsItsVolume();
};

void TstVoiceManager::init()
{
    TestSupport::FreshSite();
}

void TstVoiceManager::cleanup()
{
    // The sink and source are cleared and both activities stopped so the next test starts idle;
    // FlushEvents delivers the reports these stops raise.
    SvcTest::SetVoiceSink(nullptr);
    SvcTest::SetVoiceSource(nullptr);
    svc()->AvStopIntercom();
    svc()->AvStopBroadcast();
    SvcTest::FlushEvents();
}

void TstVoiceManager::recordDefaults()
{
    // A default record has -1 in talkChannel and in both reserved fields, and 100 for both
    // volumes. A fresh site's status must equal it exactly.
    const CVoiceStateInfo s;
    QCOMPARE(s.talkChannel, -1LL);
    QCOMPARE(s.reserved1, -1LL);
    QCOMPARE(s.reserved4, -1);
    QCOMPARE(s.speakerVolume, 100);
    QCOMPARE(s.micVolume, 100);
    CVoiceStateInfo now;
    QCOMPARE(svc()->AvGetVoiceStatus(now), 0);
    QVERIFY(now == s);
}

void TstVoiceManager::everyObserverHearsEachChangeOnTheDispatcherThread()
{
    VoiceRecorder a, b, c;
    for (VoiceRecorder* r : {&a, &b, &c})
        QCOMPARE(svc()->AvAttachVoiceTalkManager(r), 0);
    QCOMPARE(svc()->AvStartIntercom(kLobbyAudio), 0);
    SvcTest::FlushEvents();
    for (VoiceRecorder* r : {&a, &b, &c}) {
        QCOMPARE(r->count(), 1);
        QCOMPARE(r->last().talkChannel, kLobbyAudio);
        QCOMPARE(r->last().talkActive, 1LL);
        // Two-way audio starts with speaker and microphone on.
        QCOMPARE(r->last().speakerOpen, 1);
        QCOMPARE(r->last().micOpen, 1);
        QVERIFY(!r->threads.contains(QThread::currentThread()));
        QCOMPARE(svc()->AvDetachVoiceTalkManager(r), 0);
    }
}

void TstVoiceManager::callbackMayCallIntoTheLibraryAndDetachWaits()
{
    StoppingObserver stopping;
    svc()->AvAttachVoiceTalkManager(&stopping);
    // The volume change reaches the stopping observer once, and its AvStopPlay call from inside
    // the callback returns.
    QCOMPARE(svc()->AvSetSpeakerVolume(90), 0);
    SvcTest::FlushEvents();
    QCOMPARE(stopping.results.size(), 1);
    svc()->AvDetachVoiceTalkManager(&stopping);

    SlowObserver slow;
    svc()->AvAttachVoiceTalkManager(&slow);
    svc()->AvSetMicVolume(80);
    QTRY_VERIFY(slow.entered);
    // Detaching while SlowObserver sleeps in Update returns only after Update ends, as finished
    // shows, so the observer can be destroyed right after the detach.
    QCOMPARE(svc()->AvDetachVoiceTalkManager(&slow), 0);
    QVERIFY(slow.finished);
}

void TstVoiceManager::requestPendsWhileProcessing()
{
    // With a 300 ms processing time a request returns 0 at once and then waits. QueryVoiceStatus
    // shows request 1 for a pending start and 3 for a pending stop, each with its channel, and 0
    // once the observers have seen the change carried out.
    SvcTest::SetVoiceDelay(300);
    VoiceRecorder rec;
    svc()->AvAttachVoiceTalkManager(&rec);
    QCOMPARE(svc()->AvStartIntercom(kLobbyAudio), 0);
    CVoiceOpenState pending;
    svc()->QueryVoiceStatus(pending);
    QCOMPARE(pending.request, 1);
    QCOMPARE(pending.channel, kLobbyAudio);
    CVoiceStateInfo now;
    svc()->AvGetVoiceStatus(now);
    QCOMPARE(now.talkActive, 0LL); // not carried out yet
    QTRY_COMPARE(rec.last().talkActive, 1LL);
    svc()->QueryVoiceStatus(pending);
    QCOMPARE(pending.request, 0);

    QCOMPARE(svc()->AvStopIntercom(), 0);
    svc()->QueryVoiceStatus(pending);
    QCOMPARE(pending.request, 3);
    QCOMPARE(pending.channel, kLobbyAudio);
    QTRY_COMPARE(rec.last().talkActive, 0LL);
    svc()->QueryVoiceStatus(pending);
    QCOMPARE(pending.request, 0);
    svc()->AvDetachVoiceTalkManager(&rec);
}

void TstVoiceManager::startReplacesTheOtherActivity()
{
    QCOMPARE(svc()->AvStartIntercom(kLobbyAudio), 0);
    // Starting a broadcast ends the running intercom and lists its members in the order given,
    // each with result 0. A later intercom start ends the broadcast and empties the list again.
    QCOMPARE(svc()->AvStartBroadcast({kBankAudio, kNvrAudio}), 0);
    CVoiceStateInfo s;
    svc()->AvGetVoiceStatus(s);
    QCOMPARE(s.talkActive, 0LL);
    QCOMPARE(s.broadcastActive, 1LL);
    QCOMPARE(s.broadcastMicOpen, 1);
    const std::list<CBroadcastMember> members{{kBankAudio, 0}, {kNvrAudio, 0}};
    QVERIFY(s.broadcastChannels == members);

    QCOMPARE(svc()->AvStartIntercom(kNvrAudio), 0);
    svc()->AvGetVoiceStatus(s);
    QCOMPARE(s.talkChannel, kNvrAudio);
    QCOMPARE(s.broadcastActive, 0LL);
    QVERIFY(s.broadcastChannels.empty());
}

void TstVoiceManager::idleStopsSucceed()
{
    QCOMPARE(svc()->AvStopIntercom(), 0);
    QCOMPARE(svc()->AvStopBroadcast(), 0);
    // Stops with nothing running return 0, even with the login status set to 0.
    SvcTest::SetLoginStatus(0);
    QCOMPARE(svc()->AvStopIntercom(), 0);
    QCOMPARE(svc()->AvStopBroadcast(), 0);
}

void TstVoiceManager::broadcastListIsChecked_data()
{
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<int>("code");
    QList<qint64> tooMany;
    // The ids (i << 32) | 40 are the bank's channels 0 to 128. 129 of them exceed the limit, but
    // 128 are accepted even though index 8 is offline, since, as the last row shows, one member
    // that can take part is enough.
    for (int i = 0; i < 129; ++i)
        tooMany << ((qint64(i) << 32) | 40);
    QTest::newRow("empty") << QList<qint64>() << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("129 channels") << tooMany << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("128 channels") << tooMany.mid(0, 128) << 0;
    QTest::newRow("a video channel only") << QList<qint64>{kLobbyVideo} << int(SVC_ERR_CAMERA_NOT_EXIST);
    // Every ninth channel of the bank is offline: its 9th (index 8).
    QTest::newRow("an offline channel only")
        << QList<qint64>{(8LL << 32) | 40} << int(SVC_ERR_CAMERA_OFFLINE);
    QTest::newRow("one of two takes part")
        << QList<qint64>{(8LL << 32) | 40, kBankAudio} << 0;
}

void TstVoiceManager::broadcastListIsChecked()
{
    QFETCH(QList<qint64>, ids);
    QFETCH(int, code);
    const std::list<long long> list(ids.begin(), ids.end());
    QCOMPARE(svc()->AvStartBroadcast(list), code);
    CVoiceStateInfo s;
    svc()->AvGetVoiceStatus(s);
    QCOMPARE(s.broadcastActive, code == 0 ? 1LL : 0LL);
    // After a successful start every id stays a member, offline ones included. In the two-channel
    // row the offline member holds SVC_ERR_CAMERA_OFFLINE and the other member holds 0.
    QCOMPARE(int(s.broadcastChannels.size()), code == 0 ? ids.size() : 0);
    if (code == 0 && ids.size() == 2) {
        QCOMPARE(s.broadcastChannels.front().second, int(SVC_ERR_CAMERA_OFFLINE));
        QCOMPARE(s.broadcastChannels.back().second, 0);
    }
}

void TstVoiceManager::modifyAndMemberControlNeedARunningBroadcast()
{
    // Without a running broadcast, modify and member control both return SVC_ERR_NOT_FOUND;
    // control also returns it for a channel that is not a member.
    QCOMPARE(svc()->AvModifyBroadcast({kBankAudio}), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->AvCtrlBroadcastVoice(kBankAudio, 1), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->AvStartBroadcast({kBankAudio}), 0);
    QCOMPARE(svc()->AvCtrlBroadcastVoice(kBankAudio2, 0), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->AvModifyBroadcast({kBankAudio2, kBankAudio, kBankAudio2}), 0);
    CVoiceStateInfo s;
    svc()->AvGetVoiceStatus(s);
    // A doubled channel stays doubled, as the caller sent it.
    const std::list<CBroadcastMember> members{{kBankAudio2, 0}, {kBankAudio, 0}, {kBankAudio2, 0}};
    QVERIFY(s.broadcastChannels == members);
    QCOMPARE(svc()->AvCtrlBroadcastVoice(kBankAudio2, 0), 0);
}

void TstVoiceManager::rightsGuardTheStarts()
{
    // Permission 5 off refuses only the intercom start. Permission 6 off then refuses the
    // broadcast start and modify, while the stop still returns 0.
    SvcTest::SetPermission(5, false);
    QCOMPARE(svc()->AvStartIntercom(kLobbyAudio), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(svc()->AvStartBroadcast({kBankAudio}), 0);
    SvcTest::SetPermission(6, false);
    QCOMPARE(svc()->AvModifyBroadcast({kBankAudio2}), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(svc()->AvStartBroadcast({kBankAudio}), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(svc()->AvStopBroadcast(), 0); // stops stay open
}

void TstVoiceManager::memberDeviceChangeRaisesEvent39AndRefreshReadsIt()
{
    EventRecorder events;
    svc()->AttachServiceEvent(&events, EVT_GROUP_AUDIO);
    QCOMPARE(svc()->AvStartBroadcast({kBankAudio, kLobbyAudio}), 0);
    // Taking device 40 offline raises one EVT_BROADCAST_MEMBER_CHANGED event, and its lParam1
    // names the bank member.
    QVERIFY(SvcTest::SetDeviceState(40, SVC_ERR_DEVICE_OFFLINE));
    SvcTest::FlushEvents();
    QCOMPARE(events.events.size(), 1);
    QCOMPARE(events.events.first().eventType, EVT_BROADCAST_MEMBER_CHANGED);
    QCOMPARE(events.events.first().lParam1, kBankAudio);

    // The member keeps its result until the status is read again.
    CVoiceStateInfo s;
    svc()->AvGetVoiceStatus(s);
    QCOMPARE(s.broadcastChannels.front().second, 0);
    // Only AvRefreshBroadcastStatus moves the device state into the member's result; reading the
    // status alone still shows 0.
    QCOMPARE(svc()->AvRefreshBroadcastStatus(), 0);
    svc()->AvGetVoiceStatus(s);
    QCOMPARE(s.broadcastChannels.front().second, int(SVC_ERR_DEVICE_OFFLINE));
    QCOMPARE(s.broadcastChannels.back().second, 0);

    QVERIFY(SvcTest::SetDeviceState(40, 0));
    SvcTest::FlushEvents();
    QCOMPARE(events.events.size(), 2);
    QCOMPARE(events.events.last().lParam2, 0LL);
    svc()->DetachServiceEvent(&events, EVT_GROUP_AUDIO);
}

void TstVoiceManager::twoWayAudioMarksItsPane()
{
    // A pane that plays the lobby camera: two-way audio runs for it, and its stop ends it.
    QWidget pane;
    pane.resize(160, 90);
    // The pane's window id is the handle of its play. An intercom started on that handle talks on
    // the played camera's audio, kLobbyAudio, and marks the pane.
    const N_HWND handle = N_HWND(pane.winId());
    QCOMPARE(svc()->AvPlayLive(kLobbyVideo, handle, 0), 0);
    QCOMPARE(svc()->AvStartIntercom(handle), 0);
    CPlayStatusBean status;
    svc()->AvPlayGetStatus(handle, status);
    QCOMPARE(status.twoWayAudio, 1);
    CVoiceStateInfo s;
    svc()->AvGetVoiceStatus(s);
    QCOMPARE(s.talkChannel, kLobbyAudio);

    QCOMPARE(svc()->AvStartIntercom(kNvrAudio), 0); // another talk takes over
    svc()->AvPlayGetStatus(handle, status);
    QCOMPARE(status.twoWayAudio, 0);

    QCOMPARE(svc()->AvStartIntercom(handle), 0);
    QCOMPARE(svc()->AvStopPlay(handle), 0);
    svc()->AvGetVoiceStatus(s);
    QCOMPARE(s.talkActive, 0LL);
}

void TstVoiceManager::speakerPlaysTheToneAtItsVolume()
{
    LockedSink sink;
    SvcTest::SetVoiceSink(&sink);
    // At volume 255 the tone peaks above 10000. At 51, a fifth of 255, the peak must lie within 1%
    // of full / 5; a full peak of 20000, for example, allows 4000 ± 200. 1600 bytes are 800
    // samples per reading.
    QCOMPARE(svc()->AvSetSpeakerVolume(255), 0);
    QCOMPARE(svc()->AvStartIntercom(kLobbyAudio), 0);
    QTRY_VERIFY(sink.size() >= 1600);
    const int full = peak(sink.taken());
    QVERIFY(full > 10000);

    svc()->AvSetSpeakerVolume(51);
    sink.taken();
    QTRY_VERIFY(sink.size() >= 1600);
    // A block may still hold samples of the old volume: read a fresh one.
    sink.taken();
    QTRY_VERIFY(sink.size() >= 1600);
    QVERIFY(qAbs(peak(sink.taken()) - full / 5) <= full / 100);

    // After AvSpeakerClose, blocks keep arriving but carry silence, so their peak is 0.
    svc()->AvSpeakerClose();
    sink.taken();
    QTRY_VERIFY(sink.size() >= 1600);
    sink.taken();
    QTRY_VERIFY(sink.size() >= 1600);
    QCOMPARE(peak(sink.taken()), 0);
}

void TstVoiceManager::microphoneLevelFollowsItsVolume()
{
    // The source feeds a constant 10200. With the microphone at 255 the captured level is 10200,
    // at 51 it is 10200 × 51 / 255 = 2040, and after AvMicClose it is 0. The broadcast is what
    // reads the microphone here.
    ConstantSource source(10200);
    SvcTest::SetVoiceSource(&source);
    SvcTest::SetVoiceSink(nullptr);
    QCOMPARE(svc()->AvSetMicVolume(255), 0);
    QCOMPARE(svc()->AvStartBroadcast({kBankAudio}), 0);
    QTRY_COMPARE(SvcTest::CapturedVoiceLevel(), 10200);
    svc()->AvSetMicVolume(51);
    QTRY_COMPARE(SvcTest::CapturedVoiceLevel(), 2040);
    svc()->AvMicClose();
    QTRY_COMPARE(SvcTest::CapturedVoiceLevel(), 0);
}

} // namespace svc_tst_voice_manager

OMNILO_TEST_MAIN(svc_tst_voice_manager::TstVoiceManager)
#include "tst_voice_manager.moc"
