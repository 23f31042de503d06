/*
 * Checks the library's views on the demo site: the listing and its order, reading a view with its
 * panes, adding with the id and kind the library assigns, the rules that add and modify share, the
 * refusal to change built-ins, batch deletion with one result per item, and looking up the device
 * behind a channel id. init rebuilds the demo site before every slot, so each slot starts with the
 * eleven views 1 to 11 and a new view receives id 12. ViewEvents counts EVT_VIEW_CHANGED from its
 * construction to its destruction. Its Take flushes pending deliveries and then resets the count,
 * so each Take covers only the calls made since the previous one.
 */
#include "service_manager.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <atomic>

namespace svc_tst_svc_view {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Counts the view events the library raises.
class ViewEvents : public IObserver<CEventBean>
{
public:
    ViewEvents() { svc()->AttachServiceEvent(this, EVT_GROUP_VIEW); }
    ~ViewEvents() override { svc()->DetachServiceEvent(this, EVT_GROUP_VIEW); }
    void Update(CEventBean* event) override
    {
        if (event->eventType == EVT_VIEW_CHANGED)
            ++count;
    }
    int Take()
    {
        SvcTest::FlushEvents();
        // exchange reads the count and zeroes it in one step, so an event arriving between the
        // read and the reset is not lost.
        return count.exchange(0);
    }

    // Atomic, so Update and Take can run on different threads.
    std::atomic_int count{0};
};

// Builds a view with a name and a layout only: the default layout is 3, and it has no id and no
// panes.
CViewBean view(const std::string& name, int layout = 3)
{
    CViewBean v;
    v.name = name;
    v.layout = layout;
    return v;
}

// Each result starts at -1, so the test sees which items the call wrote.
std::list<CBatchTaskResult> viewItems(std::initializer_list<long long> ids)
{
    std::list<CBatchTaskResult> out;
    for (long long id : ids)
        out.push_back({id, -1});
    return out;
}

} // namespace

class TestSvcView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void demoSite();
    void addKeepsWideIdsAndKind();
    void refused_data();
    void refused();
    void modify();
    void deleteItems();
    void deviceOfChannel();
};

void TestSvcView::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
}

