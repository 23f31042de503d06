// The group selection dialog of new devices.
#include "devices/dev_select_group_dlg.h"
#include "tree/treemodel.h"

#include "dialog_driver.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QTreeView>
#include <QtTest>

#include <memory>

namespace devices_tst_dev_select_group_dlg {

// Exercises the group-picking dialog by calling its slots directly rather than clicking. Each test
// starts from a freshly seeded site with a logged-in session, a probe that catches message boxes,
// and a new dialog; cleanup destroys them in reverse order. Group names are read by walking every
// item of the model behind the "oGroupTree" view, so assertions see the model, not the painted
// rows. The cases cover the listed groups, OK with and without a chosen group, refusal of the
// default group's name in any letter case, and adding a group that appears last without becoming
// current.
class TestDevSelectGroupDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsTheGroups();
    void okTakesTheCurrentGroup();
    void defaultGroupNameIsRefused_data();
    void defaultGroupNameIsRefused();
    void newGroupIsListedNotSelected();

private:
    QStringList names() const;
    // Looks the view up by object name on every call, so it always returns the model installed on
    // the tree at that moment.
    TreeModel* model() const
    {
        return static_cast<TreeModel*>(m_dialog->findChild<QTreeView*>(QStringLiteral("oGroupTree"))->model());
    }

    // TakeTyped returns the messages caught since the last take, each prefixed with a number and a
    // colon, e.g. "1: Please select a group.".
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevSelectGroupDlg> m_dialog;
};

void TestDevSelectGroupDlg::init()
{
    TestSupport::FreshSite();
    // The login must succeed before the dialog is built, because listsTheGroups reads the groups
    // straight after init with no further loading.
    QCOMPARE(TestSupport::LogIn(), 0);
    // The probe exists before the dialog, so any message raised from construction on is caught.
    m_messages.reset(new MessageProbe);
    m_dialog.reset(new DevSelectGroupDlg(nullptr));
}

void TestDevSelectGroupDlg::cleanup()
{
    m_dialog.reset();
    m_messages.reset();
}

// Names come back in the order GetAllItems yields them from the root (nullptr), nested groups
// included, which is the order listsTheGroups compares against.
QStringList TestDevSelectGroupDlg::names() const
{
    QStringList out;
    QList<TreeItem*> all;
    model()->GetAllItems(nullptr, all);
    for (const TreeItem* item : qAsConst(all))
        out << item->bean.name;
    return out;
}

void TestDevSelectGroupDlg::listsTheGroups()
{
    // Nine names in all, nested ones such as "Unused Inner" included; the later tests reuse this
    // count of 9.
    QCOMPARE(names(), (QStringList{QStringLiteral("Default Group"), QStringLiteral("Entrances 出入口"),
                                   QStringLiteral("停车场 Parking"), QStringLiteral("Level B1 负一层"),
                                   QStringLiteral("空组 Empty"), QStringLiteral("Unused"),
                                   QStringLiteral("Unused Inner"), QStringLiteral("Lanes 车道"),
                                   QStringLiteral("Restricted 受限")}));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Select Group"));
}

void TestDevSelectGroupDlg::okTakesTheCurrentGroup()
{
    // The id already holds ORG_ID(1) before any selection; OK with nothing selected must keep the
    // dialog open, show the prompt, and leave the id unchanged after cancel.
    QCOMPARE(m_dialog->m_lGroupId, ORG_ID(1));
    m_dialog->show();
    m_dialog->on_okBtn_clicked();
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Please select a group.")});
    m_dialog->on_cancleBtn_clicked();
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_dialog->m_lGroupId, ORG_ID(1));

    m_dialog->show();
    // Once node 13 is current, OK accepts and copies its id into m_lGroupId.
    model()->SelectItem(13, TREE_NODE_ANY);
    m_dialog->on_okBtn_clicked();
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_dialog->m_lGroupId, ORG_ID(13));
}

void TestDevSelectGroupDlg::defaultGroupNameIsRefused_data()
{
    QTest::addColumn<QString>("name");
    // Both rows expect the refusal, so the name comparison ignores letter case.
    QTest::newRow("as shown") << QStringLiteral("Default Group");
    QTest::newRow("other case") << QStringLiteral("default group");
}

void TestDevSelectGroupDlg::defaultGroupNameIsRefused()
{
    QFETCH(QString, name);
    // Supplies the text the name prompt returns when on_addBtn_clicked asks for it.
    DialogDriver::Name(name);
    m_dialog->on_addBtn_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: The name already exists.")});
    // The refusal comes before any request to the service, and the list keeps its nine groups.
    QCOMPARE(SvcTest::CountCalls("GroupAddElement"), 0);
    QCOMPARE(names().size(), 9);
}

void TestDevSelectGroupDlg::newGroupIsListedNotSelected()
{
    DialogDriver::Name(QStringLiteral("Lobby 大堂"));
    m_dialog->on_addBtn_clicked();
    // The new group is appended at the end, and no item becomes current.
    QCOMPARE(names().last(), QStringLiteral("Lobby 大堂"));
    QVERIFY(!model()->GetCurrentItem());
    // A name the library refuses: its text, the list as it was.
    DialogDriver::Name(QStringLiteral("Unused"));
    m_dialog->on_addBtn_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: The name already exists.")});
    // 10 is the nine seeded groups plus "Lobby 大堂"; the refused duplicate added nothing.
    QCOMPARE(names().size(), 10);
}

} // namespace devices_tst_dev_select_group_dlg

OMNILO_TEST_MAIN(devices_tst_dev_select_group_dlg::TestDevSelectGroupDlg)
#include "tst_dev_select_group_dlg.moc"
