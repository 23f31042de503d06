// Users of the server: salted hashes in place of passwords, the markers that keep them, the
// user operations with their refusals, and the rights the library resolves from the store.
#include "common_util.h"
#include "native_pane.h"
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QtSql>
#include <QtTest>

namespace svc_tst_svc_users {

namespace {

// All tests share the instance from GetInstance; init rebuilds the fixture site before each one.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Wraps CCommonUtil::Encrypt, whose result is 32 lower-case characters, the same for the same
// input, even for an empty one. New passwords are handed to the library in this form.
std::string Encrypted(const char* plain)
{
    std::string out;
    CCommonUtil::Encrypt(plain, out);
    return out;
}

// Reads the database file plus its write-ahead log, so text written but not yet checkpointed into
// the main file is searched too. A file that cannot be opened is skipped, leaving fewer bytes
// rather than failing.
QByteArray StoreBytes()
{
    QByteArray bytes;
    for (const char* suffix : {"", "-wal"}) {
        QFile file(TestSupport::DataDir() + QStringLiteral("omnilo.db") + QLatin1String(suffix));
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}

// Searches only the users the current session may list, so another user of equal or higher rank is
// not found. Returns false also when the query fails, leaving out untouched.
bool FindUser(const char* name, CUserBean& out)
{
    std::list<CUserBean> users;
    if (Svc()->UserQueryElement(users) != 0)
        return false;
    for (const CUserBean& u : users) {
        if (u.userName == name) {
            out = u;
            return true;
        }
    }
    return false;
}

// password holds Encrypt output, the form UserAddElement and UserModifyElement take for a new
// password; plain text in this field is refused on modify.
CUserBean NewUser(const char* name, int level, const char* password = "secret1")
{
    CUserBean user;
    user.userName = name;
    user.userLevel = level;
    user.password = Encrypted(password);
    return user;
}

// Unlike TestSupport::LogIn, the password is given here, so wrong ones can be tried and the
// library's code returned as is.
int LogInAs(const char* user, const char* password)
{
    return Svc()->SessionLogin("127.0.0.1", 9000, user, password);
}

} // namespace

class TstSvcUsers : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void noLoginPasswordIsStored_data();
    void noLoginPasswordIsStored();
    void encryptIsOneWayAndFitsTheBoxes();
    void equalPasswordsHashApart();
    void markerKeepsTheHash();
    void unlockChecksTheHash();
    void userOperationsRefuse_data();
    void userOperationsRefuse();
    void addedUserWrittenBack();
    void managersStayBelowTheirRank();
    void catalogueConversion();
    void rightsFollowTheLevel();
    void guardedOperationsRefuse();
    void nobodyGrantsWhatHeLacks_data();
    void nobodyGrantsWhatHeLacks();
    void queryListsLowerRanksAndSelf_data();
    void queryListsLowerRanksAndSelf();
    void configurationPathsGuardedOnceLoggedIn();
};

void TstSvcUsers::init()
{
    // Each test starts from a fresh fixture store with no session. Tests that need one log in
    // themselves, and the refusals expected while logged out depend on this.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

void TstSvcUsers::noLoginPasswordIsStored_data()
{
    QTest::addColumn<int>("site");
    QTest::newRow("demo site") << int(SvcTest::Site::Demo);
    QTest::newRow("fixture") << int(SvcTest::Site::Fixture);
}

void TstSvcUsers::noLoginPasswordIsStored()
{
    QFETCH(int, site);
    TestSupport::FreshSite(SvcTest::Site(site));
    // For every listed user, in both sites, neither the plain password nor its Encrypt output may
    // occur in the raw store bytes. The cloud account's password must be absent too, while logins
    // with the right password still work and a change of case is refused.
    const QByteArray bytes = StoreBytes();
    QVERIFY(!bytes.isEmpty());
    for (const char* user : {"admin", "operator", "张伟", "guard", "mgr1", "op1"}) {
        const char* password = TestSupport::PasswordOf(user);
        QVERIFY2(!bytes.contains(password), password);
        QVERIFY2(!bytes.contains(Encrypted(password).c_str()), password);
    }
    QVERIFY(!bytes.contains("Cloud1234"));
    QCOMPARE(TestSupport::LogIn("operator"), 0);
    QCOMPARE(LogInAs("operator", "operator12"), int(SVC_ERR_WRONG_PASSWORD));
    QCOMPARE(Svc()->SessionLoginCloud(1, "demo@omnilo.cloud", "Cloud1234"), 0);
    QCOMPARE(Svc()->SessionLoginCloud(1, "demo@omnilo.cloud", "cloud1234"),
             int(SVC_ERR_WRONG_PASSWORD));
    // The session keeps no password either.
    CUserBean me;
    QCOMPARE(Svc()->SessionQueryUserInfo(me), 0);
    QVERIFY(me.password.empty());
}

void TstSvcUsers::encryptIsOneWayAndFitsTheBoxes()
{
    const std::string a = Encrypted("admin123");
    QCOMPARE(a.size(), size_t(32));
    // Comparing with a lower-cased copy shows that no upper-case letters occur.
    QCOMPARE(QString::fromStdString(a), QString::fromStdString(a).toLower());
    QCOMPARE(Encrypted("admin123"), a);
    QVERIFY(Encrypted("admin124") != a);
    QCOMPARE(Encrypted("").size(), size_t(32));
}

void TstSvcUsers::equalPasswordsHashApart()
{
    QCOMPARE(TestSupport::LogIn(), 0);
    CUserBean a = NewUser("twin1", 2, "same-pass");
    CUserBean b = NewUser("twin2", 2, "same-pass");
    QCOMPARE(Svc()->UserAddElement(a), 0);
    QCOMPARE(Svc()->UserAddElement(b), 0);
    // A separate SQLite connection named peek reads the raw columns, outside the library.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    db.setDatabaseName(TestSupport::DataDir() + QStringLiteral("omnilo.db"));
    QVERIFY(db.open());
    {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral(
            "SELECT password, pw_salt FROM usr WHERE name IN ('twin1', 'twin2')")));
        QStringList hashes;
        QStringList salts;
        while (q.next()) {
            hashes << q.value(0).toString();
            salts << q.value(1).toString();
        }
        QCOMPARE(hashes.size(), 2);
        // Same password, different salt and different stored hash, so equal passwords cannot be
        // spotted in the table.
        QVERIFY(hashes.at(0) != hashes.at(1));
        QVERIFY(salts.at(0) != salts.at(1));
    }
    db.close();
    // Drops the last handle to the connection so removeDatabase finds it unused.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    QCOMPARE(LogInAs("twin1", "same-pass"), 0);
    QCOMPARE(LogInAs("twin2", "same-pass"), 0);
}

