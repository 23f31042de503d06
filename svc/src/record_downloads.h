#pragma once

#include "batch_records.h"
#include "record_records.h"

#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace omnilo::svc {

class Dispatcher;
class Store;

// Recording downloads: each task writes the recorded parts of its span as one MPEG-TS file
// on a thread of its own, reporting its states through event 69.
class RecordDownloads
{
public:
    struct Job
    {
        CDownloadTaskBean task; // id, channel, span and folder filled; state 3
        RECORD_LIST parts;      // the recorded parts within the span, in time order
        QString title;          // the channel's name, drawn on the picture
    };

    RecordDownloads(Store& store, Dispatcher& dispatcher);
    ~RecordDownloads(); // stops the writers and waits for them
    RecordDownloads(const RecordDownloads&) = delete;
    RecordDownloads& operator=(const RecordDownloads&) = delete;

    // Stops every writer without further reports and waits for them; later downloads run.
    void stopAll();
    // A task id the table does not hold yet.
    int newTaskId();
    // Stores the waiting task, reports it and starts its writer; false when the store fails.
    bool start(Job job);

private:
    void run(Job job);
    void report(CDownloadTaskBean& task, int state, int progress);
    // Creates an empty file of a name no other file has; empty when none can be created.
    QString reserveFile(const QString& folder, const QString& stem);

    Store& m_store;
    Dispatcher& m_dispatcher;
    std::mutex m_mutex; // guards the threads and the file names
    std::vector<std::thread> m_threads;
    int m_lastId = 0;
    std::atomic<bool> m_stopping{false};
};

// The parts of the records within [begin, end], overlaps joined, in time order.
RECORD_LIST ClipRecordParts(const RECORD_LIST& records, N_TIME_T begin, N_TIME_T end);

} // namespace omnilo::svc
