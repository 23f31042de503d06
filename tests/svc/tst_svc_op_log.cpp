// The operation log of the library: what each logged operation writes, the filter texts it
// accepts and refuses, the level restriction, fixed pages and the keep.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include "common_util.h"

#include <QDateTime>
#include <QMutex>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace svc_tst_svc_op_log {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

int LogCount(const char* text)
{
    unsigned int count = 0;
    const int rc = Svc()->LogQueryElement(text, &count);
    return rc == 0 ? int(count) : -rc;
}

// Reads only the most recent stored entry. When the store is empty it returns a default-built
// CLogBean rather than calling front() on an empty vector, so the field checks then fail instead
// of crashing.
CLogBean NewestLog()
{
    const std::vector<CLogBean> logs = SvcTest::NewestOperationLog(1);
    return logs.empty() ? CLogBean() : logs.front();
}

// Observer that keeps the eventType of each event delivered to it, in arrival order. Update and
// Take lock the same mutex, so a delivery cannot interleave with a read of the list.
class LogEvents : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&mutex);
        types << e->eventType;
    }
    QList<int> Take()
    {
        QMutexLocker lock(&mutex);
        const QList<int> out = types;
        types.clear();
        return out;
    }

private:
    QMutex mutex;
    QList<int> types;
};

using LogOp = std::function<int()>;

// One window handle shared by every row that plays on a handle. Rows that start a live view and
// rows that stop, snap or record use the same value, so each later call finds what the earlier one
// started.
constexpr N_HWND kLogHandle = 0x6101;
// A fixed instant, so that no entry depends on the day or the hour the test runs.
constexpr N_TIME_T kPinnedNow = 1773576000; // 2026-03-15, midday in most zones

// Builds a linkage config with a single action keyed by target. Its device id equals the key and
// it holds the given live-view seconds. operator[] creates the entry on first use.
CAlarmLinkActCfg liveLinkage(long long target, int seconds)
{
    CAlarmLinkActCfg cfg;
    cfg.m_mapLinkAct[target].m_llDevId = target;
    cfg.m_mapLinkAct[target].m_nLiveSeconds = seconds;
    return cfg;
}

// A one-item list holding only the given id, as the map deletions take.
std::list<CBatchTaskResult> logItems(long long id)
{
    CBatchTaskResult item;
    item.m_llId = id;
    return {item};
}

// The expected second parameter of the device-time row. It is the pinned instant in the test
// process's local time zone, in the pattern yyyy-MM-dd hh:mm:ss.
QString pinnedText()
{
    return QDateTime::fromSecsSinceEpoch(kPinnedNow)
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Whether an entry, with its device name, passes a filter.
using LogMatch = std::function<bool(const CLogBean&, const std::string&)>;

// Case-insensitive substring test, so the C++ predicates mirror how the LIKE filters fold case.
// For example, HasFolded("op1", "OP") is true.
bool HasFolded(const std::string& text, const std::string& part)
{
    return QString::fromStdString(text).contains(QString::fromStdString(part), Qt::CaseInsensitive);
}

} // namespace

} // namespace svc_tst_svc_op_log

// These declarations let QTest::addColumn and QFETCH carry the std::function columns. They must
// sit at global scope, which is why the namespace is closed above and reopened below.
Q_DECLARE_METATYPE(svc_tst_svc_op_log::LogOp)

Q_DECLARE_METATYPE(svc_tst_svc_op_log::LogMatch)

namespace svc_tst_svc_op_log {

class TstSvcOpLog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void conditions_data();
    void conditions();
    void refusedTextsRunNothing_data();
    void refusedTextsRunNothing();
    void levelRestrictsWhateverTheText_data();
    void levelRestrictsWhateverTheText();
    void pagesStayFixedAndNewestFirst();
    void filtersAgreeWithTheEntries_data();
    void filtersAgreeWithTheEntries();
    void operationsWriteTheirEntries_data();
    void operationsWriteTheirEntries();
    void linkageLogsEachChangedAction();
    void loginEntriesNameTheUserAndNoPassword();
    void nothingIsWrittenForNobody();
    void keepPurgesAndRaisesEvent32();
    void entriesHeldByARefusingStoreAreStored_data();
    void entriesHeldByARefusingStoreAreStored();
};

// Runs before every test function and every data row. The site is rebuilt from the fixture each
// time, so counts such as the seven stored entries hold whatever earlier rows wrote.
void TstSvcOpLog::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

void TstSvcOpLog::conditions_data()
{
    // The fixture: admin (login, add user), mgr1 (login, a refused device), op1 (login, live
    // view); the test's own login as admin adds one more.
    QTest::addColumn<QString>("text");
    // Each expected count is taken from the six fixture entries plus the admin login that
    // conditions() makes before querying.
    QTest::addColumn<int>("count");
    // An empty text filters nothing: all six fixture entries plus the test's login give 7.
    QTest::newRow("none") << "" << 7;
    QTest::newRow("type and user, as the page writes them")
        << "fl_log_type= 2 AND fl_log_user LIKE '%ad%' ESCAPE '\\'" << 0;
    QTest::newRow("login of users with 'ad'")
        << "fl_log_type= 0 AND fl_log_user LIKE '%ad%' ESCAPE '\\'" << 2;
    // op1 has a login and a live view in the fixture, so the count is 2. The row below is the
    // complement, 7 - 2 = 5.
    QTest::newRow("one user") << "fl_log_user = 'op1' " << 2;
    QTest::newRow("not one user") << "fl_log_user != 'op1' " << 5;
    // Names without entries, such as op2, add nothing: admin's three plus op1's two give 5.
    QTest::newRow("a name list") << "fl_log_user IN ('admin','op1','op2')" << 5;
    // Only mgr1's refused device failed, so 1. The succeeded row below covers the other 6, and
    // together the two partition the 7.
    QTest::newRow("failed") << "fl_log_result!= 0 " << 1;
    QTest::newRow("succeeded") << "fl_log_result= 0 " << 6;
    // Module 4 is what the add-user row in operationsWriteTheirEntries expects, and the fixture
    // has one add user.
    QTest::newRow("module") << "fl_log_module= 4 " << 1;
    // The parser accepts AND directly after the ESCAPE literal, with no blank between them. Only
    // mgr1's refused device matches both parts.
    QTest::newRow("LIKE joined without a blank")
        << "fl_log_user LIKE '%mgr%' ESCAPE '\\'AND fl_log_devname LIKE '%Cam%' ESCAPE '\\'" << 1;
    // With the escape, \_ matches a literal underscore instead of any single character. No fixture
    // user name contains one, so the count is 0.
    QTest::newRow("escaped underscore matches itself")
        << "fl_log_user LIKE '%\\_%' ESCAPE '\\'" << 0;
    // A doubled quote stands for one quote inside the literal. The text is accepted, not refused,
    // and simply names no user.
    QTest::newRow("a quote doubled") << "fl_log_user = 'o''p1' " << 0;
}

