// What a handle offers and receives: its capability word by what plays, its statistics,
// picture size and compression, and the client's speaker and microphone.
#include "service_manager.h"

#include "test_support.h"
#include "test_main.h"

#include <QWidget>
#include <QtTest>

namespace svc_tst_stream_statistics {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// A native area, as a pane hands it to the library.
struct Area
{
    // The widget is never shown; winId() creates its native window on demand, and the attribute
    // keeps that from making any ancestor native.
    Area()
    {
        widget.setAttribute(Qt::WA_DontCreateNativeAncestors);
        widget.resize(320, 240);
        // The handle is valid only while this Area lives, so each test keeps its Area in scope for
        // every call on the handle.
        handle = static_cast<N_HWND>(widget.winId());
    }
    QWidget widget;
    N_HWND handle = 0;
};

// The return code of AvPlayGetCapability is ignored, so a call that writes nothing yields 0, which
// differs from every expected word in the tests below.
unsigned int capabilityOf(N_HWND handle)
{
    unsigned int capability = 0;
    svc()->AvPlayGetCapability(handle, &capability);
    return capability;
}

// Every live row below expects these bits; a row adds its own bits with OR, and the plain camera
// expects exactly this word.
constexpr unsigned int kLiveBase = 0x4 | 0x20 | 0x40 | 0x2000 | 0x4000 | 0x8000;

} // namespace

class TestStreamStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::FreshSite();
        QCOMPARE(TestSupport::LogIn(), 0);
    }
    void liveCapabilityByChannel_data();
    void liveCapabilityByChannel();
    void playbackAndFileCapability();
    void statisticsOfPlayingHandles();
    void packetLossGrowsAndResets();
    void idleHandleHasNoStatistics();
    void voiceDevicesAndVolumes();
};

// The intercom word is the lobby word without 0x80 and 0x800, and each row plays the main stream,
// so the word differs by channel.
void TestStreamStatistics::liveCapabilityByChannel_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<uint>("capability");
    // PTZ, audio with two-way audio, alarm outputs.
    QTest::newRow("lobby camera") << qlonglong(MakeChannelId(1, 0))
                                  << (kLiveBase | 0x80 | 0x1000 | 0x200 | 0x800);
    QTest::newRow("intercom") << qlonglong(MakeChannelId(6, 0)) << (kLiveBase | 0x1000 | 0x200);
    QTest::newRow("fisheye camera") << qlonglong(MakeChannelId(14, 0)) << (kLiveBase | 0x1);
    QTest::newRow("plain camera") << qlonglong(MakeChannelId(30, 0)) << kLiveBase;
}

void TestStreamStatistics::liveCapabilityByChannel()
{
    QFETCH(qlonglong, channel);
    QFETCH(uint, capability);
    Area area;
    QCOMPARE(svc()->AvPlayLive(channel, area.handle, STREAM_MAIN), 0);
    QCOMPARE(capabilityOf(area.handle), capability);
}

void TestStreamStatistics::playbackAndFileCapability()
{
    Area area;
    const CHN_ID lobby = MakeChannelId(1, 0);
    CVideoRecordParam param;
    param.channel = lobby;
    param.windowBegin = 1700000000;
    // The window runs 3600 past windowBegin, and the play time sits at its start.
    param.windowEnd = param.windowBegin + 3600;
    param.playTime = param.windowBegin;
    QCOMPARE(svc()->AvRecordPlay(area.handle, param), 0);
    // Without a live play first, the word has 0x100, which no live row expects, and none of the
    // kLiveBase bits from 0x2000 up.
    QCOMPARE(capabilityOf(area.handle), 0x4u | 0x20 | 0x100 | 0x1000);

    // After live video the same recording is instant playback, which keeps two-way audio.
    QCOMPARE(svc()->AvPlayLive(lobby, area.handle, STREAM_MAIN), 0);
    // The same handle now replays after a live play, and the word gains exactly 0x200.
    QCOMPARE(svc()->AvRecordPlay(area.handle, param), 0);
    QCOMPARE(capabilityOf(area.handle), 0x4u | 0x20 | 0x100 | 0x1000 | 0x200);
}

