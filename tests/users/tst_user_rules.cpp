// The user pages' rules without their widgets: who sees whom, the levels offered, the OK
// check order, and how ticks become menu and resource rights.
#include "users/user_rules.h"

#include "common_util.h"
#include "test_main.h"

#include <QtTest>

namespace users_tst_user_rules {

namespace {

// Builds a bean with only its name and level set, leaving every other field at its default.
CUserBean User(const char* name, int level)
{
    CUserBean u;
    u.userName = name;
    u.userLevel = level;
    return u;
}

QStringList Names(const QList<CUserBean>& users)
{
    QStringList out;
    for (const CUserBean& u : users)
        out << QString::fromUtf8(u.userName.c_str());
    return out;
}

// Shorthand for the key that a permission id and level map to in menuRights and resourceRights.
int N(int id, int level)
{
    return CCommonUtil::ConvertPermToNormal(id, level);
}

} // namespace

class TstUserRules : public QObject
{
    Q_OBJECT
private slots:
    void whoSeesWhom_data();
    void whoSeesWhom();
    void okChecksInOrder_data();
    void okChecksInOrder();
    void unchangedPasswordIsKept();
    void newUserDefaults_data();
    void newUserDefaults();
    void withheldAgainstGranted_data();
    void withheldAgainstGranted();
    void crossLevelEntry();
    void tickAllKeepsLists();
    void holdsFollowTheLevel_data();
    void holdsFollowTheLevel();
    void unseenResourcesStay();
};

// VisibleUsers hides other users of one's own level and shows the lower ones. For example, admin
// misses root2 and mgr1 misses mgr2, while odd at level 5 is seen by all. Adding offers only the
// levels below one's own, down to 2. Editing oneself also offers one's own level.
void TstUserRules::whoSeesWhom_data()
{
    QTest::addColumn<int>("myLevel");
    QTest::addColumn<QString>("me");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QList<int>>("offered");
    QTest::addColumn<QList<int>>("offeredToSelf");
    QTest::newRow("super administrator") << 0 << "admin"
                                         << QStringList{"admin", "mgr1", "mgr2", "op1", "odd"}
                                         << QList<int>{1, 2} << QList<int>{0, 1, 2};
    QTest::newRow("administrator") << 1 << "mgr1" << QStringList{"mgr1", "op1", "odd"}
                                   << QList<int>{2} << QList<int>{1, 2};
    QTest::newRow("operator") << 2 << "op1" << QStringList{"op1", "odd"} << QList<int>{}
                              << QList<int>{2};
}

void TstUserRules::whoSeesWhom()
{
    QFETCH(int, myLevel);
    QFETCH(QString, me);
    QFETCH(QStringList, seen);
    QFETCH(QList<int>, offered);
    QFETCH(QList<int>, offeredToSelf);
    const std::list<CUserBean> all = {User("admin", 0), User("root2", 0), User("mgr1", 1),
                                      User("mgr2", 1),  User("op1", 2),   User("odd", 5)};
    const CUserBean self = User(me.toUtf8().constData(), myLevel);
    // The result keeps the input order, and self is included.
    QCOMPARE(Names(UserRules::VisibleUsers(all, self)), seen);
    QCOMPARE(UserRules::OfferedLevels(myLevel, false), offered);
    QCOMPARE(UserRules::OfferedLevels(myLevel, true), offeredToSelf);
}

// The rows trace the check order. A missing level beats an empty name, an empty name beats
// differing passwords, and differing passwords beat an empty one. An empty password is refused
// only at administrator level.
void TstUserRules::okChecksInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<bool>("adminLevel");
    QTest::addColumn<bool>("levelOffered");
    QTest::addColumn<int>("result");
    using C = UserRules::OkCheck;
    // Even with an empty name and differing passwords, the missing level is reported first.
    QTest::newRow("no level to offer") << "" << "a" << "b" << true << false << int(C::NoLevel);
    QTest::newRow("empty name first") << "" << "a" << "b" << true << true << int(C::NoName);
    // An empty password whose confirm differs reports the mismatch, not the missing password.
    QTest::newRow("mismatch before empty") << "x" << "" << "b" << true << true
                                           << int(C::PasswordsDiffer);
    QTest::newRow("admin without password") << "x" << "" << "" << true << true
                                            << int(C::AdminPasswordMissing);
    QTest::newRow("operator without password") << "x" << "" << "" << false << true << int(C::Fine);
    QTest::newRow("fine") << "x" << "p" << "p" << true << true << int(C::Fine);
}

void TstUserRules::okChecksInOrder()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(bool, adminLevel);
    QFETCH(bool, levelOffered);
    QFETCH(int, result);
    QCOMPARE(int(UserRules::CheckOk(name, password, confirm, adminLevel, levelOffered)), result);
}

