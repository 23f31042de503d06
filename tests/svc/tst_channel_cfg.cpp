// A video channel's settings on its device: defaults by capability, each record kept whole
// across a restart, every refusal with its code and nothing stored, and the picture that
// follows the stored image settings.
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "native_pane.h"

#include <QtTest>

#include <algorithm>
#include <cstring>

namespace svc_tst_channel_cfg {

namespace {
// Demo site: "Lobby Camera" (device 1) and the cameras of "NVR-08 Upgrade" (device 12),
// "EC Encoder 编码器" (18), the offline "NVR-16 备用" (11) and "Thermal IPC 热成像" (30).
const long long kCamera = 1;
// The recorder's first camera, on device 12; aWriteStaysOnItsCamera checks that this id equals 12,
// the device's own id.
const long long kRecorderCamera = MakeChannelId(12, 0);
// First camera of device 11, which the demo site keeps offline, so writing to it is expected to
// return SVC_ERR_DEVICE_OFFLINE.
const long long kOfflineDeviceCamera = MakeChannelId(11, 0);
const long long kThermal = 30;

// Fetched on each call and never kept, because restart() deletes the instance and every later call
// must reach the one GetInstance() hands out after that.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Average grey level of a grabbed picture on the 0 to 255 scale: the picture is converted to 8-bit
// grey and every pixel is summed, so a 2 by 1 picture with greys 100 and 200 gives 150.
double meanLuma(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int row = 0; row < grey.height(); ++row) {
        const uchar* line = grey.constScanLine(row);
        for (int col = 0; col < grey.width(); ++col)
            sum += line[col];
    }
    // A null image has width and height 0, so the loops add nothing and the guard returns 0
    // instead of dividing by zero.
    return grey.isNull() ? 0 : sum / (grey.width() * grey.height());
}

// Compares the raw bytes of two records, padding and unused array slots included, so two records
// count as equal only when every byte matches; callers start from zero-filled records or copy them
// whole for this reason.
template<class Record>
bool sameBytes(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

tagVideoStreamInfoList streamsOf(long long channel)
{
    tagVideoStreamInfoList streams;
    // Zeroed first so that bytes the library leaves untouched are the same in every read, which
    // sameBytes relies on when two reads are compared.
    std::memset(&streams, 0, sizeof streams);
    if (svc()->DevGetEncodeInfo(channel, streams) != 0)
        streams.count = 99;
    return streams;
}

// Every record a device keeps for one of its cameras.
struct ChannelRecords
{
    CImageBean image{};
    tagVideoStreamInfoList streams{};
    tagOsdContent content{};
    tagOsdContentStyle style{};

    // Compares all four records byte by byte at once, so a whole channel can be checked before and
    // after a restart or a write to another camera.
    bool operator==(const ChannelRecords& o) const
    {
        return sameBytes(image, o.image) && sameBytes(streams, o.streams) &&
               sameBytes(content, o.content) && sameBytes(style, o.style);
    }
};

// The stream list is read first; if any of the other three reads fails, its count gets the same 99
// marker, so one check covers all four reads. The || stops at the first failing read and leaves
// the later records as initialised.
ChannelRecords recordsOf(long long channel)
{
    ChannelRecords r;
    r.streams = streamsOf(channel);
    if (svc()->DevGetImageInfo(channel, r.image) != 0 ||
        svc()->DevGetOsdContentInfo(channel, r.content) != 0 ||
        svc()->DevGetOsdContentStyleInfo(channel, r.style) != 0)
        r.streams.count = 99;
    return r;
}
} // namespace

class TstChannelCfg : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts on a freshly seeded demo site with an admin session, so a write made by one
    // test is never seen by the next.
    void init()
    {
        TestSupport::FreshSite();
        QCOMPARE(TestSupport::LogIn(), 0);
    }

    void defaultsFitTheCapability();
    void recordsSurviveARestart();
    void refusalsStoreNothing_data();
    void refusalsStoreNothing();
    void osdRefusals();
    void unsentFieldsAreKept();
    void aWriteStaysOnItsCamera();
    void pictureFollowsTheImageSettings();
    void overlayAreasAreDrawnUntilStopped();

private:
    // Restarts the service as a new program start would: cleanup first, then deleting the
    // instance, so anything read afterwards comes from the store and not from memory. The login is
    // repeated because the old session went with the old instance.
    static void restart()
    {
        svc()->CleanupService();
        CServiceManager::DelInstance();
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(TestSupport::LogIn(), 0);
    }
};

