// Events reach observers on the library's own thread, never inside the caller's call, and
// never after the observer has been detached.
#include "service_manager.h"
#include "test_support.h"

#include <QtTest>

#include <atomic>
#include <thread>

namespace {

CEventBean makeEvent(int type, long long p1 = 0)
{
    CEventBean e;
    e.eventType = type;
    e.lParam1 = p1;
    return e;
}

class Recorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&mutex);
        types.append(e->eventType);
        threads.insert(QThread::currentThread());
    }
    QMutex mutex;
    QList<int> types;
    QSet<QThread*> threads;
};

// Takes its time in every callback, and counts callbacks that run after it was detached.
class SlowObserver : public IObserver<CEventBean>
{
public:
    void Update(CEventBean*) override
    {
        running = true;
        QThread::msleep(2);
        if (detached)
            lateCalls++;
        running = false;
    }
    std::atomic<bool> running{false};
    std::atomic<bool> detached{false};
    std::atomic<int> lateCalls{0};
};

// Calls back into the library from its callback, including a detach of itself.
class ReentrantObserver : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        CStartupParam p;
        results.append(CServiceManager::GetInstance()->GetSysConfig(CFG_STARTUP, p));
        CServiceManager::GetInstance()->AttachServiceEvent(&other, EVT_GROUP_SERVICE);
        if (e->eventType == 2)
            CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_DEVICE);
    }
    Recorder other;
    QList<int> results;
};

} // namespace

class TstDispatcher : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::FreshSite(SvcTest::Site::Fixture); }

    void deliveredOnDispatcherThreadInOrder();
    void onlyTheAttachedGroup();
    void payloadIsACopy();
    void noCallbackAfterDetachWhileInFlight();
    void reentrantCallbackDoesNotDeadlock();
};

void TstDispatcher::deliveredOnDispatcherThreadInOrder()
{
    Recorder r;
    auto* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->AttachServiceEvent(&r, EVT_GROUP_DEVICE), 0);
    for (int i = 1; i <= 50; ++i)
        SvcTest::InjectEvent(EVT_GROUP_DEVICE, makeEvent(i));
    SvcTest::FlushEvents();
    QCOMPARE(r.types.size(), 50);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(r.types.at(i), i + 1);
    QCOMPARE(r.threads.size(), 1);
    QVERIFY(!r.threads.contains(QThread::currentThread()));
    QCOMPARE(svc->DetachServiceEvent(&r, EVT_GROUP_DEVICE), 0);
}

void TstDispatcher::onlyTheAttachedGroup()
{
    Recorder device, session;
    auto* svc = CServiceManager::GetInstance();
    svc->AttachServiceEvent(&device, EVT_GROUP_DEVICE);
    svc->AttachServiceEvent(&session, EVT_GROUP_SESSION);
    SvcTest::InjectEvent(EVT_GROUP_SESSION, makeEvent(51));
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, makeEvent(35));
    SvcTest::FlushEvents();
    QCOMPARE(device.types, QList<int>({35}));
    QCOMPARE(session.types, QList<int>({51}));
    svc->DetachServiceEvent(&device, EVT_GROUP_DEVICE);
    svc->DetachServiceEvent(&session, EVT_GROUP_SESSION);
}

void TstDispatcher::payloadIsACopy()
{
    // Two observers of one event: what the first does to its record does not reach the second.
    class Mutator : public IObserver<CEventBean>
    {
    public:
        void Update(CEventBean* e) override
        {
            seen = e->texts;
            e->texts.clear();
            e->eventType = -1;
        }
        std::vector<std::string> seen;
    } first, second;
    auto* svc = CServiceManager::GetInstance();
    svc->AttachServiceEvent(&first, EVT_GROUP_LINKAGE);
    svc->AttachServiceEvent(&second, EVT_GROUP_LINKAGE);
    CEventBean e = makeEvent(43);
    e.texts = {"声音", "two"};
    SvcTest::InjectEvent(EVT_GROUP_LINKAGE, e);
    SvcTest::FlushEvents();
    QCOMPARE(first.seen.size(), size_t(2));
    QCOMPARE(second.seen.size(), size_t(2));
    svc->DetachServiceEvent(&first, EVT_GROUP_LINKAGE);
    svc->DetachServiceEvent(&second, EVT_GROUP_LINKAGE);
}

void TstDispatcher::noCallbackAfterDetachWhileInFlight()
{
    auto* svc = CServiceManager::GetInstance();
    for (int round = 0; round < 20; ++round) {
        auto* slow = new SlowObserver;
        svc->AttachServiceEvent(slow, EVT_GROUP_PLAY);
        std::thread producer([] {
            for (int i = 0; i < 200; ++i)
                SvcTest::InjectEvent(EVT_GROUP_PLAY, makeEvent(62));
        });
        QTRY_VERIFY_WITH_TIMEOUT(slow->running, 5000);
        QCOMPARE(svc->DetachServiceEvent(slow, EVT_GROUP_PLAY), 0);
        QVERIFY(!slow->running);
        slow->detached = true;
        producer.join();
        SvcTest::FlushEvents();
        QCOMPARE(slow->lateCalls.load(), 0);
        delete slow; // ASan reports a callback into it after this point
    }
}

void TstDispatcher::reentrantCallbackDoesNotDeadlock()
{
    ReentrantObserver r;
    auto* svc = CServiceManager::GetInstance();
    svc->AttachServiceEvent(&r, EVT_GROUP_DEVICE);
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, makeEvent(1));
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, makeEvent(2)); // detaches itself from inside
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, makeEvent(3));
    SvcTest::InjectEvent(EVT_GROUP_SERVICE, makeEvent(91));
    SvcTest::FlushEvents();
    QCOMPARE(r.results, QList<int>({0, 0}));
    QCOMPARE(r.other.types, QList<int>({91}));
    svc->DetachServiceEvent(&r.other, EVT_GROUP_SERVICE);
}

QTEST_GUILESS_MAIN(TstDispatcher)
#include "tst_dispatcher.moc"