void TstSvcUsers::markerKeepsTheHash()
{
    QCOMPARE(TestSupport::LogIn(), 0);
    CUserBean op;
    QVERIFY(FindUser("op1", op));
    // The password a query returns is a marker rather than the Encrypt output: non-empty and at
    // most 32 characters.
    QVERIFY(!op.password.empty());
    QVERIFY(op.password.size() <= 32);
    QVERIFY(op.password != Encrypted("op1pass"));
    CUserBean other;
    QVERIFY(FindUser("op2", other));
    QVERIFY(other.password != op.password); // per user

    // Sent back unchanged: the password stays.
    QCOMPARE(Svc()->UserModifyElement(op), 0);
    QCOMPARE(LogInAs("op1", "op1pass"), 0);

    // Another user's marker, or any text that is no Encrypt output, is refused.
    QCOMPARE(TestSupport::LogIn(), 0);
    op.password = other.password;
    QCOMPARE(Svc()->UserModifyElement(op), int(SVC_ERR_INVALID_PARAM));
    op.password = "op1pass";
    QCOMPARE(Svc()->UserModifyElement(op), int(SVC_ERR_INVALID_PARAM));

    // An Encrypt output sets a new password.
    op.password = Encrypted("new-pass");
    QCOMPARE(Svc()->UserModifyElement(op), 0);
    QCOMPARE(LogInAs("op1", "op1pass"), int(SVC_ERR_WRONG_PASSWORD));
    QCOMPARE(LogInAs("op1", "new-pass"), 0);
}

