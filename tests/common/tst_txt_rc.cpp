/*
 * Checks the helpers that build SQL filter text, and the helpers that map record values and
 * channel states to display texts and icons. The filter tests run each built condition against an
 * in-memory SQLite table. A clause passes only if SQLite accepts it and it selects exactly the
 * expected rows. initTestCase creates that table once under the connection name "filter", Select
 * runs a condition on it, and cleanupTestCase closes and removes the connection. Each Append
 * helper adds to the QString it is given, so a filter grows by calling them in turn on one string.
 */
#include "common/txt_rc.h"

#include "device_records.h"
#include "test_main.h"

#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace common_tst_txt_rc {

class TstTxtRc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void clauses();
    void escaping_data();
    void escaping();
    void likeMatchesOnlyTheTypedText_data();
    void likeMatchesOnlyTheTypedText();
    void textCompareWithQuotes();
    void timeBetweenKeepsOrder();
    void recordTexts();
    void channelIcon_data();
    void channelIcon();
    void rightState();

private:
    QStringList Select(const QString& filter);
    // Connection to the in-memory database; cleanupTestCase clears it before removing the
    // connection.
    QSqlDatabase m_db;
};

// The log store runs the filter text as an SQLite condition; a small table of users
// stands in for it.
void TstTxtRc::initTestCase()
{
    // A named connection, so the default connection is left alone. The name must match the one
    // given to removeDatabase.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filter"));
    // SQLite keeps a ":memory:" database only while this connection is open.
    m_db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(m_db.open());
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE log (fl_log_user TEXT, fl_log_result INTEGER)")));
    // The users hold the characters that LIKE patterns and SQL literals treat specially: %, _, a
    // quote and backslashes. "100%" sits next to "1000" so that a typed percent can be told apart
    // from a wildcard.
    const QStringList users = {QStringLiteral("ab"),
                               QStringLiteral("a%b"),
                               QStringLiteral("a_b"),
                               QStringLiteral("axb"),
                               QStringLiteral("o'neil"),
                               QStringLiteral("a\\b"),
                               QStringLiteral("a\\%b"),
                               QStringLiteral("100%"),
                               QStringLiteral("1000")};
    for (const QString& user : users) {
        // Every row gets fl_log_result 0, so the result clauses around a LIKE keep all rows and
        // only the LIKE decides.
        q.prepare(QStringLiteral("INSERT INTO log VALUES (?, 0)"));
        // Bound rather than written into the SQL, so each name is stored exactly as listed.
        q.addBindValue(user);
        QVERIFY(q.exec());
    }
}

void TstTxtRc::cleanupTestCase()
{
    m_db.close();
    // The handle is dropped before removeDatabase, which Qt warns about while a QSqlDatabase still
    // refers to the connection.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("filter"));
}

// Runs the filter as the WHERE condition and returns the users in insertion order. If SQLite
// rejects the filter, the result is the single entry "<error>". No expected list contains it, so a
// malformed clause fails the comparison instead of passing as "no rows".
QStringList TstTxtRc::Select(const QString& filter)
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT fl_log_user FROM log WHERE ") + filter +
                QStringLiteral(" ORDER BY rowid")))
        return {QStringLiteral("<error>")};
    QStringList users;
    while (q.next())
        users << q.value(0).toString();
    return users;
}

// From the second clause on, each helper writes "AND " before its own clause. The int and text
// clauses end in a space. The LIKE clause ends right after its ESCAPE quote, so the next "AND"
// follows it directly.
void TstTxtRc::clauses()
{
    QString filter;
    // The int helpers write the operator right after the column; passing false to AppendIntCompare
    // gives "!=".
    TxtRc::AppendIntEqual(QStringLiteral("fl_log_type"), 3, filter);
    QCOMPARE(filter, QStringLiteral("fl_log_type= 3 "));
    TxtRc::AppendIntCompare(false, QStringLiteral("fl_log_result"), 0, filter);
    QCOMPARE(filter, QStringLiteral("fl_log_type= 3 AND fl_log_result!= 0 "));
    TxtRc::AppendLike(QStringLiteral("fl_log_user"), QStringLiteral("ab"), filter);
    TxtRc::AppendTextCompare(true, QStringLiteral("fl_log_devname"), QStringLiteral("nvr"), filter);
    TxtRc::AppendTextCompare(false, QStringLiteral("fl_log_module"), QStringLiteral("x"), filter);
    QCOMPARE(filter,
             QStringLiteral("fl_log_type= 3 AND fl_log_result!= 0 AND "
                            "fl_log_user LIKE '%ab%' ESCAPE '\\'AND "
                            "fl_log_devname = 'nvr' AND fl_log_module != 'x' "));

    // An empty typed text gives the pattern '%%', which matches all nine rows.
    QString like;
    TxtRc::AppendLike(QStringLiteral("fl_log_user"), QString(), like);
    QCOMPARE(like, QStringLiteral("fl_log_user LIKE '%%' ESCAPE '\\'"));
    QCOMPARE(Select(like).size(), 9);
}

