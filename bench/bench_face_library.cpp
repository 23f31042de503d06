// A face library of 10,000 members with photos on the members page: opening it (the count
// and page 1 of 16), and the first, a middle and the last page at 32 per page, each from the
// call to the filled table (Arg 0) or tile grid with every photo shown (Arg 1). Goal: 50 ms.
// And the member import of a file of 10,000 or 100,000 rows into an empty library, through
// the dialog as the operator starts it, until the dialog is idle again, with the process's
// CPU and the UI thread's longest turn. Goal: 10 s for 100,000 rows, linear from 10,000.
#include "bench_site.h"

#include "common/pic_table_widget.h"
#include "face/face_import_dlg.h"
#include "face/face_import_rows.h"
#include "face/face_libform.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

const int kFaceBenchMembers = 10000;
long long g_faceBenchLib = -1;
std::unique_ptr<FaceLibForm> g_faceBenchForm;

bool FaceBenchSeed()
{
    SvcTest::ResetStore(SvcTest::Site::Fixture);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->SessionLogin("127.0.0.1", 9000, "admin", "admin123") != 0)
        return false;
    CFaceLibInfo lib;
    lib.strName = "Bench";
    if (svc->FaceAddLib(lib) != 0)
        return false;
    g_faceBenchLib = lib.nId;
    if (SvcTest::SeedFaceMembers(lib.nId, kFaceBenchMembers) != kFaceBenchMembers)
        return false;
    g_faceBenchForm.reset(new FaceLibForm);
    g_faceBenchForm->resize(1600, 900);
    g_faceBenchForm->show();
    SettleWidgets();
    return true;
}

void FaceBenchMode(bool pictures)
{
    if (pictures)
        g_faceBenchForm->on_btnPic_clicked();
    else
        g_faceBenchForm->on_btnTable_clicked();
}

// True when every tile of the shown page has its photo (always in the table).
bool FaceBenchPhotosShown()
{
    auto* grid = g_faceBenchForm->findChild<PicTableWidget*>();
    if (!grid->isVisible())
        return true;
    for (int i = 0; i < g_faceBenchForm->Members().size(); ++i) {
        QWidget* tile = grid->cellWidget(i / 8, i % 8);
        if (!tile)
            return false;
        const QList<QLabel*> labels = tile->findChildren<QLabel*>();
        if (std::none_of(labels.begin(), labels.end(), [](QLabel* label) {
                return !label->pixmap(Qt::ReturnByValue).isNull();
            }))
            return false;
    }
    return true;
}

// Each iteration from show() to the page shown with its photos; the worst with the UI
// thread's CPU in it, and the UI thread's longest turn.
void FaceBenchPages(benchmark::State& state, const std::function<void()>& show)
{
    double worstMs = 0;
    double worstCpuMs = 0;
    LongestTurn longest;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double cpu0 = ThreadCpuMs();
        const LongestTurn turn = RunUntilDone(
            [&] {
                show();
                SettleWidgets();
            },
            FaceBenchPhotosShown);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (ms > worstMs) {
            worstMs = ms;
            worstCpuMs = ThreadCpuMs() - cpu0;
        }
        if (turn.wallMs > longest.wallMs)
            longest = turn;
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["members"] = double(g_faceBenchForm->Members().size());
    state.counters["worst_ms"] = worstMs;
    state.counters["worst_cpu_ms"] = worstCpuMs;
    longest.Report(state, "longest_turn");
    state.counters["goal_ms"] = 50;
}

void BM_FaceLibOpen(benchmark::State& state)
{
    FaceBenchMode(state.range(0) == 1);
    auto* combo = g_faceBenchForm->findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"));
    combo->setCurrentIndex(0);
    FaceBenchPages(state, [] { g_faceBenchForm->OnQueryLib(int(g_faceBenchLib)); });
}

// Arg 0: table or tiles; Arg 1: 0 first, 1 middle, 2 last page of 32.
void BM_FaceLibPage(benchmark::State& state)
{
    FaceBenchMode(state.range(0) == 1);
    auto* combo = g_faceBenchForm->findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"));
    combo->setCurrentIndex(2);
    g_faceBenchForm->OnQueryLib(int(g_faceBenchLib));
    const int pages = (kFaceBenchMembers + 31) / 32;
    const int page = state.range(1) == 0 ? 1 : state.range(1) == 1 ? pages / 2 : pages;
    auto* box = g_faceBenchForm->findChild<QLineEdit*>(QStringLiteral("pageEdit"));
    FaceBenchPages(state, [&] {
        box->setText(QString::number(page));
        g_faceBenchForm->QueryPage();
    });
}

// A file of the rows, all naming one small photo beside it.
QString WriteImportFile(const QTemporaryDir& dir, int rows)
{
    QImage photo(64, 80, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    photo.save(dir.filePath(QStringLiteral("face.jpg")), "JPG");
    QFile file(dir.filePath(QStringLiteral("members.csv")));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(FaceImportRows::HeaderLine({}));
    for (int i = 0; i < rows; ++i)
        file.write(QStringLiteral("Member %1,%2,1990/1/1,China,Hubei,Wuhan,0,IMPORT-%1,face.jpg\n")
                       .arg(i)
                       .arg(i % 2)
                       .toUtf8());
    return file.fileName();
}

int MemberCount(long long libId)
{
    CFaceMemberQueryCond cond;
    cond.nPageSize = 1;
    int total = 0;
    std::list<CFaceInfo> members;
    CServiceManager::GetInstance()->FaceQueryLib(libId, cond, total, members);
    return total;
}

// Arg: the rows of the file. Each run imports into a library of its own, empty at the start.
void BM_FaceMemberImport(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const QString file = WriteImportFile(dir, rows);
    CServiceManager* svc = CServiceManager::GetInstance();
    int run = 0;
    double cpuMs = 0;
    int imported = 0;
    LongestTurn longest; // of the UI thread
    for (auto _ : state) {
        CFaceLibInfo lib;
        lib.strName = "Import " + std::to_string(++run);
        if (svc->FaceAddLib(lib) != 0) {
            state.SkipWithError("no library");
            return;
        }
        // As the members page opens it for its library, so that it reloads once at the end.
        g_faceBenchForm->OnQueryLib(int(lib.nId));
        FaceImportDlg dlg(int(lib.nId), g_faceBenchForm.get());
        QObject::connect(&dlg, &FaceImportDlg::RefreshLater, g_faceBenchForm.get(),
                         &FaceLibForm::OnRefreshLater);
        dlg.findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(file);
        const double cpuStart = ProcessCpuMs();
        QElapsedTimer timer;
        timer.start();
        TickProbe probe;
        dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
        // Sleeps between events, as the dialog's own loop does (with a time limit the call
        // would not wait, and the spinning UI thread would take a core from the import).
        while (!dlg.IsIdle())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        probe.turn.Lap();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        cpuMs += ProcessCpuMs() - cpuStart;
        if (probe.turn.wallMs > longest.wallMs)
            longest = probe.turn;
        imported = MemberCount(lib.nId);
        svc->FaceDeleteLib(lib.nId);
    }
    state.counters["imported"] = imported;
    state.counters["cpu_s"] = cpuMs / 1000.0 / double(std::max(run, 1));
    longest.Report(state, "longest_turn");
}

} // namespace

BENCHMARK(BM_FaceMemberImport)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_FaceLibOpen)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_FaceLibPage)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, FaceBenchSeed, [] { g_faceBenchForm.reset(); });
}