void TstSvcUsers::unlockChecksTheHash()
{
    // Without a session, unlock reports USER_OFFLINE whatever the password.
    QCOMPARE(Svc()->SessionUnlock("admin123"), int(SVC_ERR_USER_OFFLINE));
    QCOMPARE(TestSupport::LogIn("mgr1"), 0);
    QCOMPARE(Svc()->SessionUnlock("mgr1pass"), 0);
    QCOMPARE(Svc()->SessionUnlock("mgr2pass"), int(SVC_ERR_WRONG_PASSWORD));
    // Unlock wants the plain password; its Encrypt output is refused like a wrong one.
    QCOMPARE(Svc()->SessionUnlock(Encrypted("mgr1pass").c_str()), int(SVC_ERR_WRONG_PASSWORD));
    // A password changed by oneself counts at once.
    CUserBean me;
    QVERIFY(FindUser("mgr1", me));
    me.password = Encrypted("changed");
    QCOMPARE(Svc()->UserModifyElement(me), 0);
    QCOMPARE(Svc()->SessionUnlock("changed"), 0);
}

void TstSvcUsers::userOperationsRefuse_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("name");
    QTest::addColumn<long long>("id");
    QTest::addColumn<int>("result");
    // Rows with id 5 target op1. Names of 32 characters are accepted, while 33 characters or an
    // empty name are refused. Only the 32-character add succeeds.
    const QString longName(33, QLatin1Char('a'));
    QTest::newRow("add a taken name") << "add" << "op2" << 0LL << int(SVC_ERR_NAME_EXISTS);
    QTest::newRow("add an empty name") << "add" << "" << 0LL << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("add a long name") << "add" << longName << 0LL << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("add 32 characters") << "add" << QString(32, QLatin1Char('a')) << 0LL << 0;
    QTest::newRow("rename to a taken name") << "modify" << "op2" << 5LL << int(SVC_ERR_NAME_EXISTS);
    QTest::newRow("rename to empty") << "modify" << "" << 5LL << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("modify an unknown id") << "modify" << "nobody" << 99LL << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("get an unknown id") << "get" << "" << 99LL << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("delete an unknown id") << "delete" << "" << 99LL << int(SVC_ERR_NOT_FOUND);
}

void TstSvcUsers::userOperationsRefuse()
{
    QFETCH(QString, op);
    QFETCH(QString, name);
    QFETCH(long long, id);
    QFETCH(int, result);
    // Each row runs twice. Logged out, every operation returns USER_OFFLINE whatever the row
    // expects; logged in, it must return the row's result.
    for (bool loggedIn : {false, true}) {
        if (loggedIn)
            QCOMPARE(TestSupport::LogIn(), 0);
        CUserBean user = NewUser(name.toUtf8().constData(), 2);
        user.userId = id;
        std::list<long long> ids{id};
        int rc = -1;
        if (op == QLatin1String("add"))
            rc = Svc()->UserAddElement(user);
        else if (op == QLatin1String("modify"))
            rc = Svc()->UserModifyElement(user);
        else if (op == QLatin1String("get"))
            rc = Svc()->UserGetElement(id, user);
        else
            rc = Svc()->UserDelElements(ids);
        QCOMPARE(rc, loggedIn ? result : int(SVC_ERR_USER_OFFLINE));
    }
    std::list<CUserBean> users;
    QCOMPARE(Svc()->UserQueryElement(users), 0);
    // The fixture holds six users, so seven means the one successful add was stored and the
    // logged-out pass stored nothing.
    QCOMPARE(int(users.size()), result == 0 ? 7 : 6);
}

