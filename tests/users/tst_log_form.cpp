// The operation log page over the fixture: paging, the query after a purge and the export.
#include "users/log_export.h"
#include "users/log_form.h"
#include "users/log_model.h"

#include "device_records.h"
#include "../tree/panel_probe.h"
#include "event_helpers.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "video/pane_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <memory>

namespace users_tst_log_form {

namespace {

// Shorthand for the CServiceManager instance that the tests call directly.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Collects the argument strings of recorded service calls named op, in call order. Tests clear the
// record first so that only the step under test counts.
QStringList LogFormCalls(const char* op)
{
    QStringList out;
    for (const SvcTest::Call& c : SvcTest::Calls()) {
        if (c.op == op)
            out << QString::fromStdString(c.args);
    }
    return out;
}

// QVERIFY2 returns from this helper when no such button exists, so the click is skipped and the
// test fails with the object name as its message.
void LogFormClick(LogForm& page, const char* name)
{
    QPushButton* button = page.findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

QString LogFormLabel(LogForm& page)
{
    // The label holds only "/" and the page count, for example "/3" for 45 entries at 20 per page.
    return page.findChild<QLabel*>(QStringLiteral("pageLabel"))->text();
}

// Two entries of admin at a fixed time whose descriptions hold a comma, quotes and a line
// break; the page asks for exactly them.
void LogFormTwoGroups(LogForm& page, qint64 at)
{
    // Both entries get the same time, at, so the export's time column is predictable.
    SvcTest::SetCurTime(at);
    for (const char* name : {"Lobby, \"west\"", "two\nlines"}) {
        // Each add is made to return 7, which the QCOMPARE checks; the total of 2 below shows that
        // each attempt still becomes a log entry.
        SvcTest::FailNext("GroupAddElement", 7);
        CGroupBean g;
        g.name = name;
        QCOMPARE(Svc()->GroupAddElement(g), 7);
    }
    // Index 1 of the subject and operation boxes, together with user admin, narrows the query to
    // just these two entries, and btnFirst runs it.
    page.findChild<QCheckBox*>(QStringLiteral("subjectCheckBox"))->setChecked(true);
    page.findChild<QComboBox*>(QStringLiteral("cbxSubject"))->setCurrentIndex(1);
    page.findChild<QCheckBox*>(QStringLiteral("OpCheckBox"))->setChecked(true);
    page.findChild<QComboBox*>(QStringLiteral("cbxOper"))->setCurrentIndex(1);
    page.findChild<QCheckBox*>(QStringLiteral("userCheckBox"))->setChecked(true);
    page.findChild<QLineEdit*>(QStringLiteral("editUser"))->setText(QStringLiteral("admin"));
    LogFormClick(page, "btnFirst");
    QCOMPARE(page.Paging().Total(), 2u);
}

} // namespace

class TstLogForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pagesOf45();
    void noResultKeepsPageOne();
    void purgeUnticksAndQueries();
    void exportWritesQuotedUtf8();
    void exportFailureRemovesTheFile();

private:
    // Recreated in init, so each test reads only the messages it caused. m_dir holds the export
    // file and is removed along with its contents on reset.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstLogForm::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    m_messages = std::make_unique<MessageProbe>();
    m_dir = std::make_unique<QTemporaryDir>();
}

void TstLogForm::cleanup()
{
    // The export tests install choosers that capture their locals by reference, so the choosers
    // are cleared before anything could call them with dangling references.
    PanePrompts::SetSaveFileChooser(nullptr);
    m_messages.reset();
    m_dir.reset();
}

void TstLogForm::pagesOf45()
{
    QCOMPARE(TestSupport::LogIn("admin"), 0);
    SvcTest::PostOperationLog(38, 2);
    LogForm page(nullptr);
    // 45 entries at 20 per page make three pages; the last holds 5 rows from offset 40, which
    // LastPage fetches as "40,20".
    QCOMPARE(page.Paging().Total(), 45u);
    QCOMPARE(page.Paging().PageSize(), 20);
    QCOMPARE(LogFormLabel(page), QStringLiteral("/3"));
    QCOMPARE(page.Model()->rowCount(), 20);
    SvcTest::ClearCalls();
    LogFormClick(page, "LastPage");
    QCOMPARE(LogFormCalls("LogGetElement"), QStringList{"40,20"});
    QCOMPARE(page.Model()->rowCount(), 5);
    // Next on the last page and Prev on the first issue no query, so only two LogGetElement calls
    // are recorded.
    LogFormClick(page, "NextPage"); // on the last page: nothing
    LogFormClick(page, "FirstPage");
    LogFormClick(page, "PrevPage"); // on the first page: nothing
    QCOMPARE(LogFormCalls("LogGetElement"), (QStringList{"40,20", "0,20"}));
    // A later entry does not move the page's rows.
    const QString firstRow = page.Model()->index(0, 2).data().toString();
    // Changing a system setting adds a log entry. After the event is flushed, Refresh still shows
    // the same first row, and no message was raised.
    QCOMPARE(Svc()->SetSysConfig(CFG_LOG, CLogParam()), 0);
    SvcTest::FlushEvents();
    LogFormClick(page, "IconToolBtn_Refresh");
    QCOMPARE(page.Model()->index(0, 2).data().toString(), firstRow);
    QVERIFY(m_messages->Take().isEmpty());
}

void TstLogForm::noResultKeepsPageOne()
{
    QCOMPARE(TestSupport::LogIn("op1"), 0);
    LogForm page(nullptr);
    QCOMPARE(page.Paging().Total(), 3u); // his own: two of the fixture and this login
    page.findChild<QCheckBox*>(QStringLiteral("ResultCheckBox"))->setChecked(true);
    page.findChild<QComboBox*>(QStringLiteral("cbxResult"))->setCurrentIndex(1); // Failed
    SvcTest::ClearCalls();
    LogFormClick(page, "btnFirst");
    // The failure condition comes first and the operator's own-name restriction follows, each part
    // keeping its trailing space.
    QCOMPARE(LogFormCalls("LogQueryElement"), QStringList{"fl_log_result!= 0 AND fl_log_user = 'op1' "});
    QCOMPARE(page.Paging().Total(), 0u);
    QCOMPARE(LogFormLabel(page), QStringLiteral("/1"));
    QCOMPARE(page.Model()->rowCount(), 0);
    auto* pageEdit = page.findChild<QLineEdit*>(QStringLiteral("pageEdit"));
    // A typed page beyond the only page is rewritten to 1. While the total is 0, Prev, Refresh and
    // LastPage fetch nothing.
    pageEdit->setText(QStringLiteral("5"));
    emit pageEdit->editingFinished();
    QCOMPARE(pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(page.Paging().Page(), 1);
    LogFormClick(page, "PrevPage");
    LogFormClick(page, "IconToolBtn_Refresh");
    LogFormClick(page, "LastPage");
    QVERIFY(LogFormCalls("LogGetElement").isEmpty());
    QCOMPARE(page.Paging().Page(), 1);
}

void TstLogForm::purgeUnticksAndQueries()
{
    QCOMPARE(TestSupport::LogIn("mgr1"), 0);
    LogForm page(nullptr);
    auto* user = page.findChild<QCheckBox*>(QStringLiteral("userCheckBox"));
    auto* time = page.findChild<QCheckBox*>(QStringLiteral("timeCheckBox"));
    user->setChecked(true);
    time->setChecked(true);
    page.findChild<QLineEdit*>(QStringLiteral("editUser"))->setText(QStringLiteral("op"));
    SvcTest::ClearCalls();
    CEventBean purged;
    purged.eventType = EVT_LOG_PURGED;
    // The purge event arrives through the log event group and Deliver; QTRY_COMPARE keeps the
    // event loop running until the one query appears.
    SvcTest::InjectEvent(EVT_GROUP_LOG, purged);
    EventHelpers::Deliver();
    QTRY_COMPARE(LogFormCalls("LogQueryElement").size(), 1);
    // The purge unticks the user and time filters but leaves the typed user text in place.
    QVERIFY(!user->isChecked());
    QVERIFY(!time->isChecked());
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("editUser"))->text(), QStringLiteral("op"));
    // The level restriction alone: mgr1 and the operators in the list's order.
    QCOMPARE(LogFormCalls("LogQueryElement"),
             QStringList{"fl_log_user IN ('operator','mgr1','op1','op2')"});
    QCOMPARE(page.Paging().Total(), 5u);
    // Another event type changes nothing.
    CEventBean other;
    other.eventType = 33;
    SvcTest::ClearCalls();
    SvcTest::InjectEvent(EVT_GROUP_LOG, other);
    EventHelpers::Deliver();
    QCOMPARE(LogFormCalls("LogQueryElement").size(), 0);
}

