#pragma once

#include "stream/clock_texts.h"
#include "stream/frame_clock.h"
#include "stream/frame_slots.h"
#include "stream/play_clock.h"
#include "play_records.h"
#include "site/ptz_sim.h"
#include "record_records.h"

#include "channel_cfg_records.h"

#include <QByteArray>
#include <QMutex>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace omnilo::svc {

class Dispatcher;
class FramePresenter;
class FileSource;
class RecordingWriter;
class RenderPool;
class Store;
class VoiceManager;
struct FrameDesc;

// The stand-in stream engine: what each window handle plays, its status and capability
// word, the frame clock that drives every stream, and delivery of the pictures to the
// handles' widgets. Every member is safe to call from any thread.
class StreamEngine
{
public:
    static constexpr int kDefaultCpuRate = 20;

    StreamEngine(Store& store, Dispatcher& dispatcher);
    ~StreamEngine();
    // Where the PTZ cameras look, for their live pictures.
    void setPtz(const PtzSim* ptz) { m_ptz = ptz; }
    StreamEngine(const StreamEngine&) = delete;
    StreamEngine& operator=(const StreamEngine&) = delete;

    // ---- plays ----
    int playLive(N_HWND handle, CHN_ID channel, int stream);
    // A play refused before it started (no right): the handle stops what it played and
    // reports the code, as a play that fails does. Returns the code.
    int refuse(N_HWND handle, int code);
    int changeStream(N_HWND handle, int stream);
    // Also forgets the handle's overlay areas.
    int stop(N_HWND handle);
    // The eight overlay areas drawn over the handle's picture (null: none), read on the GUI
    // thread only.
    void setOsdAreas(N_HWND handle, COSDArea* areas);
    int recordPlay(N_HWND handle, const CVideoRecordParam& param);
    int filePlay(N_HWND handle, const QString& path);
    // A failure forced on a play call: the handle stops and event 63 carries the code.
    void failPlay(N_HWND handle, int code);

    // ---- screens ----
    void setScreenHandles(int screen, const std::vector<N_HWND>& handles);
    void setScreenLayout(int screen, int layout);

    // ---- status ----
    CPlayStatusBean status(N_HWND handle) const;
    unsigned int capability(N_HWND handle) const;
    void setAreaRect(N_HWND handle, const QRect& rect);
    void setCtrlPanel(N_HWND handle, float bottom, float stripHeight, float stripWidth);
    int stopDigital(N_HWND handle);
    // The smart-search area drawn over the picture while status and draw mode are both on.
    void setSmartStatus(N_HWND handle, bool on);
    void setSmartArea(N_HWND handle, bool drawMode, const QByteArray& cells);

    // ---- digital zoom, 3D positioning and PTZ by mouse ----
    int digitalStatus(N_HWND handle, int& on) const;
    int toggleDigital(N_HWND handle);
    int setDigitalDraw(N_HWND handle, bool on);
    // The part of the picture shown, in the coordinates of `whole`.
    int digitalZoom(N_HWND handle, const QRectF& shown, const QRectF& whole);
    int toggleOptics(N_HWND handle);
    int opticsStatus(N_HWND handle, int& on) const;
    int set3DPosition(N_HWND handle, int on);
    // 1 until switched off, also for a handle that plays nothing.
    int gpuDraw(N_HWND handle) const;
    void setGpuDraw(N_HWND handle, int on);
    int areaZoomStatus(N_HWND handle) const;
    // 0 when the handle plays a fisheye camera; 8 idle, 4 no fisheye.
    int checkFisheye(N_HWND handle) const;
    int fisheyeMode(N_HWND handle, int& ptz, int& fix) const;
    int setFisheyeMode(N_HWND handle, int ptz, int fix);
    // New picture settings of a channel reach the pictures of every handle playing it.
    void setPictureSettings(CHN_ID channel, int brightness, int contrast, int saturation);

    // ---- playback control ----
    int fileTime(N_HWND handle, int& seconds) const;
    int setPlayTime(N_HWND handle, N_TIME_T time);
    int playTime(N_HWND handle, N_TIME_T& time) const;
    int playSource(N_HWND handle, tagRecordSrc& source) const;
    int pause(N_HWND handle, bool paused);
    int setSpeed(N_HWND handle, int speed);
    int speed(N_HWND handle, int& speed) const;
    int step(N_HWND handle, bool forward);

    // ---- pictures and recordings ----
    int snapshot(N_HWND handle, const QString& folder, int format, QString& path);
    // The handle's picture now, at its stream's size.
    int picture(N_HWND handle, QImage& image);
    int startRecord(N_HWND handle, const QString& folder, bool mp4 = false);
    int stopRecord(N_HWND handle);

    // ---- sound and two-way audio ----
    int startSound(N_HWND handle);
    int stopSound();
    // Two-way audio itself is the voice manager's; the engine finds the handle's audio
    // channel and marks the handle while it talks.
    void setVoice(VoiceManager* voice);
    int startIntercom(N_HWND handle);
    // The voice manager carried out a change of the talking handle.
    void talkHandles(N_HWND started, N_HWND stopped);

    // ---- central recording, display and load ----
    int startCentralRecord(N_HWND handle);
    int stopCentralRecord(N_HWND handle);
    // Ends the central recordings of the device's channels (event 68 each).
    void deviceOffline(DEV_ID device);
    int setRenderScale(N_HWND handle, int scale);
    int setIvaState(N_HWND handle, bool on);
    int cpuRate() const;

