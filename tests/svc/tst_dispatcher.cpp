// Events reach observers on the library's own thread, never inside the caller's call, and
// never after the observer has been detached.
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace svc_tst_dispatcher {

namespace {

// Tests the event dispatcher behind AttachServiceEvent and DetachServiceEvent. Events injected
// through SvcTest reach the observers of their own group, in order, on a single thread that is not
// the test's, and after FlushEvents every injected event is expected to have arrived. The tests
// also check that detach, callbacks that call back into the facade, CleanupService and DelInstance
// don't deadlock and don't let a callback run late. Each helper observer records one thing: types
// and threads, a slow callback that counts late calls, re-entrant calls, an observer switch
// mid-burst, or the instance seen during deletion.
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
    // Type and delivering thread are recorded under the mutex; tests read the lists without
    // locking, and only after FlushEvents.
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
    // running stays true for the whole 2 ms sleep, which gives the test a window to detach during
    // a callback; the test sets detached only after detach returns, so any callback that sees it
    // began afterwards.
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
    // Each call queries the facade and attaches other from the dispatcher thread; at event 2 it
    // detaches itself, so event 3 must not reach it.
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

// At the first event, detaches the observer after it and attaches a late one.
class Switcher : public IObserver<CEventBean>
{
public:
    // switched++ == 0 makes the change only at the first event; later calls just count.
    void Update(CEventBean*) override
    {
        if (switched++ == 0) {
            CServiceManager::GetInstance()->DetachServiceEvent(next, EVT_GROUP_DEVICE);
            CServiceManager::GetInstance()->AttachServiceEvent(late, EVT_GROUP_DEVICE);
        }
    }
    IObserver<CEventBean>* next = nullptr;
    IObserver<CEventBean>* late = nullptr;
    int switched = 0;
};

// Counts callbacks that begin once the test says the service was cleaned up.
class LateCounter : public IObserver<CEventBean>
{
public:
    void Update(CEventBean*) override
    {
        // cleanedUp is set right after CleanupService returns, so any count here is a callback
        // that began after cleanup.
        if (cleanedUp)
            ++lateCalls;
    }
    std::atomic<bool> cleanedUp{false};
    std::atomic<int> lateCalls{0};
};

// Asks for the facade from inside its callback once DelInstance has begun.
class InstanceAsker : public IObserver<CEventBean>
{
public:
    // Holds the dispatcher inside a callback until the deleter thread sets deleting, then asks for
    // the instance 200 times while DelInstance runs, counting any pointer other than expected.
    void Update(CEventBean*) override
    {
        entered = true;
        while (!deleting)
            std::this_thread::yield();
        // Repeatedly, so that DelInstance is surely inside its wait meanwhile.
        for (int i = 0; i < 200; ++i) {
            if (CServiceManager::GetInstance() != expected)
                ++otherInstance;
            std::this_thread::yield();
        }
    }
    CServiceManager* expected = nullptr;
    std::atomic<bool> entered{false};
    std::atomic<bool> deleting{false};
    std::atomic<int> otherInstance{0};
};

} // namespace

class TstDispatcher : public QObject
{
    Q_OBJECT
private slots:
    // Each slot starts from a freshly built fixture site.
    void init() { TestSupport::FreshSite(SvcTest::Site::Fixture); }

    void deliveredOnDispatcherThreadInOrder();
    void onlyTheAttachedGroup();
    void payloadIsACopy();
    void sharedObserversKeepTheOneRecord();
    void noCallbackAfterDetachWhileInFlight();
    void reentrantCallbackDoesNotDeadlock();
    void changesFromInsideACallbackHoldForTheSameBurst();
    void postsFromThreadsDuringCleanup();
    void callbackAsksForInstanceDuringDelInstance();
};

void TstDispatcher::deliveredOnDispatcherThreadInOrder()
{
    Recorder r;
    auto* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->AttachServiceEvent(&r, EVT_GROUP_DEVICE), 0);
    // Fifty events injected from the test thread must arrive as 1 to 50 in order, all on one
    // thread other than this one.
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
    // Each observer gets only the event of the group it attached to.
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
            // Empties texts and overwrites the type in the record it was handed; if the record
            // were shared, the second observer would see no texts.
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
    // Both saw two texts, so first's changes did not reach second's record.
    QCOMPARE(first.seen.size(), size_t(2));
    QCOMPARE(second.seen.size(), size_t(2));
    svc->DetachServiceEvent(&first, EVT_GROUP_LINKAGE);
    svc->DetachServiceEvent(&second, EVT_GROUP_LINKAGE);
}

