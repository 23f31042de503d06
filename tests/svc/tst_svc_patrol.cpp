/*
 * Checks the library's patrol sequences against a freshly loaded demo site: reading its four
 * sequences, adding with validation limits, modifying, and batch enabling and deleting. Before
 * each test, init reloads the site and logs in, so the demo's ids 1 to 4 and the next id 5 hold in
 * every test. A SequenceEvents observer is created before the calls under test, which lets each
 * test assert that a successful change raises one sequence-changed event and a refusal raises
 * none. The helpers sequence and items build the beans and batch lists those calls take.
 */
#include "service_manager.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <atomic>

namespace svc_tst_svc_patrol {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Counts the sequence events the library raises.
class SequenceEvents : public IObserver<CEventBean>
{
public:
    // Registers for the sequence event group on construction and unregisters on destruction, so an
    // instance counts only events raised during its own scope.
    SequenceEvents() { svc()->AttachServiceEvent(this, EVT_GROUP_SEQUENCE); }
    ~SequenceEvents() override { svc()->DetachServiceEvent(this, EVT_GROUP_SEQUENCE); }
    void Update(CEventBean* event) override
    {
        // Other events of the group are ignored; only sequence changes are counted.
        if (event->eventType == EVT_SEQUENCE_CHANGED)
            ++count;
    }
    // Events delivered since the last call.
    int Take()
    {
        // Pending deliveries are flushed first so events from the preceding call are counted, then
        // the count is reset so the next Take sees only later events.
        SvcTest::FlushEvents();
        return count.exchange(0);
    }

    std::atomic_int count{0};
};

// Builds a named sequence with the given number of resources; channels cycle through indices 0 to
// 31 of device 2, so long lists reuse channels, e.g. entry 33 gets index 1.
CPatrolBean sequence(const std::string& name, int entries = 1)
{
    CPatrolBean p;
    p.name = name;
    for (int i = 0; i < entries; ++i) {
        CPatrolRes res;
        res.channel = MakeChannelId(2, i % 32);
        p.resList.push_back(res);
    }
    return p;
}

// Each item starts with result -1, so an item the library leaves untouched shows as -1 rather than
// as success 0.
std::list<CBatchTaskResult> items(std::initializer_list<long long> ids)
{
    std::list<CBatchTaskResult> out;
    for (long long id : ids)
        out.push_back({id, -1});
    return out;
}

} // namespace

class TestSvcPatrol : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaults();
    void demoSite();
    void addKeepsOrderAndWideIds();
    void refused_data();
    void refused();
    void modify();
    void deleteAndEnable();
};

void TestSvcPatrol::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TestSvcPatrol::defaults()
{
    // Pins the values a bean carries before any field is set: enabled, interval 10, and for a
    // resource stream 255 and preset 0.
    const CPatrolBean bean;
    QCOMPARE(bean.enable, 1);
    QCOMPARE(bean.interval, 10);
    const CPatrolRes res;
    QCOMPARE(res.stream, 255);
    QCOMPARE(res.preset, 0);
}

void TestSvcPatrol::demoSite()
{
    std::list<CPatrolBean> all;
    // Each entry is formatted as id:name:enable:resource count, so one comparison checks order,
    // non-ASCII names, the disabled Night sequence and the empty one.
    QCOMPARE(svc()->PatrolQueryElement(all, 1), 0);
    QStringList names;
    for (const CPatrolBean& p : all)
        names << QStringLiteral("%1:%2:%3:%4")
                     .arg(p.id)
                     .arg(QString::fromStdString(p.name))
                     .arg(p.enable)
                     .arg(p.resList.size());
    QCOMPARE(names,
             (QStringList{QStringLiteral("1:大堂巡视 Lobby Tour:1:3"),
                          QStringLiteral("2:Parking 停车场:1:3"),
                          QStringLiteral("3:Night 夜间:0:1"),
                          QStringLiteral("4:Empty:1:0")}));
    // The first sequence's second resource has preset 5 and its third refers to a cloud device by
    // key, which must also resolve as a device.
    const CPatrolBean& tour = all.front();
    QCOMPARE(tour.resList.at(1).preset, 5);
    QCOMPARE(tour.resList.at(2).devKey, std::string("CLD00002601"));
    CDeviceBean cloud;
    QCOMPARE(svc()->DevGetElement(std::string("CLD00002601"), cloud), 0);

    // Reloading a different site replaces all sequences: the fixture site has one sequence with
    // two resources.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(svc()->PatrolQueryElement(all, 1), 0);
    QCOMPARE(int(all.size()), 1);
    QCOMPARE(int(all.front().resList.size()), 2);
}

void TestSvcPatrol::addKeepsOrderAndWideIds()
{
    SequenceEvents events;
    CPatrolBean p = sequence("New 新", 0);
    const CHN_ID wide = MakeChannelId(3, 63); // index in the high half
    // The same wide channel appears twice around another one, so the round trip must keep both
    // duplicates and their order.
    for (CHN_ID chn : {wide, MakeChannelId(1, 0), wide}) {
        CPatrolRes res;
        res.channel = chn;
        res.stream = 1;
        res.preset = 2;
        p.resList.push_back(res);
    }
    p.interval = 300;
    QCOMPARE(svc()->PatrolAddElement(p), 0);
    // The demo holds ids 1 to 4, so the new sequence gets 5, written back into p.
    QCOMPARE(p.id, 5LL);
    QCOMPARE(events.Take(), 1);

    CPatrolBean back;
    QCOMPARE(svc()->PatrolGetElement(p.id, back), 0);
    // The read-back bean equals the one sent, including interval 300 and the three entries in
    // order.
    QCOMPARE(back, p);
    QVERIFY(back.resList.front().channel > (1LL << 32));
}

