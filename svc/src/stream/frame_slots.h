#pragma once

#include "svc_types.h"

#include <QImage>
#include <QMutex>
#include <QSize>

#include <map>
#include <vector>

namespace omnilo::svc {

// Milliseconds of a monotonic clock, shared by the frame clock and the painter.
qint64 MonotonicMs();

// The delivery slots of the handles: one newest-wins picture a handle, so frames never
// queue, and what the GUI thread knows of each handle's area. Every member is thread-safe.
class FrameSlots
{
public:
    struct Area
    {
        QSize size; // device pixels
        qreal ratio = 1.0;
        bool visible = false;
    };
    struct Stats
    {
        long long due = 0;
        long long rendered = 0;
        long long shown = 0;
        long long dropped = 0;
        std::vector<double> latenessMs;
    };

    // The GUI thread's view of an area; forgotten when its widget goes.
    void setArea(N_HWND handle, const Area& area);
    void forgetArea(N_HWND handle);
    bool area(N_HWND handle, Area& area) const;

    // A play of the handle starts: pictures of that generation are taken from now on.
    void open(N_HWND handle, quint64 generation);
    // The play stops: its picture is dropped and nothing is taken any more.
    void close(N_HWND handle);
    // Replaces the handle's picture; false when the generation is not the open one.
    bool put(N_HWND handle, quint64 generation, const QImage& picture, qint64 dueMs);
    // Handles whose picture has not been shown yet.
    std::vector<N_HWND> unshown() const;
    // The picture to paint now; the first paint of a picture counts it as shown.
    bool paintable(N_HWND handle, QImage& picture);

    void countDue(long long frames);
    Stats stats() const;
    void resetStats();

private:
    struct Slot
    {
        quint64 generation = 0; // 0 closed
        QImage picture;
        qint64 dueMs = 0;
        bool unshown = false;
    };

    static const size_t kMaxLateness = 200000;

    mutable QMutex m_mutex;
    std::map<N_HWND, Slot> m_slots;
    std::map<N_HWND, Area> m_areas;
    Stats m_stats;
};

} // namespace omnilo::svc
