/*
 * Checks the tree panel that lists live and playback views, through Qt Test. Before each test,
 * init resets the service data to the Demo site and builds a message probe and a new ViewPanel.
 * The private helpers find the tree's top-level groups and name-matched items and make an item
 * current, which the panel's selection-based slots read. Tests that reach a dialog first arm a
 * PatrolFixture modal handler or question answer, then call the slot, then check the emitted
 * signals, item icons, service calls and messages.
 */
#include "common/pinyin_manager.h"
#include "common/group_info.h"
#include "live/multi_seq_edit_dlg.h"
#include "live/view_config_dlg.h"
#include "live/view_panel.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "event_helpers.h"
#include "patrol_fixture.h"
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

// After the library's records, which it uses.
#include "../tree/panel_probe.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace live_tst_view_panel {

namespace {

// Singleton access used to read, add and modify view and sequence records underneath the panel.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

// Unlike the form test, this test uses no table fixture and builds its own tree helpers on the
// panel's model and TreeViewEx.
class TestViewPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void liveAndPlaybackLists();
    void currentIcons();
    void failedQueryKeepsGroups();
    void rebuildsOnViewEventWithFilter();
    void selectedViewId();
    void editAndDeleteGuards();
    void deleteEmitsAfterSuccess();
    void renameReportsSuccess();
    void sequenceDisplays();
    void withoutEditRightNothingEdits();

private:
    TreeModel* model() const { return m_panel->GetModel(); }
    TreeViewEx* treeView() const { return m_panel->findChild<TreeViewEx*>(QStringLiteral("treeView")); }
    // Keeps the items whose parent is the model root, in the order GetAllItems gives them. The
    // tests take index 0 as the default live group and index 1 as the custom group.
    QList<TreeItem*> groups() const
    {
        QList<TreeItem*> out;
        QList<TreeItem*> all;
        model()->GetAllItems(nullptr, all);
        for (TreeItem* item : all) {
            if (model()->IsRoot(item->parent()))
                out << item;
        }
        return out;
    }
    // Returns the first item whose bean name equals the text, or nullptr if no item has that name.
    TreeItem* node(const QString& text) const
    {
        QList<TreeItem*> all;
        model()->GetAllItems(nullptr, all);
        for (TreeItem* item : all) {
            if (item->bean.name == text)
                return item;
        }
        return nullptr;
    }
    QStringList childTexts(const TreeItem* group) const
    {
        QStringList out;
        for (const TreeItem* child : group->children())
            out << child->bean.name;
        return out;
    }
    QModelIndex indexOf(const QString& text) const { return model()->IndexOfItem(node(text)); }
    // Sets the current index of the tree; GetSelViewId and the edit and delete slots act on that
    // current item.
    void makeCurrent(const QString& text) { treeView()->setCurrentIndex(indexOf(text)); }

    // cleanup releases the panel before this probe, the reverse of the order in which init creates
    // them.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<ViewPanel> m_panel;
};

void TestViewPanel::initTestCase()
{
    // The readings come from the test data folder and are loaded once for the run; if loading
    // fails, Qt Test skips every test.
    QVERIFY(PinyinManager::GetInstance()->LoadReadings(
        TestSupport::TestData(QStringLiteral("common/unihan_readings.txt"))));
}

void TestViewPanel::init()
{
    // Each test starts from the Demo data, so removals and renames made by earlier tests do not
    // carry over.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    m_messages = std::make_unique<MessageProbe>();
    m_panel = std::make_unique<ViewPanel>(nullptr);
}

void TestViewPanel::cleanup()
{
    m_panel.reset();
    m_messages.reset();
}

