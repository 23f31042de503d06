/*
 * Runs recording downloads on worker threads. start stores a task as waiting, queues it and makes
 * a worker while there are fewer than kMaxRunning. Each worker takes jobs in order, and run paints
 * one picture per recorded second into a file reserved without its suffix, then renames it with
 * the suffix at the end. stop, forget, setPacing and stopAll only change flags under m_mutex and
 * wake m_wake; the writing loop checks them between seconds through pace and endRequested. report
 * writes each state change to the store and raises its event, unless the instance is stopping or
 * the task was forgotten.
 */
#include "record/record_downloads.h"

#include "record/download_tasks.h"
#include "stream/frame_painter.h"
#include "core/media_paths.h"
#include "core/config_record.h"
#include "play_records.h"
#include "core/store.h"
#include "stream/stream_choice.h"
#include "svc_errors.h"
#include "stream/ts_writer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QVariant>

#include <algorithm>

namespace omnilo::svc {

namespace {

// Frames are stamped in 25ths of a second, one picture per recorded second.
const int kTicksPerSecond = 25;
// Workers are made only by start and leave only at stopAll, each taking queued jobs one after
// another, so this many downloads write at once.
const int kMaxRunning = 2;
// Recorded seconds per second of a paced transfer.
const int kNormalPace = 30;
// An hour of recording takes 30 seconds at high pace and 120 seconds at normal pace.
const int kHighPace = 120;
// Below this a failed write counts as a full disk.
const qint64 kDiskLowBytes = 1024 * 1024;
// "_yyyyMMddhhmmss-yyyyMMddhhmmss" after the channel's name.
const int kDownloadTimesLength = 30;

} // namespace

// Each record is cut to [begin, end] and dropped when nothing of it is left, so a record only
// touching the window at one instant disappears. The rest are sorted by begin and joined: a part
// starting at or before the previous end extends it, so [10,20] and [20,30] become [10,30].
RECORD_LIST ClipRecordParts(const RECORD_LIST& records, N_TIME_T begin, N_TIME_T end)
{
    std::vector<CRecordBean> parts;
    // r is a copy, so clipping leaves the caller's records unchanged.
    for (CRecordBean r : records) {
        r.beginTime = std::max(r.beginTime, begin);
        r.endTime = std::min(r.endTime, end);
        if (r.beginTime < r.endTime)
            parts.push_back(r);
    }
    std::sort(parts.begin(), parts.end(),
              [](const CRecordBean& a, const CRecordBean& b) { return a.beginTime < b.beginTime; });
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
    StopLeftDownloadTasks(m_store);
}

RecordDownloads::~RecordDownloads()
{
    // stopAll joins every worker, so no worker thread outlives the members it uses.
    stopAll();
}

// Workers are swapped out under the lock and joined outside it, because each worker needs m_mutex
// to see m_stopping and leave. A worker inside run sees Shutdown at its next second and writes
// nothing to the store, since report is silenced while m_stopping is set. Once the workers are
// joined, the flags are cleared and m_workers is empty, so the next start makes fresh workers.
void RecordDownloads::stopAll()
{
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        workers.swap(m_workers);
        m_queue.clear();
    }
    m_wake.notify_all();
    for (std::thread& t : workers)
        t.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running.clear();
    m_stopRequests.clear();
    m_forgotten.clear();
    m_lastId = 0;
    m_pacing = true;
    m_failCode = 0;
    m_stopping = false;
}

// Takes the larger of the table's highest id and the last id handed out, plus one, so an id given
// out but not yet stored is not reused: table maximum 7 and m_lastId 9 give 10. An empty table
// yields a null MAX, read as 0, so the first id is 1.
int RecordDownloads::newTaskId()
{
    int highest = 0;
    {
        QMutexLocker lock(&m_store.mutex());
        QSqlQuery q(m_store.db());
        if (q.exec(QStringLiteral("SELECT MAX(id) FROM download_task")) && q.next())
            highest = q.value(0).toInt();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastId = std::max(m_lastId, highest) + 1;
    return m_lastId;
}

// The waiting state is stored and raised before the job is queued, so it always comes before the
// worker's running report. Erasing the id from m_forgotten lets a reused id report again.
bool RecordDownloads::start(Job job)
{
    job.task.state = TASK_STATE_WAITING;
    job.task.progress = 0;
    job.task.result = 0;
    if (!WriteDownloadTask(m_store, job.task))
        return false;
    RaiseDownloadTaskEvent(m_dispatcher, job.task);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_forgotten.erase(job.task.taskId);
        m_queue.push_back(std::move(job));
        if (int(m_workers.size()) < kMaxRunning)
            m_workers.emplace_back([this] { work(); });
    }
    m_wake.notify_all();
    return true;
}

