#pragma once

#include <QThreadPool>

#include <functional>
#include <vector>

namespace omnilo::svc {

// The threads that draw pictures: every job of a tick at once, off the GUI thread.
class RenderPool
{
public:
    RenderPool();
    ~RenderPool();

    // Runs the jobs on the pool and returns when all have finished.
    void runAll(const std::vector<std::function<void()>>& jobs);

private:
    QThreadPool m_pool;
};

} // namespace omnilo::svc
