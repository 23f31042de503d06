/*
 * Writes one recording file on a thread of its own. push queues frame descriptions under m_mutex.
 * run paints and encodes them in order until finish has been asked and the queue is empty, then
 * closes the file and calls done.
 */
#include "stream/recording_writer.h"

#include "stream/ts_writer.h"

#include <QFile>

namespace omnilo::svc {

namespace {
const int kFps = 25;
} // namespace

struct RecordingWriter::Encoder
{
    TsWriter writer;
};

RecordingWriter::RecordingWriter(const QString& path, const QSize& size, Done done)
    : m_path(path)
    , m_size(size)
    , m_done(std::move(done))
{
}

RecordingWriter::~RecordingWriter()
{
    finish();
    join();
    // finish and join run first, so the thread has stopped using the encoder before it is deleted.
    // When start failed there is no thread, and join does nothing.
    delete m_encoder;
}

bool RecordingWriter::start()
{
    m_encoder = new Encoder;
    // The file's name tells its container.
    const bool mp4 = m_path.endsWith(TsWriter::MediaSuffix(true), Qt::CaseInsensitive);
    if (!m_encoder->writer.open(m_path, m_size, kFps, mp4))
        return false;
    // The thread starts only after the file has opened, so a false start leaves nothing to join.
    m_thread = std::thread([this] { run(); });
    return true;
}

void RecordingWriter::push(FrameDesc desc)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Pictures pushed after finish are ignored, so the file ends with what was queued by then.
        if (m_finishing)
            return;
        m_queue.push_back(std::move(desc));
    }
    m_wake.notify_one();
}

void RecordingWriter::finish()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finishing = true;
    }
    m_wake.notify_one();
}

void RecordingWriter::join()
{
    // A thread cannot join itself, so a call made from the writer's own thread returns without
    // joining.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void RecordingWriter::run()
{
    bool ok = true;
    long long frames = 0;
    for (;;) {
        FrameDesc desc;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_finishing || !m_queue.empty(); });
            // The queue can only be empty here once finishing is set, so every queued picture is
            // written before the loop stops.
            if (m_queue.empty())
                break;
            desc = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Every picture in the file gets the recording's own size, ratio 1 and nothing covered at
        // the bottom, whatever the description carried.
        desc.size = m_size;
        desc.pixelRatio = 1.0;
        desc.coveredBottom = 0;
        // write comes first in the expression, so frames are still written after one has failed.
        ok = m_encoder->writer.write(PaintFrame(desc)) && ok;
        ++frames;
    }
    ok = m_encoder->writer.close() && ok;
    // A recording that ended before its first frame holds no video: no file is kept.
    if (frames == 0) {
        QFile::remove(m_path);
        ok = false;
    }
    if (m_done)
        m_done(m_path, ok);
    // Set after done has run, so closed() being true means the thread is about to return.
    m_closed = true;
}

} // namespace omnilo::svc