void TstLogForm::exportWritesQuotedUtf8()
{
    QCOMPARE(TestSupport::LogIn("admin"), 0);
    LogForm page(nullptr);
    const qint64 at = 1700000000;
    LogFormTwoGroups(page, at);
    const QString path = m_dir->filePath(QStringLiteral("log.csv"));
    QStringList asked;
    PanePrompts::SetSaveFileChooser(
        [&](QWidget*, const QString& caption, const QString& start, const QString& filter) {
            asked << caption << start << filter;
            return path;
        });
    LogFormClick(page, "exportBtn");
    // The test polls IsBusy until the page reports that the export is done.
    QTRY_VERIFY(!page.IsBusy());
    QCOMPARE(asked, (QStringList{"Export Log", "Log File", "log (*.csv)"}));
    // fromSecsSinceEpoch gives local time, which is the same conversion the file is expected to
    // show.
    const QByteArray time = QDateTime::fromSecsSinceEpoch(at)
                                .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                .toUtf8();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Fields holding a comma, a quote or a line break are quoted and any inner quotes doubled, so
    // Lobby, "west" becomes "add group(Lobby, ""west"")". The entry added second is written first.
    QCOMPARE(file.readAll(),
             "Log Time,Username,Log Description\n" + time + ",admin,\"add group(two\nlines)\"\n"
                 + time + ",admin,\"add group(Lobby, \"\"west\"\")\"\n");
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Logs exported successfully."});
}