void TstSvcUsers::addedUserWrittenBack()
{
    QCOMPARE(TestSupport::LogIn(), 0);
    CUserBean user = NewUser("viewer", 2, "viewer1");
    CUserPermissionParam live;
    // ConvertPermToNormal(100, 0) gives 1000. The live right lists channel 1 and the id with 1 in
    // the high 32 bits and 2 in the low.
    live.permissionId = CCommonUtil::ConvertPermToNormal(100, 0);
    live.resourceIds = {1, (1LL << 32) | 2};
    user.resourceRights[live.permissionId] = live;
    user.menuRights = {CCommonUtil::ConvertPermToNormal(1200, 0)};
    QCOMPARE(Svc()->UserAddElement(user), 0);
    // UserAddElement writes the new id back into user: 7, with the fixture's six users present.
    QCOMPARE(user.userId, 7LL);
    CUserBean read;
    QCOMPARE(Svc()->UserGetElement(user.userId, read), 0);
    QCOMPARE(read.userName, std::string("viewer"));
    QCOMPARE(read.userLevel, 2);
    QCOMPARE(read.password, user.password); // the marker
    QCOMPARE(read.menuRights, user.menuRights);
    QCOMPARE(read.resourceRights, user.resourceRights);
    QCOMPARE(LogInAs("viewer", "viewer1"), 0);
    QCOMPARE(Svc()->SessionQueryUserPermission(0), 1);  // live view, on the listed cameras
    QCOMPARE(Svc()->SessionQueryUserPermission(13), 1); // people counting
    QCOMPARE(Svc()->SessionQueryUserPermission(1), 0);  // no playback
    QCOMPARE(Svc()->SessionQueryUserPermission(9), 1);  // views: no catalogue right
}

void TstSvcUsers::managersStayBelowTheirRank()
{
    // operator may not add users at all, even at level 2.
    QCOMPARE(TestSupport::LogIn("operator"), 0);
    CUserBean user = NewUser("x", 2);
    QCOMPARE(Svc()->UserAddElement(user), int(SVC_ERR_NO_PERMISSION));

    QCOMPARE(TestSupport::LogIn("mgr1"), 0);
    // mgr1 (level 1) may add only below his own rank: level 1 is refused, level 2 accepted.
    user = NewUser("mgr3", 1);
    QCOMPARE(Svc()->UserAddElement(user), int(SVC_ERR_NO_PERMISSION));
    user = NewUser("op3", 2);
    QCOMPARE(Svc()->UserAddElement(user), 0);
    CUserBean mgr2;
    // He may read mgr2 (id 4), who shares his rank, but may neither delete nor modify him.
    QCOMPARE(Svc()->UserGetElement(4, mgr2), 0);
    QCOMPARE(mgr2.userName, std::string("mgr2"));
    std::list<long long> ids{4};
    QCOMPARE(Svc()->UserDelElements(ids), int(SVC_ERR_NO_PERMISSION));
    mgr2.password = Encrypted("taken-over");
    QCOMPARE(Svc()->UserModifyElement(mgr2), int(SVC_ERR_NO_PERMISSION));
    CUserBean op1;
    QCOMPARE(Svc()->UserGetElement(5, op1), 0);
    op1.userLevel = 1; // raised to one's own rank
    QCOMPARE(Svc()->UserModifyElement(op1), int(SVC_ERR_NO_PERMISSION));
    ids = {3}; // himself
    QCOMPARE(Svc()->UserDelElements(ids), int(SVC_ERR_NO_PERMISSION));
    CUserBean me;
    QCOMPARE(Svc()->UserGetElement(3, me), 0);
    me.userLevel = 2; // self-modify: only the password
    QCOMPARE(Svc()->UserModifyElement(me), int(SVC_ERR_NO_PERMISSION));
    ids = {5, 6};
    // op1 and op2 (ids 5 and 6) are below his rank and are deleted together.
    QCOMPARE(Svc()->UserDelElements(ids), 0);
    std::list<CUserBean> users;
    QCOMPARE(Svc()->UserQueryElement(users), 0);
    QCOMPARE(int(users.size()), 3); // those of lower rank (operator, op3) and himself
}

