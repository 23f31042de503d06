// The camera-information pop-up: what it reads of a pane's stream, what it shows when a
// read fails, and that it reads nothing while hidden.
#include "video/overlay_texts.h"
#include "video/video_camera_info.h"

#include "common/widget_title.h"

#include "service_manager.h"

#include "test_support.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace video_tst_video_camera_info {

namespace {

constexpr CHN_ID kCamera = 1; // "Camera-Camera 1" of the fixture site
// A second channel whose stream the fixture reports as H.265, where kCamera's is H.264, so
// compressionTexts can tell the two readings apart.
const CHN_ID kRecorderCamera = MakeChannelId(2, 0);

// Starts a live sub-stream play into its own native window as soon as it is built, giving the
// pop-up a handle whose stream it can read.
struct PlayingArea
{
    explicit PlayingArea(CHN_ID channel)
    {
        // Set before winId() so that only this widget is made native and no ancestor is.
        widget.setAttribute(Qt::WA_DontCreateNativeAncestors);
        // winId() creates the native window; its id is the handle the library plays into and the
        // pop-up is given.
        handle = N_HWND(widget.winId());
        CServiceManager::GetInstance()->AvPlayLive(channel, handle, STREAM_SUB);
    }
    QWidget widget;
    N_HWND handle = 0;
};

// The title shows the channel's name when it can be read, and otherwise "Window " followed by the
// pane index plus one.
QString Title(VideoCameraInfo& info)
{
    return info.findChild<WidgetTitle*>()->GetTitle();
}

// Frame rate, resolution, bit rate, compression, packet loss.
QStringList Values(VideoCameraInfo& info)
{
    QStringList values;
    for (const char* name : {"labFrameRate", "labResolution", "labBitRate", "labEncForm", "labPLR"})
        values << info.findChild<QLabel*>(QLatin1String(name))->text();
    return values;
}

// What every label shows when its value could not be read.
const QStringList kNone{"--", "--", "--", "--", "--"};

} // namespace

class TestVideoCameraInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void idlePaneShowsWindowNumberWithoutCalls();
    void failedReads();
    void playingPaneShowsItsStream();
    void packetLossTexts_data();
    void packetLossTexts();
    void compressionTexts();
    void resetShowsZero();
    void hiddenMakesNoCall();

private:
    VideoCameraInfo* m_info = nullptr;
};

// A fresh fixture site per test clears the failures and statistics injected by the previous one;
// the pop-up is shown because a hidden one reads nothing.
void TestVideoCameraInfo::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    m_info = new VideoCameraInfo;
    m_info->show();
}

void TestVideoCameraInfo::cleanup()
{
    delete m_info;
}

void TestVideoCameraInfo::idlePaneShowsWindowNumberWithoutCalls()
{
    SvcTest::ClearCalls();
    // Handle 77 has no play on it and play type is 0, so only the title is filled: index 2 gives
    // "Window 3".
    m_info->UpdateCameraInfo(kCamera, 77, 2, 0);
    QCOMPARE(Title(*m_info), QStringLiteral("Window 3"));
    QCOMPARE(Values(*m_info), kNone);
    // The refresh timer runs at 2 s even for an idle pane, and its tick still makes no library
    // call.
    auto* timer = m_info->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    m_info->OnUpdateTimeout();
    QVERIFY(timer->isActive());
    QVERIFY(SvcTest::Calls().empty());
}

void TestVideoCameraInfo::failedReads()
{
    PlayingArea area(kCamera);
    // With the channel's information unreadable, the title falls back to the window number (index
    // 0 gives "Window 1").
    SvcTest::FailAlways("GetChnInfo", SVC_ERR_NOT_FOUND);
    m_info->UpdateCameraInfo(kCamera, area.handle, 0, PLAY_TYPE_LIVE);
    QCOMPARE(Title(*m_info), QStringLiteral("Window 1"));
    QCOMPARE(Values(*m_info), kNone);

    // A fresh site drops the GetChnInfo failure, so the name is read again while the statistics
    // read fails.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    PlayingArea again(kCamera);
    SvcTest::FailAlways("AvVideoGetStatistics", SVC_ERR_NOT_SUPPORTED);
    m_info->UpdateCameraInfo(kCamera, again.handle, 0, PLAY_TYPE_LIVE);
    QCOMPARE(Title(*m_info), QStringLiteral("Camera-Camera 1"));
    QCOMPARE(Values(*m_info), kNone);
}