void TestStreamStatistics::statisticsOfPlayingHandles()
{
    Area camera, recorder, cloud;
    QCOMPARE(svc()->AvPlayLive(MakeChannelId(1, 0), camera.handle, STREAM_SUB), 0);
    QCOMPARE(svc()->AvPlayLive(MakeChannelId(2, 0), recorder.handle, STREAM_MAIN), 0);
    QCOMPARE(svc()->AvPlayLive(MakeChannelId(27, 0), cloud.handle, STREAM_THIRD), 0);

    CStreamStatBean stats;
    QCOMPARE(svc()->AvVideoGetStatistics(camera.handle, stats), 0);
    // Comparing the whole bean checks every field at once; the cloud bean below differs from this
    // one only in the second and last fields, 256000 and -1.
    QCOMPARE(stats, (CStreamStatBean{25, 512000, 0}));
    QCOMPARE(svc()->AvVideoGetStatistics(recorder.handle, stats), 0);
    QCOMPARE(stats.bitRate, 2560000);
    QCOMPARE(svc()->AvVideoGetStatistics(cloud.handle, stats), 0);
    QCOMPARE(stats, (CStreamStatBean{25, 256000, -1}));

    int width = 0, height = 0;
    QCOMPARE(svc()->AvVideoGetPictureSize(camera.handle, width, height), 0);
    QCOMPARE(QSize(width, height), QSize(704, 576));

    // MJPEG is neither expected answer, so the comparisons show the call wrote the output.
    tagVideoEnc type = VIDEO_ENC_MJPEG;
    QCOMPARE(svc()->AvVideoGetEncodeType(camera.handle, type), 0);
    QCOMPARE(type, VIDEO_ENC_H264);
    QCOMPARE(svc()->AvVideoGetEncodeType(recorder.handle, type), 0);
    QCOMPARE(type, VIDEO_ENC_H265);

    // Statistics set by the test replace what the handle reports, and the next read must return
    // them unchanged.
    SvcTest::SetStreamStatistics(camera.handle, CStreamStatBean{12, 1001000, 1234});
    QCOMPARE(svc()->AvVideoGetStatistics(camera.handle, stats), 0);
    QCOMPARE(stats, (CStreamStatBean{12, 1001000, 1234}));
}

void TestStreamStatistics::packetLossGrowsAndResets()
{
    Area area;
    QCOMPARE(svc()->AvPlayLive(MakeChannelId(1, 0), area.handle, STREAM_MAIN), 0);
    // After 60 steps the count reads 2; after a reset and 25 more steps it reads 1, so the reset
    // clears the count and counting starts again from zero.
    SvcTest::StepVideo(60);
    CStreamStatBean stats;
    QCOMPARE(svc()->AvVideoGetStatistics(area.handle, stats), 0);
    QCOMPARE(stats.packetLoss, 2);
    QCOMPARE(svc()->AvVideoResetLostPacketRate(area.handle), 0);
    QCOMPARE(svc()->AvVideoGetStatistics(area.handle, stats), 0);
    QCOMPARE(stats.packetLoss, 0);
    SvcTest::StepVideo(25);
    QCOMPARE(svc()->AvVideoGetStatistics(area.handle, stats), 0);
    QCOMPARE(stats.packetLoss, 1);
}

void TestStreamStatistics::idleHandleHasNoStatistics()
{
    // Neither handle plays video: one never played, the other is bound to an offline channel, and
    // the result of that play is not checked because only how the handle answers afterwards
    // matters.
    Area idle, retrying;
    // "Gate Camera" is offline: a live play of type 1.
    svc()->AvPlayLive(MakeChannelId(4, 0), retrying.handle, STREAM_MAIN);
    for (N_HWND handle : {idle.handle, retrying.handle}) {
        CStreamStatBean stats;
        int width = 0, height = 0;
        tagVideoEnc type = VIDEO_ENC_MJPEG;
        QCOMPARE(svc()->AvVideoGetStatistics(handle, stats), int(SVC_ERR_NOT_SUPPORTED));
        QCOMPARE(svc()->AvVideoGetPictureSize(handle, width, height), int(SVC_ERR_NOT_SUPPORTED));
        QCOMPARE(svc()->AvVideoGetEncodeType(handle, type), int(SVC_ERR_NOT_SUPPORTED));
        QCOMPARE(svc()->AvVideoResetLostPacketRate(handle), int(SVC_ERR_NOT_SUPPORTED));
    }
}

void TestStreamStatistics::voiceDevicesAndVolumes()
{
    CVoiceStateInfo voice;
    // After FreshSite and login, both volumes start at 100 and the speaker is closed.
    QCOMPARE(svc()->AvGetVoiceStatus(voice), 0);
    QCOMPARE(voice.speakerVolume, 100);
    QCOMPARE(voice.micVolume, 100);
    QCOMPARE(voice.speakerOpen, 0);

    QCOMPARE(svc()->AvSpeakerOpen(), 0);
    QCOMPARE(svc()->AvMicOpen(), 0);
    // Opening and then closing the microphone leaves micOpen at 0 below.
    QCOMPARE(svc()->AvMicClose(), 0);
    // 0 and 255 are accepted while 256 and -1 are refused, so the valid range is 0 to 255
    // inclusive; a refused value leaves the earlier setting in place, as the checks below show:
    // speaker 0, microphone 255.
    QCOMPARE(svc()->AvSetSpeakerVolume(0), 0);
    QCOMPARE(svc()->AvSetMicVolume(255), 0);
    QCOMPARE(svc()->AvSetSpeakerVolume(256), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc()->AvSetMicVolume(-1), int(SVC_ERR_INVALID_PARAM));
    svc()->AvGetVoiceStatus(voice);
    QCOMPARE(voice.speakerOpen, 1);
    QCOMPARE(voice.micOpen, 0);
    QCOMPARE(voice.speakerVolume, 0);
    QCOMPARE(voice.micVolume, 255);
}

} // namespace svc_tst_stream_statistics

OMNILO_TEST_MAIN(svc_tst_stream_statistics::TestStreamStatistics)
#include "tst_stream_statistics.moc"
