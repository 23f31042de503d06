// The pop-up panel above the status bar: its two pages and their toggles, the alarm list's
// double-click, the link-video choice and the alarm sound switch it shares with the library.
#include "alarm/pop_alarm_list.h"
#include "common/pop_info.h"
#include "common/pop_info_list.h"
#include "event_helpers.h"
#include "shell/frame_pop.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

namespace shell_tst_frame_pop {

using EventHelpers::Deliver;

namespace {

// Reads the alarm config back from the library and returns alarmSound, so tests check what was
// actually stored; the read's return code is not checked.
int StoredSound()
{
    CAlarmParam param;
    CServiceManager::GetInstance()->GetSysConfig(CFG_ALARM, param);
    return param.alarmSound;
}

// Values 0 and 1 go through SetSysConfig and must succeed; any other value, like the 7 in
// built_data, is overlaid into the stored config's enableSound key.
void StoreSound(int on)
{
    CAlarmParam param;
    CServiceManager::GetInstance()->GetSysConfig(CFG_ALARM, param);
    param.alarmSound = on;
    if (on == 0 || on == 1) {
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(CFG_ALARM, param), 0);
        return;
    }
    // A value an older version may have left; today's writes refuse it.
    QVERIFY(SvcTest::OverlayConfigJson(CFG_ALARM, QStringLiteral("{\"enableSound\": %1}").arg(on)));
}

} // namespace

// Each test builds its panel through NewPop and cleanup deletes it; a panel made on the stack
// inside a test lives only in that test.
class TstFramePop : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void built_data();
    void built();
    void pageToggles_data();
    void pageToggles();
    void doubleClickOnAlarm();
    void linkVideoChoice();
    void soundButtonFollowsLibrary();
    void failedWriteKeepsPicture();
    void unreadRecordIsNotWritten();
    void destructionDetaches();

private:
    // Kept in m_pop so cleanup deletes it even when a check fails partway through.
    FramePop* NewPop()
    {
        m_pop = new FramePop(nullptr);
        return m_pop;
    }
    QPushButton* SoundButton() const
    {
        return m_pop->findChild<QPushButton*>(QStringLiteral("btnAlarmSound"));
    }
    // Text of the header label: 'Latest Alarm' on page 0 and 'Message' on page 1, as pageToggles
    // checks.
    QString Title() const { return m_pop->findChild<QLabel*>(QStringLiteral("label"))->text(); }

    FramePop* m_pop = nullptr;
};

void TstFramePop::init()
{
    // Each test starts from a reset site, including its alarm config.
    TestSupport::FreshSite();
}

void TstFramePop::cleanup()
{
    delete m_pop;
    m_pop = nullptr;
}

// Stored switch values against the panel's reading: only 0 counts as off, so 7 reads as on.
void TstFramePop::built_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("sound off") << 0 << false;
    QTest::newRow("sound on") << 1 << true;
    QTest::newRow("any non-zero is on") << 7 << true;
}

void TstFramePop::built()
{
    QFETCH(int, stored);
    QFETCH(bool, soundOn);
    StoreSound(stored);
    Deliver();
    NewPop();
    // A new panel starts hidden and not marked as shown.
    QVERIFY(m_pop->isHidden());
    QVERIFY(!m_pop->isPopShown());
    const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint |
                                  Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint;
    // Only these four flags are checked; other window flags may be set as well.
    QCOMPARE(m_pop->windowFlags() & flags, flags);
    QVERIFY(m_pop->findChild<QPushButton*>(QStringLiteral("CloseBtn1")));
    QCOMPARE(m_pop->minimumHeight(), 200);
    QCOMPARE(m_pop->maximumHeight(), 200);
    auto* stack = m_pop->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    // Page 0 holds the alarm list and page 1 the message list; CurrentPage in pageToggles uses
    // these indexes.
    QCOMPARE(stack->widget(0), static_cast<QWidget*>(m_pop->AlarmList()));
    QCOMPARE(stack->widget(1), static_cast<QWidget*>(m_pop->InfoList()));

    // The check box starts checked and the flag follows it.
    QVERIFY(m_pop->isLinkView());
    QVERIFY(m_pop->findChild<QCheckBox*>()->isChecked());

    QCOMPARE(m_pop->isAlarmSoundOn(), soundOn);
    QCOMPARE(SoundButton()->styleSheet(), FramePop::SoundStyle(soundOn));
}

