// The alarm linkage editor: type menus per source, rows from and to the stored linkage, the
// save question, rights and device events; the page that holds two of them.
#include "alarm/alarm_config_link_cfg.h"
#include "alarm/alarm_cfg_camera_panel.h"
#include "alarm/alarm_cfg_device_panel.h"
#include "alarm/alarm_preset_combo_box.h"
#include "alarm/switch_combo_box.h"
#include "alarm/zevalarmconfig_form.h"
#include "common/my_messag_box.h"
#include "common/txt_err_code.h"

#include "../tree/panel_probe.h"
#include "event_helpers.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "question_helpers.h"
#include "test_support.h"
#include "test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace alarm_tst_alarm_config_link_cfg {

namespace {

// kNvrCamera, channel index 5 of kNvr, is the source whose linkage the tests store. kTargetCamera,
// index 8, is the linked camera that has presets.
const DEV_ID kNvr = 2;
const CHN_ID kNvrCamera = MakeChannelId(kNvr, 5);
const CHN_ID kTargetCamera = MakeChannelId(kNvr, 8); // a PTZ camera

// Shorthand for the service singleton the tests use to read and write linkages.
CServiceManager* svc() { return CServiceManager::GetInstance(); }

// The recorder's output 1 to the wall; a camera of it live for an unknown time at preset 5.
CAlarmLinkActCfg storedLinkage()
{
    // The actions are keyed by the linked id: output 1 of kNvr with the wall flag set, and
    // kTargetCamera with 45 live seconds and preset 5. No live-view entry offers 45 seconds, and
    // the bracketed preset name tests how the preset text is parsed.
    CAlarmLinkActCfg cfg;
    cfg.m_nSendMail = 1;
    CAlarmLinkActBean recorder;
    recorder.m_llDevId = kNvr;
    recorder.m_nOutputNo = 1;
    recorder.m_strOutputName = "NVR-32 主楼-Alarm Out 2";
    recorder.m_nToWall = 1;
    cfg.m_mapLinkAct[kNvr] = recorder;
    CAlarmLinkActBean camera;
    camera.m_llDevId = kTargetCamera;
    camera.m_nLiveSeconds = 45;
    camera.m_nPresetNo = 5;
    camera.m_strPresetName = "Door [east]";
    cfg.m_mapLinkAct[kTargetCamera] = camera;
    return cfg;
}

} // namespace

class TestAlarmConfigLinkCfg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cameraMenus();
    void deviceMenus();
    void rowsFromTheStoredRecord();
    void rowsCollected();
    void wallBoxesAndHeaderTicks();
    void pickerReplacesTheStoredChoice();
    void saveQuestionOnTypeChange();
    void saveReadsBackAndFailureShowsItsText();
    void readAndConfigurationFailures_data();
    void readAndConfigurationFailures();
    void rightsAndOfflineDisable();
    void deviceEventsReload();
    void pageStartsWithoutSources();

private:
    QPushButton* typeButton() const;
    QPushButton* saveButton() const;
    QTableWidget* table() const { return m_cfg->findChild<QTableWidget*>(QStringLiteral("tableWidget")); }
    QStringList menuTexts(const QString& title) const;
    void chooseType(const QString& text);

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<AlarmConfigLinkCfg> m_cfg;
};

void TestAlarmConfigLinkCfg::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages.reset(new MessageProbe);
    m_cfg.reset(new AlarmConfigLinkCfg);
}

void TestAlarmConfigLinkCfg::cleanup()
{
    m_cfg.reset();
    EventHelpers::Deliver();
    m_messages.reset();
}

// The type menu button and the save button share the object name btnPublic, so they are told apart
// by the text Save; this returns the first other one.
QPushButton* TestAlarmConfigLinkCfg::typeButton() const
{
    for (QPushButton* b : m_cfg->findChildren<QPushButton*>(QStringLiteral("btnPublic"))) {
        if (b->text() != QLatin1String("Save"))
            return b;
    }
    return nullptr;
}

// Returns the button labelled Save, or nullptr when no btnPublic button carries that text.
QPushButton* TestAlarmConfigLinkCfg::saveButton() const
{
    for (QPushButton* b : m_cfg->findChildren<QPushButton*>(QStringLiteral("btnPublic"))) {
        if (b->text() == QLatin1String("Save"))
            return b;
    }
    return nullptr;
}

