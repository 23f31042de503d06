/*
 * Exercises the favourites panel on the demo site, together with the dialog that adds one channel
 * to a favourites folder and the dialog that picks many channels. init builds a fresh site and
 * sets the login status, then creates a MessageProbe before the panel so that every message the
 * panel raises is collected; cleanup destroys them in the opposite order. Tests drive the panel
 * through press, which makes a row current and routes a click, or by setting check states on the
 * model. They check the results through SvcTest call counts, the probe's messages and the records
 * read back from CServiceManager.
 */
#include "common/my_messag_box.h"
#include "tree/add_channel_dialog.h"
#include "tree/channel_collect_dialog.h"
#include "tree/coll_chn_panel.h"
#include "tree/collect_panel.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"
#include "question_helpers.h"
#include "test_support.h"
#include "test_main.h"
#include "panel_probe.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace tree_tst_collect_panel {

namespace {

const qlonglong kRoot = 30;  // the demo site's favourites root
const qlonglong kLobby = 31; // its folder of two cameras

// The translated base name; new folders are named this text followed by a number.
QString base()
{
    return CollectPanel::tr("My Favorites");
}

using QuestionHelpers::AnswerQuestion;

TreeItem* Node(TreeModel* model, qlonglong id, int type)
{
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id && item->bean.nodeType == type)
            return item;
    }
    return nullptr;
}

QStringList ChildNames(TreeModel* model, qlonglong folder)
{
    QStringList names;
    // The folder must be in the model, because the lookup's result is used without a check.
    for (const TreeItem* child : Node(model, folder, TREE_NODE_FOLDER)->children())
        names << child->bean.name;
    return names;
}

qlonglong AddFolder(qlonglong parent, const QString& name)
{
    COrgBean org;
    org.parentId = parent;
    org.kind = ORG_FAVORITES;
    org.name = name.toUtf8().toStdString();
    // On success the new id is read back from org, which AddOrgInfo fills in; any failure gives
    // -1.
    return CServiceManager::GetInstance()->AddOrgInfo(org) == 0 ? org.id : -1;
}

// An editor is open on the current row.
bool Editing(QTreeView* view)
{
    return view->indexWidget(view->currentIndex()) != nullptr;
}

} // namespace

// The favourites panel over the demo site's favourites, and its two dialogs.
class TestCollectPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buildsTheFavourites();
    void folderNames_data();
    void folderNames();
    void newFolderOpensItsEditor();
    void cancelledRenameStillFollowsEvents();
    void levelLimit();
    void rename_data();
    void rename();
    void addAndRemoveChannels();
    void eventsWhileHiddenAndBursts();
    void deleteFolders();
    void deleteWithoutSelection();
    void collectDialogAddsToTheRowsFolder();
    void addChannelsLimitCountsEachChannelOnce();

private:
    // The button values the tests use are 0, which on a folder adds a sub-folder, and 1, which on
    // a folder opens the rename editor. The value -1 is passed only to make a row current.
    void press(qlonglong id, int type, long button);

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<CollectPanel> m_panel;
};

void TestCollectPanel::init()
{
    // The registrations let QSignalSpy store the CHN_ID and QList<CHN_ID> arguments of
    // add_channels, and let ORG_ID pass through signals.
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<ORG_ID>("ORG_ID");
    qRegisterMetaType<QList<CHN_ID>>("QList<CHN_ID>");
    TestSupport::FreshSite();
    SvcTest::SetLoginStatus(1);
    // The probe must exist before the panel, so that the messages the panel raises while it builds
    // already go to the probe's main frame.
    m_messages.reset(new MessageProbe);
    m_panel.reset(new CollectPanel);
    m_panel->SetUseType(1);
    m_panel->ResetModel();
}

void TestCollectPanel::cleanup()
{
    // The panel is destroyed first, while the probe still owns the message panel that it may use.
    m_panel.reset();
    m_messages.reset();
}

void TestCollectPanel::press(qlonglong id, int type, long button)
{
    TreeModel* model = m_panel->GetModel();
    QModelIndex index = model->IndexOfItem(Node(model, id, type));
    QVERIFY(index.isValid());
    m_panel->GetTreeView()->setCurrentIndex(index);
    m_panel->OnLeftButtonClieck(button, index);
}

