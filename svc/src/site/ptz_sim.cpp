/*
 * Simulates PTZ cameras by deriving each camera's pose on request from its anchor pose, the time
 * since the anchor and its kind of motion, so nothing steps the poses on a timer. A command first
 * settles the camera: it freezes the camera at its current pose, re-anchors it at now and ends any
 * patrol. The command then sets a new kind: a constant-rate move, a one-second glide, a looping
 * route of stops, or a looping recorded track. The clock is a QElapsedTimer that tests can hold
 * and advance by hand. One mutex guards the clock state and the camera map, and each method ending
 * in Locked expects that mutex held.
 */
#include "site/ptz_sim.h"

#include <algorithm>
#include <cmath>

namespace omnilo::svc {

namespace {

PtzPose ptzMoved(const PtzPose& from, const PtzMove& rates, long long ms)
{
    // For example, pan 10 with a pan rate of 20 per second over 1500 ms gives 10 + 30 = 40 before
    // clamping.
    const double s = double(ms) / 1000.0;
    return PtzClampPose({from.pan + rates.panRate * s, from.tilt + rates.tiltRate * s,
                         from.zoom + rates.zoomRate * s});
}

// Along the shorter way round for the pan.
PtzPose ptzBetween(const PtzPose& from, const PtzPose& to, double f)
{
    // The difference falls in [-180, 180). From pan 350 to pan 10, fmod(10 - 350 + 540, 360) - 180
    // = 20, so the camera pans forward 20 degrees through 0 rather than back 340.
    const double dPan = std::fmod(to.pan - from.pan + 540.0, 360.0) - 180.0;
    return PtzClampPose({from.pan + dPan * f, from.tilt + (to.tilt - from.tilt) * f,
                         from.zoom + (to.zoom - from.zoom) * f});
}

PtzPose ptzAlongTrack(const PtzTrackPath& track, long long at)
{
    PtzPose p = track.start;
    for (size_t i = 0; i < track.moves.size(); ++i) {
        const PtzMove& m = track.moves[i];
        // A move that starts at or after at has not begun yet. The moves are read as being in
        // start order.
        if (m.startMs >= at)
            break;
        // Each move runs until the next one starts, and the last until lengthMs; at cuts the
        // current move short. With moves at 0 and 400 in a 1000 ms track and at 600, the first
        // runs for 400 ms and the second for 200 ms.
        const long long end = i + 1 < track.moves.size() ? track.moves[i + 1].startMs : track.lengthMs;
        p = ptzMoved(p, m, std::min(end, at) - m.startMs);
    }
    return p;
}

} // namespace

PtzPose PtzClampPose(PtzPose pose)
{
    // fmod keeps the sign of its argument, so -30 stays -30 and is then lifted to 330.
    pose.pan = std::fmod(pose.pan, 360.0);
    if (pose.pan < 0)
        pose.pan += 360.0;
    pose.tilt = std::clamp(pose.tilt, -90.0, 0.0);
    pose.zoom = std::clamp(pose.zoom, 1.0, 30.0);
    return pose;
}

PtzPose PtzHomePose(long long channel)
{
    // Home pans spread by channel in steps of 30 degrees: channel 5 looks at 150, and channel 13
    // at 30.
    return {double((channel % 12) * 30), -20.0, 1.0};
}

PtzSim::PtzSim()
{
    m_clock.start();
}

long long PtzSim::nowLocked() const
{
    // While the clock is held, time stands at m_heldMs, which only advanceClock moves.
    return m_held ? m_heldMs : m_clock.elapsed();
}

long long PtzSim::nowMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return nowLocked();
}

void PtzSim::holdClock(bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Holding twice keeps the first held time, and releasing a clock that is not held changes
    // nothing.
    if (hold && !m_held)
        m_heldMs = m_clock.elapsed();
    else if (!hold && m_held) // each camera goes on from where the held clock left it
        for (auto& entry : m_cameras)
            entry.second.anchorMs += m_clock.elapsed() - m_heldMs;
    m_held = hold;
}

