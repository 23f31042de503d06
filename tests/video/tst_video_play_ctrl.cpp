// A pane's control bar: the speed and volume pop-ups it runs, its camera text, and that a
// press on it stays there.
#include "video/overlay_texts.h"
#include "video/video_play_ctrl.h"
#include "video/video_speed.h"
#include "video/video_volume.h"

#include "service_manager.h"

#include "test_support.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace video_tst_video_play_ctrl {

namespace {

// Searches all descendants of the parent, not just direct children, for a push button with this
// object name; returns null if there is none.
QPushButton* ButtonNamed(QWidget* parent, const char* name)
{
    return parent->findChild<QPushButton*>(QLatin1String(name));
}

// Counts the recorded library calls whose op matches; each match adds the bool as 0 or 1.
int CallsOf(const std::string& op)
{
    int n = 0;
    for (const SvcTest::Call& call : SvcTest::Calls())
        n += call.op == op;
    return n;
}

// Sends a synthetic Enter event straight to the widget without moving the pointer, so its hover
// handling runs as if the pointer had entered.
void Enter(QWidget* widget)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
}

// Counts the presses that reach it.
class PaneBelow : public QWidget
{
public:
    int presses = 0;

protected:
    // Any press that reaches this widget counts, including one a child ignores and passes up;
    // pressStaysOnTheBar expects none.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A native area playing a camera of the fixture site, as a pane's picture area.
struct PlayingArea
{
    // Makes the widget native to get a real handle, then asks the library to play the channel live
    // into it, so the bar under test has a playing handle to query.
    explicit PlayingArea(CHN_ID channel, int stream)
    {
        // Set before winId() so that creating this widget's native window does not also make its
        // ancestors native.
        widget.setAttribute(Qt::WA_DontCreateNativeAncestors);
        handle = N_HWND(widget.winId());
        CServiceManager::GetInstance()->AvPlayLive(channel, handle, stream);
    }
    QWidget widget;
    N_HWND handle = 0;
};

} // namespace

class TestVideoPlayCtrl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void speedPickShowsOnPopupAndBar();
    void popupHidesWhenDeactivated();
    void volumePopupsOpenOverPressedButtons();
    void speakerToggleCallsLibrary();
    void pressStaysOnTheBar();
    void bitRateTexts_data();
    void bitRateTexts();
    void cameraText();

private:
    PaneBelow* m_pane = nullptr;
    // Deleted together with m_pane in cleanup, because the pane is its Qt parent.
    VideoPlayCtrl* m_bar = nullptr; // owned by m_pane
};

// Each test gets a fresh site, with a 640x360 pane and a bar along its bottom edge (338 + 22 =
// 360) that is built with handle 0.
void TestVideoPlayCtrl::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    m_pane = new PaneBelow;
    m_pane->resize(640, 360);
    m_bar = new VideoPlayCtrl(0, m_pane);
    m_bar->setGeometry(0, 338, 640, 22);
    m_pane->show();
    // Waits until the pane is on screen, so that clicks, Enter events and isVisible checks act on
    // a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(m_pane));
}

void TestVideoPlayCtrl::cleanup()
{
    delete m_pane;
}

void TestVideoPlayCtrl::speedPickShowsOnPopupAndBar()
{
    // The window applies a picked speed and shows it back, as a pane does.
    connect(m_bar, &VideoPlayCtrl::setPlaySpeed, m_bar, &VideoPlayCtrl::ShowPlaySpeed);
    QSignalSpy picked(m_bar, &VideoPlayCtrl::setPlaySpeed);
    QPushButton* speed = ButtonNamed(m_bar, "PlaybackSpeed");
    QTest::mouseClick(speed, Qt::LeftButton);
    QVERIFY(m_bar->SpeedPopup()->isVisible());

    // Moving the popup's slider to index 4 emits setPlaySpeed once with PLAY_SPEED_16, and both
    // the popup and the bar then read "16x".
    m_bar->SpeedPopup()->findChild<QSlider*>(QStringLiteral("playBackVerSlider"))->setValue(4);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toInt(), int(PLAY_SPEED_16));
    QCOMPARE(m_bar->SpeedPopup()->SpeedText(), QStringLiteral("16x"));
    QCOMPARE(speed->text(), QStringLiteral("16x"));

    // Setting the index from code emits nothing, and ShowPlaySpeed(9) neither emits nor changes
    // either text.
    m_bar->SpeedPopup()->SetSpeedIndex(4);
    QCOMPARE(picked.count(), 1);
    m_bar->ShowPlaySpeed(9);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(speed->text(), QStringLiteral("16x"));
    QCOMPARE(m_bar->SpeedPopup()->SpeedText(), QStringLiteral("16x"));
}

