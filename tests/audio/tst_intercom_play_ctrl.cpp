// The audio control bar shows the voice state its form hands it, in two-way audio or in
// broadcast mode, and turns clicks and slider moves into signals.
#include "audio/intercom_play_ctrl.h"
#include "test_main.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace audio_tst_intercom_play_ctrl {

namespace {

// Builds the control in the chosen mode and looks up its buttons and sliders by object name. A
// lookup that finds nothing leaves its pointer null. Only idleTwoWayAudioStartsNothing checks
// complete(); the other tests use the pointers without that check.
struct Bar
{
    explicit Bar(bool intercom)
    {
        // The mode is set before any RefreshStatus, so every state a test sends is shown in the
        // two-way or the broadcast layout.
        ctrl.SetIntercomMode(intercom);
        speakerSwitch = ctrl.findChild<QPushButton*>(QStringLiteral("Speaker1"));
        micSwitch = ctrl.findChild<QPushButton*>(QStringLiteral("Mic1"));
        broadcast = ctrl.findChild<QPushButton*>(QStringLiteral("SpeakerOn"));
        talk = ctrl.findChild<QPushButton*>(QStringLiteral("MicOn"));
        // Both sliders share their style name; the speaker's comes first in the form.
        const auto sliders = ctrl.findChildren<QSlider*>(QStringLiteral("hsliderPublic"));
        // QList::value returns a null pointer for a missing index. A form with fewer than two such
        // sliders therefore leaves speaker or mic null and makes complete() false; it does not
        // fail on the lookup itself.
        speaker = sliders.value(0);
        mic = sliders.value(1);
    }
    // True only when all six lookups found a widget.
    bool complete() const { return speakerSwitch && micSwitch && broadcast && talk && speaker && mic; }

    IntercomPlayCtrl ctrl;
    QPushButton* speakerSwitch = nullptr;
    QPushButton* micSwitch = nullptr;
    QPushButton* broadcast = nullptr;
    QPushButton* talk = nullptr;
    QSlider* speaker = nullptr;
    QSlider* mic = nullptr;
};

// A two-way state with the talk active and both speaker and mic open; the volumes keep the
// struct's defaults.
CVoiceStateInfo talking()
{
    CVoiceStateInfo s;
    // Sets bit 32 and bit 0, giving 4294967297, a channel value that does not fit in 32 bits.
    s.talkChannel = (1LL << 32) | 1;
    s.talkActive = 1;
    s.speakerOpen = 1;
    s.micOpen = 1;
    return s;
}

} // namespace

class TstIntercomPlayCtrl : public QObject
{
    Q_OBJECT
private slots:
    void idleTwoWayAudioStartsNothing();
    void broadcastModeShowsItsOwnButton_data();
    void broadcastModeShowsItsOwnButton();
    void microphoneOffDisablesItsSlider();
    void volumeOfAStateIsSentOnce();
    void clickWhileTalkingStopsIt();
};

// With a default state, the talk button is visible but unchecked and disabled, and the broadcast
// button is hidden. Both switches are checked and disabled, and both sliders are disabled at 100.
// A talking state then enables the talk button and opens the speaker side.
void TstIntercomPlayCtrl::idleTwoWayAudioStartsNothing()
{
    Bar bar(true);
    QVERIFY(bar.complete());
    QVERIFY(bar.ctrl.findChild<QWidget*>(QStringLiteral("PlayCtrlPanel")));
    bar.ctrl.RefreshStatus(CVoiceStateInfo());
    QVERIFY(!bar.talk->isHidden());
    QVERIFY(!bar.talk->isChecked());
    QVERIFY(!bar.talk->isEnabled());
    QCOMPARE(bar.talk->toolTip(), QStringLiteral("Start Two-way Audio"));
    QVERIFY(bar.broadcast->isHidden());
    for (QPushButton* s : {bar.speakerSwitch, bar.micSwitch}) {
        QVERIFY(s->isChecked());
        QVERIFY(!s->isEnabled());
    }
    for (QSlider* s : {bar.speaker, bar.mic}) {
        QVERIFY(!s->isEnabled());
        // Each slider's tooltip carries its current value as text, so 100 shows as "100".
        QCOMPARE(s->value(), 100);
        QCOMPARE(s->toolTip(), QStringLiteral("100"));
    }

    bar.ctrl.RefreshStatus(talking());
    QVERIFY(bar.talk->isChecked());
    QVERIFY(bar.talk->isEnabled());
    QCOMPARE(bar.talk->toolTip(), QStringLiteral("Stop Two-way Audio"));
    // An open speaker shows its switch unchecked; a checked switch marks a closed device, as the
    // idle block above shows.
    QVERIFY(!bar.speakerSwitch->isChecked());
    QCOMPARE(bar.speakerSwitch->toolTip(), QStringLiteral("Turn Audio Off"));
    QVERIFY(bar.speaker->isEnabled());
}

void TstIntercomPlayCtrl::broadcastModeShowsItsOwnButton_data()
{
    // Each row gives the number of broadcast channels and whether the broadcast is running. The
    // row with a running broadcast and an empty list shows that running alone does not count as in
    // use.
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("running");
    QTest::newRow("idle") << 0 << false;
    QTest::newRow("running with an empty list") << 0 << true;
    QTest::newRow("running") << 2 << true;
}