// EscapeText only doubles single quotes, which is all an SQL string literal needs. EscapeLikeText
// also puts a backslash before %, _ and each backslash, matching the ESCAPE '\' in the clause.
void TstTxtRc::escaping_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("like");
    QTest::newRow("plain") << "ab"
                           << "ab"
                           << "ab";
    QTest::newRow("quote") << "o'neil"
                           << "o''neil"
                           << "o''neil";
    QTest::newRow("wildcards") << "5%_x"
                               << "5%_x"
                               << "5\\%\\_x";
    QTest::newRow("backslash") << "a\\b"
                               << "a\\b"
                               << "a\\\\b";
    // The typed text a\%' becomes a\\\%'': the backslash doubled, the percent escaped, the quote
    // doubled.
    QTest::newRow("escaped wildcard typed") << "a\\%'"
                                            << "a\\%''"
                                            << "a\\\\\\%''";
    // The markers %1 and %2 in the value come out as typed apart from the escaped percents.
    QTest::newRow("column marker") << "%1%2"
                                   << "%1%2"
                                   << "\\%1\\%2";
}

void TstTxtRc::escaping()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(QString, like);
    QCOMPARE(TxtRc::EscapeText(value), text);
    QCOMPARE(TxtRc::EscapeLikeText(value), like);
}

// Each typed text must select only the rows that contain it literally, so wildcards and quotes in
// it act as plain characters.
void TstTxtRc::likeMatchesOnlyTheTypedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("matches");
    QTest::newRow("plain") << "ab" << QStringList{"ab"};
    QTest::newRow("percent") << "a%b" << QStringList{"a%b"};
    QTest::newRow("underscore") << "a_b" << QStringList{"a_b"};
    QTest::newRow("quote") << "o'n" << QStringList{"o'neil"};
    QTest::newRow("backslash") << "a\\b" << QStringList{"a\\b"};
    QTest::newRow("backslash percent") << "\\%" << QStringList{"a\\%b"};
    // "0%" matches "100%" but not "1000", so the percent is matched as a character.
    QTest::newRow("trailing percent") << "0%" << QStringList{"100%"};
    // The quotes stay inside one literal, so no user contains the text and nothing matches.
    QTest::newRow("quote breaking out") << "' OR ''='" << QStringList{};
}

void TstTxtRc::likeMatchesOnlyTheTypedText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, matches);
    QString filter;
    // The clauses before and after the LIKE check that it joins into a longer filter that SQLite
    // accepts; with every row at result 0, they drop nothing.
    TxtRc::AppendIntEqual(QStringLiteral("fl_log_result"), 0, filter);
    TxtRc::AppendLike(QStringLiteral("fl_log_user"), typed, filter);
    TxtRc::AppendIntCompare(true, QStringLiteral("fl_log_result"), 0, filter);
    QCOMPARE(Select(filter), matches);
}

// A plain comparison needs only the quote doubled, since a backslash is an ordinary character in
// an SQLite string literal.
void TstTxtRc::textCompareWithQuotes()
{
    QString filter;
    TxtRc::AppendTextCompare(true, QStringLiteral("fl_log_user"), QStringLiteral("o'neil"), filter);
    QCOMPARE(Select(filter), QStringList{QStringLiteral("o'neil")});
    filter.clear();
    TxtRc::AppendTextCompare(true, QStringLiteral("fl_log_user"), QStringLiteral("a\\b"), filter);
    QCOMPARE(Select(filter), QStringList{QStringLiteral("a\\b")});
    filter.clear();
    TxtRc::AppendTextCompare(
        false, QStringLiteral("fl_log_user"), QStringLiteral("' OR ''='"), filter);
    // The quote-laden text stays one literal, so "!=" keeps all nine rows.
    QCOMPARE(Select(filter).size(), 9);
}

void TstTxtRc::timeBetweenKeepsOrder()
{
    // The tests run in UTC: the local times are the epoch seconds of the same wall clock.
    const QDateTime later(QDate(2024, 3, 2), QTime(23, 59, 59));
    const QDateTime earlier(QDate(2024, 3, 1), QTime(0, 0, 0));
    QString filter;
    // The later time is passed first.
    TxtRc::AppendTimeBetween(QStringLiteral("fl_log_time"), later, earlier, filter);
    // The expected text keeps the two bounds in the order given, so the helper does not swap them.
    QCOMPARE(filter,
             QStringLiteral("fl_log_time BETWEEN '%1' AND '%2' ")
                 .arg(QString::number(later.toSecsSinceEpoch()),
                      QString::number(earlier.toSecsSinceEpoch())));
}