void TestViewPanel::liveAndPlaybackLists()
{
    const QList<TreeItem*> live = groups();
    QCOMPARE(live.size(), 2);
    QCOMPARE(live.at(0)->bean.name, QStringLiteral("Default View"));
    QCOMPARE(childTexts(live.at(0)),
             (QStringList{"1-Split", "4-Split", "9-Split", "16-Split", "25-Split"}));
    // Record 6 is a kind-0 record beyond the splits; the imported view shows in the live form.
    QCOMPARE(childTexts(live.at(1)), (QStringList{"大堂 Lobby", "Sequences", "Cloud 云",
                                                  "Overview 全景", "Imported"}));

    // Switching to playback needs InitTree to rebuild. That leaves one custom group with no
    // buttons and without the imported view, and the tool frame is hidden.
    m_panel->SetPlaybackMode(true);
    m_panel->InitTree();
    const QList<TreeItem*> playback = groups();
    QCOMPARE(playback.size(), 1);
    QCOMPARE(playback.at(0)->bean.name, QStringLiteral("Custom View"));
    QVERIFY(playback.at(0)->Buttons().isEmpty());
    QCOMPARE(childTexts(playback.at(0)),
             (QStringList{"大堂 Lobby", "Sequences", "Cloud 云", "Overview 全景"}));
    QVERIFY(m_panel->findChild<QFrame*>(QStringLiteral("ScenePanelFrame"))->isHidden());
}

void TestViewPanel::currentIcons()
{
    QList<qint64> played;
    // Collects the id carried by each play_view signal.
    connect(m_panel.get(), &ViewPanel::play_view, this,
            [&played](CViewBean& view) { played << view.id; });
    QModelIndex lobby = indexOf(QStringLiteral("大堂 Lobby"));
    // Playing Lobby emits id 7 and gives it the selected custom icon, while the splits keep their
    // plain view_N icons.
    m_panel->OnPlayView(lobby);
    QCOMPARE(played, QList<qint64>{7});
    QCOMPARE(node(QStringLiteral("大堂 Lobby"))->icon,
             QStringLiteral(":/pic/custom_view/custom_view_sel.png"));
    QCOMPARE(node(QStringLiteral("1-Split"))->icon, QStringLiteral(":/pic/custom_view/view_1.png"));

    CViewBean split;
    QCOMPARE(svc()->ViewGetElement(2, split), 0);
    // Making record 2 (4-Split) current moves the selected icon to it and puts Lobby back on the
    // plain item icon.
    m_panel->setCurView(split);
    QCOMPARE(node(QStringLiteral("4-Split"))->icon,
             QStringLiteral(":/pic/custom_view/default_view_4_sel.png"));
    QCOMPARE(node(QStringLiteral("大堂 Lobby"))->icon,
             QStringLiteral(":/pic/custom_view/custom_view_item.png"));

    // A group's own id reads nothing, so nothing plays.
    QModelIndex group = model()->IndexOfItem(groups().at(1));
    m_panel->OnPlayView(group);
    QCOMPARE(played.size(), 1);
    QModelIndex invalid;
    m_panel->OnPlayView(invalid);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid index"));
}

void TestViewPanel::failedQueryKeepsGroups()
{
    // When the view query fails, both groups are still built, but neither has children.
    SvcTest::FailNext("ViewQueryElement", 2005);
    m_panel->InitTree();
    const QList<TreeItem*> live = groups();
    QCOMPARE(live.size(), 2);
    QVERIFY(!live.at(0)->hasChildren());
    QVERIFY(!live.at(1)->hasChildren());
}

void TestViewPanel::rebuildsOnViewEventWithFilter()
{
    // The filter is set before the add. The new node appears only once the event is delivered, and
    // the rebuilt tree still applies the filter.
    m_panel->on_Filter(QStringLiteral("Lobby"));
    CViewBean added;
    added.name = "Lobby 2";
    QCOMPARE(svc()->ViewAddElement(added), 0);
    QVERIFY(!node(QStringLiteral("Lobby 2")));
    EventHelpers::Deliver();
    QVERIFY(node(QStringLiteral("Lobby 2")));
    // Shown: the filter leaves in the tree what matches and the path to it, nothing else.
    QVERIFY(indexOf(QStringLiteral("Lobby 2")).isValid());
    QVERIFY(!indexOf(QStringLiteral("Sequences")).isValid());
}

void TestViewPanel::selectedViewId()
{
    // -1 with nothing current, -2 with a group current, otherwise the view's own id (9 for Cloud).
    QCOMPARE(m_panel->GetSelViewId(), -1LL);
    treeView()->setCurrentIndex(model()->IndexOfItem(groups().at(1)));
    QCOMPARE(m_panel->GetSelViewId(), -2LL);
    makeCurrent(QStringLiteral("Cloud 云"));
    QCOMPARE(m_panel->GetSelViewId(), 9LL);
}