    // ---- statistics ----
    int statistics(N_HWND handle, CStreamStatBean& statistics) const;
    int pictureSize(N_HWND handle, int& width, int& height) const;
    int encodeType(N_HWND handle, tagVideoEnc& type) const;
    int resetLostPackets(N_HWND handle);

    // ---- the site ----
    // Event 64 for every handle that plays the channel.
    void channelChanged(CHN_ID channel);

    // ---- test controls ----
    void setClockRunning(bool running);
    void stepClock(int ticks);
    void setCapabilityOverride(N_HWND handle, std::optional<unsigned int> capability);
    // Statistics the handle reports while it plays, in place of the simulated ones.
    void setStatisticsOverride(N_HWND handle, std::optional<CStreamStatBean> statistics);
    void setAreaZoomStatus(N_HWND handle, int state);
    void setCpuRate(int rate);
    FrameSlots::Stats frameStats() const;
    void resetFrameStats();
    // Stops every handle without events, waits for the recordings being written and stops
    // the clock.
    void reset();

private:
    enum class Kind { Live, Record, File };

    struct Session
    {
        Kind kind = Kind::Live;
        quint64 generation = 0;
        CPlayStatusBean status;
        unsigned int capability = 0;
        QString title;
        int requestedStream = STREAM_AUTO;
        int streamCount = 3;
        CHN_ID audioChannel = 0;
        bool cloud = false;      // a channel of a cloud device: no packet loss rate
        bool onRecorder = false; // a recorder's channel: H.265
        long long lossResetFrame = 0;
        PlayClock clock;
        int recordSrc = REC_SRC_NONE;
        std::shared_ptr<FileSource> file;
        std::shared_ptr<RecordingWriter> recorder;
        long long frames = 0;
        bool ivaShown = false;
        int fisheyePtz = 0;
        int fisheyeFix = 0;
        int brightness = 128;
        int contrast = 128;
        int saturation = 128;
        bool zoomDraw = false;
        QRectF zoomPart; // fractions of the picture; empty shows it whole
    };

    struct HandleSettings
    {
        int rectWidth = 0;
        float coveredBottom = 0;
        std::optional<unsigned int> capability;
        std::optional<CStreamStatBean> statistics;
        bool smartStatus = false;
        bool smartDraw = false;
        QByteArray smartCells; // one byte a cell, row after row
        int areaZoomStatus = 0;
        int position3D = 0;
        int gpuDraw = 1;
    };

    void tick();
    std::function<void()> frameJob(N_HWND handle,
                                   const Session& session,
                                   qint64 dueMs,
                                   bool toArea,
                                   const FrameSlots::Area& area);
    Session* find(N_HWND handle);
    const Session* find(N_HWND handle) const;
    Session* findPlayback(N_HWND handle, int& code);
    // Runs `read` on what the handle plays back (a recording or a file) under the lock.
    template<class Read> int readPlayback(N_HWND handle, Read read) const;
    // Runs `change` on the handle's playback under the lock and posts the status it changed.
    template<class Change> int changePlayback(N_HWND handle, Change change);
    // Replaces what the handle plays; events follow from the status change.
    Session& begin(N_HWND handle, Kind kind);
    void end(N_HWND handle, bool raiseEvents);
    void finishRecording(N_HWND handle, Session& session);
    void postStatus(N_HWND handle);
    void postError(N_HWND handle, int code);
    void postHandleEvent(int type, N_HWND handle, long long param1);
    void changed(N_HWND handle, const CPlayStatusBean& before);
    CPlayStatusBean statusLocked(N_HWND handle) const;
    unsigned int capabilityLocked(N_HWND handle) const;
    // The handle's two-way audio ends with what it plays.
    void stopIntercomLocked(N_HWND handle);
    // Switches a 0-or-1 field of the handle's status, with event 62.
    int toggleStatusFlag(N_HWND handle, int CPlayStatusBean::*flag);
    void stopSoundLocked();
    // Clears the session's central recording and raises event 68 for it.
    void endCentralRecordLocked(N_HWND handle, Session& session);
    int areaWidth(N_HWND handle) const;
    FrameDesc frameDesc(N_HWND handle, const Session& session) const;
    QSize pictureSize(const Session& session) const;
    // The session of a handle that plays (not idle, not retrying), else null and code 4.
    const Session* findPlaying(N_HWND handle, int& code) const;
    FramePresenter* presenter();
    void startClock();
    void pruneWriters();

    Store& m_store;
    Dispatcher& m_dispatcher;
    FrameSlots m_slots;
    std::unique_ptr<RenderPool> m_pool;
    FrameClock m_clock;
    QMutex m_tickMutex; // one tick at a time: the clock's or a test's

    mutable ClockTexts m_clockTexts; // a lock of its own
    mutable QMutex m_mutex; // guards everything below
    std::map<N_HWND, Session> m_sessions;
    std::map<N_HWND, HandleSettings> m_settings;
    const PtzSim* m_ptz = nullptr;
    std::vector<std::shared_ptr<RecordingWriter>> m_writers; // closing their files
    std::map<int, std::vector<N_HWND>> m_screenHandles;
    std::map<int, int> m_screenLayouts;
    VoiceManager* m_voice = nullptr; // not owned
    int m_cpuRate = kDefaultCpuRate;
    N_HWND m_soundHandle = 0;
    quint64 m_generation = 0;
    bool m_clockWanted = true;
    FramePresenter* m_presenter = nullptr; // owned, lives on the GUI thread
};

} // namespace omnilo::svc
