/*
 * Checks MapForm on the fixture site: which mode buttons, panels and drop handling the view and
 * edit rights give, the page without a root map, how injected library events turn into refreshes,
 * what hiding and closing the page do, and locating a channel. init rebuilds the site and logs in.
 * Each test then calls make, which sets both rights before constructing the form, so the form
 * starts under them. Events are queued with SvcTest::InjectEvent and reach the form only when
 * SvcTest::FlushEvents runs.
 */
#include "emap/map_form.h"
#include "emap/map_graphics_item.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_relation.h"
#include "emap/map_tree_wdt.h"
#include "emap/mapwidget.h"

#include "../tree/panel_probe.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace emap_tst_map_form {

namespace {

// Right numbers handed to SetPermission for viewing and for editing maps.
const int kMapViewRight = 4;
const int kMapEditRight = 3;

void injectMapEvent(int group, int type, long long p1 = 0, long long p2 = 0)
{
    // Only the type and the two parameters are set; the event waits in its group until a
    // FlushEvents.
    CEventBean event;
    event.eventType = type;
    event.lParam1 = p1;
    event.lParam2 = p2;
    SvcTest::InjectEvent(group, event);
}

} // namespace

// The e-map page on the fixture's maps: modes from the rights, the root map, the events it
// turns into refreshes, leaving the tab and locating a channel.
class TestMapForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void modesFollowTheRights_data();
    void modesFollowTheRights();
    void noRootMap_data();
    void noRootMap();
    void deviceEventWhileHiddenWaitsForShow();
    void alarmEventsAreCoalesced();
    void leavingTheTabClosesWhatHidingKeeps();
    void locateOpensTheChildMap();
    void locateUnplacedChannel();
    void deletedPictureFallsBackToTheRoot();

private:
    void make(bool view, bool edit, bool show = true);

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<MapForm> m_form;
};

void TestMapForm::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages.reset(new MessageProbe);
}

void TestMapForm::cleanup()
{
    m_form.reset();
    m_messages.reset();
    SvcTest::ClearFaults();
    SvcTest::ClearOverrides();
}