// A running task only gets a stop request; its worker ends at the next second and keeps the file.
// A queued task is removed and reported here after unlocking, because report takes m_mutex through
// forgotten. An id that is neither running nor queued, such as a finished one, gives false.
bool RecordDownloads::stop(int taskId)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_running.count(taskId)) {
        m_stopRequests.insert(taskId);
        lock.unlock();
        m_wake.notify_all();
        return true;
    }
    auto queued = std::find_if(m_queue.begin(), m_queue.end(),
                               [taskId](const Job& j) { return j.task.taskId == taskId; });
    if (queued == m_queue.end())
        return false;
    CDownloadTaskBean task = queued->task;
    m_queue.erase(queued);
    lock.unlock();
    report(task, TASK_STATE_STOPPED, 0);
    return true;
}

// Queued copies are dropped without a report. A running task is marked, which silences report and
// makes pace and endRequested end it as Shutdown. An unknown id changes nothing.
void RecordDownloads::forget(int taskId)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                     [taskId](const Job& j) { return j.task.taskId == taskId; }),
                      m_queue.end());
        if (m_running.count(taskId))
            m_forgotten.insert(taskId);
    }
    m_wake.notify_all();
}

// The wake lets a worker waiting in pace go on at once when pacing is turned off.
void RecordDownloads::setPacing(bool on)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pacing = on;
    }
    m_wake.notify_all();
}

// Only one task takes the code, since run swaps m_failCode with 0. m_failAfter stays, but it
// matters only together with a code.
void RecordDownloads::failNext(int code, int afterSeconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failCode = code;
    m_failAfter = afterSeconds;
}

// m_stopping is checked before the queue, so jobs still queued at a stop are never started. The id
// enters m_running under the same lock that pops it, so stop always finds a task either queued or
// running. After run, the id's flags are cleared so a later task with the same id starts clean.
void RecordDownloads::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
            m_running.insert(job.task.taskId);
        }
        run(job);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running.erase(job.task.taskId);
        m_stopRequests.erase(job.task.taskId);
        m_forgotten.erase(job.task.taskId);
    }
}

bool RecordDownloads::forgotten(int taskId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_forgotten.count(taskId) > 0;
}

void RecordDownloads::report(CDownloadTaskBean& task, int state, int progress, int result)
{
    // A writer ended by the library's end, a reset or a clear leaves the store alone.
    if (m_stopping || forgotten(task.taskId))
        return;
    // The fields change only when the report goes out, so a silenced report leaves the task as it
    // was last reported.
    task.state = state;
    task.progress = progress;
    task.result = result;
    WriteDownloadTask(m_store, task);
    RaiseDownloadTaskEvent(m_dispatcher, task);
}

// Second number done is due at begin plus done divided by rate seconds: at normal pace (30), the
// 60th second is due 2000 ms after the start. Top speed, or any other speed value, gives rate 0
// and never waits. A due time already past returns at once, so a slow writer is never held back
// further.
void RecordDownloads::pace(const Job& job, long long done,
                           std::chrono::steady_clock::time_point begin)
{
    const int rate = job.task.speed == DOWNLOAD_SPEED_NORMAL ? kNormalPace
                     : job.task.speed == DOWNLOAD_SPEED_HIGH ? kHighPace
                                                             : 0;
    if (rate == 0)
        return;
    const auto due = begin + std::chrono::milliseconds(done * 1000 / rate);
    const int id = job.task.taskId;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait_until(lock, due, [this, id] {
        return m_stopping || !m_pacing || m_stopRequests.count(id) || m_forgotten.count(id);
    });
}