void TstSvcOpLog::conditions()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    // The login comes first because it writes the seventh entry that the counts include.
    QCOMPARE(TestSupport::LogIn("admin"), 0);
    QCOMPARE(LogCount(text.toUtf8().constData()), count);
}

// Each row is a text the query parser must reject as a whole.
void TstSvcOpLog::refusedTextsRunNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("subquery") << "fl_log_user IN (SELECT name FROM usr)";
    QTest::newRow("statement after ;") << "fl_log_type= 1; DELETE FROM op_log";
    QTest::newRow("unknown column") << "fl_log_password = 'x' ";
    QTest::newRow("OR") << "fl_log_type= 1 OR 1= 1 ";
    QTest::newRow("text for a number") << "fl_log_type = 'a' ";
    QTest::newRow("LIKE without ESCAPE") << "fl_log_user LIKE '%a%'";
    QTest::newRow("open quote") << "fl_log_user = 'op1";
    QTest::newRow("empty name list") << "fl_log_user IN ()";
    QTest::newRow("time not a number") << "fl_log_time BETWEEN 'a' AND 'b' ";
    QTest::newRow("comment") << "fl_log_type= 1 -- x";
}

// First sets a good query result (op1, 2 entries), then sends the refused text. Three things are
// checked afterward: the error comes back negated, the stored count is unchanged at 7 (so, for
// example, the statement after ; never ran), and reading with (0, 0) still returns the earlier 2
// entries. A refused text therefore does not replace the session's result.
void TstSvcOpLog::refusedTextsRunNothing()
{
    QFETCH(QString, text);
    QCOMPARE(TestSupport::LogIn("admin"), 0);
    QCOMPARE(LogCount("fl_log_user = 'op1' "), 2);
    QCOMPARE(LogCount(text.toUtf8().constData()), -SVC_ERR_INVALID_PARAM);
    QCOMPARE(SvcTest::StoredOperationLogCount(), 7);
    // The result before stays the session's.
    std::list<CLogBean> logs;
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), 0);
    QCOMPARE(int(logs.size()), 2);
}

void TstSvcOpLog::levelRestrictsWhateverTheText_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // Each count includes the login that the test makes as that user. op1 has its fixture login
    // and live view plus this login, giving 3.
    QTest::newRow("operator, no text") << "op1" << "" << 3;
    // The level restriction is applied on top of the text. An operator asking for admin's entries
    // gets none, and naming everyone still yields only his own 3.
    QTest::newRow("operator asks for admin") << "op1" << "fl_log_user = 'admin' " << 0;
    QTest::newRow("operator names everyone") << "op1" << "fl_log_user IN ('admin','op1')" << 3;
    // mgr1: his own three and op1's two; never admin's.
    QTest::newRow("administrator") << "mgr1" << "" << 5;
    QTest::newRow("administrator asks for admin") << "mgr1" << "fl_log_user = 'admin' " << 0;
    // The super administrator is not restricted: all 6 fixture entries plus his login give 7.
    QTest::newRow("super administrator") << "admin" << "" << 7;
}

void TstSvcOpLog::levelRestrictsWhateverTheText()
{
    QFETCH(QString, user);
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(TestSupport::LogIn(user.toUtf8().constData()), 0);
    QCOMPARE(LogCount(text.toUtf8().constData()), count);
}

