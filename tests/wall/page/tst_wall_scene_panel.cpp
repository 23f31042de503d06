/*
 * Tests WallScenePanel, the list of saved scenes for one wall, and WallSceneEdit, the scene name
 * dialog, against the demo site. init gives each test a fresh demo site, a logged-in session and a
 * new MessageProbe that collects the messages the code shows, and cleanup deletes the probe. The
 * tests drive the panel by setting a wall id, by clicking buttons found by object name and by
 * calling its slots directly. They read the results from QSignalSpy and from the service call
 * counters that SvcTest keeps.
 */
#include "wall/page/wall_scene_edit.h"
#include "wall/page/wall_scene_panel.h"

#include "common/custom_edit.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "device_records.h"
#include "../../tree/panel_probe.h"
#include "question_helpers.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace wall_tst_wall_scene_panel {

namespace {
const WALL_ID kScenePanelD1 = 3; // one saved scene, limit 8
const WALL_ID kScenePanelDc = 1; // no saved scene

// The lookup goes by object name, so these tests depend on the names the panel gives its buttons.
QPushButton* scenePanelButton(const WallScenePanel& panel, const char* name)
{
    return panel.findChild<QPushButton*>(QLatin1String(name));
}
} // namespace

// The scene list of a wall and the scene name dialog.
class TestWallScenePanel : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can store only arguments of registered types; registering COMMON_ID lets the
    // tests read them back with value<COMMON_ID>().
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }
    void init();
    void cleanup();
    void listsTheWallsScenes();
    void playButtonSwitches();
    void addCountsEveryScene();
    void editAndDeleteNeedARow();
    void followsItsWallsEvents();
    void nameDialog();

private:
    // Created in init and deleted in cleanup, so no message carries over from one test to the
    // next.
    MessageProbe* m_messages = nullptr;
};

void TestWallScenePanel::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    // Every test needs a session, so a non-zero return fails the test before anything else runs.
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = new MessageProbe;
}

void TestWallScenePanel::cleanup()
{
    delete m_messages;
    m_messages = nullptr;
}

void TestWallScenePanel::listsTheWallsScenes()
{
    WallScenePanel panel;
    // With no wall set yet, the add button is disabled.
    QVERIFY(!scenePanelButton(panel, "ScenebtnAdd")->isEnabled());
    panel.setWallId(kScenePanelD1);
    QCOMPARE(panel.model()->rowCount(), 1);
    const TreeItem* row = panel.model()->ItemOf(panel.model()->index(0, 0));
    QCOMPARE(row->bean.name, QStringLiteral("默认场景 Default"));
    QCOMPARE(row->bean.nodeType, int(TREE_NODE_WALL_SCENE));
    // A scene row has a single item button, index 0, which playButtonSwitches presses to switch
    // scenes.
    QCOMPARE(row->Buttons().size(), 1);
    // Edit and delete are enabled as soon as the wall has scenes, before any row is selected;
    // editAndDeleteNeedARow covers a click with no selection.
    for (const char* name : {"ScenebtnAdd", "ScenebtnEdit", "ScenebtnDel"})
        QVERIFY(scenePanelButton(panel, name)->isEnabled());

    // An id of -1 empties the list and disables all three buttons again.
    panel.setWallId(-1);
    QCOMPARE(panel.model()->rowCount(), 0);
    for (const char* name : {"ScenebtnAdd", "ScenebtnEdit", "ScenebtnDel"})
        QVERIFY(!scenePanelButton(panel, name)->isEnabled());
}

void TestWallScenePanel::playButtonSwitches()
{
    WallScenePanel panel;
    panel.setWallId(4);
    QSignalSpy switched(&panel, &WallScenePanel::switch_scene);
    // Cleared after setWallId, so the count below holds only the reload caused by the switch.
    SvcTest::ClearCalls();
    QModelIndex second = panel.model()->index(1, 0);
    const qlonglong id = panel.model()->ItemOf(second)->bean.IdValue();
    // Pressing button 0 on row 1 emits switch_scene with that row's id and reads the scene list
    // once more.
    panel.On_pushTreeItemButton(0, second);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.front().front().value<COMMON_ID>(), COMMON_ID(id));
    QCOMPARE(SvcTest::CountCalls("VideoWallGetSceneList"), 1); // reloaded
    QModelIndex first = panel.model()->index(0, 0);
    // Rows have no button 1, so this press emits nothing and the count stays at 1.
    panel.On_pushTreeItemButton(1, first);
    QCOMPARE(switched.count(), 1);
}