void TstUserRules::unchangedPasswordIsKept()
{
    // When editing, which the false first argument marks, text equal to the stored marker is sent
    // back unchanged, without enciphering.
    const std::string marker = "*kept-5-0a1b2c3d";
    QCOMPARE(UserRules::PasswordToSend(false, QString::fromStdString(marker), marker), marker);
    std::string typed;
    CCommonUtil::Encrypt(marker, typed);
    // Adding always enciphers, also a text that looks like a marker.
    QCOMPARE(UserRules::PasswordToSend(true, QString::fromStdString(marker), marker), typed);
    std::string fresh;
    CCommonUtil::Encrypt("new", fresh);
    // Any other text is enciphered, even when editing.
    QCOMPARE(UserRules::PasswordToSend(false, QStringLiteral("new"), marker), fresh);
}

// Rows per level and how many start ticked. Levels 0 and 1 get 26 rows, all ticked. Levels 2 and
// above get 21 rows with none ticked, and level 3 gets the operator's rows.
void TstUserRules::newUserDefaults_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("ticked");
    QTest::newRow("super administrator") << 0 << 26 << 26;
    QTest::newRow("administrator") << 1 << 26 << 26;
    QTest::newRow("operator") << 2 << 21 << 0;
    QTest::newRow("level 3, as an operator") << 3 << 21 << 0;
}

void TstUserRules::newUserDefaults()
{
    QFETCH(int, level);
    QFETCH(int, rows);
    QFETCH(int, ticked);
    const QList<int> list = PermissionRules::Rows(level);
    QCOMPARE(list.size(), rows);
    // These five permission rows are absent for levels 2 and above.
    if (level >= 2) {
        for (int id : {300, 605, 900, 1000, 1100})
            QVERIFY(!list.contains(id));
    }
    CUserBean user;
    // Reset is applied over an existing menu right. The ticked count is taken only over the
    // level's own rows.
    user.menuRights = {N(300, 0)};
    PermissionRules::Reset(user, level);
    QCOMPARE(PermissionRules::Ticked(user, list).size(), ticked);
    if (level < 2) {
        // Both levels of the two cross-level permissions and of broadcast, all empty.
        for (int n : {N(500, 0), N(500, 1), N(800, 0), N(800, 1), N(501, 1), N(700, 0)})
            QVERIFY2(user.resourceRights.count(n) && user.resourceRights[n].resourceIds.empty(),
                     qPrintable(QString::number(n)));
    }
}

// From the same ticks, {1, 3} out of {1, 2, 3, 4}, administrator level stores the unticked {2, 4}
// and operator level stores the ticked {1, 3}.
void TstUserRules::withheldAgainstGranted_data()
{
    QTest::addColumn<bool>("adminLevel");
    QTest::addColumn<QList<qint64>>("stored");
    QTest::newRow("administrator stores the withheld") << true << QList<qint64>{2, 4};
    QTest::newRow("operator stores the granted") << false << QList<qint64>{1, 3};
}

void TstUserRules::withheldAgainstGranted()
{
    QFETCH(bool, adminLevel);
    QFETCH(QList<qint64>, stored);
    const QList<qint64> all{1, 2, 3, 4};
    const QList<qint64> ticked{1, 3};
    CUserBean user;
    bool entry = true;
    // With no entry yet, nothing reads as ticked and the entry flag is set to false.
    QCOMPARE(PermissionRules::TreeTicks(user, 100, 0, adminLevel, all, &entry), QList<qint64>());
    QVERIFY(!entry);
    // Ticking cameras of a permission not granted grants it.
    QVERIFY(PermissionRules::StoreTreeTicks(user, 100, 0, adminLevel, ticked, all));
    const auto& ids = user.resourceRights.at(N(100, 0)).resourceIds;
    QCOMPARE(QList<qint64>(ids.begin(), ids.end()), stored);
    // Reading back gives the same ticks at either level, whichever list was stored.
    QCOMPARE(PermissionRules::TreeTicks(user, 100, 0, adminLevel, all, &entry), ticked);
    QVERIFY(entry);
    // Only 100 counts as ticked, since 101 has no entry.
    QCOMPARE(PermissionRules::Ticked(user, {100, 101}), QList<int>{100});
    QVERIFY(!PermissionRules::StoreTreeTicks(user, 100, 0, adminLevel, all, all));
    // After every camera is ticked, reading back without the entry pointer returns every camera.
    QCOMPARE(PermissionRules::TreeTicks(user, 100, 0, adminLevel, all), all);
}