void TstSvcOpLog::pagesStayFixedAndNewestFirst()
{
    std::list<CLogBean> logs;
    // Before any login, both reading and querying are refused with the offline code.
    QCOMPARE(Svc()->LogGetElement(0, 10, logs), SVC_ERR_USER_OFFLINE);
    unsigned int count = 0;
    QCOMPARE(Svc()->LogQueryElement("", &count), SVC_ERR_USER_OFFLINE);
    QCOMPARE(TestSupport::LogIn("admin"), 0);
    QCOMPARE(Svc()->LogGetElement(0, 10, logs), SVC_ERR_INVALID_PARAM); // no query yet
    QCOMPARE(Svc()->LogQueryElement(nullptr, &count), SVC_ERR_INVALID_PARAM);
    // Adds 38 entries. 6 fixture entries + the admin login + 38 = 45, which is the count checked
    // next.
    SvcTest::PostOperationLog(38, 1);
    QCOMPARE(Svc()->LogQueryElement("", &count), 0);
    QCOMPARE(count, 45u);
    std::list<CLogBean> first;
    QCOMPARE(Svc()->LogGetElement(0, 20, first), 0);
    QCOMPARE(int(first.size()), 20);
    // Written after the query: the pages do not move.
    QCOMPARE(Svc()->SetSysConfig(CFG_LOG, CLogParam()), 0);
    SvcTest::FlushEvents();
    std::list<CLogBean> again;
    QCOMPARE(Svc()->LogGetElement(0, 20, again), 0);
    QVERIFY(again == first);
    // Start 40 with room for 20 returns only the 5 that remain of 45.
    QCOMPARE(Svc()->LogGetElement(40, 20, logs), 0);
    QCOMPARE(int(logs.size()), 5);
    // A length of 0 returns the whole held result. It is still 45, without the entry written since
    // the query.
    QCOMPARE(Svc()->LogGetElement(0, 0, logs), 0);
    QCOMPARE(int(logs.size()), 45);
    // Newest first.
    QString before = QStringLiteral("9999");
    for (const CLogBean& log : logs) {
        const QString time = QString::fromStdString(log.logTime);
        QVERIFY2(time <= before, qPrintable(time));
        before = time;
    }
    // Pages past the middle are read from the oldest end: each is still its slice of the
    // whole, also for a name list, whose matches an index gives out of time order.
    for (const char* text : {"", "fl_log_user IN ('admin','op1','op2','guard')"}) {
        QCOMPARE(Svc()->LogQueryElement(text, &count), 0);
        std::list<CLogBean> all;
        QCOMPARE(Svc()->LogGetElement(0, 0, all), 0);
        QCOMPARE(int(all.size()), int(count));
        const std::vector<CLogBean> whole(all.begin(), all.end());
        // Steps of 7 run one step past the end. first and last are clamped to count, so a start
        // beyond the end expects an empty slice. With count 45, start 42 expects entries 42 to 44,
        // and start 49 expects an empty slice.
        for (int start = 0; start <= int(count) + 7; start += 7) {
            std::list<CLogBean> page;
            QCOMPARE(Svc()->LogGetElement(start, 7, page), 0);
            const int first = std::min(start, int(count));
            const int last = std::min(start + 7, int(count));
            const std::vector<CLogBean> slice(whole.begin() + first, whole.begin() + last);
            QVERIFY2(std::vector<CLogBean>(page.begin(), page.end()) == slice,
                     qPrintable(QStringLiteral("%1 at %2").arg(text).arg(start)));
        }
    }
    // Another user's session forgets the result.
    QCOMPARE(TestSupport::LogIn("op1"), 0);
    QCOMPARE(Svc()->LogGetElement(0, 10, logs), SVC_ERR_INVALID_PARAM);
}

// A filter gives the entries it names, whether the values its column holds are few enough
// to list (four device names) or not (400).
void TstSvcOpLog::filtersAgreeWithTheEntries_data()
{
    QTest::addColumn<int>("deviceNames");
    QTest::addColumn<QString>("text");
    QTest::addColumn<LogMatch>("match");
    // 0 gives the rows tagged "four names", and 400 the rows with many device names. Every filter
    // is checked in both settings.
    for (const int names : {0, 400}) {
        const QByteArray tag = names == 0 ? "four names: " : "400 names: ";
        // Prefixes each row name with its pass, so the same filter appears under a different tag
        // in each of the two passes.
        const auto row = [&tag](const char* what) -> QTestData& {
            return QTest::newRow(QByteArray(tag + what).constData());
        };
        // '%OP%' must match lower-case "op" users, so the predicate folds case too.
        row("user, case folded")
            << names << "fl_log_user LIKE '%OP%' ESCAPE '\\'"
            << LogMatch([](const CLogBean& e, const std::string&) { return HasFolded(e.logUser, "op"); });
        row("not a user")
            << names << "fl_log_user != 'op1' "
            << LogMatch([](const CLogBean& e, const std::string&) { return e.logUser != "op1"; });
        row("failed")
            << names << "fl_log_result!= 0 "
            << LogMatch([](const CLogBean& e, const std::string&) { return e.logResult != 0; });
        // The device-name predicate receives the entry's device name (d), not a field of the
        // entry.
        row("device names")
            << names << "fl_log_devname LIKE '%E 1%' ESCAPE '\\'"
            << LogMatch([](const CLogBean&, const std::string& d) { return HasFolded(d, "e 1"); });
        // '\%' under ESCAPE '\' is a literal percent sign, so only names that contain % match.
        row("a literal %")
            << names << "fl_log_devname LIKE '%\\%%' ESCAPE '\\'"
            << LogMatch([](const CLogBean&, const std::string& d) { return HasFolded(d, "%"); });
        // Four conditions, each with its own value. The counts agree with the predicate only if
        // each value is bound to its own condition in text order.
        row("several, values bound in order")
            << names
            << "fl_log_type= 1 AND fl_log_result!= 0 AND fl_log_devname LIKE '%e%' ESCAPE '\\'"
               " AND fl_log_user != 'guard' "
            << LogMatch([](const CLogBean& e, const std::string& d) {
                   return e.logType == 1 && e.logResult != 0 && HasFolded(d, "e")
                          && e.logUser != "guard";
               });
    }
}