void PtzSim::advanceClock(long long ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_held && ms > 0)
        m_heldMs += ms;
}

PtzSim::Camera& PtzSim::cameraLocked(long long channel)
{
    auto it = m_cameras.find(channel);
    if (it == m_cameras.end()) {
        // A camera comes into being on its first command, at its home pose, anchored at the
        // current time.
        it = m_cameras.emplace(channel, Camera()).first;
        it->second.anchor = PtzHomePose(channel);
        it->second.anchorMs = nowLocked();
    }
    return it->second;
}

PtzPose PtzSim::poseLocked(const Camera& c, long long now) const
{
    // dt is floored at 0, so an anchor later than now gives the anchor pose rather than motion
    // backwards.
    const long long dt = std::max(0LL, now - c.anchorMs);
    switch (c.kind) {
    case Kind::Still:
        return c.anchor;
    case Kind::Move:
        return ptzMoved(c.anchor, c.rates, dt);
    case Kind::Glide:
        // For example, 250 ms into a glide the camera is a quarter of the way to its target.
        return dt >= kGlideMs ? c.target : ptzBetween(c.anchor, c.target, double(dt) / kGlideMs);
    case Kind::Route: {
        // For example, two stops with dwells of 5 s and 3 s make a cycle of 1000 + 5000 + 1000 +
        // 3000 = 10000 ms.
        long long cycle = 0;
        for (const PtzRouteStop& s : c.stops)
            cycle += kGlideMs + s.dwellSeconds * 1000LL;
        if (cycle <= 0)
            return c.anchor;
        // The first leg starts where the camera was; later legs from the previous stop.
        long long at = dt;
        PtzPose from = c.anchor;
        // After the first full cycle, the time is taken within the cycle and the first leg starts
        // from the last stop.
        if (dt >= cycle) {
            at = dt % cycle;
            from = c.stops.back().pose;
        }
        for (const PtzRouteStop& s : c.stops) {
            // Each stop's share of the cycle is a kGlideMs glide towards it followed by its dwell.
            // In the 10000 ms cycle at 7500, the first share leaves 1500, which is past the second
            // glide, and 1500 - 4000 < 0 gives the second stop's pose.
            if (at < kGlideMs)
                return ptzBetween(from, s.pose, double(at) / kGlideMs);
            at -= kGlideMs + s.dwellSeconds * 1000LL;
            if (at < 0)
                return s.pose;
            from = s.pose;
        }
        return from;
    }
    case Kind::Track:
        // A track loops by taking dt modulo lengthMs. A track with no length stays at its start
        // pose.
        return c.track.lengthMs > 0 ? ptzAlongTrack(c.track, dt % c.track.lengthMs) : c.track.start;
    }
    return c.anchor;
}

PtzPose PtzSim::pose(long long channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_cameras.find(channel);
    // An unknown channel reports its home pose without being added to the map.
    return it == m_cameras.end() ? PtzHomePose(channel) : poseLocked(it->second, nowLocked());
}

CCruiseStatus PtzSim::status(long long channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CCruiseStatus s;
    const auto it = m_cameras.find(channel);
    if (it != m_cameras.end()) {
        s.m_nRecording = it->second.recording ? 1 : 0;
        s.m_nRunning = it->second.running ? 1 : 0;
        s.m_nCruiseNo = it->second.number;
    }
    return s;
}

bool PtzSim::settleLocked(Camera& c, long long now)
{
    // The pose is computed before kind changes, so it is the pose reached by the motion that was
    // running.
    c.anchor = poseLocked(c, now);
    c.anchorMs = now;
    c.kind = Kind::Still;
    c.rates = PtzMove();
    const bool ran = c.running;
    c.running = false;
    return ran;
}

void PtzSim::recordLocked(Camera& c, long long now, const PtzMove& rates)
{
    if (!c.recording)
        return;
    PtzMove m = rates;
    m.startMs = now - c.recordStartMs;
    c.recorded.moves.push_back(m);
}

