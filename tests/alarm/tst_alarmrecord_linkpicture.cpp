// The linked pictures of an alarm: fetched through the library, three a page, saved into
// the snapshot folder.
#include "alarm/alarmrecord_link_action.h"
#include "alarm/alarmrecord_linkpicture.h"
#include "alarm/alarmrecord_linkpicture_panel.h"
#include "base/svc.h"
#include "test_support.h"
#include "test_main.h"

#include "../tree/panel_probe.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace alarm_tst_alarmrecord_linkpicture {

namespace {

// Source id passed both to the library lookup in TimeWithPictures and to openPictureSignal, so the
// helper and the viewer query the same alarm; it also leads the saved file names built in
// failedSaveIsSkipped.
const long long kPictureSource = 2;
const int kPictureType = 501;

// An alarm time whose alarm lists this many pictures.
int TimeWithPictures(int count)
{
    // Scans 5000 consecutive times and returns the first one whose lookup succeeds with exactly
    // count pictures, or -1 if none does; callers that need a real time check it with time > 0.
    for (int t = 1700000000; t < 1700005000; ++t) {
        // Declared inside the loop so each lookup starts from an empty list.
        std::list<CAlarmSnapshotPic> pictures;
        if (Svc()->AlarmFindAlarmSnapShotURL(kPictureSource, t, kPictureType, pictures) == 0
            && int(pictures.size()) == count)
            return t;
    }
    return -1;
}

} // namespace

// Each test runs on a fresh, logged-in site with a new action built in init; the action's
// picture() viewer holds three panels a page.
class TstAlarmRecordLinkPicture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pages_data();
    void pages();
    void failedSaveIsSkipped();
    void noPictures();
    void otherFailure();
    void savePicture();
    void selection();

private:
    // Reads the current text of the action's label with the given object name, such as lblPic for
    // the total or lblPage for the page number.
    QString Text(const char* label) const
    {
        return m_action->findChild<QLabel*>(QLatin1String(label))->text();
    }
    QString Panels() const; // pictures of the three panels by their number, "-" for none
    // Emits the action's own signal as the UI would, with the fixed source and type; the tests
    // count the result signal right after, so the action answers before Open returns.
    void Open(int time) { emit m_action->openPictureSignal(int(kPictureSource), time, kPictureType); }

    // Collects the messages shown during a test; TakeTyped returns them as "<number>: <text>",
    // Take as the bare text.
    std::unique_ptr<MessageProbe> m_messages;
    // Rebuilt in init for each test without a parent; cleanup destroys it before the message
    // probe.
    std::unique_ptr<AlarmRecordLinkAction> m_action;
};

void TstAlarmRecordLinkPicture::initTestCase()
{
    // Registers int under these two names so QSignalSpy can record signal arguments declared with
    // them.
    qRegisterMetaType<int>("N_TIME_T");
    qRegisterMetaType<int>("ALARM_TYPE_E");
}

void TstAlarmRecordLinkPicture::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    // The probe is created before the action, so messages raised while the action is built or used
    // are caught.
    m_messages = std::make_unique<MessageProbe>();
    m_action = std::make_unique<AlarmRecordLinkAction>(nullptr);
}

void TstAlarmRecordLinkPicture::cleanup()
{
    // Tears down in reverse order of init: the action first, then the probe it may still report
    // to.
    m_action.reset();
    m_messages.reset();
}

QString TstAlarmRecordLinkPicture::Panels() const
{
    QStringList shown;
    AlarmRecordLinkPicture* viewer = m_action->picture();
    // One entry per panel of the current page, in panel order.
    for (int i = 0; i < 3; ++i) {
        AlarmRecordLinkPicturePanel* panel = viewer->panel(i);
        // Keeps the last '_'-separated part of the shown file's base name, the picture's number;
        // e.g. "2_<time>_501_3.jpg" gives "3". A panel without a picture gives "-".
        shown << (panel->hasPicture()
                      ? QFileInfo(viewer->files().value(panel->currentIndex())).baseName().section(
                          QLatin1Char('_'), -1)
                      : QStringLiteral("-"));
    }
    return shown.join(QLatin1Char(' '));
}

