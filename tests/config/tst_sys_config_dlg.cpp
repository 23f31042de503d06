// The client configuration dialog and its pages against the service library: what each page
// reads and stores, the save order of OK and Apply, Default, and the openers' right.
#include "alarm/alarm_config_link_cfg.h"
#include "base/page_types.h"
#include "config/sys_config_audio.h"
#include "config/sys_config_dlg.h"
#include "config/sys_config_serial.h"
#include "video/pane_prompts.h"
#include "video/video_manager.h"
#include "../tree/panel_probe.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace config_tst_sys_config_dlg {

namespace {

// Drives the configuration dialog and its standalone pages against a scripted service layer,
// checking results both in the widgets and in what the service then returns. Each test starts from
// a fresh fixture site with a logged-in session. init installs question and folder-chooser hooks
// that record each prompt and return the test's chosen answer or folder; cleanup removes them.
// Writes are observed through the recorded call log, faults are injected per call and cleared
// before retries, and widgets and slots are reached by object name rather than by real clicks.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

template<class T>
T* Find(QObject* root, const char* name)
{
    // A miss is only logged with its name and returns null; no test failure is recorded here.
    T* found = root->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

// The box inside a CustomCheck: a click on it is the operator's.
void Click(QWidget* customCheck)
{
    // Takes the first QCheckBox child; click() toggles it and emits clicked, so the page's
    // handlers run as for a real press.
    customCheck->findChild<QCheckBox*>()->click();
}

QStringList StoredIds()
{
    // Collects the argument string of each recorded SetSysConfig, in call order, since the last
    // ClearCalls. Reads, resets and other operations are skipped, so a test can compare exactly
    // which records were written and in what sequence.
    QStringList ids;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "SetSysConfig")
            ids << QString::fromStdString(call.args);
    }
    return ids;
}

} // namespace

// Fixture members are renewed by init for every test, so answers, folders and captured messages
// from one test never reach the next.
class TstSysConfigDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void treeItemsShowTheirPages_data();
    void treeItemsShowTheirPages();
    void firstPageSelectsNoTreeItem();
    void okStopsAtTheFirstFailedPage();
    void okWithoutChangeStoresNothing();
    void applyKeepsTheDialogOpen();
    void defaultAsksThenResetsWithItsKindsText_data();
    void defaultAsksThenResetsWithItsKindsText();
    void valuesNoEntryCarriesSurviveOk();
    void gpuStepAtOpeningAndAfterDefault();
    void gpuSwitchShowsAbleCodecsAndItsMessages();
    void startupStoresAutoLoginAlone();
    void folderChoice_data();
    void folderChoice();
    void newLocalFormatWritesBothLocalFields();
    void serialPortNoneDisablesTheOtherBoxes();
    void audioCompressionsByLanguageAndRateRule();
    void serviceSyncAskedAndOtherFieldsKept();
    void openersNeedTheRight();

private:
    // Presses a slot of the dialog as its button would.
    static void Press(SysConfigDlg& dialog, const char* slot)
    {
        // On failure, QVERIFY returns only from this helper, so the calling test goes on after a
        // missing slot; the warning in the test log shows it.
        QVERIFY(QMetaObject::invokeMethod(&dialog, slot));
    }

    // Captures message boxes. Take gives their texts; TakeTyped prefixes each with a number and a
    // colon, as in "1: ...".
    std::unique_ptr<MessageProbe> m_messages;
    // Text of every question asked, in order; tests compare the whole list.
    QStringList m_questions;
    // Returned to every question: tests use 1 to accept and 0 to decline.
    int m_answer = 1;
    // Returned by the folder chooser; cleared to stand for cancelling, as folderChoice does.
    QString m_folder;
};

void TstSysConfigDlg::init()
{
    // The site is rebuilt before logging in, and login must return 0, or every later service call
    // would run without a session.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
    m_questions.clear();
    m_answer = 1;
    PanePrompts::SetQuestion([this](int, const QString& text) {
        m_questions << text;
        return m_answer;
    });
    PanePrompts::SetFolderChooser(
        [this](QWidget*, const QString&, const QString&) { return m_folder; });
    // Cleared last, so calls made by site setup and login do not appear in the log the tests
    // inspect.
    SvcTest::ClearCalls();
}