void TstSvcOpLog::filtersAgreeWithTheEntries()
{
    QFETCH(int, deviceNames);
    QFETCH(QString, text);
    QFETCH(LogMatch, match);
    QCOMPARE(TestSupport::LogIn("admin"), 0);
    // Posts 1000 entries with these device names. The flush makes them stored before the whole
    // store is read back as the reference.
    SvcTest::PostOperationLog(1000, 3, deviceNames);
    SvcTest::FlushEvents();
    std::vector<std::string> devNames;
    const std::vector<CLogBean> entries =
        SvcTest::NewestOperationLog(SvcTest::StoredOperationLogCount(), &devNames);
    std::vector<long long> expected;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (match(entries[i], devNames[i]))
            expected.push_back(entries[i].logId);
    }
    unsigned int count = 0;
    QCOMPARE(Svc()->LogQueryElement(text.toUtf8().constData(), &count), 0);
    QCOMPARE(int(count), int(expected.size()));
    std::list<CLogBean> all;
    QCOMPARE(Svc()->LogGetElement(0, 0, all), 0);
    std::vector<long long> got;
    for (const CLogBean& e : all)
        got.push_back(e.logId);
    // Both id lists are sorted, so this check compares only which entries match. Their order is
    // checked by the page slice below.
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(got, expected);
    // A page read walking the time order is its slice of the whole.
    const int start = int(count) / 2;
    std::list<CLogBean> page;
    QCOMPARE(Svc()->LogGetElement(start, 30, page), 0);
    const std::vector<CLogBean> whole(all.begin(), all.end());
    const std::vector<CLogBean> slice(whole.begin() + start,
                                      whole.begin() + std::min<int>(start + 30, int(count)));
    QVERIFY(std::vector<CLogBean>(page.begin(), page.end()) == slice);
}