// An empty title lists the top-level actions that open no submenu; any other title lists the
// actions of the submenu with that text. A button without a menu gives an empty list.
QStringList TestAlarmConfigLinkCfg::menuTexts(const QString& title) const
{
    QStringList texts;
    QMenu* menu = typeButton()->menu();
    if (!menu)
        return texts;
    for (QAction* a : menu->actions()) {
        if (title.isEmpty() && !a->menu())
            texts << a->text();
        if (a->menu() && a->text() == title) {
            for (QAction* inner : a->menu()->actions())
                texts << inner->text();
        }
    }
    return texts;
}

// Triggers the first action with this text that belongs to an action group, so the editor reacts
// as it would to a menu pick. If no action matches, the test fails.
void TestAlarmConfigLinkCfg::chooseType(const QString& text)
{
    for (QAction* a : m_cfg->findChildren<QAction*>()) {
        if (a->text() == text && a->actionGroup()) {
            a->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no action ") + text));
}

void TestAlarmConfigLinkCfg::cameraMenus()
{
    // A recorder's camera: no "Device Online", audio under "VCA", "Device Offline" chosen.
    m_cfg->OnSelCamera(kNvrCamera);
    // Selecting the camera picks its default type, 19, which the button shows as Device Offline.
    QCOMPARE(m_cfg->AlarmType(), 19);
    QCOMPARE(typeButton()->text(), QStringLiteral("Device Offline"));
    QCOMPARE(menuTexts(QStringLiteral("Online/Offline")), QStringList{QStringLiteral("Device Offline")});
    QVERIFY(menuTexts(QStringLiteral("VCA")).contains(QStringLiteral("Audio Detection Started")));
    QVERIFY(!menuTexts(QStringLiteral("Event")).contains(QStringLiteral("Audio Detection Started")));
    // Another camera: "Device Online" chosen, audio under "Event".
    m_cfg->OnSelCamera(MakeChannelId(1, 0));
    QCOMPARE(m_cfg->AlarmType(), 18);
    QVERIFY(menuTexts(QStringLiteral("Event")).contains(QStringLiteral("Audio Detection Started")));
    // Save is enabled here because the camera keeps its alarm capability, unlike in
    // rightsAndOfflineDisable.
    QVERIFY(saveButton()->isEnabled());
}

void TestAlarmConfigLinkCfg::deviceMenus()
{
    // A recorder's menu is rebuilt each time, with the alarm inputs only when it has some.
    m_cfg->OnSelDevice(kNvr);
    // kNvr starts on type 18, and its top-level entries include the alarm input type.
    QCOMPARE(m_cfg->AlarmType(), 18);
    QVERIFY(menuTexts(QString()).contains(QStringLiteral("Alarm Input Started")));
    // Device 13 gets a non-empty menu without the alarm input entry, so the menu is not left over
    // from kNvr.
    m_cfg->OnSelDevice(13);
    QVERIFY(!menuTexts(QString()).isEmpty());
    QVERIFY(!menuTexts(QString()).contains(QStringLiteral("Alarm Input Started")));
    // A second device of type 2 keeps the type chosen on the first.
    m_cfg->OnSelDevice(29);
    // Device 29 starts on 22. Choosing Low Temperature sets 23, and switching to device 7 keeps 23
    // instead of going back to the default.
    QCOMPARE(m_cfg->AlarmType(), 22);
    chooseType(QStringLiteral("Low Temperature"));
    QCOMPARE(m_cfg->AlarmType(), 23);
    m_cfg->OnSelDevice(7);
    QCOMPARE(m_cfg->AlarmType(), 23);
    // A device of another kind leaves no source.
    m_cfg->OnSelDevice(5);
    // Device 5 becomes no source: save is disabled and the table is emptied.
    QVERIFY(!saveButton()->isEnabled());
    QCOMPARE(table()->rowCount(), 0);
}

void TestAlarmConfigLinkCfg::rowsFromTheStoredRecord()
{
    CAlarmLinkActCfg cfg = storedLinkage();
    // The linkage is stored for kNvrCamera under type 19, the default the camera selects next, so
    // the selection loads it.
    QCOMPARE(svc()->AlarmSetLink(kNvrCamera, "", 19, "", cfg), 0);
    m_cfg->OnSelCamera(kNvrCamera);
    QTableWidget* t = table();
    QCOMPARE(t->rowCount(), 2);
    QVERIFY(m_cfg->findChild<QCheckBox*>(QStringLiteral("checkSendMail"))->isChecked());
    // Row 0 the recorder: no preset cell, live view " " alone and disabled.
    QCOMPARE(t->item(0, 1)->data(Qt::UserRole).toLongLong(), qlonglong(kNvr));
    QVERIFY(!t->cellWidget(0, 3));
    auto* live = qobject_cast<QComboBox*>(t->cellWidget(0, 2));
    QCOMPARE(live->count(), 1);
    QVERIFY(!live->isEnabled());
    // The output combo shows the stored number and name as number[name].
    QCOMPARE(qobject_cast<QComboBox*>(t->cellWidget(0, 4))->currentText(),
             QStringLiteral("1[NVR-32 主楼-Alarm Out 2]"));
    QVERIFY(qobject_cast<QCheckBox*>(t->cellWidget(0, 5))->isChecked());
    // Row 1 the camera itself: an unknown duration selects nothing; the preset survives brackets.
    QCOMPARE(t->item(1, 1)->data(Qt::UserRole).toLongLong(), qlonglong(kTargetCamera));
    // The row is named by the site's channel name for kTargetCamera, not by anything in the
    // record.
    QCOMPARE(t->item(1, 1)->text(), QStringLiteral("NVR-32 主楼-Camera 9"));
    QCOMPARE(qobject_cast<QComboBox*>(t->cellWidget(1, 2))->currentIndex(), -1);
    QCOMPARE(qobject_cast<AlarmPresetComboBox*>(t->cellWidget(1, 3))->currentText(),
             QStringLiteral("5[Door [east]]"));
    // Collected unchanged, the rows give the stored record back, less the unknown duration.
    CAlarmLinkActCfg back;
    // With true, problems in a row would be reported; here every row is valid, and the collected
    // record matches the stored one except that 45 seconds, found in no combo entry, comes back as
    // -1.
    QVERIFY(m_cfg->BuildLinkCfg(back, true));
    cfg.m_mapLinkAct[kTargetCamera].m_nLiveSeconds = -1;
    QCOMPARE(back, cfg);
}

void TestAlarmConfigLinkCfg::rowsCollected()
{
    m_cfg->OnSelCamera(kNvrCamera);
    // The table is sized before AddRow fills rows 0 and 1; row 1 links id 1 and gets no action.
    table()->setRowCount(2);
    m_cfg->AddRow(0, kTargetCamera, std::string());
    m_cfg->AddRow(1, 1, std::string());
    // Index 2 of the live-view combo collects as 30 seconds, as checked at the end.
    qobject_cast<QComboBox*>(table()->cellWidget(0, 2))->setCurrentIndex(2);
    m_messages->Take();
    // Saving reports row 2, the 1-based number of table row 1, which has no action, and nothing is
    // stored.
    saveButton()->click();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: Please select the alarm-triggered action in row 2.")});
    CAlarmLinkActCfg stored;
    QCOMPARE(svc()->AlarmGetLink(kNvrCamera, "", 19, "", stored), 0);
    QVERIFY(stored.m_mapLinkAct.empty());
    // Collected silently, the empty row is skipped.
    CAlarmLinkActCfg out;
    // Collecting without messages skips the row with no action instead of failing, which leaves
    // only kTargetCamera.
    QVERIFY(m_cfg->BuildLinkCfg(out, false));
    QCOMPARE(int(out.m_mapLinkAct.size()), 1);
    QCOMPARE(out.m_mapLinkAct.begin()->second.m_nLiveSeconds, 30);
}

void TestAlarmConfigLinkCfg::wallBoxesAndHeaderTicks()
{
    m_cfg->OnSelCamera(kNvrCamera);
    table()->setRowCount(2);
    m_cfg->AddRow(0, kTargetCamera, std::string());
    m_cfg->AddRow(1, 1, std::string());
    auto wall = [this](int row) { return qobject_cast<QCheckBox*>(table()->cellWidget(row, 5)); };
    auto tick = [this](int row) { return qobject_cast<QCheckBox*>(table()->cellWidget(row, 0)); };
    // The wall boxes are exclusive: ticking row 1 clears row 0, and clicking a ticked box clears
    // it, so no box is left ticked.
    wall(0)->click();
    wall(1)->click();
    QVERIFY(!wall(0)->isChecked());
    QVERIFY(wall(1)->isChecked());
    wall(1)->click();
    QVERIFY(!wall(0)->isChecked() && !wall(1)->isChecked());

    // Each checkAll(0) flips the state of every row. The first call ticks all rows even though row
    // 0 was already ticked, and the second clears them; column 1 is ignored.
    tick(0)->setChecked(true);
    m_cfg->checkAll(0);
    QVERIFY(tick(0)->isChecked() && tick(1)->isChecked());
    m_cfg->checkAll(1); // other columns do nothing
    QVERIFY(tick(0)->isChecked());
    m_cfg->checkAll(0);
    QVERIFY(!tick(0)->isChecked() && !tick(1)->isChecked());
    tick(1)->setChecked(true);
    // Deleting removes the ticked row 1, so only kTargetCamera's row is left.
    m_cfg->on_oDeleteBtn_clicked();
    QCOMPARE(table()->rowCount(), 1);
    QCOMPARE(table()->item(0, 1)->data(Qt::UserRole).toLongLong(), qlonglong(kTargetCamera));
}

void TestAlarmConfigLinkCfg::pickerReplacesTheStoredChoice()
{
    CAlarmLinkActCfg cfg = storedLinkage();
    QCOMPARE(svc()->AlarmSetLink(kNvrCamera, "", 19, "", cfg), 0);
    m_cfg->OnSelCamera(kNvrCamera);
    m_cfg->show();
    auto* preset = qobject_cast<AlarmPresetComboBox*>(table()->cellWidget(1, 3));
    // The preset combo carries the linked camera's id, which its preset list is read for.
    QCOMPARE(preset->m_llDevId, qint64(kTargetCamera));
    // Opening the popup swaps the stored choice for the camera's freshly read list and leaves the
    // blank entry selected, so preset 5 is lost and collects as -1.
    preset->showPopup();
    preset->hidePopup();
    QCOMPARE(preset->currentText(), QStringLiteral(" "));
    QVERIFY(preset->findText(QStringLiteral("5[Door]")) > 0); // the camera's fresh list
    // Choosing a live-view entry gives the row an action, so the row is collected.
    qobject_cast<QComboBox*>(table()->cellWidget(1, 2))->setCurrentIndex(1);
    CAlarmLinkActCfg out;
    QVERIFY(m_cfg->BuildLinkCfg(out, false));
    QVERIFY(out.m_mapLinkAct.count(kTargetCamera));
    QCOMPARE(out.m_mapLinkAct.at(kTargetCamera).m_nPresetNo, -1);
}

void TestAlarmConfigLinkCfg::saveQuestionOnTypeChange()
{
    m_cfg->OnSelCamera(kNvrCamera);
    table()->setRowCount(2);
    m_cfg->AddRow(0, kTargetCamera, std::string());
    m_cfg->AddRow(1, 1, std::string());
    // A live duration gives row 0 an action, so the type change below asks whether to save.
    qobject_cast<QComboBox*>(table()->cellWidget(0, 2))->setCurrentIndex(1);
    // "No": the rows of the stored record (none) come back, nothing is stored.
    QuestionHelpers::AnswerQuestion(false);
    // Answering no switches to type 501 and loads that type's stored rows, of which there are
    // none; nothing is written under 19.
    chooseType(QStringLiteral("Motion Detection Started"));
    QCOMPARE(m_cfg->AlarmType(), 501);
    CAlarmLinkActCfg stored;
    QCOMPARE(svc()->AlarmGetLink(kNvrCamera, "", 19, "", stored), 0);
    QVERIFY(stored.m_mapLinkAct.empty());
    QCOMPARE(table()->rowCount(), 0);
    // "Yes": saved without row messages; the empty row is skipped.
    table()->setRowCount(2);
    m_cfg->AddRow(0, kTargetCamera, std::string());
    m_cfg->AddRow(1, 1, std::string());
    qobject_cast<QComboBox*>(table()->cellWidget(0, 2))->setCurrentIndex(1);
    m_messages->Take();
    // Answering yes saves the rows under the current type, 501, before switching to Device
    // Offline; the success text is the only message.
    QuestionHelpers::AnswerQuestion(true);
    chooseType(QStringLiteral("Device Offline"));
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Configuration succeeded")});
    QCOMPARE(svc()->AlarmGetLink(kNvrCamera, "", 501, "", stored), 0);
    QCOMPARE(int(stored.m_mapLinkAct.size()), 1);
    // Live-view index 1 collects as 10 seconds.
    QCOMPARE(stored.m_mapLinkAct.at(kTargetCamera).m_nLiveSeconds, 10);
    // The other cameras of the recorder keep linkages of their own.
    QCOMPARE(svc()->AlarmGetLink(MakeChannelId(kNvr, 6), "", 501, "", stored), 0);
    QVERIFY(stored.m_mapLinkAct.empty());
}

void TestAlarmConfigLinkCfg::saveReadsBackAndFailureShowsItsText()
{
    // A device source with a single row whose wall box is ticked before saving.
    m_cfg->OnSelDevice(kNvr);
    table()->setRowCount(1);
    m_cfg->AddRow(0, kTargetCamera, std::string());
    qobject_cast<QCheckBox*>(table()->cellWidget(0, 5))->setChecked(true);
    m_messages->Take();
    // Only the next AlarmSetLink fails, so the first click shows the error text and the second one
    // succeeds.
    SvcTest::FailNext("AlarmSetLink", 2005);
    saveButton()->click();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("0: ") + TxtErrCode::GetInstance()->GetErrText(2005)});
    saveButton()->click();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Configuration succeeded")});
    EventHelpers::Deliver(); // event 38 of the device reloads the saved record
    QCOMPARE(table()->rowCount(), 1);
    QVERIFY(qobject_cast<QCheckBox*>(table()->cellWidget(0, 5))->isChecked());
    // A second editor, built from nothing, reads the stored record; collecting both editors must
    // give equal records with the wall flag set to 1.
    AlarmConfigLinkCfg other;
    other.OnSelDevice(kNvr);
    CAlarmLinkActCfg a;
    CAlarmLinkActCfg b;
    QVERIFY(m_cfg->BuildLinkCfg(a, true));
    QVERIFY(other.BuildLinkCfg(b, true));
    QCOMPARE(a, b);
    QCOMPARE(b.m_mapLinkAct.at(kTargetCamera).m_nToWall, 1);
}