void TestMapForm::make(bool view, bool edit, bool show)
{
    // Rights are set before construction so the new form starts under them.
    SvcTest::SetPermission(kMapViewRight, view);
    SvcTest::SetPermission(kMapEditRight, edit);
    m_form.reset(new MapForm(nullptr));
    m_form->resize(1100, 700);
    // With show false the form stays hidden, for the test of events that arrive before it is
    // shown.
    if (show) {
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
}

void TestMapForm::modesFollowTheRights_data()
{
    QTest::addColumn<bool>("view");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("review");
    QTest::newRow("view right only") << true << false << true;
    QTest::newRow("edit right only") << false << true << false;
    // With both rights the form starts in review, and the edit button switches it to edit mode.
    QTest::newRow("both start reviewing") << true << true << true;
}

void TestMapForm::modesFollowTheRights()
{
    QFETCH(bool, view);
    QFETCH(bool, edit);
    QFETCH(bool, review);
    make(view, edit);
    QCOMPARE(m_form->reviewMapBtn()->isVisible(), view);
    QCOMPARE(m_form->editMapBtn()->isVisible(), edit);
    QCOMPARE(m_form->reviewMode(), review);
    QCOMPARE(m_form->mapWidget()->reviewMode(), review);
    QCOMPARE(m_form->reviewMapBtn()->isChecked(), review);
    // The review button stays enabled in every case here, as a root map exists.
    QVERIFY(m_form->reviewMapBtn()->isEnabled());
    // Drops only in edit mode; the bars follow the mode.
    QCOMPARE(m_form->mapWidget()->acceptDrops(), !review);
    QCOMPARE(m_form->editPanel()->isVisible(), !review);
    QCOMPARE(m_form->previewPanel()->isVisible(), review);
    QCOMPARE(m_form->mapTreeWdt()->isVisible(), !review);
    // Only with both rights can the mode be switched, and acceptDrops follows each switch.
    if (view && edit) {
        m_form->editMapBtn()->click();
        QVERIFY(!m_form->reviewMode());
        QVERIFY(m_form->mapWidget()->acceptDrops());
        m_form->reviewMapBtn()->click();
        QVERIFY(!m_form->mapWidget()->acceptDrops());
    }
}

void TestMapForm::noRootMap_data()
{
    QTest::addColumn<bool>("edit");
    QTest::newRow("with the edit right") << true;
    QTest::newRow("without it") << false;
}

void TestMapForm::noRootMap()
{
    QFETCH(bool, edit);
    std::list<CBatchTaskResult> root{{1, 0}};
    // Deleting zone 1 removes the fixture's root map; the flush delivers the delete's events
    // before the form exists.
    QCOMPARE(CServiceManager::GetInstance()->EmapDelHotZones(root), 0);
    SvcTest::FlushEvents();
    make(true, edit);
    // Without a root map the form starts in edit mode if the edit right is given and in review
    // otherwise, with both mode buttons disabled.
    QCOMPARE(m_form->reviewMode(), !edit);
    QVERIFY(!m_form->reviewMapBtn()->isEnabled());
    QVERIFY(!m_form->editMapBtn()->isEnabled());
    QVERIFY(!m_form->editPanel()->isVisible());
    QVERIFY(!m_form->previewPanel()->isVisible());
    // Drops follow the mode; without a map nothing can be dragged to it.
    QCOMPARE(m_form->mapWidget()->acceptDrops(), edit);
    auto* addMap = m_form->mapWidget()->findChild<QPushButton*>(QStringLiteral("MapAdd"));
    // The add-map button shows only with the edit right.
    QCOMPARE(addMap->isVisible(), edit);

    // The first map comes back as event 53 with map 0.
    CEmapPointBean map;
    map.kind = 1;
    map.name = "First";
    map.targetId = 1;
    // Added as an editor elsewhere would: the library checks the right of whoever adds.
    SvcTest::SetPermission(kMapEditRight, true);
    // The compare further down uses map.id after this add.
    QCOMPARE(CServiceManager::GetInstance()->EmapAddElement(map), 0);
    // The right goes back to the row's value before the event reaches the form.
    SvcTest::SetPermission(kMapEditRight, edit);
    SvcTest::FlushEvents();
    QTRY_VERIFY(m_form->reviewMapBtn()->isEnabled());
    QVERIFY(m_form->editMapBtn()->isEnabled());
    QCOMPARE(m_form->mapWidget()->currentMap().id, map.id);
    QCOMPARE(m_form->mapWidget()->acceptDrops(), edit);
    // Once a root map exists, the add-map button hides and both mode buttons are enabled again.
    QVERIFY(!addMap->isVisible());
}

void TestMapForm::deviceEventWhileHiddenWaitsForShow()
{
    make(true, true, false);
    QTest::qWait(600); // the constructor's requests
    // The baseline is taken after the constructor's requests have settled.
    const int before = m_form->mapRelation()->rebuildCount();
    injectMapEvent(EVT_GROUP_DEVICE, EVT_DEVICE_TREE_CHANGED);
    SvcTest::FlushEvents();
    QTest::qWait(600); // a refresh would come 500 ms after the event
    QCOMPARE(m_form->mapRelation()->rebuildCount(), before);
    m_form->show();
    // Taken after show returns, so only a rebuild queued by the hidden event raises the count, by
    // exactly one.
    const int shown = m_form->mapRelation()->rebuildCount();
    QTRY_COMPARE(m_form->mapRelation()->rebuildCount(), shown + 1);
}

void TestMapForm::alarmEventsAreCoalesced()
{
    make(true, false);
    SvcTest::ClearCalls();
    for (int i = 0; i < 10; ++i)
        injectMapEvent(EVT_GROUP_EMAP, EVT_EMAP_ALARM);
    SvcTest::FlushEvents();
    const int items = m_form->mapWidget()->items().size();
    // One EmapGetRelatedAlarm per item on the map: with the root's 3 items, ten events give 3
    // calls and not 30.
    QTRY_COMPARE(SvcTest::CountCalls("EmapGetRelatedAlarm"), items);
    QTest::qWait(600); // a second pass would come 500 ms after the first
    QCOMPARE(SvcTest::CountCalls("EmapGetRelatedAlarm"), items);
}

void TestMapForm::leavingTheTabClosesWhatHidingKeeps()
{
    make(true, false);
    QSignalSpy live(m_form.get(), &MapForm::closeAllLiveWdt);
    MapPlaybackDlg* playback = m_form->mapWidget()->playbackDlg();
    playback->show();
    m_form->hide();
    QCOMPARE(live.count(), 0);
    QVERIFY(playback->isVisible());
    // onPageClosed emits closeAllLiveWdt once and hides the playback dialog that hiding the form
    // left open.
    m_form->onPageClosed();
    QCOMPARE(live.count(), 1);
    QVERIFY(!playback->isVisible());
}

void TestMapForm::locateOpensTheChildMap()
{
    make(true, false);
    // Recorder channel 1 lies on the zone 2 as spot 13.
    QVERIFY(m_form->locateChnOnMap(MakeChannelId(2, 1)));
    MapWidget* view = m_form->mapWidget();
    // The view moves from the root map to zone 2, shows its one spot and selects it.
    QCOMPARE(view->currentMap().id, 2);
    QCOMPARE(view->items().size(), 1);
    QVERIFY(view->items().front()->isSelected());
    QVERIFY(m_messages->Take().isEmpty());
}

void TestMapForm::locateUnplacedChannel()
{
    make(true, false);
    QVERIFY(!m_form->locateChnOnMap(MakeChannelId(2, 2)));
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: The channel is not added on any map.")});
    // The view stays on root map 1.
    QCOMPARE(m_form->mapWidget()->currentMap().id, 1);
}

void TestMapForm::deletedPictureFallsBackToTheRoot()
{
    make(true, true);
    m_form->mapWidget()->goToSelfMap(2);
    QCOMPARE(m_form->mapWidget()->currentMap().id, 2);
    std::list<CBatchTaskResult> pictures{{2, 0}};
    // Deleting picture 2, which zone 2 shows, sends the view back to root map 1 with its 3 items.
    QCOMPARE(CServiceManager::GetInstance()->PicDelElements(pictures), 0);
    SvcTest::FlushEvents();
    QTRY_COMPARE(m_form->mapWidget()->currentMap().id, 1);
    QCOMPARE(m_form->mapWidget()->items().size(), 3);
}

} // namespace emap_tst_map_form

OMNILO_TEST_MAIN(emap_tst_map_form::TestMapForm)
#include "tst_map_form.moc"