void TestSvcView::demoSite()
{
    std::list<CViewBean> views;
    // The second argument 1 loads the panes; the 0 used at the end of this slot lists the views
    // without them.
    QCOMPARE(svc()->ViewQueryElement(views, 1), 0);
    QStringList names;
    QList<long long> ids;
    for (const CViewBean& v : views) {
        ids << v.id;
        names << QString::fromStdString(v.name);
    }
    // The built-ins first, then the others by id.
    QCOMPARE(ids, (QList<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Index 7 holds view 8, a custom view whose name the refused rows use for the name clash.
    QCOMPARE(names.at(7), QStringLiteral("Sequences"));
    // The first listed view, a built-in, has kind 0; the last has kind 2.
    QCOMPARE(views.front().kind, 0);
    QCOMPARE(views.back().kind, 2);

    CViewBean lobby;
    QCOMPARE(svc()->ViewGetElement(7, lobby), 0);
    QCOMPARE(lobby.name, std::string("大堂 Lobby"));
    QCOMPARE(lobby.layout, 3);
    QCOMPARE(int(lobby.panes.size()), 3);
    // Panes are keyed by index; pane 1 shows channel 3 of device 2.
    QCOMPARE(lobby.panes.at(1).channel, MakeChannelId(2, 3));
    QCOMPARE(lobby.panes.at(2).preset, 5);
    CViewBean overview;
    QCOMPARE(svc()->ViewGetElement(10, overview), 0);
    QCOMPARE(int(overview.panes.size()), 25);
    CViewBean cloud;
    QCOMPARE(svc()->ViewGetElement(9, cloud), 0);
    QCOMPARE(cloud.panes.at(0).devKey, std::string("CLD00002601"));

    CViewBean none;
    // Negative and unknown ids alike give SVC_ERR_NOT_FOUND.
    for (long long id : {-1LL, -2LL, 99LL})
        QCOMPARE(svc()->ViewGetElement(id, none), int(SVC_ERR_NOT_FOUND));

    std::list<CViewBean> bare;
    QCOMPARE(svc()->ViewQueryElement(bare, 0), 0);
    // The seventh view, id 7, has three panes when loaded with 1 but none here.
    QVERIFY(std::next(bare.begin(), 6)->panes.empty());
}

void TestSvcView::addKeepsWideIdsAndKind()
{
    ViewEvents events;
    CViewBean added = view("Back door");
    // The kind asked for is replaced: the library stores 1 for an added view.
    added.kind = 0;
    added.panes[0].channel = MakeChannelId(2, 7);
    // Pane 63 is the highest accepted index; here it holds a sequence rather than a channel.
    added.panes[63].resType = 1;
    added.panes[63].seqId = 2;
    QCOMPARE(svc()->ViewAddElement(added), 0);
    // The first id after the demo site's eleven.
    QCOMPARE(added.id, 12LL);
    QCOMPARE(added.kind, 1);
    QCOMPARE(events.Take(), 1);

    CViewBean stored;
    QCOMPARE(svc()->ViewGetElement(added.id, stored), 0);
    // The stored view equals the argument as add updated it, including pane 0's 64-bit channel id.
    QCOMPARE(stored, added);
    QCOMPARE(stored.panes.at(0).channel, MakeChannelId(2, 7));
}

// The rows probe the accepted ranges: names of 1 to 64 characters, layouts 0 to 20 and panes 0 to
// 63. A custom view's name clashes, but a built-in's does not.
void TestSvcView::refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("pane");
    QTest::addColumn<int>("code");
    QTest::newRow("empty name") << QString() << 3 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("65 characters") << QString(65, QChar(0x5927)) << 3 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("layout -1") << "A" << -1 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("layout 21") << "A" << 21 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("pane -1") << "A" << 3 << -1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("pane 64") << "A" << 3 << 64 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("a custom view's name") << "Sequences" << 3 << 0 << int(SVC_ERR_NAME_IN_USE);
    QTest::newRow("64 characters, layout 20, pane 63")
        << QString(64, QChar(0x5927)) << 20 << 63 << 0;
    QTest::newRow("a built-in's name") << "4-Split" << 3 << 0 << 0;
}

void TestSvcView::refused()
{
    QFETCH(QString, name);
    QFETCH(int, layout);
    QFETCH(int, pane);
    QFETCH(int, code);
    ViewEvents events;
    CViewBean added = view(name.toStdString(), layout);
    // The pane index comes straight from the row, so out-of-range indexes reach the library.
    added.panes[pane].channel = MakeChannelId(1, 0);
    QCOMPARE(svc()->ViewAddElement(added), code);
    std::list<CViewBean> views;
    QCOMPARE(svc()->ViewQueryElement(views, 0), 0);
    // A refused add leaves eleven views; an accepted one makes twelve.
    QCOMPARE(int(views.size()), code ? 11 : 12);
    QCOMPARE(events.Take(), code ? 0 : 1);

    // The same checks guard a change of another view.
    if (code) {
        CViewBean changed = added;
        changed.id = 9;
        QCOMPARE(svc()->ViewModifyElement(changed), code);
    }
}

void TestSvcView::modify()
{
    ViewEvents events;
    CViewBean lobby;
    QCOMPARE(svc()->ViewGetElement(7, lobby), 0);
    lobby.name = "Lobby 2";
    // Removes pane 0 from the map, and the stored view must lose it too.
    lobby.panes.erase(0);
    QCOMPARE(svc()->ViewModifyElement(lobby), 0);
    QCOMPARE(events.Take(), 1);
    CViewBean stored;
    QCOMPARE(svc()->ViewGetElement(7, stored), 0);
    QCOMPARE(stored, lobby);

    // Its own name is no clash; the built-ins and unknown ids stay as they are.
    QCOMPARE(svc()->ViewModifyElement(lobby), 0);
    CViewBean builtIn;
    QCOMPARE(svc()->ViewGetElement(2, builtIn), 0);
    builtIn.name = "Four";
    // View 2 is a built-in.
    QCOMPARE(svc()->ViewModifyElement(builtIn), int(SVC_ERR_NOT_SUPPORTED));
    CViewBean unknown = view("Nowhere");
    unknown.id = 99;
    QCOMPARE(svc()->ViewModifyElement(unknown), int(SVC_ERR_NOT_FOUND));
    // Only the repeated modify of the lobby raised an event; the two refusals raised none.
    QCOMPARE(events.Take(), 1);
}

void TestSvcView::deleteItems()
{
    ViewEvents events;
    // Views 7 and 10 are custom and are deleted, 3 is a built-in and 99 is unknown.
    auto items = viewItems({7, 3, 99, 10});
    // The batch returns 0 whatever the results of its items.
    QCOMPARE(svc()->ViewDelElements(items), 0);
    QList<int> results;
    for (const CBatchTaskResult& item : items)
        results << item.m_nResult;
    QCOMPARE(results, (QList<int>{0, SVC_ERR_NOT_SUPPORTED, SVC_ERR_NOT_FOUND, 0}));
    // One event covers the whole batch.
    QCOMPARE(events.Take(), 1);
    CViewBean gone;
    QCOMPARE(svc()->ViewGetElement(7, gone), int(SVC_ERR_NOT_FOUND));

    auto failing = viewItems({1, 99});
    // Nothing is deleted, yet the call still returns 0 overall, and no event is raised.
    QCOMPARE(svc()->ViewDelElements(failing), 0);
    QCOMPARE(events.Take(), 0);
}

void TestSvcView::deviceOfChannel()
{
    // A recorder's first camera answers with the recorder; a further one as a sub-device
    // below it that keeps the recorder's keys.
    CDeviceBean recorder;
    QCOMPARE(svc()->DevGetElement(MakeChannelId(2, 0), recorder), 0);
    // Channel index 0 yields the recorder itself, whose id is DEV_ID(2).
    QCOMPARE(recorder.id, DEV_ID(2));
    CDeviceBean device;
    QCOMPARE(svc()->DevGetElement(MakeChannelId(2, 3), device), 0);
    // A further channel's device takes the channel id as its own id.
    QCOMPARE(device.id, MakeChannelId(2, 3));
    QCOMPARE(device.parentId, DEV_ID(2));
    QCOMPARE(device.deviceType, 36866);
    QCOMPARE(device.lookupKey, recorder.lookupKey);
    QCOMPARE(device.deviceCode, recorder.deviceCode);
}

} // namespace svc_tst_svc_view

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_view::TestSvcView)
#include "tst_svc_view.moc"