void TstSvcOpLog::operationsWriteTheirEntries_data()
{
    // op returns the library's code, which must equal result. The newest entry must then carry
    // textId, type, module, the two parameters and that same result. A textId of -1 instead
    // requires that nothing is stored.
    QTest::addColumn<LogOp>("op");
    QTest::addColumn<int>("textId");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<int>("result");

    // The entry's second parameter is the new user's level as text, "2".
    QTest::newRow("add user") << LogOp([] {
        CUserBean u;
        u.userName = "op9";
        u.userLevel = 2;
        CCommonUtil::Encrypt("op9pass", u.password);
        return Svc()->UserAddElement(u);
    }) << 9 << 1 << 4 << "op9" << "2" << 0;
    // Looks up op2's id by name and deletes that one user. The entry still names op2 and the
    // level.
    QTest::newRow("delete user") << LogOp([] {
        std::list<CUserBean> users;
        Svc()->UserQueryElement(users);
        std::list<long long> ids;
        for (const CUserBean& u : users) {
            if (u.userName == "op2")
                ids.push_back(u.userId);
        }
        return Svc()->UserDelElements(ids);
    }) << 10 << 1 << 4 << "op2" << "2" << 0;
    // Each FailNext row expects the code it sets as both the call's return and the entry's result,
    // so failed operations are logged too.
    QTest::newRow("refused user change") << LogOp([] {
        SvcTest::FailNext("UserModifyElement", 5070);
        CUserBean u;
        u.userName = "op1";
        u.userLevel = 2;
        return Svc()->UserModifyElement(u);
    }) << 11 << 1 << 4 << "op1" << "2" << 5070;
    QTest::newRow("log keep") << LogOp([] { return Svc()->SetSysConfig(CFG_LOG, CLogParam()); })
                              << 108 << 1 << 5 << "" << "" << 0;
    QTest::newRow("video reset, failed") << LogOp([] {
        SvcTest::FailNext("ResetSysConfig", 1001);
        return Svc()->ResetSysConfig(0);
    }) << 102 << 1 << 5 << "" << "" << 1001;
    QTest::newRow("recording plan") << LogOp([] {
        SvcTest::FailNext("CameraSetLocalRecordPlan", 5070);
        CLocalRecordPlanBean plan;
        plan.planEnabled = 1;
        return Svc()->CameraSetLocalRecordPlan(1, plan);
    }) << 79 << 1 << 2 << "on" << "Camera-Camera 1" << 5070;
    QTest::newRow("template") << LogOp([] {
        SvcTest::FailNext("TempModifyElement", 5070);
        CPlanTemplateBean t;
        t.templateId = 3;
        t.templateName = "Night";
        return Svc()->TempModifyElement(t);
    }) << 82 << 1 << 2 << "Night" << "" << 5070;
    QTest::newRow("playback") << LogOp([] {
        SvcTest::FailNext("AvRecordPlay", 4);
        CVideoRecordParam p;
        p.channel = 1;
        p.windowBegin = 1700000000;
        p.windowEnd = 1700003600;
        return Svc()->AvRecordPlay(0, p);
    }) << 45 << 2 << 0 << "Camera-Camera 1/s1700000000/e1700003600" << "" << 4;
    QTest::newRow("device edit") << LogOp([] {
        SvcTest::FailNext("DevModifyElement", 5070);
        CDeviceBean d;
        Svc()->DevGetElement(1, d);
        return Svc()->DevModifyElement(d);
    }) << 4 << 1 << 1 << "Camera" << "127.0.0.2" << 5070;
    QTest::newRow("group add") << LogOp([] {
        SvcTest::FailNext("GroupAddElement", 7);
        CGroupBean g;
        g.name = "Lobby, \"west\"";
        return Svc()->GroupAddElement(g);
    }) << 6 << 1 << 1 << "Lobby, \"west\"" << "" << 7;
    QTest::newRow("preset call") << LogOp([] {
        SvcTest::FailNext("PtzGotoPreset", 2);
        return Svc()->PtzGotoPreset(1, 3);
    }) << 63 << 2 << 8 << "Camera-Camera 1" << "3" << 2;

    // Linkage and alarms. A textId of -1: the call writes no entry.
    QTest::newRow("linkage of a camera") << LogOp([] {
        SvcTest::FailNext("AlarmSetLink", 5070);
        CAlarmLinkActCfg cfg = liveLinkage(1, 10);
        return Svc()->AlarmSetLink(MakeChannelId(2, 1), "", 501, "", cfg);
    }) << 21 << 1 << 3 << "Recorder-Camera 2" << "Camera" << 5070;
    QTest::newRow("linkage copied to a device") << LogOp([] {
        SvcTest::FailNext("CopyAlarmCfg", 5070);
        CAlarmLinkActCfg cfg;
        cfg.m_nSendMail = 1;
        std::list<long long> ids{2};
        return Svc()->CopyAlarmCfg(ids, 501, "", cfg);
    }) << 33 << 1 << 3 << "Recorder" << "" << 5070;
    QTest::newRow("linkage stored unchanged") << LogOp([] {
        CAlarmLinkActCfg cfg;
        // An empty config set on device 2 succeeds and writes no entry.
        return Svc()->AlarmSetLink(2, "", 501, "", cfg);
    }) << -1 << 0 << 0 << "" << "" << 0;
    QTest::newRow("acknowledge") << LogOp([] {
        SvcTest::FailNext("AlarmCheck", 5070);
        std::list<long long> ids{1};
        return Svc()->AlarmCheck(ids, "seen");
    }) << 20 << 2 << 3 << "" << "" << 5070;

    // Storage.
    QTest::newRow("plan copied") << LogOp([] {
        SvcTest::FailNext("CopyRecplan", 5070);
        CLocalRecordPlanBean plan;
        std::list<long long> ids{MakeChannelId(2, 0)};
        return Svc()->CopyRecplan(ids, plan, 0);
    }) << 79 << 1 << 2 << "off" << "Recorder-Camera 1" << 5070;
    QTest::newRow("download") << LogOp([] {
        SvcTest::FailNext("AvRecordStartDownload", 2);
        return Svc()->AvRecordStartDownload(1, REC_SRC_DEVICE, REC_TYPE_NORMAL, 100, 200,
                                            DOWNLOAD_SPEED_NORMAL);
    }) << 50 << 2 << 2 << "Camera-Camera 1" << "" << 2;
    QTest::newRow("download again") << LogOp([] {
        SvcTest::FailNext("AvRecordReDownload", 5070);
        CDownloadTaskBean task;
        task.taskId = 9999;
        task.channelId = 1;
        return Svc()->AvRecordReDownload(task);
    }) << 50 << 2 << 2 << "Camera-Camera 1" << "" << 5070;
    QTest::newRow("download stopped") << LogOp([] {
        // No FailNext here. The code for task 9999 comes from the library itself, and the entry
        // still carries it.
        return Svc()->BatchTaskStop(9999);
    }) << 51 << 2 << 2 << "" << "" << 8;
    QTest::newRow("central recording stopped") << LogOp([] {
        // Likewise, the code for a handle with no central recording comes from the library, and
        // entry 56 records it.
        return Svc()->AvStopManualRec(kLogHandle);
    }) << 56 << 2 << 2 << "" << "" << 8;

    // What a handle plays.
    QTest::newRow("idle handle stopped") << LogOp([] {
        // Stopping a handle that plays nothing returns 0 and writes nothing.
        return Svc()->AvStopPlay(kLogHandle);
    }) << -1 << 0 << 0 << "" << "" << 0;
    QTest::newRow("live view stopped") << LogOp([] {
        // The live view is started first, so the stop has something to stop. Only the newest
        // entry, the stop's, is checked.
        if (const int rc = Svc()->AvPlayLive(1, kLogHandle, STREAM_MAIN))
            return rc;
        return Svc()->AvStopPlay(kLogHandle);
    }) << 44 << 2 << 0 << "" << "" << 0;
    QTest::newRow("snapshot of live view") << LogOp([] {
        // The snapshot acts on a handle showing a live view, so p1 names the channel it plays.
        if (const int rc = Svc()->AvPlayLive(1, kLogHandle, STREAM_MAIN))
            return rc;
        SvcTest::FailNext("AvSnapshot", 2079);
        std::string path;
        return Svc()->AvSnapshot(kLogHandle, 0, path);
    }) << 52 << 2 << 0 << "Camera-Camera 1" << "" << 2079;
    QTest::newRow("local recording") << LogOp([] {
        if (const int rc = Svc()->AvPlayLive(1, kLogHandle, STREAM_MAIN))
            return rc;
        SvcTest::FailNext("AvStartRecord", 6);
        return Svc()->AvStartRecord(kLogHandle);
    }) << 53 << 2 << 0 << "Camera-Camera 1" << "" << 6;
    QTest::newRow("playback by transcoding") << LogOp([] {
        SvcTest::FailNext("AvPlayTransByTime", 5070);
        return Svc()->AvPlayTransByTime(kLogHandle, 1, 1700000000, 1700003600, 0, 0);
    }) << 45 << 2 << 0 << "Camera-Camera 1/s1700000000/e1700003600" << "" << 5070;
    QTest::newRow("resuming writes nothing") << LogOp([] {
        // Resuming (0) writes no entry even when it fails.
        SvcTest::FailNext("AvPausePlay", 4);
        return Svc()->AvPausePlay(kLogHandle, 0);
    }) << -1 << 0 << 0 << "" << "" << 4;
    QTest::newRow("file") << LogOp([] {
        SvcTest::FailNext("AvFilePlay", 5009);
        // A file path with a blank and a comma appears verbatim in p1.
        return Svc()->AvFilePlay(kLogHandle, "/tmp/clip, one.ts");
    }) << 47 << 2 << 0 << "/tmp/clip, one.ts" << "" << 5009;

    // Broadcast and two-way audio.
    QTest::newRow("broadcast") << LogOp([] {
        SvcTest::FailNext("AvStartBroadcast", 5070);
        return Svc()->AvStartBroadcast({1});
    }) << 57 << 2 << 0 << "Camera-Camera 1" << "" << 5070;
    QTest::newRow("broadcast stopped") << LogOp([] {
        // Puts the broadcast in the running state with Recorder-Camera 3 as its member. The stop
        // entry names that member.
        SvcTest::SetBroadcast(true, {MakeChannelId(2, 2)});
        return Svc()->AvStopBroadcast();
    }) << 58 << 2 << 0 << "Recorder-Camera 3" << "" << 0;
    QTest::newRow("broadcast members changed") << LogOp([] {
        SvcTest::SetBroadcast(true, {MakeChannelId(2, 2)});
        SvcTest::FailNext("AvModifyBroadcast", 5070);
        // The modification asks for channel 1, yet the entry names the members held before the
        // change.
        return Svc()->AvModifyBroadcast({1});
    }) << 58 << 2 << 0 << "Recorder-Camera 3" << "" << 5070;
    QTest::newRow("two-way audio") << LogOp([] {
        SvcTest::FailNext("AvStartIntercom", 5070);
        return Svc()->AvStartIntercom(CHN_ID(1));
    }) << 59 << 2 << 0 << "Camera-Camera 1" << "" << 5070;
    QTest::newRow("no two-way audio to stop") << LogOp([] {
        // With no two-way audio running, stopping returns 0 and writes nothing.
        return Svc()->AvStopIntercom();
    }) << -1 << 0 << 0 << "" << "" << 0;

    // Patrols and guards.
    QTest::newRow("guard") << LogOp([] {
        SvcTest::FailNext("PtzSetGuard", 5070);
        // Gives text 64 with p2 "3". The default guard in the next row gives text 65 with an empty
        // p2.
        CWatchBean guard{1, 0, 3, 60};
        return Svc()->PtzSetGuard(1, guard);
    }) << 64 << 2 << 8 << "Camera-Camera 1" << "3" << 5070;
    QTest::newRow("guard off") << LogOp([] {
        SvcTest::FailNext("PtzSetGuard", 5070);
        CWatchBean guard;
        return Svc()->PtzSetGuard(1, guard);
    }) << 65 << 2 << 8 << "Camera-Camera 1" << "" << 5070;
    QTest::newRow("route deleted") << LogOp([] {
        SvcTest::FailNext("PtzDelCruise", 5040);
        return Svc()->PtzDelCruise(1, 2);
    }) << 67 << 2 << 8 << "Camera-Camera 1" << "2" << 5040;
    QTest::newRow("track recorded") << LogOp([] {
        SvcTest::FailNext("PtzRecordCruiseTrackRec", 4);
        CTrackCruiseBean track;
        return Svc()->PtzRecordCruiseTrackRec(1, track);
    }) << 68 << 2 << 8 << "Camera-Camera 1" << "0" << 4;
    QTest::newRow("route started") << LogOp([] {
        SvcTest::FailNext("PtzStartCruise", 2016);
        return Svc()->PtzStartCruise(1, 1);
    }) << 70 << 2 << 8 << "Camera-Camera 1" << "1" << 2016;

    // Device time, at the library's pinned clock.
    QTest::newRow("device time") << LogOp([] {
        // Pins the library's clock, so the entry's p2 equals pinnedText() on every run.
        SvcTest::SetCurTime(kPinnedNow);
        SvcTest::FailNext("DevSyncTime", 2005);
        return Svc()->DevSyncTime(1);
    }) << 75 << 1 << 1 << "Camera" << pinnedText() << 2005;

    // Wall panes.
    QTest::newRow("wall bind") << LogOp([] {
        SvcTest::FailNext("VideoWallSubWndBindChn", 4);
        // Its last argument 1 gives bind text 87, while 0 in the next row gives unbind 88. p1 is
        // the wall's name, which for wall 2 includes non-ASCII text.
        return Svc()->VideoWallSubWndBindChn(1, 1, 0, 1, 0, 1);
    }) << 87 << 1 << 9 << "DC Wall" << "" << 4;
    QTest::newRow("wall unbind") << LogOp([] {
        SvcTest::FailNext("VideoWallSubWndBindChn", 4);
        return Svc()->VideoWallSubWndBindChn(2, 1, 0, 1, 0, 0);
    }) << 88 << 1 << 9 << "DX Wall 拼接墙" << "" << 4;
    QTest::newRow("wall layout") << LogOp([] {
        SvcTest::FailNext("VideoWallSetLayout", 2);
        return Svc()->VideoWallSetLayout(1, 1, 99);
    }) << 89 << 1 << 9 << "DC Wall" << "" << 2;
    QTest::newRow("wall live view") << LogOp([] {
        SvcTest::FailNext("VideoWallStartLive", 2020);
        CVideoWallLiveParam p;
        p.wallId = 1;
        p.wndId = 1;
        p.chnId = 1;
        return Svc()->VideoWallStartLive(p);
    }) << 90 << 2 << 9 << "Camera-Camera 1" << "" << 2020;
    QTest::newRow("window to wall") << LogOp([] {
        if (const int rc = Svc()->AvPlayLive(1, kLogHandle, STREAM_MAIN))
            return rc;
        SvcTest::FailNext("AvPlayTransByWnd", 2020);
        unsigned int task = 0;
        // Sending a live window to the wall writes the same text 90 as VideoWallStartLive.
        return Svc()->AvPlayTransByWnd(kLogHandle, 1, 1, 0, task);
    }) << 90 << 2 << 9 << "Camera-Camera 1" << "" << 2020;
    QTest::newRow("wall playback") << LogOp([] {
        SvcTest::FailNext("VideoWallPlaybackByTime", 2020);
        CVideoWallPlaybackParam p{1, 1, 0, 1, 1700000000, 1700003600};
        return Svc()->VideoWallPlaybackByTime(p);
    }) << 45 << 2 << 9 << "Camera-Camera 1/s1700000000/e1700003600" << "" << 2020;
    QTest::newRow("wall playback stopped") << LogOp([] {
        SvcTest::FailNext("VideoWallStopPlayback", 4);
        return Svc()->VideoWallStopPlayback(1, 1, 0, 7);
    }) << 46 << 2 << 9 << "" << "" << 4;

    // Maps.
    QTest::newRow("map added") << LogOp([] {
        SvcTest::FailNext("EmapAddElement", 2069);
        CEmapPointBean map;
        map.kind = 1;
        map.name = "North";
        return Svc()->EmapAddElement(map);
    }) << 92 << 1 << 10 << "North" << "" << 2069;
    QTest::newRow("map deleted") << LogOp([] {
        auto items = logItems(1);
        // The same call writes different texts by item: id 1 is logged as a map (93, "Site Map"),
        // and id 2 as a zone (100, "Zone").
        return Svc()->EmapDelHotZones(items);
    }) << 93 << 1 << 10 << "Site Map" << "" << 0;
    QTest::newRow("zone deleted") << LogOp([] {
        auto items = logItems(2);
        return Svc()->EmapDelHotZones(items);
    }) << 100 << 1 << 10 << "Zone" << "" << 0;
    QTest::newRow("spot deleted") << LogOp([] {
        auto items = logItems(10);
        return Svc()->EmapDelHotPoints(items);
    }) << 96 << 1 << 10 << "Camera" << "" << 0;
    QTest::newRow("a spot's alarms cleared") << LogOp([] {
        // Clearing a spot's alarms writes type 2, where deleting the spot writes type 1.
        return Svc()->EmapClearAlarm(10);
    }) << 98 << 2 << 10 << "Camera" << "" << 0;
}

