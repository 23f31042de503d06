// The user management page and its dialog over the fixture's users.
#include "users/permission_camera_panel.h"
#include "users/user_form.h"
#include "users/user_info.h"
#include "users/user_model.h"

#include "common_util.h"

#include "device_records.h"
#include "../tree/panel_probe.h"
#include "question_helpers.h"
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace users_tst_user_form {

namespace {

// Shorthand for the service singleton that every test here queries, logs in through and modifies
// users through.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Lists the page's users by name in the page's own order, so comparisons check order as well as
// membership.
QStringList Names(const UserForm& page)
{
    QStringList out;
    for (const CUserBean& u : page.Users())
        out << QString::fromUtf8(u.userName.c_str());
    return out;
}

// Searches the full stored user list from the service, not the page's filtered one. When no name
// matches it returns a default-constructed bean, so callers compare fields rather than test for
// absence.
CUserBean Find(const char* name)
{
    std::list<CUserBean> users;
    Svc()->UserQueryElement(users);
    for (const CUserBean& u : users) {
        if (u.userName == name)
            return u;
    }
    return CUserBean();
}

// Switches the dialog to a permission's row, as a click on it does.
bool SwitchTo(UserInfo& dlg, const QString& permission)
{
    PrivilegeModel* model = dlg.Model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Column 2 holds the permission's text. The switch is handed the same row's column 0
        // index.
        if (model->index(row, 2).data().toString() == permission) {
            dlg.OnSwitchRow(model->index(row, 0));
            return true;
        }
    }
    // False means no row carries that text, which the tests use to show that a permission is not
    // offered at all.
    return false;
}

// With ticked set, returns the panel's checked channels. Otherwise it returns every camera id the
// panel offers, through the dialog's static helper, converted to a QList so QCOMPARE can take it.
QList<qint64> Cameras(UserInfo& dlg, bool ticked)
{
    auto* panel = dlg.findChild<PermissionCameraPanel*>(QStringLiteral("oCamera"));
    QList<qint64> ids;
    if (ticked) {
        panel->GetCheckedChannels(ids, false);
        return ids;
    }
    std::list<qint64> all;
    UserInfo::GetAllCameraIds(panel, all);
    return QList<qint64>(all.begin(), all.end());
}

void Tick(UserForm& page, const QStringList& names)
{
    // Relies on model row n being the user at Users()[n], since the same row index is used for
    // both.
    for (int row = 0; row < page.Users().size(); ++row) {
        if (names.contains(QString::fromUtf8(page.Users().at(row).userName.c_str())))
            page.Model()->setData(page.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
}

} // namespace

// Each test starts from the fixture site with a new message probe, so users changed and messages
// raised by one test do not reach the next.
class TstUserForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listFollowsTheRank_data();
    void listFollowsTheRank();
    void selfIsSkippedWhenDeleting();
    void addOffersLevelsBelowOnesOwn_data();
    void addOffersLevelsBelowOnesOwn();
    void dialogStoresTheUser();
    void levelThreeUserKeepsWhatIsStored();
    void dialogOffersOnlyWhatOneHolds();
    void cameraRightsLeaveEveryCloudCameraOut();

private:
    // Collects the messages that the page and dialog report. The tests read them with Take().
    std::unique_ptr<MessageProbe> m_messages;
};

void TstUserForm::init()
{
    // The store is reset before every test because several tests add, delete or modify users.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    m_messages = std::make_unique<MessageProbe>();
}

void TstUserForm::cleanup()
{
    m_messages.reset();
}

// Each row gives who logs in, the names the page must list in that order, and whether add and
// delete are enabled for him.
void TstUserForm::listFollowsTheRank_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("canAdd");
    QTest::newRow("admin") << "admin" << QStringList{"admin", "operator", "mgr1", "mgr2", "op1", "op2"}
                           << true;
    QTest::newRow("mgr1") << "mgr1" << QStringList{"operator", "mgr1", "op1", "op2"} << true;
    QTest::newRow("op1") << "op1" << QStringList{"op1"} << false;
}

void TstUserForm::listFollowsTheRank()
{
    QFETCH(QString, user);
    QFETCH(QStringList, names);
    QFETCH(bool, canAdd);
    UserForm page(nullptr);
    QVERIFY(page.Users().isEmpty()); // before the login
    // Building the page before any login raises no message.
    QVERIFY(m_messages->Take().isEmpty());
    QCOMPARE(TestSupport::LogIn(user.toUtf8().constData()), 0);
    // LogIn returns 0 on success. The page only fills when initPage runs after the login.
    page.initPage();
    QCOMPARE(Names(page), names);
    // Add and delete follow the same flag. Edit stays enabled for every rank, even for op1, who
    // sees only himself.
    QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("btnAdd"))->isEnabled(), canAdd);
    QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("btnDel"))->isEnabled(), canAdd);
    QVERIFY(page.findChild<QPushButton*>(QStringLiteral("btnEdit"))->isEnabled());
}