void TestViewPanel::editAndDeleteGuards()
{
    // With nothing current, delete and edit each ask for one item; with a group current, both stay
    // silent.
    m_panel->OnDelete();
    m_panel->on_btnEdit_clicked();
    QCOMPARE(m_messages->Take(), (QStringList{QStringLiteral("Please select one item."),
                                              QStringLiteral("Please select one item.")}));

    treeView()->setCurrentIndex(model()->IndexOfItem(groups().at(0)));
    m_panel->OnDelete();
    m_panel->on_btnEdit_clicked();
    QVERIFY(m_messages->Take().isEmpty());

    // A split cannot be edited or deleted: each slot shows the default-view message, and no delete
    // is sent.
    makeCurrent(QStringLiteral("1-Split"));
    m_panel->OnDelete();
    m_panel->on_btnEdit_clicked();
    QCOMPARE(m_messages->Take(),
             (QStringList{QStringLiteral("Cannot edit or delete a default view."),
                          QStringLiteral("Cannot edit or delete a default view.")}));
    QCOMPARE(SvcTest::CountCalls("ViewDelElements"), 0);

    // Edit opens the editor on the record read.
    makeCurrent(QStringLiteral("Sequences"));
    QString opened;
    PatrolFixture::OnModal<ViewConfigDlg>([&opened](ViewConfigDlg* dlg) {
        opened = QString::fromStdString(dlg->View().name);
        dlg->reject();
    });
    m_panel->on_btnEdit_clicked();
    QCOMPARE(opened, QStringLiteral("Sequences"));
}

void TestViewPanel::deleteEmitsAfterSuccess()
{
    // Records every delete_view emission, so the test can check that only a successful delete
    // signals.
    QSignalSpy deleted(m_panel.get(), &ViewPanel::delete_view);
    makeCurrent(QStringLiteral("Sequences"));
    // Declining the question stops the delete before any service call.
    PatrolFixture::AnswerQuestion(false);
    m_panel->OnDelete();
    QCOMPARE(SvcTest::CountCalls("ViewDelElements"), 0);

    // The view went before the panel heard of it: the item's own code is shown.
    QVERIFY(SvcTest::RemoveView(8));
    PatrolFixture::AnswerQuestion(true);
    m_panel->OnDelete();
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(m_messages->Take().size(), 1);

    makeCurrent(QStringLiteral("Cloud 云"));
    PatrolFixture::AnswerQuestion(true);
    // The successful delete emits delete_view with id 9, and the record can no longer be read.
    m_panel->OnDelete();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first().first().toLongLong(), 9LL);
    CViewBean gone;
    QVERIFY(svc()->ViewGetElement(9, gone) != 0);
}

void TestViewPanel::renameReportsSuccess()
{
    makeCurrent(QStringLiteral("Cloud 云"));
    QString title;
    // Rename goes through a GroupInfo dialog titled "Edit View Name". The new text is saved, and
    // the view's panes, shown by the first device key, are kept unchanged.
    PatrolFixture::OnModal<GroupInfo>([&title](GroupInfo* dlg) {
        title = dlg->windowTitle();
        dlg->findChild<QLineEdit*>()->setText(QStringLiteral("云 Renamed"));
        dlg->on_oOkBtn_clicked();
    });
    m_panel->OnEdit();
    QCOMPARE(title, QStringLiteral("Edit View Name"));
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: View modified successfully.")});
    CViewBean renamed;
    QCOMPARE(svc()->ViewGetElement(9, renamed), 0);
    QCOMPARE(renamed.name, std::string("云 Renamed"));
    QCOMPARE(renamed.panes.at(0).devKey, std::string("CLD00002601"));
}

