#pragma once

#include "batch_records.h"
#include "record_records.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace omnilo::svc {

class Dispatcher;
class Store;

// Recording downloads: each task writes the recorded parts of its span as one MPEG-TS file,
// at most two at a time, reporting its states through event 69. Normal and high speed are
// paced like a transfer from the storage; top speed is not.
class RecordDownloads
{
public:
    struct Job
    {
        CDownloadTaskBean task; // id, channel, span, storage, type, speed and folder filled;
                                // a file name asks for that name
        RECORD_LIST parts;      // the recorded parts within the span, in time order
        QString title;          // the channel's name, drawn on the picture
    };

    // Tasks left downloading or waiting by an earlier library become stopped.
    RecordDownloads(Store& store, Dispatcher& dispatcher);
    ~RecordDownloads(); // stops the writers and waits for them
    RecordDownloads(const RecordDownloads&) = delete;
    RecordDownloads& operator=(const RecordDownloads&) = delete;

    // Stops every writer without further reports, forgets the queue and waits; later
    // downloads run. Pacing comes back on and an injected failure is dropped.
    void stopAll();
    // A task id the table does not hold yet.
    int newTaskId();
    // Stores the waiting task, reports it and queues it; false when the store fails.
    bool start(Job job);
    // Stops a queued or running task of this library: the queued one is reported stopped
    // at once, the running one closes its file as it stands. False when it runs no such task.
    bool stop(int taskId);
    // A queued or running task ends without any further report.
    void forget(int taskId);

    // ---- test controls ----
    void setPacing(bool on);
    // The next task to write fails with the code once it has written that many seconds,
    // as a full disk or a lost storage would make it.
    void failNext(int code, int afterSeconds);

private:
    enum class End { Finished, Stopped, Failed, Shutdown };

    void work();
    void run(Job& job);
    void report(CDownloadTaskBean& task, int state, int progress, int result = 0);
    // Waits until the pace allows the next second, or the task is to end.
    void pace(const Job& job, long long done, std::chrono::steady_clock::time_point begin);
    End endRequested(int taskId);
    bool forgotten(int taskId);
    // Reserves a file name no other file has, with and without ".ts", and creates the
    // suffix-less file; empty when the folder cannot hold it.
    QString reserveFile(const QString& folder, const QString& stem, const QString& suffix);
    // Renames the written file to its name with ".ts", or to a free one like it.
    QString finalName(const QString& partial, const QString& suffix);

    Store& m_store;
    Dispatcher& m_dispatcher;
    std::mutex m_mutex; // guards everything below and the file names
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    std::vector<std::thread> m_workers;
    std::set<int> m_running;
    std::set<int> m_stopRequests;
    std::set<int> m_forgotten;
    int m_lastId = 0;
    bool m_pacing = true;
    int m_failCode = 0;
    int m_failAfter = 0;
    std::atomic<bool> m_stopping{false};
};

// The parts of the records within [begin, end], overlaps joined, in time order.
RECORD_LIST ClipRecordParts(const RECORD_LIST& records, N_TIME_T begin, N_TIME_T end);

} // namespace omnilo::svc