void TstUserForm::selfIsSkippedWhenDeleting()
{
    QCOMPARE(TestSupport::LogIn("mgr1"), 0);
    UserForm page(nullptr);
    page.initPage();
    // mgr1 ticks himself between two operators. The delete removes the other two and reports a
    // single skip for himself.
    Tick(page, {"op1", "mgr1", "op2"});
    // Prepares a yes answer for the confirmation question that the delete asks before acting.
    QuestionHelpers::AnswerQuestion(true);
    page.on_btnDel_clicked();
    QCOMPARE(Names(page), (QStringList{"operator", "mgr1"}));
    QCOMPARE(m_messages->Take(),
             QStringList{"Skip deleting user(mgr1), cause: users cannot delete themselves."});
}

// The level texts the add dialog's box must list, in order, for each logged-in user. op1 is
// offered none.
void TstUserForm::addOffersLevelsBelowOnesOwn_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("levels");
    QTest::newRow("admin") << "admin" << QStringList{"Administrator", "Operator"};
    QTest::newRow("mgr1") << "mgr1" << QStringList{"Operator"};
    QTest::newRow("op1, nothing to add") << "op1" << QStringList();
}

void TstUserForm::addOffersLevelsBelowOnesOwn()
{
    QFETCH(QString, user);
    QFETCH(QStringList, levels);
    QCOMPARE(TestSupport::LogIn(user.toUtf8().constData()), 0);
    // A null user opens the dialog for a new user, while the edit case below passes a stored bean.
    UserInfo dlg(nullptr, nullptr);
    auto* box = dlg.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    QStringList offered;
    for (int i = 0; i < box->count(); ++i)
        offered << box->itemText(i);
    QCOMPARE(offered, levels);
    // The OK button here is btnPublic. It is enabled only when some level can be offered.
    QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"))->isEnabled(),
             !levels.isEmpty());
}

void TstUserForm::dialogStoresTheUser()
{
    QCOMPARE(TestSupport::LogIn(), 0);
    UserInfo dlg(nullptr, nullptr);
    // A new administrator holds every permission.
    QCOMPARE(dlg.Model()->TickedPermissions().size(), PERMISSION_CAPABILITY_COUNT);
    // Only the name is filled in, so the first OK stops at the missing administrator password and
    // leaves the dialog open.
    dlg.findChild<QLineEdit*>(QStringLiteral("editUsername"))->setText(QStringLiteral("mgr3"));
    dlg.on_btnOK_clicked();
    QCOMPARE(m_messages->Take(), QStringList{"The admin password must be set."});
    dlg.findChild<QLineEdit*>(QStringLiteral("editPassword"))->setText(QStringLiteral("pw3"));
    dlg.findChild<QLineEdit*>(QStringLiteral("editConfirm"))->setText(QStringLiteral("pw3"));
    dlg.on_btnOK_clicked();
    // The second OK, with matching passwords, accepts the dialog and stores mgr3.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The stored password works: a session login as mgr3 with pw3 succeeds.
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "mgr3", "pw3"), 0);
    QCOMPARE(Svc()->SessionQueryUserPermission(29), 1);
    // Editing himself, the new user keeps his password and rights with an unchanged box.
    CUserBean me;
    QCOMPARE(Svc()->UserGetElement(7, me), 0);
    UserInfo self(&me, nullptr);
    QVERIFY(self.Model()->TickedPermissions().isEmpty());
    QVERIFY(!self.findChild<QComboBox*>(QStringLiteral("cbUserLevel"))->isEnabled());
    // OK with untouched password fields must keep the stored password, as the login that follows
    // checks.
    self.on_btnOK_clicked();
    QCOMPARE(self.result(), int(QDialog::Accepted));
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "mgr3", "pw3"), 0);
}