void TestAlarmConfigLinkCfg::readAndConfigurationFailures_data()
{
    // Each row names the service call that is made to fail.
    QTest::addColumn<QString>("op");
    QTest::newRow("read the linkage") << QStringLiteral("AlarmGetLink");
    QTest::newRow("device configuration") << QStringLiteral("DevGotoRemoteConfig");
}

// A linkage that cannot be read shows its code's text and cannot be saved over; a refused
// device configuration shows its text and leaves the loaded rows editable.
void TestAlarmConfigLinkCfg::readAndConfigurationFailures()
{
    QFETCH(QString, op);
    // For the read case every AlarmGetLink fails before the device is chosen. For the
    // configuration case the reads succeed and only the next DevGotoRemoteConfig fails.
    const bool read = op == QLatin1String("AlarmGetLink");
    // Choosing the device reads its linkage more than once: each read is refused.
    if (read)
        SvcTest::FailAlways(op.toStdString(), 2005);
    m_cfg->OnSelDevice(kNvr);
    // Faults are cleared, so the rest of the test runs against a working service.
    SvcTest::ClearFaults();
    const int rows = table()->rowCount();
    if (!read) {
        m_messages->Take();
        SvcTest::FailNext(op.toStdString(), 2005);
        // The configuration button makes exactly one DevGotoRemoteConfig call, and that call
        // fails.
        m_cfg->on_oAlarmParaBtn_clicked();
        QCOMPARE(SvcTest::CountCalls(op.toStdString()), 1);
    }
    QStringList shown = m_messages->TakeTyped();
    QVERIFY(!shown.isEmpty());
    // Repeated reads can show the same text more than once, so duplicates are dropped before
    // comparing.
    shown.removeDuplicates();
    QCOMPARE(shown, QStringList{QStringLiteral("0: ") + TxtErrCode::GetInstance()->GetErrText(2005)});
    // Save stays disabled only after a failed read, and the number of rows does not change in
    // either case.
    QCOMPARE(saveButton()->isEnabled(), !read);
    QCOMPARE(table()->rowCount(), rows);
}

