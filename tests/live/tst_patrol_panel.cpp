/*
 * Tests the sequence tree panel, which lists the enabled sequences from the service in pinyin
 * order and updates on service events. Data changes either directly through SvcTest followed by
 * ResetModel, or through service calls whose effects show only after EventHelpers::Deliver. The
 * helpers visibleNames, node and makeCurrent read and steer the panel's TreeModel and its view.
 * Pinyin readings and the COMMON_ID meta-type, which QSignalSpy needs for signals carrying that
 * type, are set up once; each test gets a fresh demo site, a login, a message probe and a new
 * panel.
 */
#include "common/pinyin_manager.h"
#include "live/patrol_panel.h"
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

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace live_tst_patrol_panel {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Builds an enabled sequence with one entry on channel (1, 0), stream 255 and preset 0. A nonzero
// id overwrites that stored sequence through SetPatrol; id 0 is used for sequences added through
// PatrolAddElement, which then carry the assigned id.
CPatrolBean sequence(long long id, const char* name, int enable = 1)
{
    CPatrolBean p;
    p.id = id;
    p.name = name;
    p.enable = enable;
    p.resList.push_back(CPatrolRes{MakeChannelId(1, 0), 255, 0, ""});
    return p;
}

} // namespace

class TestPatrolPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void enabledInPinyinOrder();
    void keywordSurvivesReload();
    void changesShowOnEvent();
    void bindMarks();
    void deleteAsksFirst();
    void selectedSequence();
    void doubleClickPlays();

private:
    QStringList visibleNames() const;
    TreeItem* node(int id) const;
    void makeCurrent(int id);

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<PatrolPanel> m_panel;
};

void TestPatrolPanel::initTestCase()
{
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    QVERIFY(PinyinManager::GetInstance()->LoadReadings(
        TestSupport::TestData(QStringLiteral("common/unihan_readings.txt"))));
}

void TestPatrolPanel::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
    m_panel = std::make_unique<PatrolPanel>();
}

void TestPatrolPanel::cleanup()
{
    m_panel.reset();
    m_messages.reset();
}

// Collects the names of top-level rows the view does not hide, in row order, so rows kept but
// hidden by the filter are left out.
QStringList TestPatrolPanel::visibleNames() const
{
    QStringList names;
    TreeModel* model = m_panel->GetModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!model->View()->isRowHidden(row, QModelIndex()))
            names << model->ItemOf(model->index(row, 0))->bean.name;
    }
    return names;
}

// Searches every item in the model for the id and returns null when the sequence has no node,
// which tests use to check absence.
TreeItem* TestPatrolPanel::node(int id) const
{
    QList<TreeItem*> all;
    m_panel->GetModel()->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id)
            return item;
    }
    return nullptr;
}

// Makes the sequence's node the view's current index, which is what OnDelete acts on.
void TestPatrolPanel::makeCurrent(int id)
{
    TreeModel* model = m_panel->GetModel();
    model->View()->setCurrentIndex(model->IndexOfItem(node(id)));
}

void TestPatrolPanel::enabledInPinyinOrder()
{
    // Sequence 3 is stored disabled, so it has no node, while 1, 2 and 4 do.
    QVERIFY(!node(3)); // "Night 夜间" is disabled
    QVERIFY(node(1) && node(2) && node(4));
    QCOMPARE(node(1)->icon, QStringLiteral(":/pic/tree_node/patrol_res.png"));

    // Code points order these 张, 李, 阿; their readings zhang, li, a.
    QVERIFY(SvcTest::SetPatrol(sequence(1, "张 Tour")));
    QVERIFY(SvcTest::SetPatrol(sequence(2, "李 Tour")));
    QVERIFY(SvcTest::SetPatrol(sequence(4, "阿 Tour")));
    // After renaming 1, 2 and 4 and rebuilding, the names must come out in reading order, not
    // code-point order.
    m_panel->ResetModel();
    QCOMPARE(visibleNames(),
             (QStringList{
                 QStringLiteral("阿 Tour"), QStringLiteral("李 Tour"), QStringLiteral("张 Tour")}));

    std::list<CBatchTaskResult> items{{3, 0}};
    // Enabling sequence 3 through the service (first argument 1) adds its node once the event is
    // delivered.
    QCOMPARE(svc()->PatrolEnable(1, items), 0);
    EventHelpers::Deliver();
    QVERIFY(node(3));
}

void TestPatrolPanel::keywordSurvivesReload()
{
    // A keyword filter must stay applied across the reload an added sequence triggers: the new
    // Parking West is shown and the others stay hidden.
    m_panel->on_Filter(QStringLiteral("Parking"));
    QCOMPARE(visibleNames(), QStringList{QStringLiteral("Parking 停车场")});
    CPatrolBean added = sequence(0, "Parking West");
    QCOMPARE(svc()->PatrolAddElement(added), 0);
    EventHelpers::Deliver();
    // Sorted because only the set of shown names matters here, not their order.
    QStringList names = visibleNames();
    names.sort();
    QCOMPARE(names,
             (QStringList{QStringLiteral("Parking West"), QStringLiteral("Parking 停车场")}));
}