void TstSvcUsers::catalogueConversion()
{
    QCOMPARE(PERMISSION_CAPABILITY_COUNT, 26);
    const struct
    {
        int id, level, normal;
    } rows[] = {{100, 0, 1000}, {100, 1, 1001}, {500, 1, 5001}, {700, 0, 7001}, {700, 1, 7001},
                {701, 0, 7011}, {1200, 0, 12000}, {999, 0, -1},  {100, 2, -1}};
    for (const auto& r : rows)
        QCOMPARE(CCommonUtil::ConvertPermToNormal(r.id, r.level), r.normal);
    QList<int> menus;
    // Of the 26 catalogue entries, eight are menu types, collected in catalogue order.
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        if (CCommonUtil::IsMenuPermissionType(PERMISSION_CAPABILITY_SET[i]))
            menus << PERMISSION_CAPABILITY_SET[i];
    }
    QCOMPARE(menus, (QList<int>{300, 400, 605, 801, 1000, 1100, 1101, 1200}));
}

// Level 1 lists what is withheld, level 2 what is granted; channel bits follow.
void TstSvcUsers::rightsFollowTheLevel()
{
    const long long camera = (1LL << 32) | 2; // Recorder, camera 2
    QCOMPARE(TestSupport::LogIn(), 0);
    // Each of these users gets a live right listing only this camera. Per the rule above, that
    // withholds the camera from mgr2 (level 1) and grants only it to op2 (level 2).
    for (const char* name : {"mgr2", "op2"}) {
        CUserBean user;
        QVERIFY(FindUser(name, user));
        // operator[] creates the entry if it is absent, so permissionId is set explicitly.
        CUserPermissionParam& live = user.resourceRights[1000];
        live.permissionId = 1000;
        live.resourceIds = {camera};
        QCOMPARE(Svc()->UserModifyElement(user), 0);
    }
    const struct
    {
        const char* user;
        bool onCamera;
        bool onOthers;
    } rows[] = {{"admin", true, true}, {"mgr2", false, true}, {"op2", true, false}};
    for (const auto& r : rows) {
        QCOMPARE(TestSupport::LogIn(r.user), 0);
        // Checks the listed camera, channel 2, and the id with 2 in both halves; only admin has
        // live view on all three.
        for (long long id : {camera, 2LL, (2LL << 32) | 2}) {
            CChannelBean channel;
            QCOMPARE(Svc()->GetChnInfo(id, channel), 0);
            const bool expected = id == camera ? r.onCamera : r.onOthers;
            QCOMPARE(bool(channel.capFlags & CHN_RIGHT_LIVE), expected);
        }
    }
}

// What the operator may not do is refused at the library's entry, not only hidden.
void TstSvcUsers::guardedOperationsRefuse()
{
    const long long camera = 1;
    for (const char* user : {"", "operator", "admin"}) {
        if (*user)
            QCOMPARE(TestSupport::LogIn(user), 0);
        else
            Svc()->SessionLogout();
        // Each pass expects the same code from all four guarded calls: USER_OFFLINE logged out,
        // NO_PERMISSION as operator, 0 as admin.
        const int expected = !*user ? int(SVC_ERR_USER_OFFLINE)
                             : QByteArray(user) == "operator" ? int(SVC_ERR_NO_PERMISSION)
                                                               : 0;
        CUserBean added = NewUser(QByteArray("new-").append(user).constData(), 2);
        QCOMPARE(Svc()->UserAddElement(added), expected);
        CLocalRecordPlanBean plan;
        // Reading the record plan succeeds in every pass, even logged out; only setting it is
        // guarded.
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(camera, plan), 0);
        QCOMPARE(Svc()->CameraSetLocalRecordPlan(camera, plan), expected);
        CEmailParam mail;
        QCOMPARE(Svc()->SetSysConfig(CFG_EMAIL, mail), expected);
        // Each pass exports to its own path, so the admin's export does not meet a file from
        // another pass.
        const QString path = TestSupport::DataDir() + QStringLiteral("export-%1.zip").arg(user);
        QCOMPARE(Svc()->ExportSysConfig(path.toStdString()), expected);
    }
    // A camera withheld from the operator does not play for him.
    QCOMPARE(TestSupport::LogIn(), 0);
    CUserBean op;
    QVERIFY(FindUser("operator", op));
    // std::list::remove drops every entry equal to camera, so the operator's live right no longer
    // lists channel 1.
    op.resourceRights[1000].resourceIds.remove(camera);
    QCOMPARE(Svc()->UserModifyElement(op), 0);
    QCOMPARE(TestSupport::LogIn("operator"), 0);
    NativePane pane;
    QCOMPARE(Svc()->AvPlayLive(camera, pane.handle, STREAM_AUTO), int(SVC_ERR_NO_PERMISSION));
    // Channel 2 is still in his list and plays, and the play is stopped before the pane goes out
    // of scope.
    QCOMPARE(Svc()->AvPlayLive(2, pane.handle, STREAM_AUTO), 0);
    Svc()->AvStopPlay(pane.handle);
}

