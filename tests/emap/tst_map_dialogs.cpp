// The map's dialogs on the fixture site: the hot-spot editor, the framed elements' list,
// the playback dialog and the alarm pop-up.
#include "common/alarm_texts.h"
#include "base/dialog_title.h"
#include "common/txt_err_code.h"
#include "emap/map_alarm_dlg.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_point_edit.h"
#include "emap/map_sellist.h"
#include "playback/playback_form.h"

#include "service_manager.h"
#include "../tree/panel_probe.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace emap_tst_map_dialogs {

namespace {

// Ids of hot spots on the fixture site; the recorder spot is stored there under the name "Recorder
// 1".
const COMMON_ID kCameraSpot = 10;  // colour 0
const COMMON_ID kRecorderSpot = 11; // colour 2

// The lookup result is ignored, so an unknown id gives a default bean.
CEmapPointBean mapElement(COMMON_ID id)
{
    CEmapPointBean element;
    CServiceManager::GetInstance()->EmapGetElement(id, element);
    return element;
}

// Raises alarms of the camera of spot 10, oldest first, one second apart.
void raiseCameraAlarms(int count)
{
    for (int i = 0; i < count; ++i) {
        CAlarmBean alarm;
        // Types alternate 2, 1, 2, …; seconds are zero-padded, so i = 0 gives 10:00:00 and i = 11
        // gives 10:00:11.
        alarm.alarmType = i % 2 ? 1 : 2;
        alarm.sourceId = MakeChannelId(1, 0);
        alarm.sourceName = "Camera";
        alarm.alarmTime = QStringLiteral("2026-03-01 10:00:%1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        SvcTest::InjectAlarm(alarm);
    }
    // Flushes the injected alarms so the caller's queries see them.
    SvcTest::FlushEvents();
}

// Builds the line the pop-up is expected to show: time, two spaces, then the alarm type text.
QString alarmLine(long long alarmId)
{
    CAlarmBean alarm;
    CServiceManager::GetInstance()->AlarmGetElement(alarmId, alarm);
    return QString::fromStdString(alarm.alarmTime) + QStringLiteral("  ")
           + AlarmTexts::TypeText(false, alarm.alarmType, alarm.alarmSubType);
}

} // namespace

class TestMapDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pointEditStores_data();
    void pointEditStores();
    void pointEditRefusals_data();
    void pointEditRefusals();
    void selListHandsBackTheTickedIds();
    void selListClosedByItsTitleBar();
    void playbackDlgClosingStopsThePage_data();
    void playbackDlgClosingStopsThePage();
    void playbackDlgFollowsFullScreen();
    void alarmPopupShowsTheFirstTenLines();
    void alarmPopupSkipsUnreadableAlarms();
    void alarmPopupRefreshesOnlyWhileOpen();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TestMapDialogs::init()
{
    // Each test gets a fresh fixture site, so stored edits do not carry over.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    // Alarms are read only by a logged-in user.
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    m_messages.reset(new MessageProbe);
}

void TestMapDialogs::cleanup()
{
    m_messages.reset();
    // Drops any fault armed with FailNext that was not used, such as when a test stops before
    // pressing Ok.
    SvcTest::ClearFaults();
}

// The stored colour, the combo text the dialog opens with, the index to choose (-1 to leave it)
// and the colour expected in the store afterwards.
void TestMapDialogs::pointEditStores_data()
{
    QTest::addColumn<int>("storedColour");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("choose"); // -1: leave the combo as it opened
    QTest::addColumn<int>("expected");
    QTest::newRow("yellow to black") << 3 << "Yellow" << 6 << 6;
    // Colour 9 shows as no entry, and saving writes 0.
    QTest::newRow("unknown colour stored as green") << 9 << QString() << -1 << 0;
    QTest::newRow("kept") << 4 << "Blue" << -1 << 4;
}

void TestMapDialogs::pointEditStores()
{
    QFETCH(int, storedColour);
    QFETCH(QString, shown);
    QFETCH(int, choose);
    QFETCH(int, expected);
    CEmapPointBean element = mapElement(kCameraSpot);
    element.colour = storedColour;
    // The dialog gets a copy with the test's colour; the store is unchanged until Ok.
    MapPointEdit dlg(element, nullptr);
    auto* colour = dlg.findChild<QComboBox*>(QStringLiteral("cbxColor"));
    QCOMPARE(colour->currentText(), shown);
    CChannelBean channel;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(element.targetId, channel), 0);
    QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("oChnEdit"))->text(), QString::fromStdString(channel.name));
    if (choose >= 0)
        colour->setCurrentIndex(choose);
    dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Gate"));
    dlg.show();
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const CEmapPointBean stored = mapElement(kCameraSpot);
    QCOMPARE(stored.colour, expected);
    QCOMPARE(stored.name, std::string("Gate"));
    // Saving must keep the spot where it was.
    QCOMPARE(QPoint(stored.x, stored.y), QPoint(element.x, element.y));
    QVERIFY(m_messages->Take().isEmpty());
}