void TstSysConfigDlg::cleanup()
{
    // The installed lambdas capture this fixture, so they are replaced with empty functions before
    // the next test.
    PanePrompts::SetQuestion({});
    PanePrompts::SetFolderChooser({});
    m_messages.reset();
}

void TstSysConfigDlg::treeItemsShowTheirPages_data()
{
    // Maps each tree item's text to its stack index; the indexes follow the stack, not the tree:
    // "Audio & Video" is 0 while "Email" is 8.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("System") << "System" << 3;
    QTest::newRow("Operation") << "Operation" << 4;
    QTest::newRow("Audio & Video") << "Audio & Video" << 0;
    QTest::newRow("Recording") << "Recording" << 2;
    QTest::newRow("Log") << "Log" << 5;
    QTest::newRow("Email") << "Email" << 8;
}

void TstSysConfigDlg::treeItemsShowTheirPages()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    SysConfigDlg dialog(1, nullptr);
    auto* tree = Find<QTreeWidget>(&dialog, "oTreeWidget");
    // Exact and recursive matching must find exactly one item, including items nested under a
    // top-level node.
    const QList<QTreeWidgetItem*> items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(items.size(), 1);
    // Called directly with column 0, as the tree's item signal would call it.
    dialog.showSelectedView(items.first(), 0);
    QCOMPARE(Find<QStackedWidget>(&dialog, "oStackedWidget")->currentIndex(), index);
}

void TstSysConfigDlg::firstPageSelectsNoTreeItem()
{
    // Opening straight on page 8 shows that page without selecting any tree item.
    SysConfigDlg mail(8, nullptr);
    QCOMPARE(Find<QStackedWidget>(&mail, "oStackedWidget")->currentIndex(), 8);
    QVERIFY(Find<QTreeWidget>(&mail, "oTreeWidget")->selectedItems().isEmpty());
    QCOMPARE(Find<QTreeWidget>(&mail, "oTreeWidget")->topLevelItemCount(), 3);
    // An index outside the stack, such as 20, falls back to page 0.
    SysConfigDlg outside(20, nullptr);
    QCOMPARE(Find<QStackedWidget>(&outside, "oStackedWidget")->currentIndex(), 0);
    // Every opening reads the serial port's record, which is never shown.
    int reads = 0;
    for (const SvcTest::Call& call : SvcTest::Calls())
        reads += call.op == "GetSysConfig" && call.args == "101";
    // Two dialogs were built, so two reads, and none come from anything else since init cleared
    // the log.
    QCOMPARE(reads, 2);
}

void TstSysConfigDlg::okStopsAtTheFirstFailedPage()
{
    // Only the write of record "3" fails, with error 1001; every other record is stored normally.
    SvcTest::FailFor("SetSysConfig", "3", 1001);
    SysConfigDlg dialog(0, nullptr);
    dialog.show();
    Find<QComboBox>(&dialog, "cbxProcess")->setCurrentIndex(1);
    Find<QComboBox>(&dialog, "SnapNumber")->setCurrentIndex(4);
    Find<QComboBox>(&dialog, "oLocalFmt")->setCurrentIndex(0);
    Click(Find<QWidget>(&dialog, "EnableAutoLogin"));
    Find<QComboBox>(&dialog, "oOpLog")->setCurrentIndex(0);
    Click(Find<QWidget>(&dialog, "EnableSound"));
    Find<QLineEdit>(&dialog, "SMTPSvr")->setText(QStringLiteral("smtp.x.org"));
    // Cleared after the edits so that only the writes made by OK are counted.
    SvcTest::ClearCalls();
    Press(dialog, "on_btnOK_clicked");
    // "0" and "2" are written before "3" fails, and nothing after it: saving halts at the first
    // failing page, shows a failure of kind 1 and leaves the dialog open.
    QCOMPARE(StoredIds(), QStringList({"0", "2", "3"}));
    QCOMPARE(m_messages->TakeTyped(), QStringList({"1: Failed to save client configurations."}));
    QVERIFY(dialog.isVisible());

    // Again, once the store takes it: only what still differs is stored.
    SvcTest::ClearFaults();
    SvcTest::ClearCalls();
    // "0" and "2" now match what is stored, so they are not written again; "3" is retried and the
    // later pages follow.
    Press(dialog, "on_btnOK_clicked");
    // The alarm page saves fifth, the e-mail page last.
    QCOMPARE(StoredIds(), QStringList({"3", "100", "200", "102", "202"}));
    QCOMPARE(m_messages->Take(), QStringList({"Client configurations saved successfully."}));
    QVERIFY(!dialog.isVisible());
}