void TstSvcOpLog::operationsWriteTheirEntries()
{
    QFETCH(LogOp, op);
    QFETCH(int, textId);
    QFETCH(int, type);
    QFETCH(int, module);
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    QFETCH(int, result);
    QCOMPARE(TestSupport::LogIn("admin"), 0);
    // Counted before the operation so that rows with textId -1 can prove nothing was stored.
    const int before = SvcTest::StoredOperationLogCount();
    QCOMPARE(op(), result);
    if (textId < 0) {
        QCOMPARE(SvcTest::StoredOperationLogCount(), before);
        return;
    }
    // Only the newest entry is checked. Calls inside op that come before the checked one, such as
    // a live view start, may write entries of their own.
    const CLogBean log = NewestLog();
    QCOMPARE(log.logTextId, textId);
    QCOMPARE(log.logType, type);
    QCOMPARE(log.logModule, module);
    QCOMPARE(log.logResult, result);
    QCOMPARE(QString::fromStdString(log.logUser), QStringLiteral("admin"));
    QCOMPARE(QString::fromStdString(log.logParam1), p1);
    QCOMPARE(QString::fromStdString(log.logParam2), p2);
}

void TstSvcOpLog::loginEntriesNameTheUserAndNoPassword()
{
    // A failed login is logged as text 1 with the user in both logUser and p1, and the error code
    // as text in p2. The password is never logged.
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "wrong-secret"), 5013);
    CLogBean log = NewestLog();
    QCOMPARE(log.logTextId, 1);
    QCOMPARE(log.logUser, std::string("admin"));
    QCOMPARE(log.logParam1, std::string("admin"));
    QCOMPARE(log.logParam2, std::string("5013"));
    QCOMPARE(log.logResult, 5013);
    QCOMPARE(TestSupport::LogIn("op1"), 0);
    // A successful login writes text 0, and the logout that follows writes text 2 under op1.
    QCOMPARE(NewestLog().logTextId, 0);
    QCOMPARE(Svc()->SessionLogout(), 0);
    log = NewestLog();
    QCOMPARE(log.logTextId, 2);
    QCOMPARE(log.logUser, std::string("op1"));
    // The three newest entries are the failed login, the login and the logout. None may contain
    // the wrong password or op1's real one.
    for (const CLogBean& l : SvcTest::NewestOperationLog(3)) {
        QVERIFY(l.logParam1.find("secret") == std::string::npos);
        QVERIFY(l.logParam2.find(TestSupport::PasswordOf("op1")) == std::string::npos);
    }
}