// The demo's "guard" is of level 3, which no box offers; his lists name what he is granted.
void TstUserForm::levelThreeUserKeepsWhatIsStored()
{
    // The default site, not the fixture, is used here because the guard comes from the demo data.
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    const CUserBean guard = Find("guard");
    QCOMPARE(guard.userLevel, 3);
    UserInfo dlg(&guard, nullptr);
    // Index -1 means nothing is selected, because level 3 is not among the box's items.
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cbUserLevel"))->currentIndex(), -1);
    QVERIFY(SwitchTo(dlg, QStringLiteral("Live View")));
    const auto& stored =
        guard.resourceRights.at(CCommonUtil::ConvertPermToNormal(100, 0)).resourceIds;
    // The expected ticks are the offered cameras that also appear in the stored list, kept in the
    // panel's order.
    QList<qint64> expected;
    for (qint64 id : Cameras(dlg, false)) {
        if (std::find(stored.begin(), stored.end(), id) != stored.end())
            expected << id;
    }
    // Keeps the comparison below from passing trivially when no stored camera is offered.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(Cameras(dlg, true), expected);
    // No row that level 2 and above may not carry.
    QVERIFY(!SwitchTo(dlg, QStringLiteral("User Management")));

    // An unchanged OK must raise no message and leave the level, password and both rights maps
    // exactly as stored.
    dlg.on_btnOK_clicked();
    QCOMPARE(m_messages->Take(), QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const CUserBean after = Find("guard");
    QCOMPARE(after.userLevel, 3);
    QCOMPARE(after.password, guard.password);
    QCOMPARE(after.menuRights, guard.menuRights);
    QCOMPARE(after.resourceRights, guard.resourceRights);
}

// With live view on camera 1 withheld and no people counting, mgr1 is offered neither.
void TstUserForm::dialogOffersOnlyWhatOneHolds()
{
    // The default user first narrows mgr1's stored rights. The dialog built after logging in as
    // mgr1 is offered only what remains.
    QCOMPARE(TestSupport::LogIn(), 0);
    CUserBean mgr1 = Find("mgr1");
    const int live = CCommonUtil::ConvertPermToNormal(100, 0);
    // An administrator-level list names withheld cameras, so {1} keeps live view on every camera
    // except camera 1.
    mgr1.resourceRights[live].resourceIds = {1};
    mgr1.menuRights.remove(CCommonUtil::ConvertPermToNormal(1200, 0));
    QCOMPARE(Svc()->UserModifyElement(mgr1), 0);

    QCOMPARE(TestSupport::LogIn("mgr1"), 0);
    UserInfo dlg(nullptr, nullptr);
    // With people counting gone from his menu rights, the dialog shows no row for it.
    QVERIFY(!SwitchTo(dlg, QStringLiteral("People Counting")));
    QVERIFY(SwitchTo(dlg, QStringLiteral("Live View")));
    QVERIFY(!Cameras(dlg, false).contains(1));
    QVERIFY(Cameras(dlg, false).contains(2));
    // The camera list follows the current row. Playback still offers camera 1, and returning to
    // live view drops it again.
    QVERIFY(SwitchTo(dlg, QStringLiteral("Play Remote Recording")));
    QVERIFY(Cameras(dlg, false).contains(1));
    QVERIFY(SwitchTo(dlg, QStringLiteral("Live View")));
    QVERIFY(!Cameras(dlg, false).contains(1));

    // A user whose live view on camera 1 came from above keeps it through mgr1's edit.
    CUserBean op1 = Find("op1");
    UserInfo edit(&op1, nullptr);
    QVERIFY(SwitchTo(edit, QStringLiteral("Live View")));
    // Cameras are shown through mgr1's own holdings. unseen collects op1's live-view ids that the
    // panel does not show, and camera 1 must be among them.
    const QList<qint64> shown = Cameras(edit, false);
    std::list<long long> unseen = op1.resourceRights.at(live).resourceIds;
    unseen.remove_if([&shown](long long id) { return shown.contains(id); });
    QVERIFY(std::find(unseen.begin(), unseen.end(), 1) != unseen.end());
    // Unticks every shown camera, then lets the dialog read the panel back into the edited user.
    edit.findChild<PermissionCameraPanel*>(QStringLiteral("oCamera"))->SetCheckedIds({}, 8, true);
    edit.OnSelCamera();
    // Only the ids mgr1 could not see survive, both in the edited bean and, after OK, in the
    // store.
    QCOMPARE(edit.EditedUser().resourceRights.at(live).resourceIds, unseen);
    edit.on_btnOK_clicked();
    QCOMPARE(edit.result(), int(QDialog::Accepted));
    QCOMPARE(Find("op1").resourceRights.at(live).resourceIds, unseen);
}

void TstUserForm::cameraRightsLeaveEveryCloudCameraOut()
{
    // The demo's cloud camera (device 27, type 36870) has two cameras: neither is offered.
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    // Builds a camera panel and looks its nodes up by channel id. Channels of other devices are
    // present, while both channels of the cloud device are absent.
    PanelProbe<PermissionCameraPanel> cameras;
    QVERIFY(cameras.Node(MakeChannelId(2, 0), TREE_NODE_VIDEO));
    QVERIFY(cameras.Node(MakeChannelId(25, 1), TREE_NODE_VIDEO));
    QVERIFY(!cameras.Node(MakeChannelId(27, 0), TREE_NODE_VIDEO));
    QVERIFY(!cameras.Node(MakeChannelId(27, 1), TREE_NODE_VIDEO));
}

} // namespace users_tst_user_form

OMNILO_TEST_MAIN(users_tst_user_form::TstUserForm)
#include "tst_user_form.moc"
