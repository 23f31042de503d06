// The operation log page's texts without widgets: the condition text with its level
// restriction, the entry texts, the export description and the page arithmetic.
#include "users/log_conditions.h"
#include "users/log_model.h"
#include "users/log_paging.h"

#include "common/txt_err_code.h"
#include "test_main.h"

#include <QLocale>
#include <QtTest>

namespace users_tst_log_texts {

namespace {

// Builds a user with only name and level set, for the list that the level restriction scans.
CUserBean LogTextsUser(const char* name, int level)
{
    CUserBean u;
    u.userName = name;
    u.userLevel = level;
    return u;
}

// Every entry is by admin, so each sentence starts with "User admin". The result defaults to 0,
// which the expected texts read as succeeded.
CLogBean LogTextsEntry(int type, int module, int textId, const char* p1, const char* p2,
                       int result = 0)
{
    CLogBean log;
    log.logType = type;
    log.logModule = module;
    log.logTextId = textId;
    log.logParam1 = p1;
    log.logParam2 = p2;
    log.logResult = result;
    log.logUser = "admin";
    return log;
}

} // namespace

class TstLogTexts : public QObject
{
    Q_OBJECT
private slots:
    void conditionText_data();
    void conditionText();
    void levelRestriction_data();
    void levelRestriction();
    void entryText_data();
    void entryText();
    void exportText();
    void paging();
};

void TstLogTexts::conditionText_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("setup");
    // The type clause comes before the user clause, and the user clause before the device clause.
    // User and device text are wrapped in % and matched with LIKE, and the "_" in "b_1" is escaped
    // so that it matches only itself.
    QTest::newRow("type and user") << "fl_log_type= 2 AND fl_log_user LIKE '%ad%' ESCAPE '\\'"
                                   << "type";
    QTest::newRow("user and device") << "fl_log_user LIKE '%a%' ESCAPE '\\'AND fl_log_devname LIKE "
                                        "'%b\\_1%' ESCAPE '\\'"
                                     << "dev";
    // Result clauses compare against 0, "!= 0" for failed and "= 0" for succeeded, each with a
    // trailing space.
    QTest::newRow("failed") << "fl_log_result!= 0 " << "failed";
    QTest::newRow("succeeded") << "fl_log_result= 0 " << "succeeded";
    QTest::newRow("an empty user text adds nothing") << "" << "emptyUser";
}

void TstLogTexts::conditionText()
{
    QFETCH(QString, expected);
    QFETCH(QString, setup);
    // Type 2 and user "ad" are set in every row, but they count only when their On flag is set.
    LogConditions c;
    c.type = 2;
    c.user = QStringLiteral("ad");
    if (setup == QLatin1String("type")) {
        c.typeOn = true;
        c.userOn = true;
    } else if (setup == QLatin1String("dev")) {
        c.userOn = true;
        c.user = QStringLiteral("a");
        c.devNameOn = true;
        c.devName = QStringLiteral("b_1");
    } else if (setup == QLatin1String("failed") || setup == QLatin1String("succeeded")) {
        c.resultOn = true;
        c.succeeded = setup == QLatin1String("succeeded");
    } else {
        c.userOn = true;
        c.user.clear();
    }
    QCOMPARE(c.Text(), expected);
}

void TstLogTexts::levelRestriction_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Level 0 gets no restriction and level 2 only its own name. Level 1 gets its own name
    // followed by the level-2 users in list order, leaving out root, mgr2 and guard.
    QTest::newRow("super administrator") << 0 << "admin" << "" << "";
    QTest::newRow("operator") << 2 << "op1" << "" << "fl_log_user = 'op1' ";
    QTest::newRow("administrator") << 1 << "admin" << "" << "fl_log_user IN ('admin','op1','op2')";
    // A non-empty condition text is joined to the restriction with " AND ".
    QTest::newRow("administrator after a condition")
        << 1 << "admin" << "fl_log_result= 0 " << "fl_log_result= 0 AND fl_log_user IN ('admin','op1','op2')";
    // Never "IN ()": his own name stands first when the list lacks him.
    QTest::newRow("administrator missing from the list") << 1 << "mgr9" << "" << "fl_log_user IN ('mgr9','op1','op2')";
    // A quote in the name is doubled inside the SQL literal.
    QTest::newRow("quote in a name") << 2 << "o'k" << "" << "fl_log_user = 'o''k' ";
}

void TstLogTexts::levelRestriction()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // One user each at levels 0 and 3 and two each at levels 1 and 2, interleaved so that the
    // expected lists show list order.
    const std::list<CUserBean> users = {LogTextsUser("root", 0), LogTextsUser("admin", 1),
                                        LogTextsUser("op1", 2), LogTextsUser("mgr2", 1),
                                        LogTextsUser("op2", 2), LogTextsUser("guard", 3)};
    const CUserBean me = LogTextsUser(name.toUtf8().constData(), level);
    QCOMPARE(LogConditions::WithLevel(text, me, users), expected);
}