// shown is isPopShown, which can stay true while the widget is hidden: 'ax' hides the panel yet
// keeps it marked shown, and a following 'a' brings back page 0; 'a' closes the alarm page but
// switches to it from messages.
void TstFramePop::pageToggles_data()
{
    // Steps: a the status bar's alarm button, i the message toggle, h the message panel's
    // History button, c the close button, x the main window hiding the panel.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("page"); // -1 hidden
    QTest::addColumn<bool>("shown");
    QTest::newRow("alarm button opens alarms") << "a" << 0 << true;
    QTest::newRow("twice closes") << "aa" << -1 << false;
    QTest::newRow("on messages it switches") << "ha" << 0 << true;
    QTest::newRow("history from alarms") << "ah" << 1 << true;
    QTest::newRow("history twice stays") << "hh" << 1 << true;
    QTest::newRow("message toggle twice closes") << "ii" << -1 << false;
    QTest::newRow("message toggle on alarms") << "ai" << 1 << true;
    QTest::newRow("close button") << "hc" << -1 << false;
    QTest::newRow("hidden by the main window") << "ax" << -1 << true;
    QTest::newRow("alarm button after that") << "axa" << 0 << true;
}

void TstFramePop::pageToggles()
{
    QFETCH(QString, steps);
    QFETCH(int, page);
    QFETCH(bool, shown);
    NewPop();
    auto* close = m_pop->findChild<QPushButton*>(QStringLiteral("CloseBtn1"));
    // Steps run in order on one new panel; a letter not in the switch does nothing.
    for (QChar step : steps) {
        switch (step.toLatin1()) {
        case 'a': m_pop->showAlarmWin_slot(); break;
        case 'i': m_pop->showInfoWin_slot(); break;
        case 'h': PopInfo::GetInstance()->on_btnHistory_clicked(); break;
        case 'c': close->click(); break;
        case 'x': m_pop->HiddenAlarmForm(); break;
        }
    }
    QCOMPARE(m_pop->isPopShown(), shown);
    QCOMPARE(m_pop->isHidden(), page < 0);
    if (page < 0)
        return;
    QCOMPARE(m_pop->CurrentPage(), page);
    // The sound button and the link-video check box are visible only on the alarm page.
    QCOMPARE(Title(), page == 0 ? QStringLiteral("Latest Alarm") : QStringLiteral("Message"));
    QCOMPARE(SoundButton()->isVisible(), page == 0);
    QCOMPARE(m_pop->findChild<QCheckBox*>()->isVisible(), page == 0);
}

void TstFramePop::doubleClickOnAlarm()
{
    NewPop();
    CAlarmBean alarm;
    alarm.alarmId = (5LL << 32) | 3;
    alarm.sourceName = "大门 Camera";
    alarm.alarmTime = "2024-05-01 08:00:00";
    SvcTest::InjectAlarm(alarm);
    Deliver();
    // After delivery the list has one row and one pending alarm, and its preview sits on the
    // list's own view until a main window is set.
    PopAlarmList* list = m_pop->AlarmList();
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->pendingCount(), 1);
    QCOMPARE(list->previewParent(), static_cast<QWidget*>(list->view()));

    // Sized and shown so the row has an on-screen rectangle to click.
    m_pop->resize(782, 200);
    m_pop->showAlarmWin_slot();
    QVERIFY(QTest::qWaitForWindowExposed(m_pop));
    QTableView* view = list->view();
    QCOMPARE(view->model()->index(0, 2).data().toString(), QStringLiteral("大门 Camera"));
    // The click target is the centre of row 0's source-name cell.
    const QPoint row = view->visualRect(view->model()->index(0, 2)).center();
    QSignalSpy records(m_pop, &FramePop::show_alarm_record);

    // Only a left double-click on the list counts.
    QTest::mouseDClick(view->viewport(), Qt::RightButton, {}, row);
    QVERIFY(records.isEmpty());
    QVERIFY(m_pop->isVisible());

    // A left double-click emits show_alarm_record once and hides the panel.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(records.count(), 1);
    QVERIFY(m_pop->isHidden());
    QVERIFY(m_pop->isPopShown()); // so that the next restore shows it again

    // Once a main window is set, the preview moves onto it.
    QWidget frame;
    m_pop->setMainFrame(&frame);
    QCOMPARE(list->previewParent(), &frame);
    // Clearing empties both the rows and the pending count.
    m_pop->clearAlarmList();
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(list->pendingCount(), 0);
}

// Each click flips isLinkView and emits showViewSig with the new value: unchecking sends false,
// checking again sends true.
void TstFramePop::linkVideoChoice()
{
    NewPop();
    QSignalSpy view(m_pop, &FramePop::showViewSig);
    auto* box = m_pop->findChild<QCheckBox*>();
    box->click();
    QVERIFY(!m_pop->isLinkView());
    box->click();
    QVERIFY(m_pop->isLinkView());
    QCOMPARE(view.count(), 2);
    QCOMPARE(view.at(0).at(0).toBool(), false);
    QCOMPARE(view.at(1).at(0).toBool(), true);
}