void TestCollectPanel::buildsTheFavourites()
{
    TreeModel* model = m_panel->GetModel();
    QCOMPARE(model->rowCount(), 1);
    const TreeItem* top = Node(model, kRoot, TREE_NODE_FOLDER);
    QVERIFY(top);
    QCOMPARE(top->bean.name, base());
    QCOMPARE(top->Buttons().size(), 1); // new folder, no rename
    const TreeItem* lobby = Node(model, kLobby, TREE_NODE_FOLDER);
    // The Lobby folder has two buttons, which the tests use as new folder and rename, where the
    // top folder has only one.
    QCOMPARE(lobby->Buttons().size(), 2);
    QCOMPARE(lobby->childCount(), 2);
    QVERIFY(Node(model, MakeChannelId(2, 1), TREE_NODE_VIDEO));

    // Without a favourites root the tree stays empty.
    SvcTest::FailNext("GetCollectRoot", SVC_ERR_NOT_FOUND);
    m_panel->ResetModel();
    QCOMPARE(model->rowCount(), 0);
}

// MakeFolderName makes a single pass over the children. It starts at 1 and moves up by one each
// time a child carries the current candidate name. So "1, 2" gives 3, while "2, 1" gives 2,
// because the "2" child was already passed before the candidate reached 2. A name without the base
// is skipped.
void TestCollectPanel::folderNames_data()
{
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QStringList() << QStringLiteral("1");
    QTest::newRow("1, 2") << QStringList{QStringLiteral("1"), QStringLiteral("2")} << QStringLiteral("3");
    QTest::newRow("2, 1: one pass") << QStringList{QStringLiteral("2"), QStringLiteral("1")}
                                    << QStringLiteral("2");
    QTest::newRow("other names") << QStringList{QStringLiteral("x"), QStringLiteral("1")}
                                 << QStringLiteral("2");
}

void TestCollectPanel::folderNames()
{
    QFETCH(QStringList, children);
    QFETCH(QString, expected);
    TreeItem folder(nullptr);
    for (const QString& suffix : children) {
        auto* child = new TreeItem(&folder);
        // An "x" in the row stands for a child whose name lacks the base.
        child->bean.name = suffix == QLatin1String("x") ? QStringLiteral("Other") : base() + suffix;
        folder.appendChild(child);
    }
    QCOMPARE(CollectPanel::MakeFolderName(&folder), base() + expected);
}

void TestCollectPanel::newFolderOpensItsEditor()
{
    m_panel->show();
    QSignalSpy selected(m_panel.get(), &CollectPanel::select_chn);
    // Button 0 on the top folder adds exactly one folder with the base name and suffix 1, makes it
    // current, and opens its editor. The rebuild stays pending while the editor is open, and
    // select_chn is emitted once with -1.
    press(kRoot, TREE_NODE_FOLDER, 0);
    QCOMPARE(ChildNames(m_panel->GetModel(), kRoot).count(base() + QStringLiteral("1")), 1);
    const TreeItem* current = m_panel->GetTreeView()->GetCurrentItem();
    QVERIFY(current);
    QCOMPARE(current->bean.name, base() + QStringLiteral("1"));
    QVERIFY(Editing(m_panel->GetTreeView()));
    QVERIFY(m_panel->IsRebuildPending());
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toLongLong(), -1LL);
}

void TestCollectPanel::cancelledRenameStillFollowsEvents()
{
    m_panel->show();
    press(kLobby, TREE_NODE_FOLDER, 1);
    TreeViewEx* view = m_panel->GetTreeView();
    QVERIFY(Editing(view));
    QVERIFY(m_panel->IsRebuildPending());
    // Escape closes the editor without a commit.
    QWidget* editor = view->indexWidget(view->currentIndex());
    QVERIFY(editor);
    // Escape both closes the editor and clears the pending rebuild. Without that, the folder added
    // elsewhere below would never reach the tree.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!Editing(view));
    QVERIFY(!m_panel->IsRebuildPending());

    // A change made elsewhere reaches the tree.
    AddFolder(kLobby, QStringLiteral("Elsewhere"));
    SvcTest::FlushEvents();
    QTRY_VERIFY(ChildNames(m_panel->GetModel(), kLobby).contains(QStringLiteral("Elsewhere")));
}