void TstSysConfigDlg::okWithoutChangeStoresNothing()
{
    SysConfigDlg dialog(0, nullptr);
    dialog.show();
    // With nothing changed, no record is written, yet OK still reports success and closes.
    Press(dialog, "on_btnOK_clicked");
    QVERIFY(StoredIds().isEmpty());
    QCOMPARE(m_messages->Take(), QStringList({"Client configurations saved successfully."}));
    QVERIFY(!dialog.isVisible());
}

void TstSysConfigDlg::applyKeepsTheDialogOpen()
{
    SysConfigDlg dialog(5, nullptr);
    dialog.show();
    // Page 5 opens on the log settings; index 3 of this box stores the value 3.
    Find<QComboBox>(&dialog, "oAlarmLog")->setCurrentIndex(3);
    Press(dialog, "on_btnApply_clicked");
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_messages->Take(), QStringList({"Client configurations saved successfully."}));
    CLogParam log;
    QCOMPARE(svc()->GetSysConfig(CFG_LOG, log), 0);
    QCOMPARE(log.alarmLogKeep, 3);
    // The other log field keeps the fixture's stored 2, since only the alarm box was changed.
    QCOMPARE(log.operationLogKeep, 2);
    // Cancel closes the dialog after an Apply; what Apply stored stays stored.
    Press(dialog, "on_btnCancel_clicked");
    QVERIFY(!dialog.isVisible());
}

void TstSysConfigDlg::defaultAsksThenResetsWithItsKindsText_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("failed");
    const QString system = QStringLiteral("System configurations saved successfully.");
    const QString systemFailed = QStringLiteral("Failed to save system configurations.");
    const QString client = QStringLiteral("Client configurations saved successfully.");
    const QString clientFailed = QStringLiteral("Failed to save client configurations.");
    // The log and service pages report system texts, the video and recording pages client texts;
    // only the video page's slot uses the "defaultBtn" name.
    QTest::newRow("log") << 5 << "btnDefault" << system << systemFailed;
    QTest::newRow("service") << 7 << "btnDefault" << system << systemFailed;
    QTest::newRow("video") << 0 << "defaultBtn" << client << clientFailed;
    QTest::newRow("recording") << 2 << "btnDefault" << client << clientFailed;
}

void TstSysConfigDlg::defaultAsksThenResetsWithItsKindsText()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QString, failed);
    SysConfigDlg dialog(page, nullptr);
    // The Default slots belong to the page widget shown in the stack, not to the dialog, so they
    // are invoked there.
    QWidget* current = Find<QStackedWidget>(&dialog, "oStackedWidget")->currentWidget();
    // The form's names are style sheet names after construction; the slot is the same.
    const QByteArray slot = "on_" + button.toLatin1() + "_clicked";
    // Declining: the question is asked, but no reset is requested and no message is shown.
    m_answer = 0;
    QVERIFY(QMetaObject::invokeMethod(current, slot.constData()));
    QCOMPARE(m_questions, QStringList({"Restore values to the defaults?"}));
    QCOMPARE(SvcTest::CountCalls("ResetSysConfig"), 0);
    QVERIFY(m_messages->Take().isEmpty());

    // Accepting: exactly one reset and the page's success text.
    m_answer = 1;
    QVERIFY(QMetaObject::invokeMethod(current, slot.constData()));
    QCOMPARE(SvcTest::CountCalls("ResetSysConfig"), 1);
    QCOMPARE(m_messages->Take(), QStringList({text}));
    // The third press fails with 1001 and must show the page's failure text instead.
    SvcTest::FailNext("ResetSysConfig", 1001);
    QVERIFY(QMetaObject::invokeMethod(current, slot.constData()));
    QCOMPARE(m_messages->Take(), QStringList({failed}));
}