// Two panels share the stored switch; each button's picture follows the value the library reports,
// not the click that caused it.
void TstFramePop::soundButtonFollowsLibrary()
{
    StoreSound(1);
    Deliver();
    NewPop();
    FramePop other(nullptr); // another holder of the same switch

    // A click writes the switch; the picture changes only when the library reports it.
    SoundButton()->click();
    // The write is already stored, but the picture keeps its old style until Deliver.
    QCOMPARE(StoredSound(), 0);
    QCOMPARE(SoundButton()->styleSheet(), FramePop::SoundStyle(true));
    Deliver();
    QCOMPARE(SoundButton()->styleSheet(), FramePop::SoundStyle(false));
    QCOMPARE(other.findChild<QPushButton*>(QStringLiteral("btnAlarmSound"))->styleSheet(),
             FramePop::SoundStyle(false));

    // A click on the other panel, or a write elsewhere, reaches this one.
    other.findChild<QPushButton*>(QStringLiteral("btnAlarmSound"))->click();
    Deliver();
    QCOMPARE(SoundButton()->styleSheet(), FramePop::SoundStyle(true));
    StoreSound(0);
    Deliver();
    QCOMPARE(SoundButton()->styleSheet(), FramePop::SoundStyle(false));
    // A reported value of 2 counts as on, like any non-zero value.
    SvcTest::InjectAlarmSound(2);
    Deliver();
    QVERIFY(m_pop->isAlarmSoundOn());
    QCOMPARE(SoundButton()->styleSheet(), FramePop::SoundStyle(true));

    // The two styles name the four pictures.
    QVERIFY(FramePop::SoundStyle(true).startsWith(
        QStringLiteral("QPushButton{background-image: url(:/pic/video/sound_on_normal.png);"
                       "border:0px;}")));
    QVERIFY(FramePop::SoundStyle(false).endsWith(
        QStringLiteral("QPushButton:hover{background-image: "
                       "url(:/pic/video/sound_off_active.png);}")));
}

// A failed write leaves the stored 1 and its picture, but the panel's own flag is already off, so
// the next click writes 1 again and changes nothing; only the third click stores 0.
void TstFramePop::failedWriteKeepsPicture()
{
    StoreSound(1);
    Deliver();
    NewPop();
    // Only the next SetSysConfig call fails; later writes succeed.
    SvcTest::FailNext("SetSysConfig", SVC_ERR_DB_OPERATE);
    SoundButton()->click();
    Deliver();
    QCOMPARE(StoredSound(), 1);
    QCOMPARE(SoundButton()->styleSheet(), FramePop::SoundStyle(true));
    QVERIFY(!m_pop->isAlarmSoundOn()); // the panel's own flag has flipped

    // The next click writes the stored value again: nothing changes anywhere.
    SoundButton()->click();
    Deliver();
    QCOMPARE(StoredSound(), 1);
    QCOMPARE(SoundButton()->styleSheet(), FramePop::SoundStyle(true));
    SoundButton()->click();
    Deliver();
    QCOMPARE(StoredSound(), 0);
    QCOMPARE(SoundButton()->styleSheet(), FramePop::SoundStyle(false));
}

// When reading the config fails, the click writes nothing, the panel's flag stays on and the
// stored value stays 1.
void TstFramePop::unreadRecordIsNotWritten()
{
    StoreSound(1);
    Deliver();
    NewPop();
    // Calls are counted from here, so only calls made by the click are counted.
    SvcTest::ClearCalls();
    SvcTest::FailNext("GetSysConfig", SVC_ERR_DB_OPERATE);
    SoundButton()->click();
    Deliver();
    QCOMPARE(SvcTest::CountCalls("SetSysConfig"), 0);
    QVERIFY(m_pop->isAlarmSoundOn());
    QCOMPARE(StoredSound(), 1);
}

// Deleting the panel detaches it once from the sound switch and once from alarm events; the sound
// value, alarm and event injected afterwards must not reach it.
void TstFramePop::destructionDetaches()
{
    NewPop();
    delete m_pop;
    m_pop = nullptr;
    // Nothing reaches the destroyed panel or its alarm list.
    SvcTest::InjectAlarmSound(0);
    SvcTest::InjectAlarm(CAlarmBean());
    CEventBean event;
    event.eventType = 1;
    SvcTest::InjectEvent(EVT_GROUP_ALARM, event);
    Deliver();
    QCOMPARE(SvcTest::CountCalls("AlarmSoundDetachEvent"), 1);
    QCOMPARE(SvcTest::CountCalls("AlarmDetachEvent"), 1);
}

} // namespace shell_tst_frame_pop

OMNILO_TEST_MAIN(shell_tst_frame_pop::TstFramePop)
#include "tst_frame_pop.moc"