void TstSvcUsers::nobodyGrantsWhatHeLacks_data()
{
    // mgr1 (level 1) has live view withheld on camera 1 and no people counting; op2's live
    // view lacks camera 1, op1's has it from the super administrator.
    QTest::addColumn<QString>("target"); // empty: a new user
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("menus");
    QTest::addColumn<int>("right"); // a camera-level right, 0 none
    QTest::addColumn<QList<qint64>>("addCameras");
    QTest::addColumn<QList<qint64>>("dropCameras");
    QTest::addColumn<int>("result");
    const int refused = SVC_ERR_NO_PERMISSION;
    const QList<qint64> none;
    QTest::newRow("live view on a camera he holds")
        << "" << 2 << QList<int>() << 100 << QList<qint64>{2} << none << 0;
    QTest::newRow("live view on a camera withheld from him")
        << "" << 2 << QList<int>() << 100 << QList<qint64>{1} << none << refused;
    QTest::newRow("a menu right he holds") << "" << 2 << QList<int>{4000} << 0 << none << none << 0;
    QTest::newRow("a menu right he lacks")
        << "" << 2 << QList<int>{12000} << 0 << none << none << refused;
    QTest::newRow("user management to level 2")
        << "" << 2 << QList<int>{10000} << 0 << none << none << refused;
    QTest::newRow("recording schedule to level 3")
        << "" << 3 << QList<int>() << 900 << QList<qint64>{2} << none << refused;
    QTest::newRow("a change adding the withheld camera")
        << "op2" << 2 << QList<int>() << 100 << QList<qint64>{1} << none << refused;
    QTest::newRow("a change keeping what a higher rank gave")
        << "op1" << 2 << QList<int>() << 0 << none << none << 0;
    QTest::newRow("a change taking it away")
        << "op1" << 2 << QList<int>() << 100 << none << QList<qint64>{1} << 0;
    QTest::newRow("a change of level gives everything anew")
        << "op1" << 3 << QList<int>() << 0 << none << none << refused;
}