void TstUserRules::crossLevelEntry()
{
    for (int id : {500, 800}) {
        CUserBean user;
        // Cameras ticked while no device is: the device level with every device withheld.
        PermissionRules::StoreTreeTicks(user, id, 0, true, {7}, {7, 8});
        // Filling level 1 with the tree unticked stores the given devices {1, 2} as the
        // device-level list.
        PermissionRules::FillOtherLevel(user, id, 1, false, {1, 2});
        const auto& devices = user.resourceRights.at(N(id, 1)).resourceIds;
        QCOMPARE(QList<qint64>(devices.begin(), devices.end()), (QList<qint64>{1, 2}));
        // An existing entry and a ticked tree are left alone.
        PermissionRules::FillOtherLevel(user, id, 1, false, {9});
        QCOMPARE(user.resourceRights.at(N(id, 1)).resourceIds.size(), size_t(2));
        CUserBean other;
        // On a bean with no entries, filling the camera level while the tree is ticked adds
        // nothing.
        PermissionRules::FillOtherLevel(other, id, 0, true, {1});
        QVERIFY(other.resourceRights.empty());
    }
    CUserBean live;
    // Permission 100 has no cross-level pair, so nothing is filled in for it.
    PermissionRules::FillOtherLevel(live, 100, 1, false, {1});
    QVERIFY(live.resourceRights.empty());
}

void TstUserRules::tickAllKeepsLists()
{
    CUserBean user;
    // GrantRows ticks all 21 operator rows but keeps the existing live-view list {5} rather than
    // replacing it.
    PermissionRules::StoreTreeTicks(user, 100, 0, false, {5}, {5, 6});
    PermissionRules::GrantRows(user, PermissionRules::Rows(2));
    QCOMPARE(user.resourceRights.at(N(100, 0)).resourceIds, std::list<long long>{5});
    QCOMPARE(PermissionRules::Ticked(user, PermissionRules::Rows(2)).size(), 21);
    user.menuRights.push_back(N(1000, 0)); // not listed for the level, cleared all the same
    PermissionRules::ClearAll(user);
    QVERIFY(user.menuRights.empty());
    QVERIFY(user.resourceRights.empty());
    // Unticking a row removes every level of it.
    PermissionRules::SetGranted(user, 800, true);
    QCOMPARE(user.resourceRights.size(), size_t(2));
    PermissionRules::SetGranted(user, 800, false);
    QVERIFY(user.resourceRights.empty());
}

void TstUserRules::holdsFollowTheLevel_data()
{
    // Each user's live view lists camera 7, and he has no playback at all.
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("onListed");
    QTest::addColumn<bool>("onOthers");
    QTest::addColumn<bool>("playback");
    // Level 0 holds everything, playback included, with no entry for it. Level 1's list names
    // withheld cameras, so listed camera 7 is not held and camera 8 is. Levels 2 and 3 hold only
    // camera 7.
    QTest::newRow("level 0 holds everything") << 0 << true << true << true;
    QTest::newRow("level 1 lists the withheld") << 1 << false << true << false;
    QTest::newRow("level 2 lists the granted") << 2 << true << false << false;
    QTest::newRow("level 3 lists the granted") << 3 << true << false << false;
}

void TstUserRules::holdsFollowTheLevel()
{
    QFETCH(int, level);
    QFETCH(bool, onListed);
    QFETCH(bool, onOthers);
    QFETCH(bool, playback);
    CUserBean user = User("u", level);
    user.resourceRights[N(100, 0)].resourceIds = {7};
    // Holds is true at every level, because the live-view entry exists.
    QVERIFY(PermissionRules::Holds(user, 100));
    QCOMPARE(PermissionRules::HoldsOn(user, 100, 0, 7), onListed);
    QCOMPARE(PermissionRules::HoldsOn(user, 100, 0, 8), onOthers);
    QCOMPARE(PermissionRules::Holds(user, 201), playback);
    // ListsWithheld is true exactly for levels 0 and 1.
    QCOMPARE(PermissionRules::ListsWithheld(level), level < 2);
}

// Resources the tree does not show (the editor does not hold them) keep their place.
void TstUserRules::unseenResourcesStay()
{
    for (bool adminLevel : {false, true}) {
        CUserBean user;
        // Stored {9, 1}, shown {1, 2, 3}, ticked {2}. Camera 9 is not shown, so it stays. The
        // operator level stores {2, 9}, and the administrator level stores the unticked 1 and 3
        // with 9, giving {1, 3, 9}, both in ascending order.
        user.resourceRights[N(100, 0)].resourceIds = {9, 1};
        // Returns false because an entry already existed.
        QVERIFY(!PermissionRules::StoreTreeTicks(user, 100, 0, adminLevel, {2}, {1, 2, 3}));
        const auto& ids = user.resourceRights.at(N(100, 0)).resourceIds;
        const QList<qint64> expected = adminLevel ? QList<qint64>{1, 3, 9} : QList<qint64>{2, 9};
        QCOMPARE(QList<qint64>(ids.begin(), ids.end()), expected);
    }
}

} // namespace users_tst_user_rules

OMNILO_TEST_GUILESS_MAIN(users_tst_user_rules::TstUserRules)
#include "tst_user_rules.moc"
