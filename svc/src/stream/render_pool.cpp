/*
 * Runs batches of drawing jobs on a private pool of one to four threads that never expire, and
 * blocks the caller until each batch completes.
 */
#include "stream/render_pool.h"

#include <QSemaphore>

#include <algorithm>

namespace omnilo::svc {

namespace {
const int kMaxThreads = 4;
} // namespace

RenderPool::RenderPool()
{
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kMaxThreads));
    m_pool.setExpiryTimeout(-1);
}

RenderPool::~RenderPool()
{
    m_pool.waitForDone();
}

void RenderPool::runAll(const std::vector<std::function<void()>>& jobs)
{
    QSemaphore done;
    for (const auto& job : jobs) {
        // The references stay valid because runAll does not return before every job has released.
        m_pool.start([&job, &done] {
            job();
            done.release();
        });
    }
    done.acquire(static_cast<int>(jobs.size()));
}

} // namespace omnilo::svc