void TestMapDialogs::pointEditRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QString>("message");
    // Messages are compared in the probe's typed form, with the "0: " prefix.
    QTest::newRow("empty name") << QString() << false << "0: Please enter the hot spot name.";
    QTest::newRow("store refused") << "Gate" << true
                                   << QStringLiteral("0: ") + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE);
}

void TestMapDialogs::pointEditRefusals()
{
    QFETCH(QString, name);
    QFETCH(bool, fail);
    QFETCH(QString, message);
    MapPointEdit dlg(mapElement(kRecorderSpot), nullptr);
    dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(name);
    // Arms one failure of the next modify call.
    if (fail)
        SvcTest::FailNext("EmapModifyElement", SVC_ERR_DB_OPERATE);
    dlg.show();
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    // A refusal keeps the dialog open and the stored name unchanged.
    QVERIFY(dlg.isVisible());
    QCOMPARE(m_messages->TakeTyped(), QStringList{message});
    QCOMPARE(mapElement(kRecorderSpot).name, std::string("Recorder 1"));
    if (fail) {
        // The entered values stay for a second try.
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(mapElement(kRecorderSpot).name, std::string("Gate"));
    }
}

void TestMapDialogs::selListHandsBackTheTickedIds()
{
    CEmapPointBean zone = mapElement(2);
    CEmapPointBean gone = mapElement(kRecorderSpot);
    // A missing channel gives that entry no icon, and its text is the spot's name.
    gone.targetId = MakeChannelId(9, 0); // a channel that no longer exists
    // Low 32 bits equal spot 10, so the list must keep the two ids apart.
    gone.id = 0x100000000LL + kCameraSpot; // the same low half as spot 10
    MapSelList dlg({mapElement(kCameraSpot), zone, gone}, nullptr);
    auto* list = dlg.findChild<QListWidget*>(QStringLiteral("listWidget"));
    QCOMPARE(list->count(), 3);
    QVERIFY(!list->item(0)->icon().isNull());
    QVERIFY(!list->item(1)->icon().isNull());
    QVERIFY(list->item(2)->icon().isNull());
    QCOMPARE(list->item(2)->text(), QStringLiteral("Recorder 1"));
    // Before any click, idList holds every element's id in list order.
    QCOMPARE(dlg.idList, (QList<COMMON_ID>{kCameraSpot, 2, gone.id}));

    list->item(0)->setCheckState(Qt::Unchecked);
    dlg.show();
    // Step accepts with action 1 and keeps only the ticked ids.
    dlg.findChild<QPushButton*>(QStringLiteral("btnStep"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.actionType, 1);
    QCOMPARE(dlg.idList, (QList<COMMON_ID>{2, gone.id}));

    MapSelList none({mapElement(kCameraSpot)}, nullptr);
    none.findChild<QListWidget*>()->item(0)->setCheckState(Qt::Unchecked);
    // Ok with nothing ticked gives action 0 and an empty list.
    none.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(none.actionType, 0);
    QVERIFY(none.idList.isEmpty());
}

void TestMapDialogs::selListClosedByItsTitleBar()
{
    MapSelList dlg({mapElement(kCameraSpot), mapElement(kRecorderSpot)}, nullptr);
    dlg.findChild<QListWidget*>()->item(0)->setCheckState(Qt::Unchecked);
    dlg.show();
    // Closing by the title bar rejects with action 2 and keeps every id, ticked or not.
    dlg.OnCloseWindow();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.actionType, 2);
    QCOMPARE(dlg.idList, (QList<COMMON_ID>{kCameraSpot, kRecorderSpot}));
}

void TestMapDialogs::playbackDlgClosingStopsThePage_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("title bar") << "title";
    QTest::newRow("escape") << "escape";
    QTest::newRow("from the map") << "map";
}