void TestAlarmConfigLinkCfg::rightsAndOfflineDisable()
{
    CChannelBean camera;
    QCOMPARE(svc()->GetChnInfo(kNvrCamera, camera), 0);
    // Clearing the camera alarm capability bit on kNvrCamera makes the selection disable save, add
    // and the table.
    QVERIFY(SvcTest::SetChannelFlags(kNvrCamera, camera.capFlags & ~CHN_CAP_CAMERA_ALARM));
    m_cfg->OnSelCamera(kNvrCamera);
    QVERIFY(!saveButton()->isEnabled());
    QVERIFY(!m_cfg->findChild<QPushButton*>(QStringLiteral("oAddBtn"))->isEnabled());
    QVERIFY(!table()->isEnabled());
    m_messages->Take();
    // Device 11 also disables save, and no message is shown.
    m_cfg->OnSelDevice(11); // an offline recorder
    QVERIFY(!saveButton()->isEnabled());
    QVERIFY(m_messages->Take().isEmpty());
}

void TestAlarmConfigLinkCfg::deviceEventsReload()
{
    m_cfg->OnSelDevice(kNvr);
    // Delivers the events the selection queued, then clears the call counts so only the injected
    // events count.
    EventHelpers::Deliver();
    SvcTest::ClearCalls();
    CEventBean event;
    // An event of type 0 in the device group for device 3 must not reload; the same event for kNvr
    // triggers exactly one read.
    event.eventType = 0;
    event.lParam1 = 3;
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, event);
    EventHelpers::Deliver();
    QCOMPARE(SvcTest::CountCalls("AlarmGetLink"), 0);
    event.lParam1 = kNvr;
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, event);
    EventHelpers::Deliver();
    QCOMPARE(SvcTest::CountCalls("AlarmGetLink"), 1);
}