void TestVideoPlayCtrl::popupHidesWhenDeactivated()
{
    // Each popup hides itself when it gets a WindowDeactivate event, as when focus moves to
    // another window.
    for (QWidget* popup : {static_cast<QWidget*>(m_bar->SpeedPopup()),
                           static_cast<QWidget*>(m_bar->SpeakerPopup())}) {
        popup->show();
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(popup, &deactivate);
        QVERIFY(popup->isHidden());
    }
}

void TestVideoPlayCtrl::volumePopupsOpenOverPressedButtons()
{
    QPushButton* sound = ButtonNamed(m_bar, "Sound");
    QPushButton* intercom = ButtonNamed(m_bar, "Intercom");
    VideoVolume* speaker = m_bar->SpeakerPopup();
    VideoVolume* mic = m_bar->MicPopup();

    Enter(sound);
    QVERIFY(speaker->isHidden());

    // With the voice status read failing, the popups must fall back to their defaults: sliders at
    // 100 and both toggles unchecked.
    SvcTest::FailAlways("AvGetVoiceStatus", SVC_ERR_NOT_FOUND);
    QTest::mouseClick(sound, Qt::LeftButton);
    Enter(sound);
    QVERIFY(speaker->isVisible());
    // The popup sits just above the button, centred on it: QRect::bottom() is top + height - 1, so
    // bottom() + 1 meets the button's top edge.
    const QPoint top = sound->mapToGlobal(QPoint(sound->width() / 2, 0));
    QCOMPARE(speaker->geometry().bottom() + 1, top.y());
    QCOMPARE(speaker->x() + speaker->width() / 2, top.x());
    auto* speakerSlider = speaker->findChildren<QSlider*>(QStringLiteral("hsliderPublic")).at(0);
    QCOMPARE(speakerSlider->value(), 100);

    // Opening the other closes this one; the failed read shows the defaults, both off.
    QTest::mouseClick(intercom, Qt::LeftButton);
    Enter(intercom);
    QVERIFY(speaker->isHidden());
    QVERIFY(mic->isVisible());
    QVERIFY(!ButtonNamed(mic, "Speaker")->isChecked());
    QVERIFY(!ButtonNamed(mic, "Mic")->isChecked());
    for (QSlider* slider : mic->findChildren<QSlider*>(QStringLiteral("hsliderPublic")))
        QCOMPARE(slider->value(), 100);

    QSignalSpy intercomSet(m_bar, &VideoPlayCtrl::set_intercom);
    // A second click on the pressed intercom button closes its popup and emits
    // set_intercom(false).
    QTest::mouseClick(intercom, Qt::LeftButton);
    QVERIFY(mic->isHidden());
    QCOMPARE(intercomSet.count(), 1);
    QCOMPARE(intercomSet.at(0).at(0).toBool(), false);

    QSignalSpy soundSet(m_bar, &VideoPlayCtrl::set_sound);
    Enter(sound);
    QVERIFY(speaker->isVisible());
    QTest::mouseClick(sound, Qt::LeftButton);
    QVERIFY(speaker->isHidden());
    QCOMPARE(soundSet.count(), 1);
}

