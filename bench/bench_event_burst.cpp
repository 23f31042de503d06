// A burst of events from the library's dispatcher thread to a queued slot on the UI thread,
// beside the bare yardstick: the same number of queued signals from a plain thread to a
// slot, measured in the same run ("x_qt_rate" is the pipeline's rate over the bare one; goal
// at least 0.7).
#include "base/shared_event.h"

#include "bench_site.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <thread>

namespace {

const int kBurst = 100000;

class Receiver : public QObject
{
    Q_OBJECT
public:
    int received = 0;
public slots:
    void OnReportEvent(const SharedEvent& event)
    {
        if (event)
            ++received;
    }
    void OnRaw(void* item)
    {
        if (item)
            ++received;
    }
};

class Forwarder : public QObject, public ISharedObserver<CEventBean>
{
    Q_OBJECT
public:
    void UpdateShared(const SharedEvent& event) override { emit report_event(event); }
signals:
    void report_event(const SharedEvent& event);
};

class RawSender : public QObject
{
    Q_OBJECT
signals:
    void raw(void* item);
};

void waitFor(const Receiver& receiver, int count)
{
    while (receiver.received < count)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Items a second of a burst of queued signals sent from a plain thread.
double bareRate()
{
    Receiver receiver;
    RawSender sender;
    QObject::connect(&sender, &RawSender::raw, &receiver, &Receiver::OnRaw, Qt::QueuedConnection);
    static int item = 0;
    QElapsedTimer timer;
    timer.start();
    std::thread source([&] {
        for (int i = 0; i < kBurst; ++i)
            emit sender.raw(&item);
    });
    waitFor(receiver, kBurst);
    source.join();
    return kBurst / (timer.nsecsElapsed() / 1e9);
}

double g_bareRate = 0;

void BM_QtQueuedBaseline(benchmark::State& state)
{
    std::vector<double> rates;
    for (auto _ : state)
        rates.push_back(bareRate());
    std::sort(rates.begin(), rates.end());
    g_bareRate = rates.at(rates.size() / 2);
    state.counters["items_per_s"] = g_bareRate;
}
BENCHMARK(BM_QtQueuedBaseline)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EventBurst(benchmark::State& state)
{
    Receiver receiver;
    Forwarder forwarder;
    QObject::connect(&forwarder, &Forwarder::report_event, &receiver, &Receiver::OnReportEvent,
                     Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(&forwarder, EVT_GROUP_DEVICE);
    CEventBean event;
    event.eventType = 35;
    std::vector<double> rates;
    double worstUiCpuMs = 0;
    for (auto _ : state) {
        receiver.received = 0;
        QElapsedTimer timer;
        timer.start();
        const double cpu0 = ThreadCpuMs();
        // Raised from a thread of its own, as the library's events are, like the yardstick's.
        std::thread source([&event] {
            for (int i = 0; i < kBurst; ++i)
                SvcTest::InjectEvent(EVT_GROUP_DEVICE, event);
        });
        waitFor(receiver, kBurst);
        source.join();
        rates.push_back(kBurst / (timer.nsecsElapsed() / 1e9));
        if (rates.back() <= *std::min_element(rates.begin(), rates.end()))
            worstUiCpuMs = ThreadCpuMs() - cpu0;
    }
    CServiceManager::GetInstance()->DetachServiceEvent(&forwarder, EVT_GROUP_DEVICE);
    std::sort(rates.begin(), rates.end());
    const double median = rates.at(rates.size() / 2);
    state.counters["items_per_s"] = median;
    state.counters["worst_items_per_s"] = rates.front();
    state.counters["worst_ui_cpu_ms"] = worstUiCpuMs; // the UI thread's CPU in the slowest burst
    if (g_bareRate > 0)
        state.counters["x_qt_rate"] = median / g_bareRate;
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_EventBurst)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnFixtureSite(argc, argv);
}

#include "bench_event_burst.moc"