void TestAlarmConfigLinkCfg::pageStartsWithoutSources()
{
    // The page, with a null parent, holds one editor for cameras and one for devices, found by
    // object name.
    ZevAlarmConfigForm page(nullptr);
    auto* cameras = page.findChild<AlarmConfigLinkCfg*>(QStringLiteral("oCameraLinkCfg"));
    auto* devices = page.findChild<AlarmConfigLinkCfg*>(QStringLiteral("oDeviceLinkCfg"));
    QVERIFY(cameras && devices);
    cameras->OnSelCamera(kNvrCamera);
    devices->OnSelDevice(kNvr);
    // initPage clears both editors even after sources were chosen: every btnPublic button is
    // disabled and both tables are empty.
    page.initPage();
    for (AlarmConfigLinkCfg* cfg : {cameras, devices}) {
        for (QPushButton* b : cfg->findChildren<QPushButton*>(QStringLiteral("btnPublic")))
            QVERIFY(!b->isEnabled());
        QCOMPARE(cfg->findChild<QTableWidget*>(QStringLiteral("tableWidget"))->rowCount(), 0);
    }
    // A click in the camera tree reaches the camera table only.
    auto* tree = page.findChild<AlarmCfgCameraPanel*>(QStringLiteral("oGroupPanel"));
    // Emitting the camera tree's select_chn directly makes the camera editor select kNvrCamera
    // with type 19.
    emit tree->select_chn(kNvrCamera);
    QCOMPARE(cameras->AlarmType(), 19);
    QCOMPARE(page.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->tabText(1),
             QStringLiteral("Device Alarm"));
}

} // namespace alarm_tst_alarm_config_link_cfg

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
OMNILO_TEST_MAIN(alarm_tst_alarm_config_link_cfg::TestAlarmConfigLinkCfg)
#include "tst_alarm_config_link_cfg.moc"
