/*
 * Keeps, under one mutex, a newest-wins picture slot for each handle and the GUI thread's report
 * of each handle's area, and counts what happens to the pictures. A play calls open with a fresh
 * generation, painters call put with that generation, the presenter reads with paintable, and
 * close ends the play. A picture counts as rendered when put accepts it and as shown on its first
 * paintable. It counts as dropped when put, open or close replaces or discards it before it was
 * shown.
 */
#include "stream/frame_slots.h"

#include <chrono>

namespace omnilo::svc {

// steady_clock does not jump with wall-clock changes, so due times and lateness taken from it
// compare directly.
qint64 MonotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void FrameSlots::setArea(N_HWND handle, const Area& area)
{
    QMutexLocker lock(&m_mutex);
    m_areas[handle] = area;
}

void FrameSlots::forgetArea(N_HWND handle)
{
    QMutexLocker lock(&m_mutex);
    m_areas.erase(handle);
}

bool FrameSlots::area(N_HWND handle, Area& area) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_areas.find(handle);
    if (it == m_areas.end())
        return false;
    area = it->second;
    return true;
}

void FrameSlots::open(N_HWND handle, quint64 generation)
{
    QMutexLocker lock(&m_mutex);
    // operator[] creates the slot for a handle that is seen here for the first time.
    Slot& slot = m_slots[handle];
    if (slot.unshown)
        ++m_stats.dropped;
    // The reset clears the old picture, so paintable returns false until the new play puts one.
    slot = Slot();
    slot.generation = generation;
}

void FrameSlots::close(N_HWND handle)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_slots.find(handle);
    if (it == m_slots.end())
        return;
    if (it->second.unshown)
        ++m_stats.dropped;
    m_slots.erase(it);
}

bool FrameSlots::put(N_HWND handle, quint64 generation, const QImage& picture, qint64 dueMs)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_slots.find(handle);
    // A missing slot or a stale generation means the play was closed or replaced after the
    // painting began; the picture is discarded without being counted.
    if (it == m_slots.end() || it->second.generation != generation)
        return false;
    Slot& slot = it->second;
    if (slot.unshown)
        ++m_stats.dropped;
    slot.picture = picture;
    slot.dueMs = dueMs;
    slot.unshown = true;
    ++m_stats.rendered;
    return true;
}

std::vector<N_HWND> FrameSlots::unshown() const
{
    QMutexLocker lock(&m_mutex);
    std::vector<N_HWND> handles;
    for (const auto& [handle, slot] : m_slots) {
        if (slot.unshown)
            handles.push_back(handle);
    }
    return handles;
}

bool FrameSlots::paintable(N_HWND handle, QImage& picture)
{
    // Taken before the lock, so time spent waiting for the mutex is not counted as lateness.
    const qint64 now = MonotonicMs();
    QMutexLocker lock(&m_mutex);
    auto it = m_slots.find(handle);
    if (it == m_slots.end() || it->second.picture.isNull())
        return false;
    Slot& slot = it->second;
    // The picture stays in the slot, so later repaints of the same area get it again without
    // counting it twice.
    picture = slot.picture;
    if (slot.unshown) {
        slot.unshown = false;
        ++m_stats.shown;
        // At most kMaxLateness samples are kept, but shown still counts every picture. A picture
        // due at 1000 and painted at 1016 adds 16.
        if (m_stats.latenessMs.size() < kMaxLateness)
            m_stats.latenessMs.push_back(static_cast<double>(now - slot.dueMs));
    }
    return true;
}

void FrameSlots::countDue(long long frames)
{
    QMutexLocker lock(&m_mutex);
    m_stats.due += frames;
}

FrameSlots::Stats FrameSlots::stats() const
{
    QMutexLocker lock(&m_mutex);
    return m_stats;
}

void FrameSlots::resetStats()
{
    QMutexLocker lock(&m_mutex);
    m_stats = Stats();
}

} // namespace omnilo::svc