// init leaves no one logged in, so the play and stop below have no user.
void TstSvcOpLog::nothingIsWrittenForNobody()
{
    // No user did it: neither this user nor the next is named for it.
    const int before = SvcTest::StoredOperationLogCount();
    QCOMPARE(Svc()->AvPlayLive(1, kLogHandle, STREAM_MAIN), 0);
    QCOMPARE(Svc()->AvStopPlay(kLogHandle), 0);
    QCOMPARE(SvcTest::StoredOperationLogCount(), before);
    QCOMPARE(TestSupport::LogIn("op1"), 0);
    const CLogBean log = NewestLog();
    QCOMPARE(log.logTextId, 0);
    // The login adds exactly one entry, so the earlier stop was neither stored nor attributed to
    // op1 afterwards.
    QCOMPARE(SvcTest::StoredOperationLogCount(), before + 1);
}

void TstSvcOpLog::linkageLogsEachChangedAction()
{
    QCOMPARE(TestSupport::LogIn("admin"), 0);
    const long long source = MakeChannelId(2, 1);
    CAlarmLinkActCfg cfg = liveLinkage(1, 10);
    cfg.m_mapLinkAct[2].m_llDevId = 2;
    cfg.m_mapLinkAct[2].m_nOutputNo = 0;
    // Target 1's live view and target 2's output give two entries. NewestOperationLog is newest
    // first, so at(0) is the output (30) and at(1) the live view (21).
    QCOMPARE(Svc()->AlarmSetLink(source, "", 501, "", cfg), 0);
    std::vector<CLogBean> logs = SvcTest::NewestOperationLog(2);
    QCOMPARE(logs.at(0).logTextId, 30); // the output of target 2, after target 1's live view
    QCOMPARE(logs.at(0).logParam2, std::string("Recorder"));
    QCOMPARE(logs.at(1).logTextId, 21);

    // Live view changed, the output removed, the e-mail added; target 2 stays listed.
    cfg.m_mapLinkAct[1].m_nLiveSeconds = 20;
    cfg.m_mapLinkAct[2].m_nOutputNo = -1;
    cfg.m_nSendMail = 1;
    const int before = SvcTest::StoredOperationLogCount();
    QCOMPARE(Svc()->AlarmSetLink(source, "", 501, "", cfg), 0);
    // Only changed actions are logged, one entry each: the live view changed (23), the output
    // removed (31) and the e-mail added (33). Target 2 staying listed adds nothing. at(2) is the
    // oldest.
    QCOMPARE(SvcTest::StoredOperationLogCount(), before + 3);
    logs = SvcTest::NewestOperationLog(3);
    QCOMPARE(logs.at(2).logTextId, 23);
    QCOMPARE(logs.at(1).logTextId, 31);
    QCOMPARE(logs.at(0).logTextId, 33);
    for (const CLogBean& log : logs) {
        // Every entry names the source channel, whatever its action.
        QCOMPARE(log.logParam1, std::string("Recorder-Camera 2"));
        QCOMPARE(log.logModule, 3);
        QCOMPARE(log.logResult, 0);
    }
}