// Observers that share the record and one that changes its copy, over a burst: each gets
// every event in order, the sharing ones the same record, which stays as it was raised.
void TstDispatcher::sharedObserversKeepTheOneRecord()
{
    class Keeper : public ISharedObserver<CEventBean>
    {
    public:
        // Keeps the shared pointer, so record identity and content can be checked after the burst.
        void UpdateShared(const std::shared_ptr<const CEventBean>& e) override { kept.push_back(e); }
        std::vector<std::shared_ptr<const CEventBean>> kept;
    } first, second;
    class Mutator : public IObserver<CEventBean>
    {
    public:
        void Update(CEventBean* e) override
        {
            order.push_back(e->lParam1);
            e->texts.assign(1, "changed");
            e->lParam1 = -1;
        }
        std::vector<long long> order;
    } mutator;
    auto* svc = CServiceManager::GetInstance();
    svc->AttachServiceEvent(&first, EVT_GROUP_LINKAGE);
    svc->AttachServiceEvent(&mutator, EVT_GROUP_LINKAGE);
    // mutator sits between the two keepers, so a change reaching the shared record would show in
    // what they kept.
    svc->AttachServiceEvent(&second, EVT_GROUP_LINKAGE);
    const int count = 2000;
    for (int i = 0; i < count; ++i) {
        CEventBean e = makeEvent(43, i);
        e.texts = {"声音", std::to_string(i)};
        SvcTest::InjectEvent(EVT_GROUP_LINKAGE, e);
    }
    SvcTest::FlushEvents();
    svc->DetachServiceEvent(&first, EVT_GROUP_LINKAGE);
    svc->DetachServiceEvent(&mutator, EVT_GROUP_LINKAGE);
    svc->DetachServiceEvent(&second, EVT_GROUP_LINKAGE);
    QCOMPARE(first.kept.size(), size_t(count));
    QCOMPARE(second.kept.size(), size_t(count));
    QCOMPARE(mutator.order.size(), size_t(count));
    for (int i = 0; i < count; ++i) {
        QCOMPARE(mutator.order.at(i), (long long)i);
        QCOMPARE(first.kept.at(i).get(), second.kept.at(i).get()); // one record, not copies
        // The kept record still holds the raised lParam1 and texts, although mutator changed its
        // own copy of the same event.
        QCOMPARE(first.kept.at(i)->lParam1, (long long)i);
        QCOMPARE(first.kept.at(i)->texts, (std::vector<std::string>{"声音", std::to_string(i)}));
    }
}