// In broadcast mode the speaker switch, speaker slider and talk button are hidden. The broadcast
// button is shown and enabled in every row. It is checked, with the Stop tooltip, only while the
// broadcast runs with at least one channel.
void TstIntercomPlayCtrl::broadcastModeShowsItsOwnButton()
{
    QFETCH(int, members);
    QFETCH(bool, running);
    Bar bar(false);
    CVoiceStateInfo s;
    s.broadcastActive = running ? 1 : 0;
    s.broadcastMicOpen = 1;
    for (int i = 0; i < members; ++i)
        s.broadcastChannels.emplace_back(CHN_ID(40 + (qint64(i) << 32)), 0);
    bar.ctrl.RefreshStatus(s);
    // For the row "running with an empty list" this is true && false, so the button stays
    // unchecked and offers Start.
    const bool inUse = running && members > 0;
    QVERIFY(!bar.broadcast->isHidden());
    QVERIFY(bar.broadcast->isEnabled());
    QCOMPARE(bar.broadcast->isChecked(), inUse);
    QCOMPARE(bar.broadcast->toolTip(), inUse ? QStringLiteral("Stop Voice Broadcast")
                                             : QStringLiteral("Start Voice Broadcast"));
    QVERIFY(bar.speakerSwitch->isHidden());
    QVERIFY(bar.speaker->isHidden());
    QVERIFY(bar.talk->isHidden());
    // The mic switch follows inUse and not broadcastMicOpen, which is 1 in every row. It is
    // checked and disabled while idle, and unchecked and enabled while the broadcast is in use.
    QCOMPARE(bar.micSwitch->isChecked(), !inUse);
    QCOMPARE(bar.micSwitch->isEnabled(), inUse);
}

// A closed mic during a talk keeps its switch enabled, so it can be turned back on. Its slider is
// disabled, and the tooltip offers turning the mic on.
void TstIntercomPlayCtrl::microphoneOffDisablesItsSlider()
{
    Bar bar(true);
    CVoiceStateInfo s = talking();
    s.micOpen = 0;
    bar.ctrl.RefreshStatus(s);
    QVERIFY(bar.micSwitch->isChecked());
    QVERIFY(bar.micSwitch->isEnabled());
    QVERIFY(!bar.mic->isEnabled());
    QCOMPARE(bar.micSwitch->toolTip(), QStringLiteral("Turn MIC On"));
}

void TstIntercomPlayCtrl::volumeOfAStateIsSentOnce()
{
    Bar bar(true);
    bar.ctrl.RefreshStatus(talking());
    // The spies are attached only after the first RefreshStatus, so signals caused by that first
    // state are not counted.
    QSignalSpy mic(&bar.ctrl, &IntercomPlayCtrl::set_mic_vol);
    QSignalSpy speaker(&bar.ctrl, &IntercomPlayCtrl::set_speaker_vol);
    CVoiceStateInfo s = talking();
    s.micVolume = 40;
    s.speakerVolume = 200;
    bar.ctrl.RefreshStatus(s);
    // A state with new volumes emits each volume signal exactly once, carrying the state's value:
    // 40 for the mic and 200 for the speaker.
    QCOMPARE(mic.count(), 1);
    QCOMPARE(mic.first().first().toInt(), 40);
    QCOMPARE(speaker.count(), 1);
    QCOMPARE(speaker.first().first().toInt(), 200);
    QCOMPARE(bar.mic->toolTip(), QStringLiteral("40"));

    // A disabled slider sends nothing, also when its value changes.
    bar.ctrl.RefreshStatus(CVoiceStateInfo());
    // The default state moves both sliders from 40 and 200 back to 100, yet both counts stay at
    // one.
    QCOMPARE(mic.count(), 1);
    QCOMPARE(speaker.count(), 1);
}

void TstIntercomPlayCtrl::clickWhileTalkingStopsIt()
{
    Bar bar(true);
    bar.ctrl.RefreshStatus(talking());
    QSignalSpy intercom(&bar.ctrl, &IntercomPlayCtrl::ctrl_intercom);
    QSignalSpy mute(&bar.ctrl, &IntercomPlayCtrl::set_mute);
    // Clicking the checked talk button during a talk emits ctrl_intercom once, with false as its
    // first argument and true as its second.
    bar.talk->click();
    QCOMPARE(intercom.count(), 1);
    QCOMPARE(intercom.first().at(0).toBool(), false);
    QCOMPARE(intercom.first().at(1).toBool(), true);
    // The mic switch is unchecked while the mic is open, so one click emits set_mute with true.
    bar.micSwitch->click();
    QCOMPARE(mute.count(), 1);
    QCOMPARE(mute.first().first().toBool(), true);
}

} // namespace audio_tst_intercom_play_ctrl

OMNILO_TEST_MAIN(audio_tst_intercom_play_ctrl::TstIntercomPlayCtrl)
#include "tst_intercom_play_ctrl.moc"
