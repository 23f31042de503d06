#pragma once

#include <QtGlobal>

#include <vector>

namespace omnilo::svc {

// The position of a playback within its recorded spans, in milliseconds. It runs at a
// speed factor (negative backward), skips the gaps between spans, and ends when it runs
// past the first or last span.
class PlayClock
{
public:
    struct Span
    {
        qint64 beginMs;
        qint64 endMs;
    };

    // Spans are sorted and clipped to the window; an empty list makes the whole window one
    // span. The position starts at startMs, moved into a span ahead in the direction of
    // the factor. False when no span lies inside the window.
    bool start(qint64 windowBeginMs,
               qint64 windowEndMs,
               std::vector<Span> spans,
               qint64 startMs,
               double factor);

    void setFactor(double factor) { m_factor = factor; }
    double factor() const { return m_factor; }
    void setPaused(bool paused) { m_paused = paused; }
    bool paused() const { return m_paused; }
    qint64 position() const { return m_position; }
    qint64 windowBegin() const { return m_windowBegin; }
    qint64 windowEnd() const { return m_windowEnd; }

    // Moves by wall-clock milliseconds times the factor unless paused; false once the
    // position has run past the last span in the direction of play.
    bool tick(qint64 wallMs);
    // Moves by one frame in the direction given, also while paused; false past the end.
    bool step(qint64 frameMs, bool forward);
    // Moves to a time within the window; false for a time outside it.
    bool seek(qint64 ms);

private:
    bool moveTo(qint64 target, bool forward);

    std::vector<Span> m_spans;
    qint64 m_windowBegin = 0;
    qint64 m_windowEnd = 0;
    qint64 m_position = 0;
    double m_factor = 1.0;
    bool m_paused = false;
};

} // namespace omnilo::svc