void TstLogTexts::entryText_data()
{
    QTest::addColumn<CLogBean>("log");
    QTest::addColumn<QString>("expected");
    // The failure row embeds whatever text TxtErrCode gives for -5, so the test follows that table
    // rather than fixing the words.
    const QString noStop = TxtErrCode::GetInstance()->GetErrTextNoStop(-5);
    QTest::newRow("login") << LogTextsEntry(0, 7, 0, "admin", "")
                           << "User admin login, result: succeeded";
    // A P2 of "2" is shown as the Operator level name, and an empty P2 as Super Administrator.
    QTest::newRow("user management names the level")
        << LogTextsEntry(1, 4, 10, "op1", "2")
        << "User admin delete user(op1)(Operator), operation result: succeeded";
    QTest::newRow("user management, no level")
        << LogTextsEntry(1, 4, 9, "mgr1", "")
        << "User admin add user(mgr1)(Super Administrator), operation result: succeeded";
    // Placeholders are not filled from the parameters: id 39 keeps %1 and %2, and a P1 of "%2 cam"
    // is shown as it is.
    QTest::newRow("system configuration with P2 keeps its template")
        << LogTextsEntry(1, 5, 39, "a", "b")
        << "User admin modify the system configuration items(%1)(%2), operation result: succeeded";
    QTest::newRow("failed with -5")
        << LogTextsEntry(1, 1, 3, "Cam, east", "10.0.0.1", -5)
        << QStringLiteral("User admin add device(Cam, east)(10.0.0.1), operation result: failed, "
                          "reason:%1(-5)")
               .arg(noStop);
    QTest::newRow("a name holding a placeholder stays")
        << LogTextsEntry(2, 0, 42, "%2 cam", "")
        << "User admin start live view(%2 cam), operation result: succeeded";
    // An id with no template leaves an empty middle in an operation sentence, but a login entry
    // with such an id yields an empty string.
    QTest::newRow("id without a template, operation")
        << LogTextsEntry(2, 0, 500, "", "") << "User admin , operation result: succeeded";
    QTest::newRow("id without a template, login") << LogTextsEntry(0, 7, 500, "x", "") << "";
    // Without the times in P1, both time fields are left empty.
    QTest::newRow("playback without its times")
        << LogTextsEntry(2, 0, 45, "Cam", "")
        << "User admin start playback(Cam)(start time: , end time: ), operation result: succeeded";
}

void TstLogTexts::entryText()
{
    QFETCH(CLogBean, log);
    QFETCH(QString, expected);
    QCOMPARE(LogModel::EntryText(log), expected);
}

void TstLogTexts::exportText()
{
    // Playback: the name is what stands before the two times, also with a "/" in it.
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1700000000);
    const QDateTime end = QDateTime::fromSecsSinceEpoch(1700003600);
    const QLocale locale = QLocale::system();
    // P1 packs the name and two epoch seconds, marked s and e, after the name's own slash.
    // 1700003600 is one hour after the start.
    const CLogBean playback =
        LogTextsEntry(2, 0, 45, "NVR/Cam 1/s1700000000/e1700003600", "");
    // Dates use the system locale's short format and times its long format.
    QCOMPARE(LogModel::EntryText(playback),
             QStringLiteral("User admin start playback(NVR/Cam 1)(start time:%1 %2, end time:%3 "
                            "%4), operation result: succeeded")
                 .arg(locale.toString(start.date(), QLocale::ShortFormat),
                      locale.toString(start.time(), QLocale::LongFormat),
                      locale.toString(end.date(), QLocale::ShortFormat),
                      locale.toString(end.time(), QLocale::LongFormat)));
    // The export has no sentence, level name or playback time.
    QCOMPARE(LogModel::ExportText(LogTextsEntry(1, 4, 10, "op1", "2")),
             QStringLiteral("delete user(op1)(2)"));
    // Live view start and stop keep just the action text and, when a name is given, the name in
    // parentheses.
    QCOMPARE(LogModel::ExportText(LogTextsEntry(2, 0, 42, "Cam", "")),
             QStringLiteral("start live view(Cam)"));
    QCOMPARE(LogModel::ExportText(LogTextsEntry(2, 0, 44, "", "")), QStringLiteral("stop live view"));
}

void TstLogTexts::paging()
{
    LogPaging p;
    // Page size 20 over 45 entries makes three pages. Prev fails on page 1, Last jumps to page 3
    // starting at 40, and Next then fails.
    p.SetPageSize(20);
    p.SetTotal(45);
    QCOMPARE(p.Label(), QStringLiteral("/3"));
    QVERIFY(!p.Prev());
    QVERIFY(p.Last());
    QCOMPARE(p.Start(), 40);
    QVERIFY(!p.Next());
    // Typing 2 moves to page 2, start 20. Changing the page size returns to page 1, and 45 over 30
    // gives two pages.
    p.Typed(QStringLiteral("2"));
    QCOMPARE(p.Start(), 20);
    p.SetPageSize(30); // back to page 1
    QCOMPARE(p.Page(), 1);
    QCOMPARE(p.Label(), QStringLiteral("/2"));
    // No result: one page, and nothing leaves it.
    p.SetTotal(0);
    QCOMPARE(p.Label(), QStringLiteral("/1"));
    // With no entries, a typed 5 is clamped to 1. Prev and Next report false, and Last reports
    // true while the page stays 1 and the start stays 0.
    p.Typed(QStringLiteral("5"));
    QCOMPARE(p.Page(), 1);
    QVERIFY(!p.Prev());
    QVERIFY(!p.Next());
    QVERIFY(p.Last());
    QCOMPARE(p.Page(), 1);
    QCOMPARE(p.Start(), 0);
}

} // namespace users_tst_log_texts

OMNILO_TEST_MAIN(users_tst_log_texts::TstLogTexts)
#include "tst_log_texts.moc"