void TestVideoPlayCtrl::speakerToggleCallsLibrary()
{
    VideoVolume* mic = m_bar->MicPopup();
    // Starts with the speaker off, so its tooltip offers to turn audio on and its slider begins
    // disabled.
    mic->SetVoiceState(false, 100, false, 100);
    mic->show();
    QPushButton* speaker = ButtonNamed(mic, "Speaker");
    QSlider* speakerSlider = mic->findChildren<QSlider*>(QStringLiteral("hsliderPublic")).at(0);
    QCOMPARE(speaker->toolTip(), QStringLiteral("Turn Audio On"));

    SvcTest::ClearCalls();
    // Each toggle makes exactly one library call (AvSpeakerOpen, then AvSpeakerClose), enables or
    // disables the slider, and flips the tooltip.
    QTest::mouseClick(speaker, Qt::LeftButton);
    QCOMPARE(CallsOf("AvSpeakerOpen"), 1);
    QVERIFY(speakerSlider->isEnabled());
    QCOMPARE(speaker->toolTip(), QStringLiteral("Turn Audio Off"));

    QTest::mouseClick(speaker, Qt::LeftButton);
    QCOMPARE(CallsOf("AvSpeakerClose"), 1);
    QVERIFY(!speakerSlider->isEnabled());
    QCOMPARE(speaker->toolTip(), QStringLiteral("Turn Audio On"));
    // Reading the library's voice status after the second toggle confirms that the speaker is
    // closed there too.
    CVoiceStateInfo voice;
    CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
    QCOMPARE(voice.speakerOpen, 0);
}

void TestVideoPlayCtrl::pressStaysOnTheBar()
{
    // The point is inside the bar; the pane counting no press shows that the bar keeps the press
    // and does not pass it up.
    QTest::mousePress(m_bar, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
    QTest::mouseRelease(m_bar, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
    QCOMPARE(m_pane->presses, 0);
}

void TestVideoPlayCtrl::bitRateTexts_data()
{
    // Rows below 1001000 stay in kbps, truncated (999 gives 0, 1000999 gives 1000); from 1001000
    // the text switches to Mbps with two decimals (2560000 gives 2.56).
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<QString>("text");
    QTest::newRow("999") << 999 << "0kbps";
    QTest::newRow("512000") << 512000 << "512kbps";
    QTest::newRow("1000999") << 1000999 << "1000kbps";
    QTest::newRow("1001000") << 1001000 << "1.00Mbps";
    QTest::newRow("2560000") << 2560000 << "2.56Mbps";
}

void TestVideoPlayCtrl::bitRateTexts()
{
    QFETCH(int, bitRate);
    QFETCH(QString, text);
    QCOMPARE(OverlayTexts::BitRate(bitRate), text);
}

void TestVideoPlayCtrl::cameraText()
{
    // Rate and size go in parentheses; an empty size drops the size, while an empty rate empties
    // the whole text even when a size is given.
    QCOMPARE(OverlayTexts::CameraText(QStringLiteral("512kbps"), QStringLiteral("704x576")),
             QStringLiteral("(512kbps, 704x576)"));
    QCOMPARE(OverlayTexts::CameraText(QStringLiteral("512kbps"), QString()),
             QStringLiteral("(512kbps)"));
    QCOMPARE(OverlayTexts::CameraText(QString(), QStringLiteral("704x576")), QString());

    // The bar reads both for its own handle.
    PlayingArea area(1, STREAM_SUB);
    // This bar gets the playing handle, so OnUpdateCamInfo reads statistics and picture size from
    // the library for it.
    VideoPlayCtrl bar(area.handle, m_pane);
    QLabel* label = bar.findChild<QLabel*>(QStringLiteral("labCamInfo"));
    bar.OnUpdateCamInfo();
    QCOMPARE(label->text(), QStringLiteral("(512kbps, 704x576)"));
    SvcTest::FailAlways("AvVideoGetPictureSize", SVC_ERR_NOT_SUPPORTED);
    bar.OnUpdateCamInfo();
    QCOMPARE(label->text(), QStringLiteral("(512kbps)"));
    // FailAlways stays in force, so the picture-size read is still failing here; with the
    // statistics read failing as well, the label ends up empty.
    SvcTest::FailAlways("AvVideoGetStatistics", SVC_ERR_NOT_SUPPORTED);
    bar.OnUpdateCamInfo();
    QCOMPARE(label->text(), QString());
}

} // namespace video_tst_video_play_ctrl

OMNILO_TEST_MAIN(video_tst_video_play_ctrl::TestVideoPlayCtrl)
#include "tst_video_play_ctrl.moc"