void TestCollectPanel::levelLimit()
{
    // Levels 2 to 10 below the top folder.
    QList<qlonglong> chain{kRoot};
    for (int level = 2; level <= 10; ++level)
        chain << AddFolder(chain.last(), QStringLiteral("L%1").arg(level));
    m_panel->ResetModel();
    m_messages->Take();
    SvcTest::ClearCalls();

    // At level 10 the add is refused before any service call and shows the limit message. At level
    // 9 one folder is added next to L10, so that folder then has two children.
    press(chain.at(9), TREE_NODE_FOLDER, 0); // level 10
    QCOMPARE(SvcTest::CountCalls("AddOrgInfo"), 0);
    QCOMPARE(m_messages->Take(), QStringList{CollectPanel::tr("The level of folders reached the upper limit.")});

    press(chain.at(8), TREE_NODE_FOLDER, 0); // level 9
    QCOMPARE(SvcTest::CountCalls("AddOrgInfo"), 1);
    QCOMPARE(ChildNames(m_panel->GetModel(), chain.at(8)).size(), 2);
}

void TestCollectPanel::rename_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    // A 50-character name is stored cut to 42. An unchanged name is not written at all. An empty
    // name and the name of a sibling folder are each refused with their message.
    const QString fifty = QString(50, QLatin1Char('n'));
    QTest::newRow("cut at 42") << fifty << fifty.left(42) << QString();
    QTest::newRow("same name") << QStringLiteral("Lobby 大堂") << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << CollectPanel::tr("The name cannot be empty.");
    QTest::newRow("sibling folder") << QStringLiteral("Sibling") << QString()
                                    << CollectPanel::tr("The folder already exists. Please try another one.");
    QTest::newRow("channel name") << QStringLiteral("Chan") << QStringLiteral("Chan") << QString();
}

void TestCollectPanel::rename()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    AddFolder(kRoot, QStringLiteral("Sibling"));
    // A channel of the same name in the parent folder does not count.
    CServiceManager::GetInstance()->AvAddChnsByOrg(kRoot, {MakeChannelId(1, 0)});
    m_panel->ResetModel();
    m_messages->Take();
    SvcTest::ClearCalls();

    TreeModel* model = m_panel->GetModel();
    m_panel->ChangeCollectName(model->IndexOfItem(Node(model, kLobby, TREE_NODE_FOLDER)), text);
    // An empty stored value marks the rows that must not write, so Lobby keeps its name and
    // ModifyOrgInfo is never called.
    QCOMPARE(SvcTest::CountCalls("ModifyOrgInfo"), stored.isEmpty() ? 0 : 1);
    COrgBean record;
    QCOMPARE(CServiceManager::GetInstance()->OrgGetLogicOrgBean(kLobby, record), 0);
    QCOMPARE(QString::fromUtf8(record.name.c_str()),
             stored.isEmpty() ? QStringLiteral("Lobby 大堂") : stored);
    QCOMPARE(m_messages->Take(), message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(!m_panel->IsRebuildPending());

    // The top folder is never renamed.
    SvcTest::ClearCalls();
    m_panel->ChangeCollectName(model->IndexOfItem(Node(model, kRoot, TREE_NODE_FOLDER)),
                               QStringLiteral("Top"));
    // For the top folder the rename stops before even reading the record.
    QCOMPARE(SvcTest::CountCalls("OrgGetLogicOrgBean"), 0);
}

void TestCollectPanel::addAndRemoveChannels()
{
    m_panel->show();
    const CHN_ID added = MakeChannelId(3, 2);
    m_panel->OnMultiAddChns(kLobby, {added});
    SvcTest::FlushEvents();
    // The tree follows the change only through the events the change raises, so the check waits
    // for the node instead of reading it once.
    QTRY_VERIFY(Node(m_panel->GetModel(), added, TREE_NODE_VIDEO));
    QCOMPARE(Node(m_panel->GetModel(), added, TREE_NODE_VIDEO)->parent()->bean.IdValue(), kLobby);

    m_panel->OnDeleteOneChn(added);
    SvcTest::FlushEvents();
    QTRY_VERIFY(!Node(m_panel->GetModel(), added, TREE_NODE_VIDEO));

    // An empty list is only logged; a failure is shown.
    SvcTest::ClearCalls();
    m_panel->OnMultiAddChns(kLobby, {});
    QCOMPARE(SvcTest::CountCalls("AvAddChnsByOrg"), 0);
    QVERIFY(SvcTest::HasLogLine(4, "collected chn size is zero"));
    m_messages->Take();
    // Folder 999 does not exist in the demo site, so the add fails and exactly one message is
    // shown.
    m_panel->OnMultiAddChns(999, {added});
    QCOMPARE(m_messages->Take().size(), 1);
}