void TstChannelCfg::defaultsFitTheCapability()
{
    // For each channel, the stream and format counts its capability must report: three and three
    // for the lobby camera, two and two for the sixth camera of device 12, and one stream with
    // three formats for the thermal camera. The default stream list must hold exactly as many
    // streams as the capability reports.
    const struct {
        long long channel;
        uint32_t streams;
        uint32_t formats;
    } cases[] = {{kCamera, 3, 3}, {MakeChannelId(12, 5), 2, 2}, {kThermal, 1, 3}};
    for (const auto& c : cases) {
        tagVideoCapabilityInfo caps;
        QCOMPARE(svc()->DecGetEncodeCapability(c.channel, caps), 0);
        QCOMPARE(caps.streamCount, c.streams);
        QCOMPARE(caps.formatCount, c.formats);
        const tagVideoStreamInfoList streams = streamsOf(c.channel);
        QCOMPARE(streams.count, c.streams);
        // The stream engine's sizes and rates.
        QCOMPARE(streams.streams[0].width, 1280u);
        QCOMPARE(streams.streams[0].bitRate, 2560u);
        if (c.streams > 1) {
            QCOMPARE(streams.streams[1].width, 704u);
            QCOMPARE(streams.streams[1].bitRate, 512u);
        }
        // A default is always one the channel takes back.
        tagVideoStreamInfoList copy = streams;
        QCOMPARE(svc()->DevSetEncodeInfo(c.channel, copy), 0);
    }
    tagVideoCapabilityInfo caps;
    QCOMPARE(svc()->DecGetEncodeCapability(kRecorderCamera, caps), 0);
    // The recorder's cameras offer no GOP values at all.
    QCOMPARE(caps.gopCount, 0u);
    QCOMPARE(svc()->DecGetEncodeCapability(kCamera, caps), 0);
    // Limits of the lobby camera's streams: at most 30 fps on the main stream, no MJPEG rate on
    // the second and no smart codec on the third.
    QCOMPARE(caps.streamCaps[0].maxFrameRate, 30u);
    QCOMPARE(caps.streamCaps[1].maxMjpegFrameRate, 0u);
    QCOMPARE(caps.streamCaps[2].smartCodecSupport, 0u);
    // The last resolution in the main stream's list has height 1280. This is the portrait 720 by
    // 1280 size that recordsSurviveARestart stores.
    QCOMPARE(caps.streamCaps[0].resolutions[caps.streamCaps[0].resolutionCount - 1].height, 1280u);
}

// At least one field of each of the four records is changed and stored. After a restart, the four
// records read back must equal, byte for byte, the copies the test wrote.
void TstChannelCfg::recordsSurviveARestart()
{
    CImageBean image;
    QCOMPARE(svc()->DevGetImageInfo(kCamera, image), 0);
    image.brightness = 200;
    image.denoise3D = 7;
    image.mode = 4;
    QCOMPARE(svc()->DevSetImageInfo(kCamera, image), 0);

    tagVideoStreamInfoList streams = streamsOf(kCamera);
    // The main stream moves to format 2 at 720 by 1280 and 30 fps, the largest size and rate
    // offered. Stream 1 is disabled. Stream 2 gets format 0, which the MJPEG rows of
    // refusalsStoreNothing treat as MJPEG, at 5 fps, the highest rate those rows accept.
    streams.streams[0].encodeFormat = 2;
    streams.streams[0].width = 720;
    streams.streams[0].height = 1280;
    streams.streams[0].frameRate = 30;
    streams.streams[1].enabled = 0;
    streams.streams[2].encodeFormat = 0;
    streams.streams[2].frameRate = 5;
    QCOMPARE(svc()->DevSetEncodeInfo(kCamera, streams), 0);

    tagOsdContent content;
    QCOMPARE(svc()->DevGetOsdContentInfo(kCamera, content), 0);
    content.stArea[3].bEnable = 1;
    // 9999 is stored here while osdRefusals sees 10000 refused, so this is the highest X position
    // taken.
    content.stArea[3].nPosX = 9999;
    content.stArea[3].stItem[0].nType = 1;
    std::strcpy(content.stArea[3].stItem[0].szText, "大门 Gate");
    QCOMPARE(svc()->DevSetOsdContentInfo(kCamera, content), 0);

    tagOsdContentStyle style;
    QCOMPARE(svc()->DevGetOsdContentStyleInfo(kCamera, style), 0);
    // Date format 106 and time format 5 are taken, unlike date format 7, which osdRefusals sees
    // refused.
    style.nDateFormat = 106;
    style.nTimeFormat = 5;
    style.nAlign[3] = 1;
    QCOMPARE(svc()->DevSetOsdContentStyleInfo(kCamera, style), 0);

    restart();
    // Compared with what was written, not with a read taken before the restart, so a field the
    // store drops or rewrites fails the test.
    QVERIFY(recordsOf(kCamera) == (ChannelRecords{image, streams, content, style}));
}