void TstSysConfigDlg::valuesNoEntryCarriesSurviveOk()
{
    // Values an older version may have left, which today's writes refuse.
    QVERIFY(SvcTest::OverlayConfigJson(CFG_VIDEO, QStringLiteral("{\"processMode\": 2}")));
    QVERIFY(SvcTest::OverlayConfigJson(
        CFG_LOG, QStringLiteral("{\"operationLogKeep\": 7, \"alarmLogKeep\": 2}")));
    QVERIFY(SvcTest::OverlayConfigJson(CFG_SERVICE, QStringLiteral("{\"syncInterval\": 10}")));
    QVERIFY(SvcTest::OverlayConfigJson(
        CFG_RECORD, QStringLiteral("{\"localFormat\": 5, \"localFormatMirror\": 5}")));
    QVERIFY(SvcTest::OverlayConfigJson(CFG_SNAPSHOT,
                                       QStringLiteral("{\"format\": 2, \"interval\": 11}")));
    CVideoParam video;
    CServiceParam service;
    CRecordParam rec;
    CSnapshotParam snap;

    SysConfigDlg dialog(0, nullptr);
    // The overlaid processMode 2 and operationLogKeep 7 have no entry in their boxes, so both show
    // index -1.
    QCOMPARE(Find<QComboBox>(&dialog, "cbxProcess")->currentIndex(), -1);
    QCOMPARE(Find<QComboBox>(&dialog, "oOpLog")->currentIndex(), -1);
    // Each page changes something else, so that it stores.
    Find<QComboBox>(&dialog, "cbxProto")->setCurrentIndex(1);
    Find<QComboBox>(&dialog, "oAlarmLog")->setCurrentIndex(0);
    Click(Find<QWidget>(&dialog, "EnableSync"));
    Find<QComboBox>(&dialog, "oDownFmt")->setCurrentIndex(0);
    Find<QComboBox>(&dialog, "SnapNumber")->setCurrentIndex(0);
    SvcTest::ClearCalls();
    Press(dialog, "on_btnOK_clicked");
    // One write per changed page; the unchanged values carried in each record go along with these
    // writes.
    QCOMPARE(StoredIds(), QStringList({"0", "2", "3", "102", "201"}));

    QCOMPARE(svc()->GetSysConfig(CFG_VIDEO, video), 0);
    // processMode 2 survives next to the newly chosen transProtocol 1.
    QCOMPARE(video.processMode, 2);
    QCOMPARE(video.transProtocol, 1);
    CLogParam log;
    QCOMPARE(svc()->GetSysConfig(CFG_LOG, log), 0);
    // operationLogKeep keeps 7 while alarmLogKeep takes 0 from its box.
    QVERIFY(log == (CLogParam{7, 0}));
    QCOMPARE(svc()->GetSysConfig(CFG_SERVICE, service), 0);
    // syncInterval keeps 10 while the sync switch stores autoTimeSync 1.
    QCOMPARE(service.syncInterval, 10);
    QCOMPARE(service.autoTimeSync, 1);
    QCOMPARE(svc()->GetSysConfig(CFG_RECORD, rec), 0);
    // Both local format fields keep 5; only the download format takes 0 from its box.
    QCOMPARE(rec.localFormat, 5);
    QCOMPARE(rec.localFormatMirror, 5);
    QCOMPARE(rec.downloadFormat, 0);
    QCOMPARE(svc()->GetSysConfig(CFG_SNAPSHOT, snap), 0);
    QCOMPARE(snap.snapFormat, 2);
    QCOMPARE(snap.snapInterval, 11);
    // Format and interval keep 2 and 11; index 0 of the SnapNumber box stores the value 2.
    QCOMPARE(snap.snapNumber, 2);
}

