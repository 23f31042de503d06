// Sixteen timeline forms 1920 px wide, each a day of 1,440 recordings per storage, 100 tags,
// 20 locks, the play cursor and the hover line, painted into images. Goals: all sixteen
// painted under 16 ms (one 60 Hz frame); a zoom step and a drag step of all sixteen
// repainted under 16 ms each. Each figure is the median of 30 frames, as wall time and as the
// UI thread's processor time; the goal is judged on the processor time, which other programs
// on a shared machine do not stretch. Run it offscreen from an optimised build:
//   QT_QPA_PLATFORM=offscreen ./bench_timeline
#include "bench_site.h"
#include "playback/play_back_timeline_form.h"
#include "playback/time_line_view_header.h"
#include "playback/timeline_view.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kForms = 16;
constexpr int kWidth = 1920;
constexpr int kHeight = 143;
constexpr double kFrameMs = 16.0;

struct TimelineBench
{
    std::vector<std::unique_ptr<PlayBackTimelineForm>> forms;
    QImage image{kWidth, kHeight, QImage::Format_ARGB32_Premultiplied};

    TimelineBench()
    {
        const QDate today = QDate::currentDate();
        const int dayStart = int(QDateTime(today, QTime(0, 0)).toSecsSinceEpoch());
        QMap<RECORD_SRC_E, RECORD_LIST> records;
        const int types[] = {18, 1, 5, 10, 7, 6};
        for (RECORD_SRC_E source : {REC_SRC_CENTER, REC_SRC_DEVICE, REC_SRC_BACKUP}) {
            RECORD_LIST& list = records[source];
            for (int minute = 0; minute < 1440; ++minute) {
                CRecordBean r;
                r.beginTime = dayStart + minute * 60;
                r.endTime = r.beginTime + 50;
                r.recordSrc = source;
                r.recordType = types[minute % 6];
                list.push_back(r);
            }
        }
        RECORDTAG_LIST tags;
        for (int i = 0; i < 100; ++i) {
            CPlaybackTagInfo tag;
            tag.tagTime = dayStart + 800 * i + 300;
            tags.push_back(tag);
        }
        RECORDLOCK_LIST locks;
        for (int i = 0; i < 20; ++i) {
            CPlaybackLockInfo lock;
            lock.lockId = std::to_string(i);
            lock.beginTime = dayStart + 4000 * i + 100;
            lock.endTime = lock.beginTime + 1800;
            locks.push_back(lock);
        }
        for (int i = 0; i < kForms; ++i) {
            auto form = std::make_unique<PlayBackTimelineForm>();
            form->setAttribute(Qt::WA_DontShowOnScreen);
            form->resize(kWidth, kHeight);
            form->show();
            form->setRecords(0, today, records, -1);
            form->setSourceRowsVisible(true, true, true);
            form->setTags(0, tags);
            form->setLocks(0, locks);
            form->setPlaySource(REC_SRC_DEVICE);
            form->setPlayPos(dayStart + 50000);
            form->setDownloadStart(dayStart + 47000);
            CPlaybackLockInfo shown = locks.front();
            form->OnShowLock(&shown);
            form->timeHeader()->setTipPos(900);
            forms.push_back(std::move(form));
        }
        QCoreApplication::processEvents();
    }

    // Paints every form into the image; the time it took in ms.
    double paintAll()
    {
        QElapsedTimer timer;
        timer.start();
        for (auto& form : forms) {
            QPainter painter(&image);
            form->render(&painter);
        }
        return timer.nsecsElapsed() / 1e6;
    }
};

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

struct FrameMs
{
    double wall = 0;
    double cpu = 0;
};

// The medians of `runs` timings of `step` followed by painting all sixteen.
template<class Step> FrameMs medianMs(TimelineBench& b, int runs, Step step)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        step(i);
        b.paintAll();
        cpu.push_back(threadCpuMs() - cpuStart);
        wall.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

void BM_Timeline(benchmark::State& state)
{
    TimelineBench b;
    FrameMs paint, zoom, drag;
    for (auto _ : state) {
        medianMs(b, 5, [](int) {}); // polish and caches of the first paints
        paint = medianMs(b, 30, [](int) {});
        zoom = medianMs(b, 30, [&](int i) {
            for (auto& form : b.forms)
                form->OnTimelineWheel(i % 2 == 0);
        });
        drag = medianMs(b, 30, [&](int i) {
            for (auto& form : b.forms) {
                if (i % 2 == 0)
                    form->timeHeader()->onClickRight();
                else
                    form->timeHeader()->onClickLeft();
            }
        });
    }
    state.counters["paint16_ms"] = paint.wall;
    state.counters["zoom16_ms"] = zoom.wall;
    state.counters["drag16_ms"] = drag.wall;
    state.counters["paint16_cpu_ms"] = paint.cpu;
    state.counters["zoom16_cpu_ms"] = zoom.cpu;
    state.counters["drag16_cpu_ms"] = drag.cpu;
    state.counters["goal_met"] =
        paint.cpu < kFrameMs && zoom.cpu < kFrameMs && drag.cpu < kFrameMs ? 1 : 0;
}
BENCHMARK(BM_Timeline)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The forms as the client shows them, under its style sheet.
    return RunBenchmarksOnStyledPanes(argc, argv, SvcTest::Site::Demo, false);
}