void TestCollectPanel::eventsWhileHiddenAndBursts()
{
    CEventBean event;
    event.eventType = EVT_FAVORITES_CHANGED;
    SvcTest::ClearCalls();
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, event);
    SvcTest::FlushEvents();
    // While the panel is hidden, a favourites event does not rebuild the tree, even after the 700
    // ms wait.
    QTest::qWait(700);
    QCOMPARE(SvcTest::CountCalls("GetCollectRoot"), 0);

    m_panel->show();
    QCOMPARE(SvcTest::CountCalls("GetCollectRoot"), 1); // the show rebuilds
    // Three favourites events and one event of another type, all within the wait, cause only one
    // more rebuild, which brings the count to 2.
    for (int i = 0; i < 3; ++i)
        SvcTest::InjectEvent(EVT_GROUP_DEVICE, event);
    event.eventType = EVT_DEVICE_TREE_CHANGED + 100; // not a favourites change
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, event);
    SvcTest::FlushEvents();
    QTest::qWait(800);
    QCOMPARE(SvcTest::CountCalls("GetCollectRoot"), 2);
}

void TestCollectPanel::deleteFolders()
{
    const qlonglong inner = AddFolder(kLobby, QStringLiteral("Inner"));
    const qlonglong plain = AddFolder(kRoot, QStringLiteral("Plain"));
    CServiceManager::GetInstance()->AvAddChnsByOrg(plain, {MakeChannelId(3, 0)});
    m_panel->SetCheckable(true);
    m_panel->ResetModel();
    TreeModel* model = m_panel->GetModel();
    // Everything checked: the top folder stays, Lobby holds a sub-folder.
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    m_messages->Take();
    SvcTest::ClearCalls();

    AnswerQuestion(true);
    m_panel->OnMutiDeleteCollection();
    // The channels of Lobby and Plain are removed and one batch call deletes Inner and Plain.
    // Lobby and the top folder both remain, and Lobby's refusal is the only message shown.
    QCOMPARE(m_messages->Take(),
             QStringList{CollectPanel::tr("The organization contains other organization(s) and cannot be deleted.")});
    QCOMPARE(SvcTest::CountCalls("AvDelChnsByOrg"), 2); // Lobby's and Plain's channels
    QCOMPARE(SvcTest::CountCalls("BatchDeleteOrgInfo"), 1);
    COrgBean record;
    CServiceManager* svc = CServiceManager::GetInstance();
    // Adding 0 turns the enum into an int, so that QCOMPARE compares two values of the same type.
    QCOMPARE(svc->OrgGetLogicOrgBean(inner, record), 0 + SVC_ERR_NOT_FOUND);
    QCOMPARE(svc->OrgGetLogicOrgBean(plain, record), 0 + SVC_ERR_NOT_FOUND);
    QCOMPARE(svc->OrgGetLogicOrgBean(kLobby, record), 0);
    QCOMPARE(svc->OrgGetLogicOrgBean(kRoot, record), 0);

    // "No" deletes nothing.
    m_panel->ResetModel();
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    SvcTest::ClearCalls();
    // When the question is answered no, there is neither a channel removal nor a folder deletion.
    AnswerQuestion(false);
    m_panel->OnMutiDeleteCollection();
    QCOMPARE(SvcTest::CountCalls("BatchDeleteOrgInfo") + SvcTest::CountCalls("AvDelChnsByOrg"), 0);
}

void TestCollectPanel::deleteWithoutSelection()
{
    m_panel->GetTreeView()->setCurrentIndex(QModelIndex());
    AnswerQuestion(true);
    m_panel->OnMutiDeleteCollection();
    QCOMPARE(m_messages->Take(), QStringList{CollectPanel::tr("Please select at least one item.")});

    // The add button wants a folder.
    press(MakeChannelId(1, 0), TREE_NODE_VIDEO, -1);
    m_panel->OnOpenAddChnDialog();
    QCOMPARE(m_messages->Take(), QStringList{CollectPanel::tr("Please select one folder.")});
}