void TstSvcOpLog::keepPurgesAndRaisesEvent32()
{
    // The library's clock is pinned, so the keep's today is the same on every run.
    SvcTest::SetCurTime(kPinnedNow);
    // today is the pinned instant's date in local time, the same day the library's keep sees.
    const QDate today = QDateTime::fromSecsSinceEpoch(kPinnedNow).date();
    QCOMPARE(TestSupport::LogIn("admin"), 0);
    SvcTest::PostOperationLog(300, 7); // over the 20 days before the pinned instant
    LogEvents events;
    QCOMPARE(Svc()->AttachServiceEvent(&events, EVT_GROUP_LOG), 0);
    // Taken after the 300 entries are posted, so the purge below is measured only against them and
    // the fixture.
    const int before = SvcTest::StoredOperationLogCount();
    // Nothing of the 20 days is past 60 days: no event.
    QVERIFY(SvcTest::PruneLogs(today));
    SvcTest::FlushEvents();
    QVERIFY(events.Take().isEmpty());
    QCOMPARE(SvcTest::StoredOperationLogCount(), before);

    // Midnight starting the ninth day before today. Entries before it are older than the ten days
    // today through today-9, which is exactly what a 10-day keep removes.
    const QDateTime limit(today.addDays(-9), QTime(0, 0));
    // BETWEEN '0' AND limit-1 selects the entries strictly before the limit, since fl_log_time is
    // compared as seconds.
    const QByteArray olderText = QStringLiteral("fl_log_time BETWEEN '0' AND '%1' ")
                                     .arg(limit.toSecsSinceEpoch() - 1)
                                     .toUtf8();
    unsigned int older = 0;
    QCOMPARE(Svc()->LogQueryElement(olderText.constData(), &older), 0);
    // Loose bounds. Entries are spread over 20 days and about eleven of those days lie before the
    // limit, so some but not all of the 300 fall there.
    QVERIFY2(older > 100 && older < 300, qPrintable(QString::number(older)));

    QCOMPARE(Svc()->SetSysConfig(CFG_LOG, CLogParam{0, 3}), 0); // 10 days
    SvcTest::FlushEvents();
    // The new keep purges at once and raises a single purge event.
    QCOMPARE(events.Take(), QList<int>{EVT_LOG_PURGED});
    // Exactly the entries before the tenth day back went; the record's own entry stays.
    QCOMPARE(SvcTest::StoredOperationLogCount(), before + 1 - int(older));
    QCOMPARE(Svc()->LogQueryElement(olderText.constData(), &older), 0);
    QCOMPARE(older, 0u);
    // Detached before returning, so the library keeps no pointer to the stack object events.
    QCOMPARE(Svc()->DetachServiceEvent(&events, EVT_GROUP_LOG), 0);
}

// Entries the store refused are held: once it writes again they are stored by the retry a
// second later, with nothing else posted, or by the library's end.
void TstSvcOpLog::entriesHeldByARefusingStoreAreStored_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("retried while idle") << false;
    QTest::newRow("stored at the end") << true;
}

void TstSvcOpLog::entriesHeldByARefusingStoreAreStored()
{
    QFETCH(bool, stop);
    const int before = SvcTest::StoredOperationLogCount();
    // While the store refuses writes, the posted entries are handled but not stored, as the next
    // check shows.
    SvcTest::SetStoreWritable(false);
    SvcTest::PostOperationLog(505, 7);
    QCOMPARE(SvcTest::StoredOperationLogCount(), before); // handled, held
    SvcTest::SetStoreWritable(true);
    if (stop)
        CServiceManager::DelInstance();
    // QTRY_COMPARE polls up to its default timeout, giving the retry time to run after the store
    // writes again.
    QTRY_COMPARE(SvcTest::StoredOperationLogCount(), before + 505);
}

} // namespace svc_tst_svc_op_log

// Runs the test class without a GUI application. The .moc include below supplies the meta-object
// code for the Q_OBJECT class declared in this .cpp.
OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_op_log::TstSvcOpLog)
#include "tst_svc_op_log.moc"