// Shutdown wins over a stop request, so a forgotten or shut-down task never reports stopped.
RecordDownloads::End RecordDownloads::endRequested(int taskId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopping || m_forgotten.count(taskId))
        return End::Shutdown;
    if (m_stopRequests.count(taskId))
        return End::Stopped;
    return End::Finished;
}

// Tries stem, stem(1), stem(2) and so on up to 9999. A name is skipped when the finished file with
// the suffix exists, and taken when the suffix-less file can be newly created. When creating fails
// and no such file exists, the folder cannot take it, and the result is empty without trying
// further names. The lock makes the two workers pick names one at a time, together with finalName.
QString RecordDownloads::reserveFile(const QString& folder, const QString& stem,
                                     const QString& suffix)
{
    if (!QDir().mkpath(folder))
        return QString();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int n = 0; n < 10000; ++n) {
        const QString name = n ? QStringLiteral("%1(%2)").arg(stem).arg(n) : stem;
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path + suffix))
            continue;
        QFile file(path);
        // NewOnly: an existing file is never taken over, also by another process.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        if (!file.exists())
            return QString();
    }
    return QString();
}

// Tries partial plus suffix, then partial(1) plus suffix and so on, skipping names already taken:
// with "x.ts" present, "x" becomes "x(1).ts". When every rename fails, the file keeps its
// suffix-less name and that path is returned.
QString RecordDownloads::finalName(const QString& partial, const QString& suffix)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int n = 0; n < 10000; ++n) {
        const QString target =
            n ? QStringLiteral("%1(%2)%3").arg(partial).arg(n).arg(suffix) : partial + suffix;
        if (!QFileInfo::exists(target) && QFile::rename(partial, target))
            return target;
    }
    return partial;
}