void TestWallScenePanel::addCountsEveryScene()
{
    WallScenePanel panel;
    QSignalSpy added(&panel, &WallScenePanel::add_scene);
    panel.setWallId(kScenePanelDc);
    // Wall 1 has no scenes, so add_scene carries 0.
    scenePanelButton(panel, "ScenebtnAdd")->click();
    panel.setWallId(4);
    // add_scene carries the count of all the wall's scenes, 2 here, and not the count of rows left
    // visible by the filter.
    panel.OnFilter(QStringLiteral("夜间")); // hides one of the two
    scenePanelButton(panel, "ScenebtnAdd")->click();
    QCOMPARE(added.count(), 2);
    QCOMPARE(added.at(0).front().value<COMMON_ID>(), COMMON_ID(0));
    QCOMPARE(added.at(1).front().value<COMMON_ID>(), COMMON_ID(2));
}

void TestWallScenePanel::editAndDeleteNeedARow()
{
    WallScenePanel panel;
    panel.setWallId(4);
    QSignalSpy edited(&panel, &WallScenePanel::edit_scene);
    QSignalSpy deleted(&panel, &WallScenePanel::del_scene);
    // With no current row, each click shows "Please select a scene." and emits nothing, so two
    // equal messages are expected.
    scenePanelButton(panel, "ScenebtnEdit")->click();
    scenePanelButton(panel, "ScenebtnDel")->click();
    QCOMPARE(m_messages->TakeTyped(), (QStringList{QStringLiteral("1: Please select a scene."),
                                                   QStringLiteral("1: Please select a scene.")}));
    QCOMPARE(edited.count() + deleted.count(), 0);

    const QModelIndex row = panel.model()->index(1, 0);
    const COMMON_ID id = panel.model()->ItemOf(row)->bean.IdValue();
    panel.treeView()->setCurrentIndex(row);
    scenePanelButton(panel, "ScenebtnEdit")->click();
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.front().front().value<COMMON_ID>(), id);
    // Pre-answers the confirmation that the delete button asks for; answering no leaves del_scene
    // unemitted, and answering yes emits it with the selected row's id.
    QuestionHelpers::AnswerQuestion(false);
    scenePanelButton(panel, "ScenebtnDel")->click();
    QCOMPARE(deleted.count(), 0);
    QuestionHelpers::AnswerQuestion(true);
    scenePanelButton(panel, "ScenebtnDel")->click();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.front().front().value<COMMON_ID>(), id);
}

void TestWallScenePanel::followsItsWallsEvents()
{
    WallScenePanel panel;
    panel.setWallId(kScenePanelD1);
    // Cleared after the initial load, so only reloads caused by the events below are counted.
    SvcTest::ClearCalls();
    CVideoWallSceneInfo other;
    other.name = "Elsewhere";
    QCOMPARE(CServiceManager::GetInstance()->VideoWallAddScene(kScenePanelDc, other), 0);
    // FlushEvents delivers the queued service events and processEvents runs the panel's handlers;
    // a scene added to another wall must not cause a reload.
    SvcTest::FlushEvents();
    QCoreApplication::processEvents();
    QCOMPARE(SvcTest::CountCalls("VideoWallGetSceneList"), 0);

    CVideoWallSceneInfo mine;
    mine.name = "Mine";
    QCOMPARE(CServiceManager::GetInstance()->VideoWallAddScene(kScenePanelD1, mine), 0);
    SvcTest::FlushEvents();
    // QTRY_COMPARE polls until the reload has run; after it, exactly one list read must have
    // happened.
    QTRY_COMPARE(panel.model()->rowCount(), 2);
    QCOMPARE(SvcTest::CountCalls("VideoWallGetSceneList"), 1);
}

void TestWallScenePanel::nameDialog()
{
    WallSceneEdit dialog(nullptr);
    auto* edit = dialog.findChild<CustomEdit*>(QStringLiteral("lineEdit"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QVERIFY(edit && ok);
    dialog.show();
    // An empty name keeps the dialog open and shows the message instead of accepting.
    ok->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: The scene name cannot be empty.")});

    // Typing 21 characters leaves 20 in the field, the most the name takes.
    QTest::keyClicks(edit, QString(21, QLatin1Char('a')));
    QCOMPARE(dialog.getName(), QString(20, QLatin1Char('a')));
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // getName returns the spaces as they were set, with no trimming.
    dialog.setName(QStringLiteral("  "));
    QCOMPARE(dialog.getName(), QStringLiteral("  "));
}

} // namespace wall_tst_wall_scene_panel

OMNILO_TEST_MAIN(wall_tst_wall_scene_panel::TestWallScenePanel)
#include "tst_wall_scene_panel.moc"