void TstSysConfigDlg::gpuStepAtOpeningAndAfterDefault()
{
    CVideoParam video;
    video.gpuMode = 1;
    QCOMPARE(svc()->SetSysConfig(CFG_VIDEO, video), 0);
    {
        SysConfigDlg first(0, nullptr);
        SysConfigDlg second(0, nullptr);
        // With gpuMode 1 stored, every opening asks for the GPU mode once: two dialogs, two calls.
        QCOMPARE(SvcTest::CountCalls("SetGpuMode"), 2);
        // Default restores 0, so its reload asks nothing more; stored 1 again, it would.
        QVERIFY(QMetaObject::invokeMethod(Find<QStackedWidget>(&first, "oStackedWidget")->widget(0),
                                          "on_defaultBtn_clicked"));
        // Still two: the Default on page 0 causes no further call.
        QCOMPARE(SvcTest::CountCalls("SetGpuMode"), 2);
        m_messages->Take();
    }
    SvcTest::FailNext("SetGpuMode", 4);
    // gpuMode 1 is stored again so that the next opening asks again, this time failing with 4.
    QCOMPARE(svc()->SetSysConfig(CFG_VIDEO, video), 0);
    // Cleared so that HasLogLine sees only lines written by the next opening.
    SvcTest::ClearLog();
    {
        SysConfigDlg failing(0, nullptr);
        // The failure is logged at level 1 and shows no message box.
        QVERIFY(SvcTest::HasLogLine(1, "SetGpuMode failed(lRet:4)"));
        QVERIFY(m_messages->Take().isEmpty());
    }
    // A gpuMode of 5 makes the opening ask nothing and keeps the GPU switch hidden.
    QVERIFY(SvcTest::OverlayConfigJson(CFG_VIDEO, QStringLiteral("{\"gpuMode\": 5}")));
    SvcTest::ClearCalls();
    SysConfigDlg other(0, nullptr);
    QCOMPARE(SvcTest::CountCalls("SetGpuMode"), 0);
    QVERIFY(Find<QWidget>(&other, "cbxGPU")->isHidden());
}

void TstSysConfigDlg::gpuSwitchShowsAbleCodecsAndItsMessages()
{
    // With the ability set to (0, 1), only the H265 label shows once GPU mode is on.
    SvcTest::SetGpuAbility(0, 1);
    SysConfigDlg dialog(0, nullptr);
    QWidget* gpu = Find<QWidget>(&dialog, "cbxGPU");
    // Shown by the test because, while hidden, Apply leaves the switch as stored.
    gpu->show();
    Click(gpu);
    QVERIFY(!Find<QLabel>(&dialog, "label_H264")->isVisibleTo(&dialog));
    QVERIFY(Find<QLabel>(&dialog, "label_H265")->isVisibleTo(&dialog));
    QCOMPARE(Find<QLabel>(&dialog, "label_H265")->text(), QStringLiteral("√  H265"));
    Press(dialog, "on_btnApply_clicked");
    // Turning GPU mode on gives the restart notice first, then the success text, and stores
    // gpuMode 1.
    QCOMPARE(m_messages->Take(), QStringList({"GPU mode will take effect after software restart.",
                                              "Client configurations saved successfully."}));
    CVideoParam video;
    QCOMPARE(svc()->GetSysConfig(CFG_VIDEO, video), 0);
    QCOMPARE(video.gpuMode, 1);
    // Turning it off hides both labels and gives the same two messages.
    Click(gpu); // off: both labels go
    QVERIFY(!Find<QLabel>(&dialog, "label_H265")->isVisibleTo(&dialog));
    Press(dialog, "on_btnApply_clicked");
    QCOMPARE(m_messages->Take(), QStringList({"GPU mode will take effect after software restart.",
                                              "Client configurations saved successfully."}));

    // Nothing able: refused, nothing else changed, so nothing is stored.
    SvcTest::SetGpuAbility(0, 0);
    Click(gpu);
    SvcTest::ClearCalls();
    Press(dialog, "on_btnApply_clicked");
    // The refusal has kind 0 and the success kind 1; no record is written.
    QCOMPARE(m_messages->TakeTyped(), QStringList({"0: GPU mode is not supported by the computer.",
                                                   "1: Client configurations saved successfully."}));
    QVERIFY(StoredIds().isEmpty());
    // The refused switch is turned back off.
    QVERIFY(!gpu->findChild<QCheckBox*>()->isChecked());
    // Hidden again, or on another page, the switch is left as stored.
    Click(gpu);
    gpu->hide();
    // Checked but hidden, the switch is left as stored, so Apply still writes nothing.
    Press(dialog, "on_btnApply_clicked");
    QVERIFY(StoredIds().isEmpty());
}