void TstDispatcher::noCallbackAfterDetachWhileInFlight()
{
    auto* svc = CServiceManager::GetInstance();
    for (int round = 0; round < 20; ++round) {
        // On the heap, so it can be deleted right after each round.
        auto* slow = new SlowObserver;
        svc->AttachServiceEvent(slow, EVT_GROUP_PLAY);
        std::thread producer([] {
            for (int i = 0; i < 200; ++i)
                SvcTest::InjectEvent(EVT_GROUP_PLAY, makeEvent(62));
        });
        // Wait until a callback is running, then detach while it is in progress.
        QTRY_VERIFY_WITH_TIMEOUT(slow->running, 5000);
        QCOMPARE(svc->DetachServiceEvent(slow, EVT_GROUP_PLAY), 0);
        // DetachServiceEvent returned only after the running callback had finished.
        QVERIFY(!slow->running);
        slow->detached = true;
        producer.join();
        SvcTest::FlushEvents();
        // Once the producer is done and the queue is flushed, no callback may have begun after the
        // detach.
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
    // Results only from events 1 and 2: event 3 comes after the self-detach, and both facade calls
    // made inside the callback returned 0.
    QCOMPARE(r.results, QList<int>({0, 0}));
    // other was attached from two callbacks, but it gets the service event once.
    QCOMPARE(r.other.types, QList<int>({91}));
    svc->DetachServiceEvent(&r.other, EVT_GROUP_SERVICE);
}

void TstDispatcher::changesFromInsideACallbackHoldForTheSameBurst()
{
    auto* svc = CServiceManager::GetInstance();
    Switcher first;
    Recorder next, late;
    first.next = &next;
    first.late = &late;
    svc->AttachServiceEvent(&first, EVT_GROUP_DEVICE);
    svc->AttachServiceEvent(&next, EVT_GROUP_DEVICE);
    // Posted together, so that they are delivered as one burst.
    std::thread producer([] {
        for (int i = 1; i <= 5; ++i)
            SvcTest::InjectEvent(EVT_GROUP_DEVICE, makeEvent(i));
    });
    producer.join();
    SvcTest::FlushEvents();
    QCOMPARE(next.types, QList<int>()); // detached before its turn at the first event
    // late was attached during event 1 and gets events 2 to 5 of the same burst, but not event 1.
    QCOMPARE(late.types, QList<int>({2, 3, 4, 5}));
    svc->DetachServiceEvent(&first, EVT_GROUP_DEVICE);
    svc->DetachServiceEvent(&late, EVT_GROUP_DEVICE);
}

void TstDispatcher::postsFromThreadsDuringCleanup()
{
    for (int round = 0; round < 20; ++round) {
        LateCounter counter;
        auto* svc = CServiceManager::GetInstance();
        QCOMPARE(svc->AttachServiceEvent(&counter, EVT_GROUP_DEVICE), 0);
        std::atomic<bool> go{false};
        std::vector<std::thread> producers;
        // Four producers are held on go so that they post while CleanupService is running.
        for (int t = 0; t < 4; ++t) {
            producers.emplace_back([&go] {
                while (!go)
                    std::this_thread::yield();
                for (int i = 0; i < 300; ++i)
                    SvcTest::InjectEvent(EVT_GROUP_DEVICE, makeEvent(35));
            });
        }
        go = true;
        // CleanupService succeeds with posts in flight; no callback may begin after it returns.
        QCOMPARE(svc->CleanupService(), 0);
        counter.cleanedUp = true;
        for (std::thread& producer : producers)
            producer.join();
        SvcTest::InjectEvent(EVT_GROUP_DEVICE, makeEvent(35)); // refused
        SvcTest::FlushEvents();
        QCOMPARE(counter.lateCalls.load(), 0);
        // Ends the round; the next round's GetInstance must give a working instance, since its
        // attach is checked for 0.
        CServiceManager::DelInstance();
    }
}

void TstDispatcher::callbackAsksForInstanceDuringDelInstance()
{
    InstanceAsker asker;
    asker.expected = CServiceManager::GetInstance();
    QCOMPARE(asker.expected->AttachServiceEvent(&asker, EVT_GROUP_DEVICE), 0);
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, makeEvent(35));
    // Wait until the dispatcher thread is inside the callback.
    QTRY_VERIFY(asker.entered);
    std::atomic<bool> deleted{false};
    // DelInstance runs on its own thread so the test can time it out; deleting is set first, which
    // releases the callback.
    std::thread deleter([&] {
        asker.deleting = true;
        CServiceManager::DelInstance();
        deleted = true;
    });
    // qWaitFor gives up after 10 s, and qFatal then aborts the run instead of letting it hang.
    if (!QTest::qWaitFor([&] { return deleted.load(); }, 10000))
        qFatal("DelInstance deadlocked with a callback that asks for the instance");
    deleter.join();
    // The callback saw the instance being deleted, never a new one made under it.
    QCOMPARE(asker.otherInstance.load(), 0);
}

} // namespace svc_tst_dispatcher

OMNILO_TEST_GUILESS_MAIN(svc_tst_dispatcher::TstDispatcher)
#include "tst_dispatcher.moc"
