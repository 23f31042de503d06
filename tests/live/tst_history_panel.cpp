// The play history panel: what it shows of the library's history, what it removes and
// clears, its filter across refreshes, and what a double click plays.
#include "live/history_panel.h"

#include "service_manager.h"

#include "common/search_edit.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include "test_support.h"
#include "test_main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace live_tst_history_panel {

namespace {

// The channel the tests play most; doubleClicks relies on it being online and
// keywordSurvivesRefresh filters by its name.
constexpr CHN_ID kCamera = 1;

// The ids under the folder that the filter leaves shown, in order.
QList<qlonglong> Shown(const HistoryPanel& panel)
{
    QList<qlonglong> ids;
    panel.Model()->GetVisibleIds(TREE_NODE_VIDEO, ids, QModelIndex());
    return ids;
}

// Reads the stored history straight from the library, independent of the panel.
std::list<long long> Stored()
{
    std::list<long long> ids;
    CServiceManager::GetInstance()->HisGetHistoryList(ids);
    return ids;
}

// The panel writes plays off the UI thread; its list waits for them, and the refresh each
// one posts is then delivered.
void WaitWritten(HistoryPanel& panel)
{
    std::list<CHN_ID> ids;
    // Called only for its waiting; the ids it returns are discarded.
    panel.GetHistoryList(ids);
    QCoreApplication::processEvents();
}

} // namespace

class TestHistoryPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsTheLibrarysOrder();
    void deletedChannelLeaves();
    void clearAndRefusedAdd();
    void keywordSurvivesRefresh();
    void doubleClicks();
    void hiddenPanelCatchesUp();
};

void TestHistoryPanel::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    // Clears the log so that HasLogLine in doubleClicks sees only lines from this test.
    SvcTest::ClearLog();
}

void TestHistoryPanel::showsTheLibrarysOrder()
{
    HistoryPanel panel;
    panel.show();
    QCOMPARE(panel.Model()->rowCount(), 1); // the folder alone
    QCOMPARE(panel.Model()->index(0, 0).data().toString(), QStringLiteral("History"));
    std::list<CHN_ID> played{MakeChannelId(2, 1), kCamera, MakeChannelId(2, 0)};
    // Written off the UI thread, one play after the other, then shown.
    SvcTest::ClearCalls();
    // Each write takes 300 ms, so the store is still empty right after both adds; once the rows
    // appear, MaxConcurrentCalls of 1 shows the two writes ran one after the other.
    SvcTest::SetCallLatency("HisAddHistoryItems", 300);
    panel.AddHistoryItems(played);
    std::list<CHN_ID> again{kCamera};
    panel.AddHistoryItems(again);
    QVERIFY(Stored().empty());
    // Playing kCamera again neither adds a row nor moves it: the order stays as first played.
    QTRY_COMPARE(Shown(panel), (QList<qlonglong>{MakeChannelId(2, 1), kCamera, MakeChannelId(2, 0)}));
    QCOMPARE(SvcTest::MaxConcurrentCalls("HisAddHistoryItems"), 1);
    SvcTest::SetCallLatency("HisAddHistoryItems", 0);
}

void TestHistoryPanel::deletedChannelLeaves()
{
    // A stored entry for a channel the site lacks is left out when the panel loads and is also
    // removed from the library's store.
    const CHN_ID gone = MakeChannelId(88, 0);
    QCOMPARE(CServiceManager::GetInstance()->HisAddHistoryItems({kCamera, gone}), 0);
    HistoryPanel panel;
    panel.show();
    QCOMPARE(Shown(panel), QList<qlonglong>{kCamera});
    QCOMPARE(Stored(), std::list<long long>{kCamera});
}

void TestHistoryPanel::clearAndRefusedAdd()
{
    HistoryPanel panel;
    panel.show();
    std::list<CHN_ID> played{kCamera};
    panel.AddHistoryItems(played);
    WaitWritten(panel);
    SvcTest::FailNext("HisAddHistoryItems", SVC_ERR_DB_OPERATE);
    std::list<CHN_ID> refused{MakeChannelId(2, 0)};
    panel.AddHistoryItems(refused);
    WaitWritten(panel);
    // The refused write shows nothing new, and the earlier entry stays.
    QCOMPARE(Shown(panel), QList<qlonglong>{kCamera});

    // The delete button clears both the view and the store but keeps the folder row.
    panel.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->click();
    QVERIFY(Shown(panel).isEmpty());
    QVERIFY(Stored().empty());
    QCOMPARE(panel.Model()->rowCount(), 1);
}

void TestHistoryPanel::keywordSurvivesRefresh()
{
    HistoryPanel panel;
    panel.show();
    CChannelBean camera;
    CServiceManager::GetInstance()->GetChnInfo(kCamera, camera);
    std::list<CHN_ID> played{kCamera, MakeChannelId(2, 0)};
    panel.AddHistoryItems(played);
    WaitWritten(panel);
    panel.OnFilter(QString::fromUtf8(camera.name.c_str()));
    QCOMPARE(Shown(panel), QList<qlonglong>{kCamera});
    std::list<CHN_ID> more{MakeChannelId(2, 1)};
    panel.AddHistoryItems(more);
    WaitWritten(panel);
    // The keyword stays in force across the refresh that the new play posts, so (2, 1) stays
    // hidden until the filter is cleared.
    QCOMPARE(Shown(panel), QList<qlonglong>{kCamera});
    panel.OnFilter(QString());
    QCOMPARE(Shown(panel).size(), 3);
}

void TestHistoryPanel::doubleClicks()
{
    HistoryPanel panel;
    panel.show();
    std::list<CHN_ID> played{kCamera, MakeChannelId(2, 3)}; // the second is offline
    panel.AddHistoryItems(played);
    WaitWritten(panel);
    QList<CHN_ID> replayed;
    connect(&panel, &HistoryPanel::play_live, this,
            [&replayed](CHN_ID id) { replayed.append(id); });
    const QModelIndex folder = panel.Model()->index(0, 0);
    // Children under the folder follow play order, so row 0 is kCamera and row 1 is the offline
    // (2, 3).
    QModelIndex online = panel.Model()->index(0, 0, folder);
    panel.OnTreeItemDoubleClicked(online);
    QModelIndex offline = panel.Model()->index(1, 0, folder);
    panel.OnTreeItemDoubleClicked(offline);
    QModelIndex top = folder;
    panel.OnTreeItemDoubleClicked(top);
    // Only the online camera emits play_live; the offline one writes a level 2 log line naming it,
    // and the folder row does nothing.
    QCOMPARE(replayed, QList<CHN_ID>{kCamera});
    const QString name = offline.data().toString();
    QVERIFY(SvcTest::HasLogLine(
        2, QStringLiteral("Node [%1] status is offline ").arg(name).toStdString()));
}

void TestHistoryPanel::hiddenPanelCatchesUp()
{
    HistoryPanel panel;
    std::list<CHN_ID> played{kCamera};
    panel.AddHistoryItems(played);
    // Plays made while the panel is hidden are still written, and the panel shows them once it is
    // displayed.
    QTRY_COMPARE(Stored(), std::list<long long>{kCamera});
    panel.show();
    QCOMPARE(Shown(panel), QList<qlonglong>{kCamera});
}

} // namespace live_tst_history_panel

OMNILO_TEST_MAIN(live_tst_history_panel::TestHistoryPanel)
#include "tst_history_panel.moc"