void TstAlarmRecordLinkPicture::pages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("pages"); // panels of each page, then back to page 1
    // With three panels a page, one picture leaves two panels empty, four pictures need two pages
    // and seven need three, the last holding picture 6 alone.
    QTest::newRow("one") << 1 << QStringList{"0 - -"};
    QTest::newRow("four") << 4 << QStringList{"0 1 2", "3 - -"};
    QTest::newRow("seven") << 7 << QStringList{"0 1 2", "3 4 5", "6 - -"};
}

void TstAlarmRecordLinkPicture::pages()
{
    QFETCH(int, count);
    QFETCH(QStringList, pages);
    // Finds a time at which the library lists exactly count pictures; the test fails at once if
    // there is none.
    const int time = TimeWithPictures(count);
    QVERIFY(time > 0);
    // The spy must exist before Open, since the result is emitted during the call.
    QSignalSpy results(m_action.get(), &AlarmRecordLinkAction::openPictureResultSignal);
    Open(time);
    QCOMPARE(results.count(), 1);
    // The result signal's fourth argument is true when pictures were found; noPictures expects
    // false.
    QCOMPARE(results.at(0).at(3).toBool(), true);
    QCOMPARE(Text("lblPic"), QStringLiteral("Total %1 image(s)").arg(count));
    auto* next = m_action->findChild<QPushButton*>(QStringLiteral("NextPage"));
    auto* prev = m_action->findChild<QPushButton*>(QStringLiteral("PrevPage"));
    // Checks each page and clicks Next after it, including after the last page.
    for (int p = 0; p < pages.size(); ++p) {
        QCOMPARE(Text("lblPage"), QStringLiteral("Page %1").arg(p + 1));
        QCOMPARE(Panels(), pages.at(p));
        next->click();
    }
    // Next on the last page keeps it there: seven pictures mean three clicks and still "Page 3".
    QCOMPARE(Text("lblPage"), QStringLiteral("Page %1").arg(pages.size()));
    // pages.size() - 1 clicks on Prev lead back to page 1, whose panels must be as first shown.
    for (int p = 1; p < pages.size(); ++p)
        prev->click();
    QCOMPARE(Panels(), pages.first());
    QCOMPARE(Text("lblPage"), QStringLiteral("Page 1"));
    // The pictures lie in this process's folder in the data folder.
    const QString folder = AlarmRecordLinkPicture::TempFolder();
    // The per-process temp folder lies under the test's data folder, and the first picture was
    // written into it on disk.
    QVERIFY(folder.startsWith(TestSupport::DataDir()));
    QVERIFY(m_action->picture()->files().first().startsWith(folder));
    QVERIFY(QFile::exists(m_action->picture()->files().first()));
}

void TstAlarmRecordLinkPicture::failedSaveIsSkipped()
{
    // Three pictures, of which picture 1, the middle one, is made to fail its save.
    const int time = TimeWithPictures(3);
    QVERIFY(time > 0);
    // Path the viewer saves picture 1 to: temp folder plus "<source>_<time>_<type>_1".
    const QString base = AlarmRecordLinkPicture::TempFolder()
                         + QStringLiteral("%1_%2_%3_1").arg(kPictureSource).arg(time).arg(kPictureType);
    // The address the simulated library lists for picture 1, built from the same three values and
    // the picture number.
    const std::string url = "sim://alarm/" + std::to_string(kPictureSource) + "/"
                            + std::to_string(time) + "/" + std::to_string(kPictureType) + "/1";
    // Fails AlarmSaveSnapshotFile with 6 only for this exact address and path pair, so pictures 0
    // and 2 still save; the failed one is dropped rather than left as a gap, giving a total of 2
    // and panels "0 2 -".
    SvcTest::FailFor("AlarmSaveSnapshotFile", url + "," + base.toStdString(), 6);
    Open(time);
    QCOMPARE(Text("lblPic"), QStringLiteral("Total 2 image(s)"));
    QCOMPARE(Panels(), QStringLiteral("0 2 -"));
}