void TstSvcUsers::nobodyGrantsWhatHeLacks()
{
    QFETCH(QString, target);
    QFETCH(int, level);
    QFETCH(QList<int>, menus);
    QFETCH(int, right);
    QFETCH(QList<qint64>, addCameras);
    QFETCH(QList<qint64>, dropCameras);
    QFETCH(int, result);
    // live is 1000. As admin, mgr1's live list becomes {1}, which at his level withholds channel
    // 1, and menu right 12000 is taken from him. Channel 1 is also removed from op2's list.
    const int live = CCommonUtil::ConvertPermToNormal(100, 0);
    QCOMPARE(TestSupport::LogIn(), 0);
    CUserBean mgr1;
    QVERIFY(FindUser("mgr1", mgr1));
    mgr1.resourceRights[live].resourceIds = {1}; // withheld
    mgr1.menuRights.remove(CCommonUtil::ConvertPermToNormal(1200, 0));
    QCOMPARE(Svc()->UserModifyElement(mgr1), 0);
    CUserBean op2;
    QVERIFY(FindUser("op2", op2));
    op2.resourceRights[live].resourceIds.remove(1);
    QCOMPARE(Svc()->UserModifyElement(op2), 0);

    QCOMPARE(TestSupport::LogIn("mgr1"), 0);
    CUserBean before;
    // For a modify, the target's stored state is copied, then its level is set to the row's and
    // its password changed. So every successful modify also changes the password, and a refused
    // one does not.
    CUserBean user = NewUser("new", level);
    if (!target.isEmpty()) {
        QVERIFY(FindUser(target.toUtf8().constData(), before));
        user = before;
        user.userLevel = level;
        user.password = Encrypted("changed");
    }
    for (int n : menus)
        user.menuRights.push_back(n);
    // A right of 0 leaves resourceRights untouched. Otherwise the right is converted at level 0
    // and cameras are added to or removed from its list, creating the entry if absent.
    if (right) {
        const int key = CCommonUtil::ConvertPermToNormal(right, 0);
        user.resourceRights[key].permissionId = key;
        for (qint64 camera : addCameras)
            user.resourceRights[key].resourceIds.push_back(camera);
        for (qint64 camera : dropCameras)
            user.resourceRights[key].resourceIds.remove(camera);
    }
    const int rc = target.isEmpty() ? Svc()->UserAddElement(user) : Svc()->UserModifyElement(user);
    QCOMPARE(rc, result);
    CUserBean stored;
    const bool found = FindUser(target.isEmpty() ? "new" : target.toUtf8().constData(), stored);
    // A refused add must leave no user named new; a successful one must create it.
    if (target.isEmpty()) {
        QCOMPARE(found, result == 0);
        return;
    }
    QVERIFY(found);
    // The stored user must equal what was sent on success and the earlier state on refusal. A
    // refusal changes nothing, password included: stored and earlier passwords match exactly when
    // the call failed.
    const CUserBean& expected = result == 0 ? user : before;
    QCOMPARE(stored.userLevel, expected.userLevel);
    QCOMPARE(stored.menuRights, expected.menuRights);
    QCOMPARE(stored.resourceRights, expected.resourceRights);
    QCOMPARE(stored.password == before.password, result != 0);
}

void TstSvcUsers::queryListsLowerRanksAndSelf_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("names");
    // Lists come in store order. mgr1 sees operator, himself, op1 and op2, but not admin or mgr2;
    // op1 sees only himself.
    QTest::newRow("admin") << "admin"
                           << QStringList{"admin", "operator", "mgr1", "mgr2", "op1", "op2"};
    QTest::newRow("mgr1") << "mgr1" << QStringList{"operator", "mgr1", "op1", "op2"};
    QTest::newRow("op1") << "op1" << QStringList{"op1"};
}

void TstSvcUsers::queryListsLowerRanksAndSelf()
{
    QFETCH(QString, user);
    QFETCH(QStringList, names);
    QCOMPARE(TestSupport::LogIn(user.toUtf8().constData()), 0);
    std::list<CUserBean> users;
    QCOMPARE(Svc()->UserQueryElement(users), 0);
    QStringList listed;
    for (const CUserBean& u : users)
        listed << QString::fromUtf8(u.userName.c_str());
    QCOMPARE(listed, names);
}

// The configuration dialog's GPU switch and test mail need its right once someone is logged in.
void TstSvcUsers::configurationPathsGuardedOnceLoggedIn()
{
    // Unlike guardedOperationsRefuse, these two calls are not refused when logged out; only a
    // logged-in user without the right, here operator, is refused.
    for (const char* user : {"", "operator", "admin"}) {
        if (*user)
            QCOMPARE(TestSupport::LogIn(user), 0);
        else
            Svc()->SessionLogout();
        const bool refused = QByteArray(user) == "operator";
        tagGpuAbleState gpu;
        QCOMPARE(Svc()->SetGpuMode(1, gpu), refused ? int(SVC_ERR_NO_PERMISSION) : 0);
        CEmailParam account; // no server: a send fails without reaching the network
        CEmailLetter letter;
        // When not refused, the call reaches the send itself and returns 2040 rather than the
        // permission code.
        QCOMPARE(Svc()->SendMail(account, letter), refused ? int(SVC_ERR_NO_PERMISSION) : 2040);
    }
}

} // namespace svc_tst_svc_users

OMNILO_TEST_MAIN(svc_tst_svc_users::TstSvcUsers)
#include "tst_svc_users.moc"