void TstSysConfigDlg::startupStoresAutoLoginAlone()
{
    CStartupParam start;
    start.server = "127.0.0.1";
    start.port = 9000;
    start.userName = "admin";
    start.password = "admin123";
    start.cloudUserName = "me@omnilo.cloud";
    start.sysAutoLogin = 1; // hidden, without a user name: must not block
    QCOMPARE(svc()->SetSysConfig(CFG_STARTUP, start), 0);
    SysConfigDlg dialog(3, nullptr);
    dialog.show();
    QCOMPARE(Find<QWidget>(&dialog, "EnableAutoLogin")->findChild<QLabel*>()->text(),
             QStringLiteral("Enable Auto Login to Omnilo VMS"));
    // Only the auto-login box is toggled, from the stored 0 to 1.
    Click(Find<QWidget>(&dialog, "EnableAutoLogin"));
    Press(dialog, "on_btnOK_clicked");
    QVERIFY(!dialog.isVisible());
    CStartupParam back;
    QCOMPARE(svc()->GetSysConfig(CFG_STARTUP, back), 0);
    start.autoLogin = 1;
    // Every other stored field, including sysAutoLogin, must come back unchanged.
    QVERIFY(back == start);
}

void TstSysConfigDlg::folderChoice_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");
    // The chosen folder's length, counted with its "/tmp/" prefix: 128 characters is accepted, 129
    // refused.
    QTest::newRow("snapshot 128") << "oImgPath" << "btnImgBrowse" << 128 << true;
    QTest::newRow("snapshot 129") << "oImgPath" << "btnImgBrowse" << 129 << false;
    QTest::newRow("local recording 128") << "oLocalPath" << "btnLocalBrowse" << 128 << true;
    QTest::newRow("downloads 129") << "oDownPath" << "btnDownBrowse" << 129 << false;
}

void TstSysConfigDlg::folderChoice()
{
    QFETCH(QString, edit);
    QFETCH(QString, button);
    QFETCH(int, length);
    QFETCH(bool, accepted);
    SysConfigDlg dialog(0, nullptr);
    auto* path = Find<QLineEdit>(&dialog, edit.toLatin1().constData());
    const QString before = path->text();
    // "/tmp/" is 5 characters, so length - 5 fillers make the whole choice exactly length long.
    m_folder = QStringLiteral("/tmp/") + QString(length - 5, QLatin1Char('f'));
    // The browse slot belongs to the page holding the edit, reached as the edit's parent.
    QVERIFY(QMetaObject::invokeMethod(path->parentWidget(),
                                      QByteArray("on_" + button.toLatin1() + "_clicked")));
    if (!accepted) {
        // A refused path leaves the edit as it was and shows a single message.
        QCOMPARE(path->text(), before);
        QCOMPARE(m_messages->Take(), QStringList({"The path is too long. Please select a valid one."}));
        return;
    }
    // An accepted choice gets a trailing slash: 128 characters become 129 in the edit.
    QCOMPARE(path->text(), m_folder + QLatin1Char('/'));
    Press(dialog, "on_btnApply_clicked");
    CSnapshotParam snap;
    CRecordParam rec;
    QCOMPARE(svc()->GetSysConfig(CFG_SNAPSHOT, snap), 0);
    QCOMPARE(svc()->GetSysConfig(CFG_RECORD, rec), 0);
    // The edit's name chooses the record: snapshot path for oImgPath, otherwise the local
    // recording path; the refused downloads row never reaches this point.
    const std::string stored = edit == QLatin1String("oImgPath") ? snap.imgPath : rec.localRecordPath;
    QCOMPARE(QString::fromUtf8(stored.c_str()), m_folder + QLatin1Char('/'));
    // Cancelling the chooser changes nothing.
    m_folder.clear();
    QVERIFY(QMetaObject::invokeMethod(path->parentWidget(),
                                      QByteArray("on_" + button.toLatin1() + "_clicked")));
    // With the chooser cancelled, the edit still holds the value that was stored.
    QCOMPARE(QString::fromUtf8(stored.c_str()), path->text());
}