void TestCollectPanel::collectDialogAddsToTheRowsFolder()
{
    const CHN_ID channel = MakeChannelId(3, 7);
    ChannelCollectDialog dialog(channel, 1);
    auto* panel = dialog.findChild<CollectPanel*>(QStringLiteral("oCollect"));
    QVERIFY(panel);
    // The panel inside this dialog hides its add-channel button.
    QVERIFY(!panel->findChild<QPushButton*>(QStringLiteral("AddChannel"))->isVisibleTo(&dialog));

    // No row: nothing added, closed all the same.
    dialog.OnAddItem();
    QCOMPARE(dialog.result(), 1);
    std::list<CChannelBean> members;
    CServiceManager::GetInstance()->DevGetLogicChannelList(kLobby, CHN_VIDEO, 1, members);
    QCOMPARE(members.size(), size_t(2));

    // A channel row: the channel goes to that row's folder.
    TreeModel* model = panel->GetModel();
    // When a channel row is current, the channel is added to that row's parent folder, Lobby, and
    // becomes its last member.
    panel->GetTreeView()->setCurrentIndex(
        model->IndexOfItem(Node(model, MakeChannelId(1, 0), TREE_NODE_VIDEO)));
    dialog.OnAddItem();
    CServiceManager::GetInstance()->DevGetLogicChannelList(kLobby, CHN_VIDEO, 1, members);
    QCOMPARE(members.size(), size_t(3));
    QCOMPARE(members.back().id, channel);

    dialog.OnCancel();
    QCOMPARE(dialog.result(), 0);
}

void TestCollectPanel::addChannelsLimitCountsEachChannelOnce()
{
    // 1024 cameras, one of them also in a logic group: 1025 ticked rows, 1024 channels.
    QVERIFY(SvcTest::SeedLargeSite(32, 32));
    COrgBean group;
    group.id = 500;
    group.kind = ORG_LOGIC_GROUP;
    group.name = "Group";
    group.orderNo = 1;
    QVERIFY(SvcTest::SetLogicGroup(group, {MakeChannelId(1, 0)}));

    AddChannelDialog dialog(77, 1);
    auto* panel = dialog.findChild<CollChnPanel*>(QStringLiteral("oChannel"));
    QVERIFY(panel);
    QSignalSpy added(&dialog, &AddChannelDialog::add_channels);
    m_messages->Take();

    // When nothing is ticked, the dialog only shows the selection message.
    dialog.OnAddItem();
    QCOMPARE(m_messages->Take(), QStringList{AddChannelDialog::tr("Please select at least one item.")});

    TreeModel* model = panel->GetModel();
    for (int r = 0; r < model->rowCount(); ++r)
        model->setData(model->index(r, 0), Qt::Checked, Qt::CheckStateRole);
    QList<qlonglong> ticked;
    // Every video row is ticked, so the camera that sits in both the site tree and group 500
    // counts twice here.
    model->GetCheckedIds(ticked, TREE_NODE_VIDEO, true, false);
    QCOMPARE(ticked.size(), 1025);

    dialog.OnAddItem();
    QCOMPARE(m_messages->Take(), QStringList());
    QCOMPARE(added.size(), 1);
    // The signal carries the dialog's folder id 77 and 1024 channel ids, so the duplicate camera
    // is sent once and the limit of 1024 is met rather than exceeded.
    QCOMPARE(added.at(0).at(0).toLongLong(), 77LL);
    const auto ids = added.at(0).at(1).value<QList<CHN_ID>>();
    QCOMPARE(ids.size(), 1024);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // 1025 different cameras are one too many.
    QVERIFY(SvcTest::SeedLargeSite(41, 25));
    AddChannelDialog big(77, 1);
    TreeModel* bigModel = big.findChild<CollChnPanel*>(QStringLiteral("oChannel"))->GetModel();
    for (int r = 0; r < bigModel->rowCount(); ++r)
        bigModel->setData(bigModel->index(r, 0), Qt::Checked, Qt::CheckStateRole);
    QSignalSpy bigAdded(&big, &AddChannelDialog::add_channels);
    big.OnAddItem();
    QCOMPARE(m_messages->Take(), QStringList{AddChannelDialog::tr("Up to %1 channels are allowed.").arg(1024)});
    QCOMPARE(bigAdded.size(), 0);
}

} // namespace tree_tst_collect_panel

OMNILO_TEST_MAIN(tree_tst_collect_panel::TestCollectPanel)
#include "tst_collect_panel.moc"
