/*
 * Turns download tasks into MPEG-TS files, one thread per task. start stores the task as waiting,
 * announces it and spawns a thread running run on a copy of the job. run reserves a new file,
 * paints one picture per recorded second and hands states and every tenth of progress to report,
 * which stores the task and raises its event. stopAll raises the shared m_stopping flag, which the
 * writers poll each second and which silences report, then joins them. m_mutex guards the thread
 * list, the id counter and the reservation of file names.
 */
#include "record_downloads.h"

#include "download_tasks.h"
#include "frame_painter.h"
#include "media_paths.h"
#include "store.h"
#include "stream_choice.h"
#include "play_records.h"
#include "ts_writer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace omnilo::svc {

namespace {

// Frames per second handed to the writer; each recorded second is written as this many copies of
// one picture.
const int kDownloadFps = 25;

} // namespace

RECORD_LIST ClipRecordParts(const RECORD_LIST& records, N_TIME_T begin, N_TIME_T end)
{
    std::vector<CRecordBean> parts;
    for (CRecordBean r : records) {
        r.beginTime = std::max(r.beginTime, begin);
        r.endTime = std::min(r.endTime, end);
        if (r.beginTime < r.endTime)
            parts.push_back(r);
    }
    std::sort(parts.begin(), parts.end(),
              [](const CRecordBean& a, const CRecordBean& b) { return a.beginTime < b.beginTime; });
    // Records 100–200, 150–300 and 400–500 clipped to 120–450 give 120–200, 150–300 and 400–450,
    // which join into 120–300 and 400–450; touching parts also join, as the test is <=.
    RECORD_LIST joined;
    for (const CRecordBean& r : parts) {
        if (!joined.empty() && r.beginTime <= joined.back().endTime)
            joined.back().endTime = std::max(joined.back().endTime, r.endTime);
        else
            joined.push_back(r);
    }
    return joined;
}

RecordDownloads::RecordDownloads(Store& store, Dispatcher& dispatcher)
    : m_store(store), m_dispatcher(dispatcher)
{
}

RecordDownloads::~RecordDownloads()
{
    stopAll();
}

void RecordDownloads::stopAll()
{
    m_stopping = true;
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Threads are swapped out under the lock and joined without it, because a writer still in
        // reserveFile needs m_mutex to finish.
        threads.swap(m_threads);
        m_lastId = 0;
    }
    for (std::thread& t : threads)
        t.join();
    m_stopping = false;
}

int RecordDownloads::newTaskId()
{
    int highest = 0;
    {
        QMutexLocker lock(&m_store.mutex());
        QSqlQuery q(m_store.db());
        // An empty table gives a NULL maximum, read as 0, so ids start at 1.
        if (q.exec(QStringLiteral("SELECT MAX(id) FROM download_task")) && q.next())
            highest = q.value(0).toInt();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Ids handed out but not yet stored are remembered: with 7 as the table's highest and two
    // calls before either task is written, the calls give 8 and 9.
    m_lastId = std::max(m_lastId, highest) + 1;
    return m_lastId;
}

bool RecordDownloads::start(Job job)
{
    job.task.state = TASK_STATE_WAITING;
    job.task.progress = 0;
    if (!WriteDownloadTask(m_store, job.task))
        return false;
    RaiseDownloadTaskEvent(m_dispatcher, job.task);
    std::lock_guard<std::mutex> lock(m_mutex);
    // The thread runs on its own copy of the job; a finished thread stays in m_threads until
    // stopAll joins it.
    m_threads.emplace_back([this, job]() { run(job); });
    return true;
}

void RecordDownloads::report(CDownloadTaskBean& task, int state, int progress)
{
    // A writer stopped by the library's end or a reset leaves the store alone.
    if (m_stopping)
        return;
    task.state = state;
    task.progress = progress;
    WriteDownloadTask(m_store, task);
    RaiseDownloadTaskEvent(m_dispatcher, task);
}

QString RecordDownloads::reserveFile(const QString& folder, const QString& stem)
{
    if (!QDir().mkpath(folder))
        return QString();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Names go stem.ts, then stem(1).ts up to stem(9999).ts; a failure for a file that does not
    // exist ends the search at once.
    for (int n = 0; n < 10000; ++n) {
        const QString name = n ? QStringLiteral("%1(%2).ts").arg(stem).arg(n)
                               : stem + QStringLiteral(".ts");
        QFile file(QDir(folder).filePath(name));
        // NewOnly: an existing file is never taken over, also by another process.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        if (!file.exists())
            return QString();
    }
    return QString();
}

void RecordDownloads::run(Job job)
{
    CDownloadTaskBean& task = job.task;
    if (job.parts.empty()) {
        report(task, TASK_STATE_NO_RECORD, 0);
        return;
    }
    const QString format = QStringLiteral("yyyyMMddhhmmss");
    const QString stem =
        SafeFileName(QStringLiteral("%1_%2-%3")
                         .arg(job.title,
                              QDateTime::fromSecsSinceEpoch(task.startTime).toString(format),
                              QDateTime::fromSecsSinceEpoch(task.endTime).toString(format)));
    const QString path = reserveFile(QString::fromStdString(task.folder), stem);
    const QSize size = StreamSize(STREAM_MAIN);
    TsWriter writer;
    if (path.isEmpty() || !writer.open(path, size, kDownloadFps)) {
        report(task, TASK_STATE_STOPPED, 0);
        return;
    }
    task.fileName = QFileInfo(path).fileName().toStdString();
    report(task, TASK_STATE_RUNNING, 0);

    // Parts from ClipRecordParts each last at least a second, so total is positive here.
    long long total = 0;
    for (const CRecordBean& r : job.parts)
        total += r.endTime - r.beginTime;
    long long done = 0;
    bool ok = true;
    for (const CRecordBean& r : job.parts) {
        for (N_TIME_T second = r.beginTime; ok && second < r.endTime; ++second) {
            if (m_stopping) {
                ok = false;
                break;
            }
            // One picture a second, as the engine draws a playback of that time.
            FrameSpec spec;
            spec.size = size;
            spec.channel = task.channelId;
            spec.title = job.title;
            spec.stream = StreamName(STREAM_MAIN) + QStringLiteral(" %1x%2")
                                                         .arg(size.width())
                                                         .arg(size.height());
            spec.clock = QDateTime::fromSecsSinceEpoch(second).toString(
                QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            // The frame count restarts with each part: the third second of a part starts at frame
            // 50.
            spec.frame = (second - r.beginTime) * kDownloadFps;
            const QImage picture = PaintFrame(spec);
            for (int f = 0; ok && f < kDownloadFps; ++f)
                ok = writer.write(picture);
            ++done;
            const int progress = int(done * 100 / total);
            // Every tenth reported; 100 belongs to the finished state.
            if (ok && progress / 10 > task.progress / 10 && progress < 100)
                report(task, TASK_STATE_RUNNING, progress);
        }
    }
    // A failed close also ends the task stopped at its last reported progress.
    if (!writer.close())
        ok = false;
    report(task, ok ? TASK_STATE_FINISHED : TASK_STATE_STOPPED, ok ? 100 : task.progress);
}

} // namespace omnilo::svc
