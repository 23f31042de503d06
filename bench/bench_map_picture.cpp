// Importing a map picture at the library's add tile: a 1.5 MB PNG of 49 megapixels, which is
// decoded off the UI thread and shown, and a small PNG whose header claims 108 megapixels,
// which is refused from its header. Each gives the time from the press until the import ends
// ("ms"), the longest time the UI thread did not get to a 10 ms timer ("stall_ms") and the
// process's peak resident memory ("peak_mb").
#include "emap/map_picmanage.h"
#include "emap/pic_list_item.h"

#include "bench_site.h"
#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* g_mapPictureDir = nullptr;

double peakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// 7,000 x 7,000 grey pixels, the first 1.5 million of them noise, so the file holds about
// 1.5 MB and decodes to 49 MB.
QString largePicture()
{
    const QString path = g_mapPictureDir->filePath(QStringLiteral("floor-large.png"));
    if (QFile::exists(path))
        return path;
    QImage image(7000, 7000, QImage::Format_Grayscale8);
    image.fill(200);
    QRandomGenerator random(7);
    int left = 1500000;
    for (int y = 0; y < image.height() && left > 0; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width() && left > 0; ++x, --left)
            line[x] = uchar(random.bounded(256));
    }
    image.save(path, "PNG");
    return path;
}

// A 60 x 40 PNG whose header says 12,000 x 9,000, its checksum mended.
QString claimedHugePicture()
{
    const QString path = g_mapPictureDir->filePath(QStringLiteral("floor-huge.png"));
    QImage small(60, 40, QImage::Format_RGB32);
    small.fill(Qt::darkGreen);
    small.save(path, "PNG");
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    QByteArray bytes = file.readAll();
    const auto putBigEndian = [&bytes](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((value >> (24 - 8 * i)) & 0xff);
    };
    putBigEndian(16, 12000);
    putBigEndian(20, 9000);
    quint32 crc = 0xffffffffu;
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    putBigEndian(29, ~crc);
    file.seek(0);
    file.write(bytes);
    return path;
}

// Arg 0: the large picture; 1: the one refused from its header.
void BM_MapPictureImport(benchmark::State& state)
{
    const QString file = state.range(0) == 0 ? largePicture() : claimedHugePicture();
    MapPicManage::SetFileChooser([file](QWidget*, const QString&, const QString&) {
        return QStringList{file};
    });
    for (auto _ : state) {
        MapPicManage list;
        list.resize(800, 400);
        list.loadPicList(-1);
        list.show();
        SettleWidgets();
        const int before = list.listWidget()->count();
        QEventLoop loop;
        QObject::connect(&list, &MapPicManage::picturesAdded, &loop, &QEventLoop::quit);
        QTimer probe;
        probe.setInterval(10);
        QElapsedTimer tick;
        tick.start();
        double stall = 0;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            stall = std::max(stall, double(tick.restart()) - 10);
        });
        probe.start();
        QElapsedTimer timer;
        timer.start();
        list.onItemClicked(list.addTile());
        loop.exec();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["ms"] = timer.nsecsElapsed() / 1e6;
        state.counters["stall_ms"] = stall;
        state.counters["peak_mb"] = peakResidentMb();
        state.counters["shown"] = list.listWidget()->count() > before ? 1 : 0;
    }
}
BENCHMARK(BM_MapPictureImport)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir pictures;
    g_mapPictureDir = &pictures;
    return RunWidgetBenchmarks(argc, argv, [] {
        if (!SvcTest::ResetStore(SvcTest::Site::Demo))
            return false;
        return CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123") == 0;
    });
}