void TestSvcPatrol::refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("code");

    // Limits shown by the rows: a name of 1 to 64 characters counted as characters, not bytes, an
    // interval from 5 to 300, at most 256 entries, and a name no other sequence uses.
    QTest::newRow("empty name") << QString() << 10 << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("65 characters")
        << QString(65, QChar(0x5de1)) << 10 << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("64 characters") << QString(64, QChar(0x5de1)) << 10 << 1 << 0;
    QTest::newRow("interval 0") << QStringLiteral("a") << 0 << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("interval 4") << QStringLiteral("a") << 4 << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("interval 5") << QStringLiteral("a") << 5 << 1 << 0;
    QTest::newRow("interval 301") << QStringLiteral("a") << 301 << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("256 entries") << QStringLiteral("a") << 10 << 256 << 0;
    QTest::newRow("257 entries") << QStringLiteral("a") << 10 << 257 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("name taken") << QStringLiteral("Parking 停车场") << 10 << 1
                                << int(SVC_ERR_NAME_IN_USE);
}

void TestSvcPatrol::refused()
{
    QFETCH(QString, name);
    QFETCH(int, interval);
    QFETCH(int, entries);
    QFETCH(int, code);

    SequenceEvents events;
    CPatrolBean p = sequence(name.toStdString(), entries);
    p.interval = interval;
    QCOMPARE(svc()->PatrolAddElement(p), code);
    // A refused add leaves four sequences and raises no event; an accepted one makes five and
    // raises one.
    QCOMPARE(events.Take(), code == 0 ? 1 : 0);
    std::list<CPatrolBean> all;
    QCOMPARE(svc()->PatrolQueryElement(all, 0), 0);
    QCOMPARE(int(all.size()), code == 0 ? 5 : 4);
}

void TestSvcPatrol::modify()
{
    SequenceEvents events;
    CPatrolBean p;
    QCOMPARE(svc()->PatrolGetElement(2, p), 0);
    // Drops the first of the sequence's three resources and sets remarks; the modified bean must
    // read back identically.
    p.resList.erase(p.resList.begin());
    p.remarks = "备注";
    QCOMPARE(svc()->PatrolModifyElement(p), 0);
    QCOMPARE(events.Take(), 1);
    CPatrolBean back;
    QCOMPARE(svc()->PatrolGetElement(2, back), 0);
    QCOMPARE(back, p);

    // Its own name is no conflict; another's is.
    p.name = "Night 夜间";
    QCOMPARE(svc()->PatrolModifyElement(p), int(SVC_ERR_NAME_IN_USE));
    // An unknown id is refused as not found rather than added, so reading 99 afterwards also
    // fails.
    p.id = 99;
    p.name = "Other";
    QCOMPARE(svc()->PatrolModifyElement(p), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->PatrolGetElement(99, back), int(SVC_ERR_NOT_FOUND));
    // None of the refused modifies raised an event.
    QCOMPARE(events.Take(), 0);
}

void TestSvcPatrol::deleteAndEnable()
{
    SequenceEvents events;
    // The batch call returns 0 even when one item fails; each item carries its own result, success
    // for 3 and a code for the unknown 99.
    std::list<CBatchTaskResult> list = items({3, 99});
    QCOMPARE(svc()->PatrolEnable(1, list), 0);
    QCOMPARE(list, (std::list<CBatchTaskResult>{{3, 0}, {99, 8}}));
    // One event for the whole batch, not one per item.
    QCOMPARE(events.Take(), 1);
    CPatrolBean p;
    QCOMPARE(svc()->PatrolGetElement(3, p), 0);
    QCOMPARE(p.enable, 1);

    list = items({99});
    QCOMPARE(svc()->PatrolEnable(0, list), 0);
    QCOMPARE(list.front().m_nResult, int(SVC_ERR_NOT_FOUND));
    // An enable value of 2 refuses the whole call.
    QCOMPARE(svc()->PatrolEnable(2, list), int(SVC_ERR_INVALID_PARAM));
    // Disabling only an unknown id changed nothing, so no event, and the refused call raised none
    // either.
    QCOMPARE(events.Take(), 0);

    list = items({1, 99, 2});
    QCOMPARE(svc()->PatrolDelElements(list), 0);
    QCOMPARE(list, (std::list<CBatchTaskResult>{{1, 0}, {99, 8}, {2, 0}}));
    QCOMPARE(events.Take(), 1);
    std::list<CPatrolBean> all;
    QCOMPARE(svc()->PatrolQueryElement(all, 1), 0);
    // Ids 1 and 2 are gone, leaving 3 and 4.
    QCOMPARE(int(all.size()), 2);

    // Makes the next delete fail with a database error; the whole call returns that code and
    // raises no event.
    SvcTest::FailNext("PatrolDelElements", SVC_ERR_DB_OPERATE);
    list = items({3});
    QCOMPARE(svc()->PatrolDelElements(list), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(events.Take(), 0);
    // Both the successful delete and the failed one are counted as calls.
    QCOMPARE(SvcTest::CountCalls("PatrolDelElements"), 2);
}

} // namespace svc_tst_svc_patrol

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_patrol::TestSvcPatrol)
#include "tst_svc_patrol.moc"
