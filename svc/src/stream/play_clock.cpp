/*
 * Moves a playback position through sorted, clipped spans. start sets the spans; tick, step and
 * seek all go through moveTo, which either places the position inside a span or reports that the
 * play has ended.
 */
#include "stream/play_clock.h"

#include <algorithm>
#include <cmath>

namespace omnilo::svc {

bool PlayClock::start(qint64 windowBeginMs,
                      qint64 windowEndMs,
                      std::vector<Span> spans,
                      qint64 startMs,
                      double factor)
{
    m_windowBegin = windowBeginMs;
    m_windowEnd = windowEndMs;
    m_factor = factor;
    m_paused = false;
    if (spans.empty())
        spans.push_back({windowBeginMs, windowEndMs});
    m_spans.clear();
    for (Span s : spans) {
        // Clipping drops spans that lie wholly outside the window, because their begin then
        // exceeds their end. Span 0..5 in window 10..20 becomes 10..5 and is dropped.
        s.beginMs = std::max(s.beginMs, windowBeginMs);
        s.endMs = std::min(s.endMs, windowEndMs);
        if (s.beginMs <= s.endMs)
            m_spans.push_back(s);
    }
    // Sorting by begin lets moveTo take the first span, in scan order, that ends at or after the
    // target.
    std::sort(m_spans.begin(), m_spans.end(), [](const Span& a, const Span& b) {
        return a.beginMs < b.beginMs;
    });
    return !m_spans.empty() && moveTo(startMs, factor >= 0);
}

bool PlayClock::tick(qint64 wallMs)
{
    if (m_paused)
        return true;
    // 40 ms of wall time at factor -2 gives -80, so the position moves backward.
    const qint64 delta = std::llround(static_cast<double>(wallMs) * m_factor);
    return moveTo(m_position + delta, m_factor >= 0);
}

bool PlayClock::step(qint64 frameMs, bool forward)
{
    return moveTo(m_position + (forward ? frameMs : -frameMs), forward);
}

bool PlayClock::seek(qint64 ms)
{
    if (ms < m_windowBegin || ms > m_windowEnd)
        return false;
    const qint64 before = m_position;
    if (moveTo(ms, m_factor >= 0))
        return true;
    m_position = before;
    return false;
}

// Inside a span the target stands; in a gap it jumps to the next span in the direction of
// play (its begin forward, its end backward); past the last span the play has ended.
bool PlayClock::moveTo(qint64 target, bool forward)
{
    // With spans 10..20 and 30..40: forward, a target of 25 goes to 30 and 45 ends the play;
    // backward, 25 goes to 20 and 5 ends it.
    if (forward) {
        for (const Span& s : m_spans) {
            if (target <= s.endMs) {
                m_position = std::max(target, s.beginMs);
                return true;
            }
        }
    } else {
        for (auto it = m_spans.rbegin(); it != m_spans.rend(); ++it) {
            if (target >= it->beginMs) {
                m_position = std::min(target, it->endMs);
                return true;
            }
        }
    }
    return false;
}

} // namespace omnilo::svc