// Add, modify and delete each leave the tree as it was until delivery, and each delivery emits one
// report_event, three in all.
void TestPatrolPanel::changesShowOnEvent()
{
    QSignalSpy reloads(m_panel.get(), &PatrolPanel::report_event);
    CPatrolBean added = sequence(0, "Added");
    QCOMPARE(svc()->PatrolAddElement(added), 0);
    QVERIFY(!node(int(added.id)));
    EventHelpers::Deliver();
    QVERIFY(node(int(added.id)));

    added.name = "Renamed";
    QCOMPARE(svc()->PatrolModifyElement(added), 0);
    QCOMPARE(node(int(added.id))->bean.name, QStringLiteral("Added"));
    EventHelpers::Deliver();
    QCOMPARE(node(int(added.id))->bean.name, QStringLiteral("Renamed"));

    std::list<CBatchTaskResult> items{{added.id, 0}};
    QCOMPARE(svc()->PatrolDelElements(items), 0);
    QVERIFY(node(int(added.id)));
    EventHelpers::Deliver();
    QVERIFY(!node(int(added.id)));
    QCOMPARE(reloads.count(), 3);
}

void TestPatrolPanel::bindMarks()
{
    const QString mark = QStringLiteral(":/pic/status/res_bind.png");
    // Binds are counted: two adds of sequence 1 need two removes before its mark goes, and the
    // mark changes only when the model is rebuilt.
    m_panel->AddBindPatrol(1);
    m_panel->AddBindPatrol(1);
    m_panel->DelayResetModel();
    QVERIFY(!node(1)->overlays.contains(mark)); // 500 ms later
    QTRY_VERIFY(node(1)->overlays.contains(mark));
    // Only the bound sequence gets the mark; sequence 2 stays unmarked.
    QVERIFY(!node(2)->overlays.contains(mark));

    m_panel->RemoveBindPatrol(1);
    m_panel->ResetModel();
    QVERIFY(node(1)->overlays.contains(mark));
    m_panel->RemoveBindPatrol(1);
    m_panel->ResetModel();
    QVERIFY(!node(1)->overlays.contains(mark));
}

void TestPatrolPanel::deleteAsksFirst()
{
    // With nothing current, Delete gives a typed message instead of asking.
    m_panel->OnDelete();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Please select one item.")});

    makeCurrent(2);
    QSignalSpy deleted(m_panel.get(), &PatrolPanel::delete_Patrol);
    // With sequence 2 current, a no answer calls nothing and emits nothing.
    PatrolFixture::AnswerQuestion(false);
    m_panel->OnDelete();
    QCOMPARE(SvcTest::CountCalls("PatrolDelElements"), 0);
    QCOMPARE(deleted.count(), 0);

    // A yes emits delete_Patrol with id 2, and the node goes only when the event is delivered.
    PatrolFixture::AnswerQuestion(true);
    m_panel->OnDelete();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.front().front().toLongLong(), 2LL);
    QVERIFY(node(2)); // until the event arrives
    EventHelpers::Deliver();
    QVERIFY(!node(2));

    // A failed PatrolDelElements (code 2005) on sequence 1 gives one message and emits no further
    // delete_Patrol.
    SvcTest::FailNext("PatrolDelElements", 2005);
    makeCurrent(1);
    PatrolFixture::AnswerQuestion(true);
    m_panel->OnDelete();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(m_messages->Take().size(), 1);
}

void TestPatrolPanel::selectedSequence()
{
    // -5 marks the id as untouched, so a failed call must not write it.
    COMMON_ID id = -5;
    QVERIFY(!m_panel->GetSelPatrolId(id, false));
    QVERIFY(m_messages->Take().isEmpty());
    // With nothing selected, GetSelPatrolId fails both times but raises the message only when its
    // second argument is true.
    QVERIFY(!m_panel->GetSelPatrolId(id, true));
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: Please select one sequence resource.")});
    QCOMPARE(id, -5LL);

    // After OnSetSelectPatrol(4) the selection succeeds and writes 4.
    m_panel->OnSetSelectPatrol(4);
    QVERIFY(m_panel->GetSelPatrolId(id, true));
    QCOMPARE(id, 4LL);
}

void TestPatrolPanel::doubleClickPlays()
{
    QSignalSpy played(m_panel.get(), &PatrolPanel::play_Patrol);
    QModelIndex index = m_panel->GetModel()->IndexOfItem(node(2));
    // Double-clicking sequence 2's node emits play_Patrol with id 2; the invalid index emits
    // nothing, so the count stays one.
    m_panel->OnDoubleClickItem(index);
    QModelIndex none;
    m_panel->OnDoubleClickItem(none);
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.front().front().toLongLong(), 2LL);
}

} // namespace live_tst_patrol_panel

// Runs TestPatrolPanel as the test program; the moc output follows for the Q_OBJECT class declared
// here.
OMNILO_TEST_MAIN(live_tst_patrol_panel::TestPatrolPanel)
#include "tst_patrol_panel.moc"
