#pragma once

#include "stream/frame_painter.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace omnilo::svc {

// One local recording: pictures are queued by the frame clock and painted and encoded on a
// thread of the recording's own, so that a slow encoder never holds up rendering.
class RecordingWriter
{
public:
    using Done = std::function<void(const QString& path, bool ok)>;

    RecordingWriter(const QString& path, const QSize& size, Done done);
    ~RecordingWriter(); // waits for the thread
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    // Opens the file and starts the thread; false when the file cannot be written.
    bool start();
    const QString& path() const { return m_path; }
    // Queues a picture; never blocks.
    void push(FrameDesc desc);
    // Asks the thread to write what is queued and close the file; done runs on the thread
    // when the file is complete, with false when it could not be written or held no frame
    // (then no file is left).
    void finish();
    // Whether the file is complete and done has run.
    bool closed() const { return m_closed; }
    void join();

private:
    void run();

    QString m_path;
    QSize m_size;
    Done m_done;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<FrameDesc> m_queue;
    bool m_finishing = false;
    std::atomic<bool> m_closed{false};
    std::thread m_thread;
    struct Encoder;
    Encoder* m_encoder = nullptr; // owned
};

} // namespace omnilo::svc