// Types 0, 1, 10 and 18 and sources 1, 2 and 4 have texts. Type 2 and source 3 give an empty
// string instead of a fallback.
void TstTxtRc::recordTexts()
{
    QCOMPARE(TxtRc::GetRecordTypeText(0), QStringLiteral("Normal"));
    QCOMPARE(TxtRc::GetRecordTypeText(1), QStringLiteral("Event"));
    QCOMPARE(TxtRc::GetRecordTypeText(10), QStringLiteral("VCA"));
    QCOMPARE(TxtRc::GetRecordTypeText(18), QStringLiteral("All"));
    QCOMPARE(TxtRc::GetRecordTypeText(2), QString());
    QCOMPARE(TxtRc::GetRecordSrcText(1), QStringLiteral("Center"));
    QCOMPARE(TxtRc::GetRecordSrcText(2), QStringLiteral("Device"));
    QCOMPARE(TxtRc::GetRecordSrcText(4), QStringLiteral("Backup"));
    QCOMPARE(TxtRc::GetRecordSrcText(3), QString());
}

// The icon is picked by channel type, then state, ptz, audio kind and the cloud flag. In these
// rows states 0, 2014 and 5095 count as online, while 1, 3, 5, 9 and 2005 add "_offline". For a
// video channel, cloud adds "cloud", or "cloudptz" with ptz. Type 1 ignores ptz and cloud. Type 4
// uses the camera audio icon when audioKind is 2 and the recorder one otherwise. Types 5, 8, 10
// and negative ones have no icon.
void TstTxtRc::channelIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("ptz");
    QTest::addColumn<int>("audioKind");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("icon");
    // All icons are Qt resource paths under this folder.
    const QString dir = QStringLiteral(":/pic/tree_node/");
    QTest::newRow("video") << 0 << 0 << 0 << 0 << false << dir + "chn_video.png";
    QTest::newRow("ptz 2014") << 0 << 2014 << 1 << 0 << false << dir + "chn_video_ptz.png";
    QTest::newRow("ptz offline") << 0 << 5 << 1 << 0 << false << dir + "chn_video_ptz_offline.png";
    QTest::newRow("cloud 5095") << 0 << 5095 << 0 << 0 << true << dir + "chn_video_cloud.png";
    QTest::newRow("cloud ptz offline")
        << 0 << 2005 << 1 << 0 << true << dir + "chn_video_cloudptz_offline.png";
    QTest::newRow("decoding") << 1 << 0 << 1 << 0 << true << dir + "chn_dc.png";
    QTest::newRow("alarm in") << 2 << 0 << 0 << 0 << false << dir + "chn_switch.png";
    QTest::newRow("alarm out offline")
        << 3 << 1 << 0 << 0 << false << dir + "chn_switch_offline.png";
    QTest::newRow("camera audio") << 4 << 0 << 0 << 2 << false << dir + "chn_audio_cam.png";
    QTest::newRow("recorder audio offline")
        << 4 << 9 << 0 << 0 << false << dir + "chn_audio_nvr_offline.png";
    QTest::newRow("alarm point") << 6 << 0 << 0 << 0 << false << dir + "chn_da_point.png";
    QTest::newRow("door offline") << 7 << 3 << 0 << 0 << false << dir + "chn_da_door_offline.png";
    QTest::newRow("ring") << 9 << 0 << 0 << 0 << false << dir + "chn_ring.png";
    QTest::newRow("type 5") << 5 << 0 << 0 << 0 << false << QString();
    QTest::newRow("type 8") << 8 << 0 << 0 << 0 << false << QString();
    QTest::newRow("type 10") << 10 << 0 << 0 << 0 << false << QString();
    QTest::newRow("negative type") << -1 << 0 << 0 << 0 << false << QString();
}

void TstTxtRc::channelIcon()
{
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(int, ptz);
    QFETCH(int, audioKind);
    QFETCH(bool, cloud);
    QFETCH(QString, icon);
    // Only the four fields these rows vary are set; the rest keep their defaults.
    CChannelBean channel;
    channel.chnType = type;
    channel.state = state;
    channel.ptz = ptz;
    channel.audioKind = audioKind;
    QCOMPARE(TxtRc::GetChannelIcon(channel, cloud), icon);
}

// SetRightState sets both the enabled state and the tooltip. Disabling shows "No Rights", and
// enabling clears the tooltip to empty.
void TstTxtRc::rightState()
{
    QPushButton button;
    TxtRc::SetRightState(&button, false);
    QVERIFY(!button.isEnabled());
    QCOMPARE(button.toolTip(), QStringLiteral("No Rights"));
    TxtRc::SetRightState(&button, true);
    QVERIFY(button.isEnabled());
    QCOMPARE(button.toolTip(), QString());
}

} // namespace common_tst_txt_rc

OMNILO_TEST_MAIN(common_tst_txt_rc::TstTxtRc)
#include "tst_txt_rc.moc"