void TstAlarmRecordLinkPicture::noPictures()
{
    // Opens two pictures first, so the failed lookup below must also clear panels that were
    // filled.
    Open(TimeWithPictures(2));
    // Only the next lookup fails, with 2057; the test expects the "No image." message, a false
    // result, a zero total and three empty panels.
    SvcTest::FailNext("AlarmFindAlarmSnapShotURL", 2057);
    QSignalSpy results(m_action.get(), &AlarmRecordLinkAction::openPictureResultSignal);
    Open(1700000000);
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(3).toBool(), false);
    QCOMPARE(m_messages->TakeTyped().last(), QStringLiteral("1: No image."));
    QCOMPARE(Text("lblPic"), QStringLiteral("Total 0 image(s)"));
    QCOMPARE(Panels(), QStringLiteral("- - -"));
}

void TstAlarmRecordLinkPicture::otherFailure()
{
    // A lookup failing with 2023 instead emits no result signal at all and shows a different
    // message.
    SvcTest::FailNext("AlarmFindAlarmSnapShotURL", 2023);
    QSignalSpy results(m_action.get(), &AlarmRecordLinkAction::openPictureResultSignal);
    Open(1700000000);
    QCOMPARE(results.count(), 0);
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: The user is offline."});
}

void TstAlarmRecordLinkPicture::savePicture()
{
    // A folder with a non-ASCII name under the data folder, emptied and recreated, becomes the
    // snapshot image path.
    const QString folder = TestSupport::DataDir() + QStringLiteral("抓图/");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    CSnapshotParam param;
    // Reads the whole snapshot config first, so writing it back changes imgPath alone.
    QCOMPARE(Svc()->GetSysConfig(CFG_SNAPSHOT, param), 0);
    param.imgPath = folder.toStdString();
    QCOMPARE(Svc()->SetSysConfig(CFG_SNAPSHOT, param), 0);
    Open(TimeWithPictures(1));
    // Drops the messages from opening, so only the save's message is compared.
    m_messages->Take();
    AlarmRecordLinkPicturePanel* panel = m_action->picture()->panel(0);
    QVERIFY(panel->SavePicture());
    // The saved copy keeps the temp file's base name with a ".jpg" extension.
    const QString name = QFileInfo(m_action->picture()->files().first()).baseName()
                         + QStringLiteral(".jpg");
    QVERIFY(QFile::exists(folder + name));
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("2: Image saved successfully (%1).").arg(name)});
    // The first copy stays; a missing folder fails the same way.
    QVERIFY(!panel->SavePicture());
    // A subfolder the test never creates.
    param.imgPath = QString(folder + QStringLiteral("missing/")).toStdString();
    QCOMPARE(Svc()->SetSysConfig(CFG_SNAPSHOT, param), 0);
    QVERIFY(!panel->SavePicture());
    // One identical failure message per refused save, two in all.
    QCOMPARE(m_messages->TakeTyped(), (QStringList{"0: Failed to save the image.",
                                                   "0: Failed to save the image."}));
    // An empty panel saves nothing.
    QVERIFY(!m_action->picture()->panel(2)->SavePicture());
}

void TstAlarmRecordLinkPicture::selection()
{
    // No pictures are opened; a click alone selects the panel.
    AlarmRecordLinkPicture* viewer = m_action->picture();
    QTest::mouseClick(viewer->panel(1), Qt::LeftButton);
    // The selected panel's sheet carries #ff9933 and the others #666666.
    QVERIFY(viewer->panel(1)->styleSheet().contains(QLatin1String("#ff9933")));
    QVERIFY(viewer->panel(0)->styleSheet().contains(QLatin1String("#666666")));
    SvcTest::ClearLog();
    // Panels are numbered 0 to 2, so 3 is refused: a level-3 log line is written and panel 1 stays
    // selected.
    viewer->SetSelWin(3);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid win [3]"));
    QVERIFY(viewer->panel(1)->styleSheet().contains(QLatin1String("#ff9933")));
    Open(TimeWithPictures(1));
    // Opening pictures puts panel 1 back to the unselected colour.
    QVERIFY(viewer->panel(1)->styleSheet().contains(QLatin1String("#666666")));
}

} // namespace alarm_tst_alarmrecord_linkpicture

OMNILO_TEST_MAIN(alarm_tst_alarmrecord_linkpicture::TstAlarmRecordLinkPicture)
#include "tst_alarmrecord_linkpicture.moc"
