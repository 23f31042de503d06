#pragma once

#include "ptz_records.h"

#include <QElapsedTimer>

#include <map>
#include <mutex>
#include <vector>

namespace omnilo::svc {

// Where a PTZ camera looks: pan 0 to 360 degrees, tilt -90 to 0, zoom 1 to 30.
struct PtzPose
{
    double pan = 0;
    double tilt = 0;
    double zoom = 1;
};

// A motion at constant rates per second, from startMs after the beginning of a track.
struct PtzMove
{
    long long startMs = 0;
    double panRate = 0;
    double tiltRate = 0;
    double zoomRate = 0;
};

// A recorded track: the pose it starts from and the motions, replayed in a loop.
struct PtzTrackPath
{
    PtzPose start;
    std::vector<PtzMove> moves;
    long long lengthMs = 0;
};

// One stop of a running route: the preset's pose and the dwell there.
struct PtzRouteStop
{
    PtzPose pose;
    int dwellSeconds = 5;
};

// The poses, motions and patrol states of the PTZ cameras, in memory. A pose follows from
// the clock alone, so the frame painter reads it without touching the store.
class PtzSim
{
public:
    static constexpr long long kGlideMs = 1000;
    // Auxiliary switches.
    enum Switch { kWiper = 1, kLight = 2, kHeater = 4, kInfrared = 8, kSnow = 16 };

    PtzSim();

    long long nowMs() const;
    // Tests hold the clock and move it by hand.
    void holdClock(bool hold);
    void advanceClock(long long ms);

    PtzPose pose(long long channel) const;
    CCruiseStatus status(long long channel) const;

    // Manual motions leave a camera that runs a patrol alone; false then.
    bool move(long long channel, double panRate, double tiltRate, double zoomRate);
    bool stopMotion(long long channel, bool zoomOnly);
    bool glide(long long channel, const PtzPose& target);

    void startRoute(long long channel, int number, std::vector<PtzRouteStop> stops);
    void startTrack(long long channel, const PtzTrackPath& track);
    // True when a patrol ran; the camera stays where the patrol had taken it.
    bool stopPatrol(long long channel);
    void setRunning(long long channel, bool running);

    bool startRecording(long long channel);
    // The track recorded since startRecording; false when none was being recorded.
    bool stopRecording(long long channel, PtzTrackPath& track);

    void setSwitch(long long channel, int bit, bool on);
    int switches(long long channel) const;

    void reset();

private:
    enum class Kind { Still, Move, Glide, Route, Track };
    struct Camera
    {
        Kind kind = Kind::Still;
        PtzPose anchor;
        long long anchorMs = 0;
        PtzMove rates;
        PtzPose target;
        std::vector<PtzRouteStop> stops;
        PtzTrackPath track;
        bool running = false;
        int number = 0;
        bool recording = false;
        long long recordStartMs = 0;
        PtzTrackPath recorded;
        int switches = 0;
    };

    long long nowLocked() const;
    Camera& cameraLocked(long long channel);
    PtzPose poseLocked(const Camera& c, long long now) const;
    // Freezes the camera at its pose now; true when a patrol ran.
    bool settleLocked(Camera& c, long long now);
    void recordLocked(Camera& c, long long now, const PtzMove& rates);

    mutable std::mutex m_mutex;
    QElapsedTimer m_clock;
    bool m_held = false;
    long long m_heldMs = 0;
    std::map<long long, Camera> m_cameras;
};

// The pose a camera has before anything moved it.
PtzPose PtzHomePose(long long channel);
// Pan wrapped into 0 to 360, tilt and zoom clamped.
PtzPose PtzClampPose(PtzPose pose);

} // namespace omnilo::svc