// Each row names the one change to make, the channel to write and the exact code the write must
// return.
void TstChannelCfg::refusalsStoreNothing_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<long long>("channel");
    QTest::addColumn<int>("code");
    QTest::newRow("brightness 256") << "brightness" << kCamera << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("mode 6") << "mode" << kCamera << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("bit rate 127") << "bitrate" << kCamera << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("MJPEG on a recorder") << "format" << kRecorderCamera << 2025;
    QTest::newRow("frame rate above the ceiling") << "framerate" << kRecorderCamera << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("MJPEG above 5 fps") << "mjpeg" << kCamera << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("size not offered") << "size" << kCamera << 2025;
    QTest::newRow("GOP not offered") << "gop" << kCamera << 2025;
    QTest::newRow("smart codec beyond support 1") << "smart" << kCamera << 2025;
    QTest::newRow("offline device") << "none" << kOfflineDeviceCamera << int(SVC_ERR_DEVICE_OFFLINE);
    QTest::newRow("offline channel") << "offline" << MakeChannelId(12, 3) << int(SVC_ERR_CAMERA_OFFLINE);
    QTest::newRow("unknown channel") << "none" << MakeChannelId(12, 40) << int(SVC_ERR_CAMERA_NOT_EXIST);
    QTest::newRow("logged out") << "logout" << kCamera << int(SVC_ERR_USER_OFFLINE);
    QTest::newRow("no streams at all") << "empty" << kCamera << int(SVC_ERR_INVALID_PARAM);
}

// Reads both records, makes the row's one change and expects the row's code from the write. It
// then undoes every override and the session change, and checks that neither record was touched.
void TstChannelCfg::refusalsStoreNothing()
{
    QFETCH(QString, change);
    QFETCH(long long, channel);
    QFETCH(int, code);
    const tagVideoStreamInfoList before = streamsOf(channel);
    CImageBean imageBefore;
    // The result is not checked because on the offline device and on the unknown channel this read
    // may be refused too; the read afterwards is made the same way.
    svc()->DevGetImageInfo(channel, imageBefore);

    CImageBean image = imageBefore;
    tagVideoStreamInfoList streams = before;
    if (change == QLatin1String("brightness"))
        image.brightness = 256;
    else if (change == QLatin1String("mode"))
        image.mode = 6;
    else if (change == QLatin1String("bitrate"))
        streams.streams[1].bitRate = 127;
    else if (change == QLatin1String("format"))
        streams.streams[0].encodeFormat = 0;
    else if (change == QLatin1String("framerate"))
        streams.streams[0].frameRate = 30;
    else if (change == QLatin1String("mjpeg"))
        streams.streams[0].encodeFormat = 0;
    else if (change == QLatin1String("size"))
        streams.streams[2].width = 1920, streams.streams[2].height = 1080;
    else if (change == QLatin1String("gop"))
        streams.streams[0].gop = 2;
    else if (change == QLatin1String("smart"))
        streams.streams[1].smartCodec = 1;
    else if (change == QLatin1String("offline"))
        QVERIFY(SvcTest::SetChannelState(channel, 2020));
    else if (change == QLatin1String("operator")) {
        for (int n = 0; n < 64; ++n)
            SvcTest::SetPermission(n, false);
    }
    else if (change == QLatin1String("logout"))
        QCOMPARE(svc()->SessionLogout(), 0);
    else if (change == QLatin1String("empty"))
        streams.count = 0;
    // Every other field of the set is valid: the one change alone is refused.
    streams.streams[0].bitRate += 128;

    // Only the brightness and mode rows go through the image setter; every other row, the state
    // and logout rows included, writes the stream list.
    const bool imageCase = change == QLatin1String("brightness") || change == QLatin1String("mode");
    if (imageCase)
        QCOMPARE(svc()->DevSetImageInfo(channel, image), code);
    else
        QCOMPARE(svc()->DevSetEncodeInfo(channel, streams), code);

    // Overrides are cleared and the session is opened again before the reads; otherwise the logout
    // and offline rows would refuse the very read that checks nothing was stored.
    SvcTest::ClearOverrides();
    QCOMPARE(TestSupport::LogIn(), 0);
    // State 0 brings back online the channel that the offline row changed.
    SvcTest::SetChannelState(channel, 0);
    CImageBean imageAfter;
    svc()->DevGetImageInfo(channel, imageAfter);
    QVERIFY(sameBytes(imageAfter, imageBefore));
    QVERIFY(sameBytes(streamsOf(channel), before));
}