bool PtzSim::move(long long channel, double panRate, double tiltRate, double zoomRate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera& c = cameraLocked(channel);
    if (c.running)
        return false; // a running patrol keeps the camera
    const long long now = nowLocked();
    const bool ran = settleLocked(c, now);
    c.kind = Kind::Move;
    c.rates = {0, panRate, tiltRate, zoomRate};
    recordLocked(c, now, c.rates);
    return ran;
}

bool PtzSim::stopMotion(long long channel, bool zoomOnly)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera& c = cameraLocked(channel);
    if (c.running)
        return false; // a running patrol keeps the camera
    const long long now = nowLocked();
    const PtzMove before = c.rates;
    const bool ran = settleLocked(c, now);
    // Stopping only the zoom keeps a pan or tilt going, with a zoom rate of 0. A pure zoom stays
    // stopped.
    if (zoomOnly && (before.panRate != 0 || before.tiltRate != 0)) {
        c.kind = Kind::Move;
        c.rates = {0, before.panRate, before.tiltRate, 0};
    }
    // The stop is recorded as a move with the rates left over, all zero after a full stop, so a
    // replay halts where the camera did.
    recordLocked(c, now, c.rates);
    return ran;
}

bool PtzSim::glide(long long channel, const PtzPose& target)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera& c = cameraLocked(channel);
    if (c.running)
        return false; // a running patrol keeps the camera
    const bool ran = settleLocked(c, nowLocked());
    c.kind = Kind::Glide;
    // A glide is not added to a track being recorded.
    c.target = PtzClampPose(target);
    return ran;
}

void PtzSim::startRoute(long long channel, int number, std::vector<PtzRouteStop> stops)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera& c = cameraLocked(channel);
    // Settling here ignores running, so a new route replaces any patrol in progress. An empty stop
    // list gives a zero cycle, which keeps the camera at its anchor.
    settleLocked(c, nowLocked());
    c.kind = Kind::Route;
    c.stops = std::move(stops);
    c.running = true;
    c.number = number;
}

void PtzSim::startTrack(long long channel, const PtzTrackPath& track)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera& c = cameraLocked(channel);
    settleLocked(c, nowLocked());
    c.kind = Kind::Track;
    c.track = track;
    c.running = true;
    c.number = 0;
}

bool PtzSim::stopPatrol(long long channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_cameras.find(channel);
    if (it == m_cameras.end() || !it->second.running)
        return false;
    // Only a running camera is settled; an idle or unknown one is left as it is.
    return settleLocked(it->second, nowLocked());
}

void PtzSim::setRunning(long long channel, bool running)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the flag changes: the camera's motion kind and pose are left as they are.
    cameraLocked(channel).running = running;
}

bool PtzSim::startRecording(long long channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera& c = cameraLocked(channel);
    const long long now = nowLocked();
    // Recording begins from a settled pose, which ends any patrol, and the track starts from that
    // pose.
    settleLocked(c, now);
    c.recording = true;
    c.number = 0; // the state now concerns the track
    c.recordStartMs = now;
    c.recorded = PtzTrackPath();
    c.recorded.start = c.anchor;
    return true;
}

bool PtzSim::stopRecording(long long channel, PtzTrackPath& track)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_cameras.find(channel);
    if (it == m_cameras.end() || !it->second.recording)
        return false;
    Camera& c = it->second;
    c.recording = false;
    // A track too short to see is replayed over a second at least.
    c.recorded.lengthMs = std::max(kGlideMs, nowLocked() - c.recordStartMs);
    track = c.recorded;
    return true;
}

void PtzSim::setSwitch(long long channel, int bit, bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera& c = cameraLocked(channel);
    // bit may hold several switches: on sets all of them, and off clears all of them.
    c.switches = on ? (c.switches | bit) : (c.switches & ~bit);
}

int PtzSim::switches(long long channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_cameras.find(channel);
    return it == m_cameras.end() ? 0 : it->second.switches;
}

void PtzSim::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameras.clear();
    // Every camera is forgotten, so releasing the hold here has no anchors left to shift.
    m_held = false;
}

} // namespace omnilo::svc
