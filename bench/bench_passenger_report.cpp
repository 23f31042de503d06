// The people counting report over 64 counting cameras with the clock pinned: a search by
// month (the last 12 months), by day (60 days), by hour (60 hours) and by minute (60 minutes),
// each from the search's start through its polls, rows and end to the totals, the table
// (up to 3,840 rows) and the chart drawn at 1200 x 400, as lines and then as bars. And a
// pointer moving over 60 bars: the note and the highlight with a replot each move.
// Goals: under 200 ms a search, under 16 ms a pointer move. Reports p50 and max.
#include "bench_site.h"
#include "svc_test_counting.h"

#include "passenger/custom_plot_ex.h"
#include "passenger/passenger_report.h"
#include "passenger/passenger_video_chn_panel.h"

#include "common/custom_date_time_edit.h"

#include <QComboBox>
#include <QDateTime>
#include <QMouseEvent>

#include <vector>

namespace {

const int kReportDevices = 2;
const int kReportChannelsPerDevice = 32;
const QDateTime kReportNow(QDate(2025, 6, 15), QTime(12, 0));

void reportPercentiles(benchmark::State& state, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms.at(ms.size() / 2);
    state.counters["max_ms"] = ms.back();
}

PassengerReport& benchReport()
{
    static PassengerReport* report = nullptr;
    if (!report) {
        report = new PassengerReport;
        report->resize(1500, 900);
        report->Chart()->setFixedSize(1200, 400);
        report->show();
        SettleWidgets();
        QList<qlonglong> ids;
        for (int d = 1; d <= kReportDevices; ++d) {
            for (int i = 0; i < kReportChannelsPerDevice; ++i)
                ids << qlonglong(MakeChannelId(d, i));
        }
        report->ChannelPanel()->SetCheckedIds(ids, 8, true);
    }
    return *report;
}

// Arg: period type 0 minute, 1 hour, 2 day, 3 month.
void BM_ReportSearch(benchmark::State& state)
{
    PassengerReport& report = benchReport();
    const int type = int(state.range(0));
    const QDate today = kReportNow.date();
    QDateTime begin;
    QDateTime end;
    switch (type) {
    case 0:
        begin = kReportNow.addSecs(-3600);
        end = kReportNow;
        break;
    case 1:
        begin = QDateTime(today.addDays(-3), QTime(0, 0));
        end = begin.addSecs(60 * 3600);
        break;
    case 2:
        begin = QDateTime(today.addDays(-60), QTime(0, 0));
        end = QDateTime(today.addDays(-1), QTime(0, 0));
        break;
    default:
        end = QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0));
        begin = end.addMonths(-11);
        break;
    }
    report.PeriodCombo()->setCurrentIndex(report.PeriodCombo()->findData(type));
    std::vector<double> times;
    for (auto _ : state) {
        report.on_btn_Curvegraph_clicked();
        report.BeginEdit()->setDateTime(begin);
        report.EndEdit()->setDateTime(end);
        QElapsedTimer timer;
        timer.start();
        report.on_btn_Statistics_clicked();
        for (int poll = 0; poll < 5 && report.IsSearching(); ++poll)
            report.OnGetSearchProgress();
        report.on_btn_Bargraph_clicked();
        const double ms = timer.nsecsElapsed() / 1e6;
        times.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["rows"] = report.Rows().size();
    state.counters["slots"] = report.Totals().count;
    reportPercentiles(state, times);
}

void BM_ReportPointerOverBars(benchmark::State& state)
{
    PassengerReport& report = benchReport();
    report.PeriodCombo()->setCurrentIndex(report.PeriodCombo()->findData(0));
    report.BeginEdit()->setDateTime(kReportNow.addSecs(-3600));
    report.EndEdit()->setDateTime(kReportNow);
    report.on_btn_Statistics_clicked();
    for (int poll = 0; poll < 5 && report.IsSearching(); ++poll)
        report.OnGetSearchProgress();
    report.on_btn_Bargraph_clicked();
    CustomPlotEx* chart = report.Chart();
    std::vector<double> times;
    int step = 0;
    for (auto _ : state) {
        const double x = 0.6 + (step++ % 60) * 0.5;
        const QPointF pos(chart->xAxis->coordToPixel(x), chart->yAxis->coordToPixel(1));
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(chart, &move);
        const double ms = timer.nsecsElapsed() / 1e6;
        times.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    reportPercentiles(state, times);
}

} // namespace

BENCHMARK(BM_ReportSearch)
    ->ArgName("period")
    ->Arg(3)
    ->Arg(2)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_ReportPointerOverBars)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

int main(int argc, char** argv)
{
    // The zone pinned with the clock: without TZ the C library looks at the zone file on
    // every local time conversion.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    return RunWidgetBenchmarks(argc, argv, [] {
        if (!SvcTest::SeedLargeSite(kReportDevices, kReportChannelsPerDevice)
            || !SvcTest::MarkAllCamerasCounting())
            return false;
        SvcTest::SetCurTime(N_TIME_T(kReportNow.toSecsSinceEpoch()));
        return CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin",
                                                            "admin123")
               == 0;
    });
}