void TstSysConfigDlg::newLocalFormatWritesBothLocalFields()
{
    CRecordParam rec;
    QCOMPARE(svc()->GetSysConfig(CFG_RECORD, rec), 0);
    rec.downloadFormatMirror = 0; // the download pair is written from its box
    QCOMPARE(svc()->SetSysConfig(CFG_RECORD, rec), 0);
    SysConfigDlg dialog(2, nullptr);
    Find<QComboBox>(&dialog, "oLocalFmt")->setCurrentIndex(0);
    Press(dialog, "on_btnApply_clicked");
    QCOMPARE(svc()->GetSysConfig(CFG_RECORD, rec), 0);
    QCOMPARE(rec.localFormat, 0);
    QCOMPARE(rec.localFormatMirror, 0);
    // The download pair is rewritten from its box, which shows 1, undoing the 0 set above.
    QCOMPARE(rec.downloadFormat, 1);
    QCOMPARE(rec.downloadFormatMirror, 1);
}

void TstSysConfigDlg::serialPortNoneDisablesTheOtherBoxes()
{
    // The page is built on its own, outside the dialog, and stores only when SaveConfig is called.
    SysConfigSerial page;
    auto* port = Find<QComboBox>(&page, "oPort");
    QCOMPARE(port->currentText(), QStringLiteral("None"));
    const QList<QComboBox*> others = {Find<QComboBox>(&page, "oBaud"),
                                      Find<QComboBox>(&page, "oDatabit"),
                                      Find<QComboBox>(&page, "oProtocol")};
    QCOMPARE(others.at(0)->currentText(), QStringLiteral("9600"));
    for (QComboBox* box : others)
        QVERIFY(!box->isEnabled());
    // setCurrentIndex does not emit activated, so the test emits it to run the page's handler.
    port->setCurrentIndex(2);
    emit port->activated(2);
    for (QComboBox* box : others)
        QVERIFY(box->isEnabled());
    QCOMPARE(page.SaveConfig(), 0);
    CCommParam comm;
    QCOMPARE(svc()->GetSysConfig(CFG_COMM, comm), 0);
    // Box index 2 stores comPort 1, one less than its index, since index 0 is "None".
    QCOMPARE(comm.comPort, 1);
    port->setCurrentIndex(0);
    emit port->activated(0);
    QVERIFY(!others.at(0)->isEnabled());
    // Back on "None", the boxes are disabled again, but the baud rate keeps its 9600.
    QCOMPARE(others.at(0)->currentText(), QStringLiteral("9600"));
}

void TstSysConfigDlg::audioCompressionsByLanguageAndRateRule()
{
    // The match on the language is case-sensitive: "Chs" gives three compressions, "chs" and "Eng"
    // two.
    const QList<QPair<std::string, int>> languages = {{"Chs", 3}, {"chs", 2}, {"Eng", 2}};
    for (const auto& [language, count] : languages) {
        QCOMPARE(svc()->SetSysConfig(CFG_LANGUAGE, language), 0);
        SysConfigAudio page;
        QCOMPARE(Find<QComboBox>(&page, "oEncode")->count(), count);
    }
    QCOMPARE(svc()->SetSysConfig(CFG_AUDIO, CAudioParam{6, 1}), 0);
    QCOMPARE(svc()->SetSysConfig(CFG_LANGUAGE, std::string("Chs")), 0);
    SysConfigAudio page;
    auto* encode = Find<QComboBox>(&page, "oEncode");
    auto* sample = Find<QComboBox>(&page, "oSample");
    // The stored {6, 1} shows a rate of "16" with the rate box enabled.
    QCOMPARE(sample->currentText(), QStringLiteral("16"));
    QVERIFY(sample->isEnabled());
    encode->setCurrentIndex(encode->findText(QStringLiteral("G.711A")));
    emit encode->activated(encode->currentIndex());
    // Choosing G.711A forces the rate to "8" and locks the box.
    QCOMPARE(sample->currentText(), QStringLiteral("8"));
    QVERIFY(!sample->isEnabled());
    QCOMPARE(page.SaveConfig(), 0);
    CAudioParam audio;
    QCOMPARE(svc()->GetSysConfig(CFG_AUDIO, audio), 0);
    // Saved after G.711A, the record is {1, 0}.
    QVERIFY(audio == (CAudioParam{1, 0}));
}