void TestVideoCameraInfo::playingPaneShowsItsStream()
{
    PlayingArea area(kCamera);
    m_info->UpdateCameraInfo(kCamera, area.handle, 0, PLAY_TYPE_LIVE);
    QCOMPARE(Title(*m_info), QStringLiteral("Camera-Camera 1"));
    QCOMPARE(Values(*m_info), (QStringList{"25fps", "704x576", "512kbps", "H.264", "0.00%"}));
}

void TestVideoCameraInfo::packetLossTexts_data()
{
    QTest::addColumn<int>("loss");
    QTest::addColumn<QString>("text");
    // Loss is in hundredths of a percent: 1234 gives "12.34%", 25 gives "0.25%"; a negative value
    // shows "--".
    QTest::newRow("1234") << 1234 << "12.34%";
    QTest::newRow("25") << 25 << "0.25%";
    QTest::newRow("0") << 0 << "0.00%";
    QTest::newRow("negative") << -1 << "--";
}

void TestVideoCameraInfo::packetLossTexts()
{
    QFETCH(int, loss);
    QFETCH(QString, text);
    // Checks the formatter and that the pop-up's fifth label shows the same text.
    QCOMPARE(OverlayTexts::PacketLoss(loss), text);
    PlayingArea area(kCamera);
    SvcTest::SetStreamStatistics(area.handle, CStreamStatBean{25, 512000, loss});
    m_info->UpdateCameraInfo(kCamera, area.handle, 0, PLAY_TYPE_LIVE);
    QCOMPARE(Values(*m_info).at(4), text);
}

void TestVideoCameraInfo::compressionTexts()
{
    // Code 3 has no name and gives an empty string.
    QCOMPARE(VideoCameraInfo::GetEncodeTypeText(0), QStringLiteral("MJPEG"));
    QCOMPARE(VideoCameraInfo::GetEncodeTypeText(2), QStringLiteral("H.265"));
    QCOMPARE(VideoCameraInfo::GetEncodeTypeText(3), QString());

    PlayingArea recorder(kRecorderCamera);
    m_info->UpdateCameraInfo(kRecorderCamera, recorder.handle, 0, PLAY_TYPE_LIVE);
    QCOMPARE(Values(*m_info).at(3), QStringLiteral("H.265"));
    // A failed encode-type read leaves the compression label empty, not "--".
    SvcTest::FailAlways("AvVideoGetEncodeType", SVC_ERR_NOT_SUPPORTED);
    m_info->UpdateCameraInfo(kRecorderCamera, recorder.handle, 0, PLAY_TYPE_LIVE);
    QCOMPARE(Values(*m_info).at(3), QString());
}

void TestVideoCameraInfo::resetShowsZero()
{
    PlayingArea area(kCamera);
    SvcTest::SetStreamStatistics(area.handle, CStreamStatBean{25, 512000, 1234});
    m_info->UpdateCameraInfo(kCamera, area.handle, 0, PLAY_TYPE_LIVE);
    QCOMPARE(Values(*m_info).at(4), QStringLiteral("12.34%"));
    // The reset button zeroes the statistics: 12.34% becomes 0.00%.
    QTest::mouseClick(m_info->findChild<QPushButton*>(QStringLiteral("CommandLinkBtn")),
                      Qt::LeftButton);
    QCOMPARE(Values(*m_info).at(4), QStringLiteral("0.00%"));
}

void TestVideoCameraInfo::hiddenMakesNoCall()
{
    PlayingArea area(kCamera);
    // Once closed, neither an update nor a timer tick calls the library, and the timer stops.
    m_info->close();
    SvcTest::ClearCalls();
    m_info->UpdateCameraInfo(kCamera, area.handle, 0, PLAY_TYPE_LIVE);
    m_info->OnUpdateTimeout();
    QVERIFY(SvcTest::Calls().empty());
    QVERIFY(!m_info->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly)->isActive());
}

} // namespace video_tst_video_camera_info

OMNILO_TEST_MAIN(video_tst_video_camera_info::TestVideoCameraInfo)
#include "tst_video_camera_info.moc"