void TestViewPanel::sequenceDisplays()
{
    // Removes all five custom views so the custom group is empty; InitTree rebuilds the tree
    // without them.
    for (long long id : {7, 8, 9, 10, 11})
        QVERIFY(SvcTest::RemoveView(id));
    m_panel->InitTree();
    QList<QPair<QList<qint64>, int>> custom;
    connect(m_panel.get(), &ViewPanel::seq_display_custom_views, this,
            [&custom](QList<qint64>& ids, int seconds) { custom.append({ids, seconds}); });
    QList<qint64> builtIn;
    connect(m_panel.get(), &ViewPanel::seq_display_default_view, this,
            [&builtIn](CViewBean& view, int) { builtIn << view.id; });
    QModelIndex group = model()->IndexOfItem(groups().at(1));

    PatrolFixture::OnModal<MultiSeqEditDlg>([](MultiSeqEditDlg* dlg) { dlg->on_btnCancel_clicked(); });
    // Button 3 on the custom group opens the sequence dialog. Cancel emits nothing; OK emits an
    // empty id list with 5 seconds.
    m_panel->on_pushTreeItemButton(3, group);
    QVERIFY(custom.isEmpty());

    PatrolFixture::OnModal<MultiSeqEditDlg>([](MultiSeqEditDlg* dlg) { dlg->on_btnOK_clicked(); });
    m_panel->on_pushTreeItemButton(3, group);
    QCOMPARE(custom.size(), 1);
    QVERIFY(custom.first().first.isEmpty());
    QCOMPARE(custom.first().second, 5);

    // A split's sequence display becomes the current view only once confirmed.
    QModelIndex split = indexOf(QStringLiteral("9-Split"));
    PatrolFixture::OnModal<MultiSeqEditDlg>([](MultiSeqEditDlg* dlg) { dlg->on_btnCancel_clicked(); });
    m_panel->on_pushTreeItemButton(3, split);
    QVERIFY(builtIn.isEmpty());
    QCOMPARE(node(QStringLiteral("9-Split"))->icon, QStringLiteral(":/pic/custom_view/view_9.png"));
    PatrolFixture::OnModal<MultiSeqEditDlg>([](MultiSeqEditDlg* dlg) { dlg->on_btnOK_clicked(); });
    split = indexOf(QStringLiteral("9-Split"));
    m_panel->on_pushTreeItemButton(3, split);
    // After OK on 9-Split, its record id 3 is emitted and its icon changes to the selected default
    // icon.
    QCOMPARE(builtIn, QList<qint64>{3});
    QCOMPARE(node(QStringLiteral("9-Split"))->icon,
             QStringLiteral(":/pic/custom_view/default_view_9_sel.png"));
}

void TestViewPanel::withoutEditRightNothingEdits()
{
    // Without the tool frame, the custom group and Lobby each keep one button (id 1 on Lobby), and
    // rename is disabled.
    m_panel->ShowToolFrame(false);
    QVERIFY(m_panel->findChild<QFrame*>(QStringLiteral("ScenePanelFrame"))->isHidden());
    QCOMPARE(groups().at(1)->Buttons().size(), 1);
    QCOMPARE(node(QStringLiteral("大堂 Lobby"))->Buttons().size(), 1);
    QCOMPARE(node(QStringLiteral("大堂 Lobby"))->Buttons().first().id, 1);
    QVERIFY(!m_panel->RenameAction()->isEnabled());

    // Were a dialog or question to open, it would be answered and noted.
    bool asked = false;
    // Arms a handler for any QDialog that sets the flag and rejects it; it is armed again before
    // each action.
    const auto watch = [&asked] {
        PatrolFixture::OnModal<QDialog>([&asked](QDialog* dlg) {
            asked = true;
            dlg->reject();
        });
    };
    makeCurrent(QStringLiteral("大堂 Lobby"));
    watch();
    m_panel->OnDelete();
    watch();
    m_panel->OnEdit();
    watch();
    m_panel->on_btnEdit_clicked();
    watch();
    m_panel->on_btnAdd_clicked();
    QModelIndex group = model()->IndexOfItem(groups().at(1));
    watch();
    m_panel->on_pushTreeItemButton(2, group);
    QModelIndex lobby = indexOf(QStringLiteral("大堂 Lobby"));
    watch();
    m_panel->on_pushTreeItemButton(0, lobby);
    // Lets queued events run, so that a dialog opened late would still show before the flag is
    // checked.
    QTest::qWait(0);
    QVERIFY(!asked);
    QCOMPARE(SvcTest::CountCalls("ViewDelElements") + SvcTest::CountCalls("ViewModifyElement"), 0);
    QVERIFY(m_messages->Take().isEmpty());

    // Turning the frame back on gives the custom group two buttons again.
    m_panel->ShowToolFrame(true);
    QCOMPARE(groups().at(1)->Buttons().size(), 2);
}

} // namespace live_tst_view_panel

OMNILO_TEST_MAIN(live_tst_view_panel::TestViewPanel)
#include "tst_view_panel.moc"