void TstChannelCfg::osdRefusals()
{
    tagOsdContent content;
    QCOMPARE(svc()->DevGetOsdContentInfo(kCamera, content), 0);
    // Each bad copy starts again from content, so every write differs from the stored record in
    // exactly one field.
    const tagOsdContent before = content;
    tagOsdContent bad = content;
    // One past the 9999 that recordsSurviveARestart stores.
    bad.stArea[0].nPosX = 10000;
    QCOMPARE(svc()->DevSetOsdContentInfo(kCamera, bad), int(SVC_ERR_INVALID_PARAM));
    bad = content;
    // An area count the camera does not offer.
    bad.nAreaNum = 5;
    QCOMPARE(svc()->DevSetOsdContentInfo(kCamera, bad), int(SVC_ERR_INVALID_PARAM));
    bad = content;
    bad.stArea[0].stItem[2].nType = 2; // past the area's two slots
    QCOMPARE(svc()->DevSetOsdContentInfo(kCamera, bad), int(SVC_ERR_INVALID_PARAM));
    bad = content;
    bad.stArea[3].stItem[1].nType = 20; // a scrolling text, not offered
    QCOMPARE(svc()->DevSetOsdContentInfo(kCamera, bad), 2025);
    tagOsdContent back;
    QCOMPARE(svc()->DevGetOsdContentInfo(kCamera, back), 0);
    // After four refused writes, the stored content still equals the first read byte for byte.
    QVERIFY(sameBytes(back, before));

    tagOsdContentStyle style;
    QCOMPARE(svc()->DevGetOsdContentStyleInfo(kCamera, style), 0);
    tagOsdContentStyle badStyle = style;
    // A date format outside the camera's list returns 2025, like the unsupported channel options
    // in refusalsStoreNothing, while the alignment below returns SVC_ERR_INVALID_PARAM.
    badStyle.nDateFormat = 7;
    QCOMPARE(svc()->DevSetOsdContentStyleInfo(kCamera, badStyle), 2025);
    badStyle = style;
    badStyle.nAlign[7] = 2;
    QCOMPARE(svc()->DevSetOsdContentStyleInfo(kCamera, badStyle), int(SVC_ERR_INVALID_PARAM));

    // A people-counting camera of a recorder offers type 14.
    tagOsdCapabilities caps;
    // std::find returns the end pointer when 14 is not among the first nContentTypeNum entries, so
    // the check passes only if the list offers type 14.
    QCOMPARE(svc()->DecGetOsdCapability(MakeChannelId(35, 0), caps), 0);
    QVERIFY(std::find(caps.nContentTypeList, caps.nContentTypeList + caps.nContentTypeNum, 14)
            != caps.nContentTypeList + caps.nContentTypeNum);
}

void TstChannelCfg::unsentFieldsAreKept()
{
    // The demo's hidden second main record and the fields no page shows travel through.
    tagVideoStreamInfoList streams = streamsOf(MakeChannelId(18, 0));
    // The encoder's first camera has four stream records, the fourth marked by variant 1.
    QCOMPARE(streams.count, 4u);
    QCOMPARE(streams.streams[3].variant, 1);
    // The value 77 must come back exactly, so the whole list, reserved fields and the fourth
    // record included, passes through the store.
    streams.streams[0].reserved = 77;
    QCOMPARE(svc()->DevSetEncodeInfo(MakeChannelId(18, 0), streams), 0);
    QVERIFY(sameBytes(streamsOf(MakeChannelId(18, 0)), streams));
}