void TstSysConfigDlg::serviceSyncAskedAndOtherFieldsKept()
{
    const CServiceParam stored{0, 60, 9, "one", "two", "三", "four"};
    QCOMPARE(svc()->SetSysConfig(CFG_SERVICE, stored), 0);
    SysConfigDlg dialog(7, nullptr);
    QWidget* sync = Find<QWidget>(&dialog, "EnableSync");
    auto* interval = Find<QComboBox>(&dialog, "oInterval");
    m_answer = 0;
    // Declining the question leaves the switch off and the interval box disabled.
    Click(sync);
    QCOMPARE(m_questions, QStringList({"The device time will sync with your PC. Continue?"}));
    QVERIFY(!sync->findChild<QCheckBox*>()->isChecked());
    QVERIFY(!interval->isEnabled());
    m_answer = 1;
    Click(sync);
    QVERIFY(interval->isEnabled());
    // Index 0 of the interval box stores the value 5.
    interval->setCurrentIndex(0);
    Press(dialog, "on_btnApply_clicked");
    CServiceParam back;
    QCOMPARE(svc()->GetSysConfig(CFG_SERVICE, back), 0);
    CServiceParam expected = stored;
    expected.autoTimeSync = 1;
    expected.syncInterval = 5;
    // Every field that has no widget here, such as the strings, is written back unchanged.
    QVERIFY(back == expected);
    Click(sync); // off asks nothing
    // Turning sync off asks nothing: the two questions are the declined and the accepted one.
    QCOMPARE(m_questions.size(), 2);
    QVERIFY(!interval->isEnabled());
}

void TstSysConfigDlg::openersNeedTheRight()
{
    QList<int> opened;
    // Both opener hooks record the requested page instead of opening a dialog.
    const auto opener = [&opened](int page, QWidget*) { opened << page; };
    VideoManager::SetConfigDialog(opener);
    AlarmConfigLinkCfg::SetConfigDialog(opener);
    SvcTest::SetLoginStatus(1);
    // The session is logged in, but the client configuration right is withheld.
    SvcTest::SetPermission(kClientConfigRight, false);
    {
        VideoManager grid;
        AlarmConfigLinkCfg link(nullptr);
        // The mail button is the one that names the missing right.
        int refused = 0;
        for (QWidget* button : link.findChildren<QWidget*>(QStringLiteral("CommandLinkBtn")))
            refused += !button->isEnabled() && button->toolTip() == QLatin1String("No Rights");
        QCOMPARE(refused, 1);
        grid.OnSysCfg();
        link.on_btnMail_clicked();
        // Called directly, both openers still refuse, each with its own message, and open nothing.
        QVERIFY(opened.isEmpty());
        QCOMPARE(m_messages->Take(), QStringList({"No Rights", "No Rights"}));
    }
    SvcTest::SetPermission(kClientConfigRight, true);
    {
        VideoManager grid;
        AlarmConfigLinkCfg link(nullptr);
        grid.OnSysCfg();
        link.on_btnMail_clicked();
        // With the right granted, the grid opens page 0 and the mail button page 8, in call order.
        QCOMPARE(opened, QList<int>({0, 8}));
    }
    // The hooks capture a local list, so they are removed before it goes out of scope.
    VideoManager::SetConfigDialog({});
    AlarmConfigLinkCfg::SetConfigDialog({});
}

} // namespace config_tst_sys_config_dlg

// The Q_OBJECT class is declared in this source file, so its moc output is included at the end.
OMNILO_TEST_MAIN(config_tst_sys_config_dlg::TstSysConfigDlg)
#include "tst_sys_config_dlg.moc"
