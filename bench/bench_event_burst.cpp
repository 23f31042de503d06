// A burst of events from the library's dispatcher thread to a queued slot on the UI thread.
#include "bench_site.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class Receiver : public QObject
{
    Q_OBJECT
public:
    int received = 0;
public slots:
    void OnReportEvent(CEventBean* event)
    {
        delete event;
        ++received;
    }
};

class Forwarder : public QObject, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    void Update(CEventBean* event) override { emit report_event(new CEventBean(*event)); }
signals:
    void report_event(CEventBean* event);
};

void BM_EventBurst(benchmark::State& state)
{
    const int burst = static_cast<int>(state.range(0));
    Receiver receiver;
    Forwarder forwarder;
    QObject::connect(&forwarder, &Forwarder::report_event, &receiver, &Receiver::OnReportEvent,
                     Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(&forwarder, EVT_GROUP_DEVICE);
    CEventBean event;
    event.eventType = 35;
    for (auto _ : state) {
        receiver.received = 0;
        for (int i = 0; i < burst; ++i)
            SvcTest::InjectEvent(EVT_GROUP_DEVICE, event);
        while (receiver.received < burst)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    CServiceManager::GetInstance()->DetachServiceEvent(&forwarder, EVT_GROUP_DEVICE);
    state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_EventBurst)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnFixtureSite(argc, argv);
}

#include "bench_event_burst.moc"