// A recorder's second camera has the device's id in its low half, as its first camera has
// in whole: writing the second leaves every record of the first as it was.
void TstChannelCfg::aWriteStaysOnItsCamera()
{
    const long long first = MakeChannelId(12, 0);
    const long long second = MakeChannelId(12, 1);
    // The first camera's id equals the device id, so a write keyed by the device part alone would
    // land on it.
    QCOMPARE(first, 12LL);
    const ChannelRecords before = recordsOf(first);
    // A failed read would carry the 99 marker, so the baseline must be a good read for the last
    // comparison to mean anything.
    QVERIFY(before.streams.count != 99);

    ChannelRecords written = recordsOf(second);
    written.streams.streams[0].bitRate = 1024;
    written.streams.streams[1].enabled = 1;
    written.image.brightness = 40;
    written.style.nDateFormat = 107;
    QCOMPARE(svc()->DevSetEncodeInfo(second, written.streams), 0);
    QCOMPARE(svc()->DevSetImageInfo(second, written.image), 0);
    QCOMPARE(svc()->DevSetOsdContentStyleInfo(second, written.style), 0);
    // The second camera reads back exactly what was written, and the first camera's records are
    // byte for byte as before.
    QVERIFY(recordsOf(second) == written);
    QVERIFY(recordsOf(first) == before);
}

void TstChannelCfg::pictureFollowsTheImageSettings()
{
    // With the video clock off, frames come only from StepVideo, so each grab follows a known
    // frame.
    SvcTest::SetVideoClock(false);
    NativePane pane;
    QCOMPARE(svc()->AvPlayLive(kCamera, pane.handle, 0), 0);
    QCoreApplication::sendPostedEvents();
    SvcTest::StepVideo(1);
    const double plain = meanLuma(pane.area->grab().toImage());
    CImageBean image;
    QCOMPARE(svc()->DevGetImageInfo(kCamera, image), 0);
    image.brightness = 250;
    QCOMPARE(svc()->DevSetImageInfo(kCamera, image), 0);
    SvcTest::StepVideo(1);
    // The mean grey must rise by more than 40 on the 0 to 255 scale; the failure message shows the
    // mean before the change.
    QVERIFY2(meanLuma(pane.area->grab().toImage()) > plain + 40, qPrintable(QString::number(plain)));
    svc()->AvStopPlay(pane.handle);
}

// The areas array is handed over once and then changed in place; the library draws from it at each
// frame until play stops.
void TstChannelCfg::overlayAreasAreDrawnUntilStopped()
{
    SvcTest::SetVideoClock(false);
    NativePane pane;
    QCOMPARE(svc()->AvPlayLive(kCamera, pane.handle, 0), 0);
    COSDArea areas[8];
    areas[2].rcArea.moveTopLeft(QPoint(40, 100));
    areas[2].strText = QStringLiteral("WWWWWWWW");
    QCOMPARE(svc()->AvSetOSDAreaRect(pane.handle, areas), 0);
    QCoreApplication::sendPostedEvents();
    SvcTest::StepVideo(1);
    // The region, starting at area 2's top-left corner, in which pure white pixels are counted.
    const QRect textBox(40, 100, 140, 24);
    // Grabs the pane and counts the pixels in the text box that are exactly white, so text drawn
    // in white raises the count.
    const auto whiteIn = [&pane, &textBox] {
        const QImage part = pane.area->grab().toImage().copy(textBox);
        int white = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                white += part.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        return white;
    };
    const int hidden = whiteIn();
    // Changed in place, as the preview does on the GUI thread.
    areas[2].nShow = 1;
    // There is no second AvSetOSDAreaRect call: the next frame must pick up nShow from the same
    // array.
    SvcTest::StepVideo(1);
    const int shown = whiteIn();
    // At least 40 more white pixels must appear once the area is shown; the message gives both
    // counts.
    QVERIFY2(shown > hidden + 40, qPrintable(QStringLiteral("%1 %2").arg(hidden).arg(shown)));
    // Stopping forgets the areas: the array may go away with its widget.
    svc()->AvStopPlay(pane.handle);
    // Play starts again on the same pane with no areas handed over, so the next frame must not
    // draw the old ones.
    QCOMPARE(svc()->AvPlayLive(kCamera, pane.handle, 0), 0);
    QCoreApplication::sendPostedEvents();
    SvcTest::StepVideo(1);
    // The count must fall more than 30 below the shown one, which holds only if the stopped play's
    // areas were forgotten.
    QVERIFY(whiteIn() < shown - 30);
    svc()->AvStopPlay(pane.handle);
}

} // namespace svc_tst_channel_cfg

OMNILO_TEST_MAIN(svc_tst_channel_cfg::TstChannelCfg)
#include "tst_channel_cfg.moc"