void TstLogForm::exportFailureRemovesTheFile()
{
    QCOMPARE(TestSupport::LogIn("admin"), 0);
    LogForm page(nullptr);
    LogFormTwoGroups(page, 1700000000);
    const QString path = m_dir->filePath(QStringLiteral("log.csv"));
    PanePrompts::SetSaveFileChooser(
        [&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    // Files of this process may not grow past 40 bytes: the header fits, the lines do not.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored so that writing past RLIMIT_FSIZE makes the write fail instead of ending
    // the process. The header, "Log Time,Username,Log Description" plus its newline, is 34 bytes,
    // so it fits under 40 and the first data line crosses the limit.
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 40;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    LogFormClick(page, "exportBtn");
    QTRY_VERIFY(!page.IsBusy());
    // The old limit is restored before any further file work. The half-written file must then be
    // gone and the failure reported.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Failed to export logs."});

    // A folder cannot be opened as the file.
    PanePrompts::SetSaveFileChooser(
        [&](QWidget*, const QString&, const QString&, const QString&) { return m_dir->path(); });
    // Returning the folder's own path makes the open itself fail, which is reported with a
    // different message from the write failure.
    LogFormClick(page, "exportBtn");
    QTRY_VERIFY(!page.IsBusy());
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Failed to open file."});
}

} // namespace users_tst_log_form

OMNILO_TEST_MAIN(users_tst_log_form::TstLogForm)
#include "tst_log_form.moc"