void TestMapDialogs::playbackDlgClosingStopsThePage()
{
    QFETCH(QString, how);
    MapPlaybackDlg dlg(nullptr);
    // The embedded page uses screen id 10.
    QCOMPARE(dlg.page()->nScreenId, 10);
    QList<CHN_ID> channels{MakeChannelId(1, 0), MakeChannelId(2, 1)};
    dlg.setCheckedChannels(channels);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // The page keeps them in the channel tree's order.
    QList<CHN_ID> checked = dlg.page()->checkedChannels();
    // Sorted before comparing, since the page's order follows the channel tree.
    std::sort(checked.begin(), checked.end());
    QCOMPARE(checked, channels);
    if (how == QLatin1String("title")) {
        // Emits the title bar's close signal as a click on its close button would.
        QMetaObject::invokeMethod(dlg.titleBar(), "closeWdtSig");
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(&dlg, Qt::Key_Escape);
    } else {
        // The map's path stops playback first and then hides the dialog.
        dlg.closePlayback();
        dlg.hide();
    }
    QVERIFY(!dlg.isVisible());
    // Every way of closing must leave the page with no checked channels.
    QVERIFY(dlg.page()->checkedChannels().isEmpty());
}

void TestMapDialogs::playbackDlgFollowsFullScreen()
{
    MapPlaybackDlg dlg(nullptr);
    dlg.show();
    // Full screen on another page hides the dialog, and leaving full screen on playback shows it
    // again.
    emit dlg.page()->sig_full_screen(TAB_PAGE_LIVE1, true);
    QVERIFY(!dlg.isVisible());
    emit dlg.page()->sig_full_screen(TAB_PAGE_PLAYBACK, false);
    QVERIFY(dlg.isVisible());
}

void TestMapDialogs::alarmPopupShowsTheFirstTenLines()
{
    raiseCameraAlarms(12);
    std::list<long long> ids;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetRelatedAlarm(kCameraSpot, ids), 0);
    QCOMPARE(int(ids.size()), 12);
    MapAlarmDlg dlg(nullptr);
    // ShowAlarms alone leaves the text empty until the first refresh.
    dlg.ShowAlarms(kCameraSpot);
    QVERIFY(dlg.text().isEmpty());
    dlg.setAlarmTxt();
    dlg.setAlarmTxt(); // a second refresh replaces the first
    QStringList expected;
    // The pop-up keeps at most ten lines, in the order the related-alarm query returns.
    for (long long id : ids) {
        if (expected.size() < 10)
            expected << alarmLine(id);
    }
    QCOMPARE(dlg.text().split(QLatin1Char('\n')), expected);
    // The newest alarm, raised at 10:00:11, comes first.
    QVERIFY(expected.first().contains(QStringLiteral("10:00:11  ")));
}

void TestMapDialogs::alarmPopupSkipsUnreadableAlarms()
{
    raiseCameraAlarms(3);
    std::list<long long> ids;
    CServiceManager::GetInstance()->EmapGetRelatedAlarm(kCameraSpot, ids);
    MapAlarmDlg dlg(nullptr);
    dlg.ShowAlarms(kCameraSpot);
    // Only the first alarm read fails, so that alarm is skipped without a message.
    SvcTest::FailNext("AlarmGetElement", SVC_ERR_DB_OPERATE);
    dlg.setAlarmTxt();
    const QStringList lines = dlg.text().split(QLatin1Char('\n'));
    // The text is padded to ten lines: the two readable alarms, then empty lines.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.mid(0, 3), (QStringList{alarmLine(*std::next(ids.begin())), alarmLine(ids.back()), QString()}));
    QVERIFY(m_messages->Take().isEmpty());
}

void TestMapDialogs::alarmPopupRefreshesOnlyWhileOpen()
{
    raiseCameraAlarms(1);
    MapAlarmDlg dlg(nullptr);
    dlg.ShowAlarms(kCameraSpot);
    dlg.show();
    // Showing starts the refresh, which fills the text on its own.
    QTRY_VERIFY(!dlg.text().isEmpty());
    dlg.hide();
    // Hiding keeps the refresh running; closing stops it until ResumeRefresh.
    QVERIFY(dlg.refreshing());
    dlg.show();
    dlg.close();
    QVERIFY(!dlg.refreshing());
    dlg.ResumeRefresh();
    QVERIFY(dlg.refreshing());
}

} // namespace emap_tst_map_dialogs

OMNILO_TEST_MAIN(emap_tst_map_dialogs::TestMapDialogs)
#include "tst_map_dialogs.moc"