void RecordDownloads::run(Job& job)
{
    CDownloadTaskBean& task = job.task;
    // Without parts no file is made; the task ends as having no record.
    if (job.parts.empty()) {
        report(task, TASK_STATE_NO_RECORD, 0);
        return;
    }
    // The format is the one configured when the download starts.
    CRecordParam format;
    ReadConfigRecord(m_store, CFG_RECORD, format);
    const bool mp4 = format.downloadFormat == 0;
    const QString suffix = TsWriter::MediaSuffix(mp4);
    QString stem = QString::fromStdString(task.fileName);
    // A requested name may carry the suffix; chopping it keeps reserveFile and finalName from
    // doubling it.
    if (stem.endsWith(suffix))
        stem.chop(suffix.size());
    // The default stem is the title, then "_", the start, "-" and the end as yyyyMMddhhmmss: 1 +
    // 14 + 1 + 14 = 30 characters after the title, which is kDownloadTimesLength.
    if (stem.isEmpty()) {
        const QString format = QStringLiteral("yyyyMMddhhmmss");
        stem = QStringLiteral("%1_%2-%3")
                   .arg(job.title,
                        QDateTime::fromSecsSinceEpoch(task.startTime).toString(format),
                        QDateTime::fromSecsSinceEpoch(task.endTime).toString(format));
    }
    const QString folder = QString::fromStdString(task.folder);
    // The times at the end tell the downloads of a channel apart: a long name gives way.
    const int stemBytes = kMaxFileNameBytes - kSameNameBytes - int(suffix.size());
    const QString partial =
        reserveFile(folder, FitFileName(SafeFileName(stem), stemBytes, kDownloadTimesLength), suffix);
    const QSize size = StreamSize(STREAM_MAIN);
    TsWriter writer;
    // When opening fails, the empty reserved file is removed and the task stops with a write
    // error, without any running report before.
    if (partial.isEmpty() || !writer.open(partial, size, kTicksPerSecond, mp4)) {
        if (!partial.isEmpty())
            QFile::remove(partial);
        report(task, TASK_STATE_STOPPED, 0, SVC_ERR_FILE_WRITE);
        return;
    }
    // The task already names the file with its suffix while the file on disk lacks it; finalName
    // may change that name at the end.
    task.fileName = QString(QFileInfo(partial).fileName() + suffix).toStdString();
    report(task, TASK_STATE_RUNNING, 0);

    // The injected failure is taken once; failAfter is read with it.
    int failCode = 0;
    int failAfter = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::swap(failCode, m_failCode);
        failAfter = m_failAfter;
    }
    long long total = 0;
    for (const CRecordBean& r : job.parts)
        total += r.endTime - r.beginTime;
    const N_TIME_T first = job.parts.front().beginTime;
    const auto begin = std::chrono::steady_clock::now();
    long long done = 0;
    N_TIME_T last = first;
    QImage picture;
    End end = End::Finished;
    int code = 0;
    for (const CRecordBean& r : job.parts) {
        // The end test here also skips every later part, since the break below only leaves this
        // inner loop.
        for (N_TIME_T second = r.beginTime; end == End::Finished && second < r.endTime; ++second) {
            pace(job, done, begin);
            // The first second is always written, so that a stopped file has a picture.
            if (done > 0)
                end = endRequested(task.taskId);
            // With afterSeconds 5, seconds 0 to 4 are written and the sixth fails. With 0, even
            // the first second fails, as this test does not wait for done > 0.
            if (end == End::Finished && failCode && done >= failAfter) {
                end = End::Failed;
                code = failCode;
            }
            if (end != End::Finished)
                break;
            // One picture a second, as the engine draws a playback of that time.
            FrameDesc desc;
            desc.size = size;
            desc.channel = task.channelId;
            desc.title = job.title;
            desc.stream = StreamName(STREAM_MAIN) + QStringLiteral(" %1x%2")
                                                         .arg(size.width())
                                                         .arg(size.height());
            desc.clock = QDateTime::fromSecsSinceEpoch(second).toString(
                QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            // frame counts ticks within the part, while the write time counts from the first
            // part's start, so gaps between parts stay gaps in the file: for parts [100,103) and
            // [110,112), second 110 goes at (110 − 100) × 25 = 250 ticks.
            desc.frame = (second - r.beginTime) * kTicksPerSecond;
            picture = PaintFrame(desc);
            if (!writer.write(picture, (second - first) * kTicksPerSecond)) {
                end = End::Failed;
                // Free space under 1 MiB in the folder makes the failure a full disk; otherwise it
                // is a write error.
                code = QStorageInfo(folder).bytesAvailable() < kDiskLowBytes ? SVC_ERR_DISK_FULL
                                                                             : SVC_ERR_FILE_WRITE;
                break;
            }
            // The closing picture goes at (last + 1 − first) × 25 − 1 ticks: first 100 and last
            // 102 give 74, one tick before a fourth second would start.
            last = second;
            ++done;
            // done 3 of total 7 gives 42. Progress is reported only when it rises and stays below
            // 100; 100 comes only with the finished state.
            const int progress = int(done * 100 / total);
            if (progress > task.progress && progress < 100)
                report(task, TASK_STATE_RUNNING, progress);
        }
    }
    // The last picture once more at the end of its second, so that players show the file's
    // whole length.
    if (end != End::Failed && done > 0
        && !writer.write(picture, (last + 1 - first) * kTicksPerSecond - 1)) {
        end = End::Failed;
        code = SVC_ERR_FILE_WRITE;
    }
    // A failing close turns a finished or stopped end into a write error; an earlier failure keeps
    // its own code.
    if (!writer.close() && end != End::Failed) {
        end = End::Failed;
        code = SVC_ERR_FILE_WRITE;
    }
    // A failed file is removed, and the task stops at the progress it reached, with the code.
    if (end == End::Failed) {
        QFile::remove(partial);
        report(task, TASK_STATE_STOPPED, task.progress, code);
        return;
    }
    // Every other end keeps the file, renamed with the suffix, and the task takes the name it
    // really got.
    task.fileName = QFileInfo(finalName(partial, suffix)).fileName().toStdString();
    // A Shutdown of a forgotten task also keeps the file but writes nothing about it.
    if (end == End::Finished)
        report(task, TASK_STATE_FINISHED, 100);
    else if (end == End::Stopped)
        report(task, TASK_STATE_STOPPED, task.progress);
    else if (!forgotten(task.taskId)) {
        // The library's end: the shorter file is complete, and the task says so; the
        // dispatcher may be gone, so no event.
        task.state = TASK_STATE_STOPPED;
        WriteDownloadTask(m_store, task);
    }
}

} // namespace omnilo::svc
