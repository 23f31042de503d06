/*
 * Runs the plays of all window handles. Each handle has at most one Session, live, recorded or
 * file, kept in m_sessions under m_mutex. Each status change is compared with a snapshot taken
 * first, so a status event is posted only when something changed. The frame clock calls tick,
 * which advances playback clocks and builds a drawing job for each handle that is shown or
 * recorded. The jobs run on the render pool after m_mutex is released, and the presenter is then
 * told to repaint. Each begin gives its play a new generation, so the slots refuse pictures still
 * being drawn for an ended play.
 */
#include "stream/stream_engine.h"

#include "core/dispatcher.h"
#include "stream/file_source.h"
#include "stream/frame_painter.h"
#include "stream/frame_presenter.h"
#include "stream/play_channel.h"
#include "stream/play_speed.h"
#include "stream/recording_writer.h"
#include "stream/render_pool.h"
#include "service_manager.h"
#include "stream/stream_choice.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QThread>
#include <QTime>

namespace omnilo::svc {

namespace {

// One clock period is both the time a tick advances a playback and the distance step moves it.
const qint64 kFrameMs = FrameClock::kPeriodMs;

bool isLiveType(int playType)
{
    // Instant counts too, so a recording started from instant playback stays instant.
    return playType == PLAY_TYPE_RETRY || playType == PLAY_TYPE_LIVE ||
           playType == PLAY_TYPE_INSTANT;
}

} // namespace

StreamEngine::StreamEngine(Store& store, Dispatcher& dispatcher)
    : m_store(store)
    , m_dispatcher(dispatcher)
    , m_pool(new RenderPool)
    , m_clock([this] { tick(); })
{
}

StreamEngine::~StreamEngine()
{
    // reset stops the clock and ends every play, and destroying the pool waits for running jobs,
    // so no job still reaches the presenter when it goes. Without an application, deleteLater
    // would never be processed, so the presenter is then deleted at once.
    reset();
    m_pool.reset();
    if (!m_presenter)
        return;
    // The presenter belongs to the GUI thread; from any other thread it goes with its loop.
    if (QThread::currentThread() == m_presenter->thread() || !QCoreApplication::instance())
        delete m_presenter;
    else
        m_presenter->deleteLater();
}

// ---- plays ----

int StreamEngine::playLive(N_HWND handle, CHN_ID channel, int stream)
{
    PlayChannel found;
    // A width of 0 and three streams only check that the code names a stream; the real choice
    // waits for the session. The store is read before m_mutex is taken, so the query does not hold
    // up ticks.
    int rc = ChooseStream(stream, 0, 3) < 0 ? SVC_ERR_INVALID_PARAM
                                            : LookUpPlayChannel(m_store, channel, found);
    QMutexLocker lock(&m_mutex);
    const CPlayStatusBean before = statusLocked(handle);
    // A failed lookup ends any earlier play of the handle without its own events. changed then
    // posts a status only when the earlier status differed from a default one.
    if (rc) {
        end(handle, false);
        changed(handle, before);
        postError(handle, rc);
        return rc;
    }
    // An offline device or camera does not stop the play. The session still begins, as
    // PLAY_TYPE_RETRY with capability 0, and the error is both posted and returned.
    if (!IsOnlineState(found.deviceState))
        rc = SVC_ERR_DEVICE_OFFLINE;
    else if (!IsOnlineState(found.channel.state))
        rc = SVC_ERR_CAMERA_OFFLINE;
    Session& s = begin(handle, Kind::Live);
    s.title = QString::fromStdString(found.channel.name);
    s.brightness = found.brightness;
    s.contrast = found.contrast;
    s.saturation = found.saturation;
    s.requestedStream = stream;
    s.streamCount = found.channel.streamCount;
    s.audioChannel = found.channel.audioChannel;
    s.cloud = IsCloudType(found.deviceType);
    s.onRecorder = IsRecorderType(found.deviceType);
    // tick skips retry sessions entirely, so they neither draw nor count frames.
    s.status.playType = rc ? PLAY_TYPE_RETRY : PLAY_TYPE_LIVE;
    s.status.channel = channel;
    s.status.autoStream = stream == STREAM_AUTO ? 1 : 0;
    // Area width decides an automatic choice (see areaWidth), and the channel's stream count caps
    // any choice.
    s.status.stream = ChooseStream(stream, areaWidth(handle), s.streamCount);
    s.capability = rc ? 0 : LiveCapability(found);
    changed(handle, before);
    if (rc)
        postError(handle, rc);
    return rc;
}

int StreamEngine::refuse(N_HWND handle, int code)
{
    QMutexLocker lock(&m_mutex);
    const CPlayStatusBean before = statusLocked(handle);
    end(handle, false);
    changed(handle, before);
    postError(handle, code);
    return code;
}

int StreamEngine::changeStream(N_HWND handle, int stream)
{
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    if (!s)
        return SVC_ERR_NOT_FOUND;
    if (s->kind != Kind::Live)
        return SVC_ERR_NOT_SUPPORTED;
    const CPlayStatusBean before = s->status;
    // STREAM_RECHOOSE re-runs an automatic choice, for instance after the area changed size; a
    // fixed stream ignores it.
    if (stream == STREAM_RECHOOSE) {
        // Only an automatic choice is made again; a chosen stream stays.
        if (s->status.autoStream)
            s->status.stream = ChooseStream(STREAM_AUTO, areaWidth(handle), s->streamCount);
    } else {
        const int chosen = ChooseStream(stream, areaWidth(handle), s->streamCount);
        // An invalid code leaves the session untouched.
        if (chosen < 0)
            return SVC_ERR_INVALID_PARAM;
        s->requestedStream = stream;
        s->status.autoStream = stream == STREAM_AUTO ? 1 : 0;
        s->status.stream = chosen;
    }
    changed(handle, before);
    return 0;
}

int StreamEngine::stop(N_HWND handle)
{
    QMutexLocker lock(&m_mutex);
    // When the handle has a play, end also ends its central recording and posts a status; without
    // a play nothing is posted, and 0 is returned either way.
    end(handle, true);
    if (m_presenter)
        m_presenter->setOsdAreas(handle, nullptr);
    return 0;
}

void StreamEngine::setOsdAreas(N_HWND handle, COSDArea* areas)
{
    QMutexLocker lock(&m_mutex);
    // Setting areas creates the presenter when needed. Clearing uses only an existing presenter,
    // so with none it does nothing.
    if (FramePresenter* p = areas ? presenter() : m_presenter)
        p->setOsdAreas(handle, areas);
}

int StreamEngine::recordPlay(N_HWND handle, const CVideoRecordParam& param)
{
    PlayChannel found;
    int rc = 0;
    // Times arrive in seconds and must satisfy windowBegin <= playTime <= windowEnd.
    if (param.windowBegin > param.windowEnd || param.playTime < param.windowBegin ||
        param.playTime > param.windowEnd)
        rc = SVC_ERR_INVALID_PARAM;
    else
        rc = LookUpPlayChannel(m_store, param.channel, found);
    // The device storage answers only while the device and the camera are reachable.
    if (!rc && param.recordSrc == REC_SRC_DEVICE) {
        if (!IsOnlineState(found.deviceState))
            rc = SVC_ERR_DEVICE_OFFLINE;
        else if (!IsOnlineState(found.channel.state))
            rc = SVC_ERR_CAMERA_OFFLINE;
    }
    std::vector<PlayClock::Span> spans;
    // Each record becomes a span in milliseconds; an empty list lets PlayClock play the whole
    // window.
    for (const CRecordBean& r : param.recordList)
        spans.push_back({r.beginTime * 1000LL, r.endTime * 1000LL});

    QMutexLocker lock(&m_mutex);
    const CPlayStatusBean before = statusLocked(handle);
    PlayClock clock;
    // The clock starts forward at factor 1. It fails when no record span lies in the window, which
    // is reported as not found.
    if (!rc && !clock.start(param.windowBegin * 1000LL,
                            param.windowEnd * 1000LL,
                            spans,
                            param.playTime * 1000LL,
                            1.0))
        rc = SVC_ERR_NOT_FOUND;
    if (rc) {
        end(handle, false);
        changed(handle, before);
        postError(handle, rc);
        return rc;
    }
    Session& s = begin(handle, Kind::Record);
    s.title = QString::fromStdString(found.channel.name);
    s.brightness = found.brightness;
    s.contrast = found.contrast;
    s.saturation = found.saturation;
    s.clock = clock;
    s.recordSrc = param.recordSrc;
    s.audioChannel = found.channel.audioChannel;
    s.cloud = IsCloudType(found.deviceType);
    s.onRecorder = IsRecorderType(found.deviceType);
    // before holds the handle's previous status, so a recording opened in a pane that was playing
    // live becomes instant playback.
    s.status.playType = isLiveType(before.playType) ? PLAY_TYPE_INSTANT : PLAY_TYPE_RECORD;
    s.status.channel = param.channel;
    s.capability = PlaybackCapability(found, s.status.playType == PLAY_TYPE_INSTANT);
    changed(handle, before);
    return 0;
}

int StreamEngine::filePlay(N_HWND handle, const QString& path)
{
    auto file = std::make_shared<FileSource>();
    // The file is opened before locking. Frame jobs copy the shared pointer, so the source lives
    // on while a job still uses it after the session is gone.
    const int rc = file->open(path);
    QMutexLocker lock(&m_mutex);
    const CPlayStatusBean before = statusLocked(handle);
    if (rc) {
        end(handle, false);
        changed(handle, before);
        postError(handle, rc);
        return rc;
    }
    Session& s = begin(handle, Kind::File);
    s.file = file;
    s.title = QFileInfo(path).fileName();
    // One span covers the whole file, starting at 0.
    s.clock.start(0, file->durationMs(), {}, 0, 1.0);
    s.status.playType = PLAY_TYPE_FILE;
    // Only zoom and snapshot; setSpeed also refuses backward speeds for files.
    s.capability = PLAY_CAP_DIGITAL_ZOOM | PLAY_CAP_SNAPSHOT;
    changed(handle, before);
    return 0;
}

void StreamEngine::failPlay(N_HWND handle, int code)
{
    // A null handle has no play to fail.
    if (!handle)
        return;
    QMutexLocker lock(&m_mutex);
    const CPlayStatusBean before = statusLocked(handle);
    end(handle, false);
    changed(handle, before);
    postError(handle, code);
}

// ---- screens ----

void StreamEngine::setScreenHandles(int screen, const std::vector<N_HWND>& handles)
{
    QMutexLocker lock(&m_mutex);
    m_screenHandles[screen] = handles;
}

void StreamEngine::setScreenLayout(int screen, int layout)
{
    QMutexLocker lock(&m_mutex);
    m_screenLayouts[screen] = layout;
}

// ---- status ----

CPlayStatusBean StreamEngine::status(N_HWND handle) const
{
    QMutexLocker lock(&m_mutex);
    return statusLocked(handle);
}

unsigned int StreamEngine::capability(N_HWND handle) const
{
    QMutexLocker lock(&m_mutex);
    return capabilityLocked(handle);
}

void StreamEngine::setAreaRect(N_HWND handle, const QRect& rect)
{
    QMutexLocker lock(&m_mutex);
    // Only the width is kept; areaWidth falls back on it while the presenter has reported no size.
    m_settings[handle].rectWidth = rect.width();
}

void StreamEngine::setCtrlPanel(N_HWND handle, float bottom, float stripHeight, float stripWidth)
{
    Q_UNUSED(stripHeight)
    Q_UNUSED(stripWidth)
    QMutexLocker lock(&m_mutex);
    // Shown frames take this, rounded, as coveredBottom; recordings reset it to 0.
    m_settings[handle].coveredBottom = bottom;
}

void StreamEngine::setSmartStatus(N_HWND handle, bool on)
{
    QMutexLocker lock(&m_mutex);
    m_settings[handle].smartStatus = on;
}

void StreamEngine::setSmartArea(N_HWND handle, bool drawMode, const QByteArray& cells)
{
    QMutexLocker lock(&m_mutex);
    HandleSettings& settings = m_settings[handle];
    // The cells reach the picture only while both smartStatus and smartDraw are set (see
    // frameDesc).
    settings.smartDraw = drawMode;
    settings.smartCells = cells;
}

int StreamEngine::stopDigital(N_HWND handle)
{
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    // A handle with no play still gets 0.
    if (!s)
        return 0;
    const CPlayStatusBean before = s->status;
    s->status.digitalZoom = 0;
    s->zoomPart = QRectF();
    changed(handle, before);
    return 0;
}

// ---- playback control ----

int StreamEngine::fileTime(N_HWND handle, int& seconds) const
{
    QMutexLocker lock(&m_mutex);
    const Session* s = find(handle);
    if (!s || s->kind != Kind::File)
        return SVC_ERR_NOT_FOUND;
    // Rounded to the nearest second: 1499 ms gives 1, and 1500 gives 2.
    seconds = static_cast<int>((s->file->durationMs() + 500) / 1000);
    return 0;
}

int StreamEngine::setPlayTime(N_HWND handle, N_TIME_T time)
{
    QMutexLocker lock(&m_mutex);
    int rc = 0;
    Session* s = findPlayback(handle, rc);
    if (!s)
        return rc;
    // A time outside the window fails. A time in a gap moves to the next span in the direction of
    // the current factor.
    return s->clock.seek(time * 1000LL) ? 0 : SVC_ERR_INVALID_PARAM;
}

// Shared by the reads: no session gives NOT_FOUND, and a live session gives NOT_SUPPORTED.
template<class Read> int StreamEngine::readPlayback(N_HWND handle, Read read) const
{
    QMutexLocker lock(&m_mutex);
    const Session* s = find(handle);
    if (!s)
        return SVC_ERR_NOT_FOUND;
    if (s->kind == Kind::Live)
        return SVC_ERR_NOT_SUPPORTED;
    read(*s);
    return 0;
}

int StreamEngine::playTime(N_HWND handle, N_TIME_T& time) const
{
    return readPlayback(handle, [&time](const Session& s) {
        // Milliseconds become seconds by truncation, so 1999 ms gives 1.
        time = static_cast<N_TIME_T>(s.clock.position() / 1000);
    });
}

int StreamEngine::playSource(N_HWND handle, tagRecordSrc& source) const
{
    QMutexLocker lock(&m_mutex);
    const Session* s = find(handle);
    // Here a missing session gives INVALID_PARAM rather than NOT_FOUND.
    if (!s)
        return SVC_ERR_INVALID_PARAM;
    // Live video plays no recording, so it has no storage.
    source = s->kind == Kind::File   ? REC_SRC_LOCAL
             : s->kind == Kind::Live ? REC_SRC_NONE
                                     : static_cast<tagRecordSrc>(s->recordSrc);
    return 0;
}

template<class Change> int StreamEngine::changePlayback(N_HWND handle, Change change)
{
    QMutexLocker lock(&m_mutex);
    int rc = 0;
    Session* s = findPlayback(handle, rc);
    if (!s)
        return rc;
    // The status is compared whatever change returns.
    const CPlayStatusBean before = s->status;
    rc = change(*s);
    changed(handle, before);
    return rc;
}

int StreamEngine::pause(N_HWND handle, bool paused)
{
    return changePlayback(handle, [paused](Session& s) {
        s.clock.setPaused(paused);
        s.status.paused = paused ? 1 : 0;
        return 0;
    });
}

int StreamEngine::setSpeed(N_HWND handle, int speed)
{
    // Unknown codes are refused before the session is looked up.
    const double factor = SpeedFactor(speed);
    if (factor == 0.0)
        return SVC_ERR_INVALID_PARAM;
    return changePlayback(handle, [factor, speed](Session& s) {
        if (s.kind == Kind::File && factor < 0)
            return int(SVC_ERR_NOT_SUPPORTED);
        s.clock.setFactor(factor);
        s.status.playSpeed = speed;
        return 0;
    });
}

int StreamEngine::speed(N_HWND handle, int& speed) const
{
    return readPlayback(handle, [&speed](const Session& s) { speed = s.status.playSpeed; });
}

int StreamEngine::step(N_HWND handle, bool forward)
{
    return changePlayback(handle, [forward](Session& s) {
        // Pausing first keeps tick from moving the position after the step. A step past either end
        // makes the clock return false, which is ignored.
        s.clock.setPaused(true);
        s.status.paused = 1;
        // At either end the picture stays where it is.
        s.clock.step(kFrameMs, forward);
        return 0;
    });
}

// ---- the site ----

void StreamEngine::channelChanged(CHN_ID channel)
{
    QMutexLocker lock(&m_mutex);
    // One event goes out for each handle playing the channel, with the channel in lParam1 and the
    // handle in lParam3.
    for (const auto& [handle, s] : m_sessions) {
        if (s.status.channel == channel)
            postHandleEvent(EVT_PLAY_CHANNEL_CHANGED, handle, channel);
    }
}

// ---- test controls ----

void StreamEngine::setClockRunning(bool running)
{
    {
        QMutexLocker lock(&m_mutex);
        // Remembered so that begin, through startClock, can start the clock when it is wanted but
        // not running.
        m_clockWanted = running;
    }
    m_clock.setRunning(running);
}

void StreamEngine::stepClock(int ticks)
{
    // Runs tick on the calling thread whether or not the clock runs; m_tickMutex keeps these ticks
    // from overlapping a clock tick.
    for (int i = 0; i < ticks; ++i)
        tick();
}

void StreamEngine::setCapabilityOverride(N_HWND handle, std::optional<unsigned int> capability)
{
    QMutexLocker lock(&m_mutex);
    // The override wins over the session's word in capabilityLocked, and nullopt removes it. A
    // status is posted only when the effective word changes.
    const unsigned int before = capabilityLocked(handle);
    m_settings[handle].capability = capability;
    if (capabilityLocked(handle) != before)
        postStatus(handle);
}

void StreamEngine::setStatisticsOverride(N_HWND handle, std::optional<CStreamStatBean> statistics)
{
    QMutexLocker lock(&m_mutex);
    m_settings[handle].statistics = statistics;
}

FrameSlots::Stats StreamEngine::frameStats() const
{
    return m_slots.stats();
}

void StreamEngine::resetFrameStats()
{
    m_slots.resetStats();
}

void StreamEngine::reset()
{
    // The clock is stopped before the lock, so no new tick starts. Sessions end without events,
    // and writers are joined after the lock is released, so waiting on their threads does not hold
    // m_mutex.
    m_clock.setRunning(false);
    std::vector<std::shared_ptr<RecordingWriter>> writers;
    {
        QMutexLocker lock(&m_mutex);
        m_clockWanted = false;
        // end erases the session, so the loop always takes the first one left.
        while (!m_sessions.empty())
            end(m_sessions.begin()->first, false);
        m_settings.clear();
        m_cpuRate = kDefaultCpuRate;
        m_soundHandle = 0;
        writers.swap(m_writers);
    }
    for (const auto& writer : writers)
        writer->join();
    m_slots.resetStats();
}

// ---- the frame clock ----

void StreamEngine::tick()
{
    // Serialises ticks from the clock and from stepClock. All frames of a tick share one due time,
    // from which the slots measure lateness.
    QMutexLocker tickLock(&m_tickMutex);
    const qint64 due = MonotonicMs();
    std::vector<std::function<void()>> jobs;
    long long dueFrames = 0;
    FramePresenter* shownBy = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        pruneWriters();
        shownBy = m_presenter;
        std::vector<N_HWND> ended;
        for (auto& [handle, s] : m_sessions) {
            // Retry sessions neither count frames nor draw.
            if (s.status.playType == PLAY_TYPE_RETRY)
                continue;
            ++s.frames;
            // Ended playbacks are collected and ended after the loop, because end erases entries
            // from m_sessions.
            if (s.kind != Kind::Live && !s.clock.tick(kFrameMs)) {
                ended.push_back(handle);
                continue;
            }
            // The first tick that gets this far marks the play as streaming and posts one status.
            if (!s.status.streaming) {
                const CPlayStatusBean before = s.status;
                s.status.streaming = 1;
                changed(handle, before);
            }
            FrameSlots::Area area;
            // A frame is drawn for the screen only when there is a presenter and the area is
            // known, visible and non-empty.
            const bool toArea =
                shownBy && m_slots.area(handle, area) && area.visible && !area.size.isEmpty();
            // Handles that are neither shown nor recording get no job; only shown frames count as
            // due.
            if (!toArea && !s.recorder)
                continue;
            if (toArea)
                ++dueFrames;
            jobs.push_back(frameJob(handle, s, due, toArea, area));
        }
        for (N_HWND handle : ended) {
            // The end event goes out before end posts the final status.
            postHandleEvent(EVT_PLAY_EVENT, handle, PLAY_EVENT_END);
            end(handle, true);
        }
    }
    m_slots.countDue(dueFrames);
    if (jobs.empty())
        return;
    // The jobs run with m_mutex released, on values copied from the sessions; runAll returns once
    // every shown picture has been offered to the slots.
    m_pool->runAll(jobs);
    // shownBy was read under the lock together with the areas, so it is the presenter the jobs
    // were built for.
    if (dueFrames > 0)
        shownBy->framesReady();
}

std::function<void()> StreamEngine::frameJob(
    N_HWND handle, const Session& s, qint64 dueMs, bool toArea, const FrameSlots::Area& area)
{
    // Everything the job needs is captured by value while m_mutex is held, so the job never
    // touches the Session.
    return [this,
            handle,
            dueMs,
            toArea,
            area,
            desc = frameDesc(handle, s),
            zoomPart = s.zoomPart,
            generation = s.generation,
            file = s.file,
            position = s.clock.position(),
            recorder = s.recorder] {
        // The recording gets the unzoomed picture; a file play supplies it at the file's own size,
        // and the writer then resets size and ratio.
        if (recorder) {
            FrameDesc recorded = desc;
            if (file)
                recorded.source = file->pictureAt(position, file->size());
            recorder->push(std::move(recorded));
        }
        if (toArea) {
            FrameDesc shown = desc;
            shown.size = area.size;
            shown.pixelRatio = area.ratio;
            if (file)
                shown.source = file->pictureAt(position, area.size);
            // put refuses the picture, by its generation, if the play ended or was replaced since
            // the tick. The zoom applies only to the screen picture.
            m_slots.put(handle, generation, ZoomedFrame(PaintFrame(shown), zoomPart), dueMs);
        }
    };
}

FrameDesc StreamEngine::frameDesc(N_HWND handle, const Session& s) const
{
    FrameDesc desc;
    desc.channel = s.status.channel;
    desc.title = s.title;
    const QSize size = pictureSize(s);
    const QString dimensions = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const qint64 position = s.clock.position();
    switch (s.kind) {
    case Kind::Live:
        // Live shows the chosen stream and wall time, records show main and the play position
        // through the same clock text, and files show hh:mm:ss of the position.
        desc.stream = StreamName(s.status.stream) + QLatin1Char(' ') + dimensions;
        desc.clock = m_clockTexts.text(QDateTime::currentMSecsSinceEpoch());
        desc.frame = s.frames;
        // The PTZ pose is drawn only when a PTZ simulator is present and PTZ is in the session's
        // own capability.
        if (m_ptz && (s.capability & PLAY_CAP_PTZ)) {
            const PtzPose pose = m_ptz->pose(s.status.channel);
            desc.ptz = true;
            desc.pan = pose.pan;
            desc.tilt = pose.tilt;
            desc.zoom = pose.zoom;
            desc.infrared = (m_ptz->switches(s.status.channel) & PtzSim::kInfrared) != 0;
        }
        break;
    case Kind::Record:
        desc.stream = StreamName(STREAM_MAIN) + QLatin1Char(' ') + dimensions;
        desc.clock = m_clockTexts.text(position);
        break;
    case Kind::File:
        desc.stream = QStringLiteral("File ") + dimensions;
        desc.clock =
            QTime(0, 0).addMSecs(static_cast<int>(position)).toString(QStringLiteral("hh:mm:ss"));
        break;
    }
    if (s.kind != Kind::Live) {
        // The bar follows the play time, so it stands while paused and runs back backward.
        desc.frame = position / kFrameMs;
        desc.speed = SpeedText(s.status.playSpeed);
        desc.paused = s.status.paused != 0;
    }
    desc.brightness = s.brightness;
    desc.contrast = s.contrast;
    desc.saturation = s.saturation;
    // This uses the effective capability, so an override can turn fisheye drawing on or off.
    if (capabilityLocked(handle) & PLAY_CAP_FISHEYE)
        desc.fisheyeMode = s.fisheyePtz;
    // Display ratio 1 keeps the picture's own aspect.
    if (s.status.displayRatio == 1)
        desc.keepAspect = size;
    const auto settings = m_settings.find(handle);
    if (settings != m_settings.end()) {
        desc.coveredBottom = qRound(settings->second.coveredBottom);
        if (settings->second.smartStatus && settings->second.smartDraw)
            desc.smartCells = settings->second.smartCells;
    }
    return desc;
}

QSize StreamEngine::pictureSize(const Session& s) const
{
    switch (s.kind) {
    case Kind::File:
        // Recordings always use the main size; live plays use their chosen stream.
        return s.file->size();
    case Kind::Record:
        return StreamSize(STREAM_MAIN);
    case Kind::Live:
        break;
    }
    return StreamSize(s.status.stream);
}

// ---- sessions ----

StreamEngine::Session* StreamEngine::find(N_HWND handle)
{
    auto it = m_sessions.find(handle);
    return it == m_sessions.end() ? nullptr : &it->second;
}

const StreamEngine::Session* StreamEngine::find(N_HWND handle) const
{
    auto it = m_sessions.find(handle);
    return it == m_sessions.end() ? nullptr : &it->second;
}

StreamEngine::Session* StreamEngine::findPlayback(N_HWND handle, int& code)
{
    Session* s = find(handle);
    // The code is 0 only for a session that is not live; otherwise callers return it.
    code = !s ? SVC_ERR_NOT_FOUND : s->kind == Kind::Live ? SVC_ERR_NOT_SUPPORTED : 0;
    return code ? nullptr : s;
}

StreamEngine::Session& StreamEngine::begin(N_HWND handle, Kind kind)
{
    auto it = m_sessions.find(handle);
    // Replacing a play ends its recording, central record and intercom here but posts no events;
    // callers report the change through changed.
    if (it != m_sessions.end()) {
        finishRecording(handle, it->second);
        endCentralRecordLocked(handle, it->second);
        if (it->second.status.twoWayAudio)
            stopIntercomLocked(handle);
    }
    if (m_soundHandle == handle)
        m_soundHandle = 0;
    Session& s = m_sessions[handle];
    // The whole session is reset, so nothing of the previous play carries over.
    s = Session();
    s.kind = kind;
    // Each play reopens the slot with a new generation. Pictures of the old play put later are
    // refused, and an old picture not yet shown counts as dropped.
    s.generation = ++m_generation;
    m_slots.open(handle, s.generation);
    // The presenter is created on the first play and binds the handle's widget at each begin.
    if (FramePresenter* p = presenter())
        p->bind(handle);
    startClock();
    return s;
}

void StreamEngine::end(N_HWND handle, bool raiseEvents)
{
    auto it = m_sessions.find(handle);
    if (it == m_sessions.end())
        return;
    finishRecording(handle, it->second);
    // Without raiseEvents the central record is left alone; callers here pass false for failed
    // starts and in reset.
    if (raiseEvents)
        endCentralRecordLocked(handle, it->second);
    if (it->second.status.twoWayAudio)
        stopIntercomLocked(handle);
    if (m_soundHandle == handle)
        m_soundHandle = 0;
    m_sessions.erase(it);
    // From here on the area paints itself: its picture is gone from the slot.
    m_slots.close(handle);
    if (m_presenter)
        m_presenter->refresh(handle);
    if (raiseEvents)
        postStatus(handle);
}

void StreamEngine::finishRecording(N_HWND handle, Session& s)
{
    Q_UNUSED(handle)
    if (!s.recorder)
        return;
    s.recorder->finish();
    // The writer goes on finishing on its own thread; pruneWriters joins it once it is closed, and
    // reset joins any that are left.
    m_writers.push_back(std::move(s.recorder));
    s.recorder.reset();
    s.status.localRecording = 0;
}

void StreamEngine::pruneWriters()
{
    for (auto it = m_writers.begin(); it != m_writers.end();) {
        // Only closed writers are joined, so a tick never waits on a busy encoder.
        if ((*it)->closed()) {
            (*it)->join();
            it = m_writers.erase(it);
        } else {
            ++it;
        }
    }
}

CPlayStatusBean StreamEngine::statusLocked(N_HWND handle) const
{
    const Session* s = find(handle);
    return s ? s->status : CPlayStatusBean();
}

unsigned int StreamEngine::capabilityLocked(N_HWND handle) const
{
    const auto settings = m_settings.find(handle);
    // An override applies even to a handle with no session.
    if (settings != m_settings.end() && settings->second.capability)
        return *settings->second.capability;
    const Session* s = find(handle);
    return s ? s->capability : 0;
}

int StreamEngine::areaWidth(N_HWND handle) const
{
    FrameSlots::Area area;
    // Device pixels over the ratio give the logical width: 1920 at 1.5 is 1280, which picks main.
    // With no size known, the last setAreaRect width is used, or else 0, which picks sub.
    if (m_slots.area(handle, area) && !area.size.isEmpty())
        return qRound(area.size.width() / area.ratio);
    const auto settings = m_settings.find(handle);
    return settings != m_settings.end() ? settings->second.rectWidth : 0;
}

// ---- events ----

void StreamEngine::changed(N_HWND handle, const CPlayStatusBean& before)
{
    // Callers take before from statusLocked, which gives a default status when no session existed.
    if (statusLocked(handle) != before)
        postStatus(handle);
}

void StreamEngine::postStatus(N_HWND handle)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_PLAY_STATUS;
    // Status and error events carry the handle in lParam1, while postHandleEvent puts it in
    // lParam3.
    event->lParam1 = static_cast<long long>(handle);
    m_dispatcher.post(EVT_GROUP_PLAY, event);
}

void StreamEngine::postError(N_HWND handle, int code)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_PLAY_ERROR;
    event->lParam1 = static_cast<long long>(handle);
    event->lParam2 = code;
    m_dispatcher.post(EVT_GROUP_PLAY, event);
}

void StreamEngine::postHandleEvent(int type, N_HWND handle, long long param1)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = type;
    event->lParam1 = param1;
    event->lParam3 = static_cast<long long>(handle);
    m_dispatcher.post(EVT_GROUP_PLAY, event);
}

// ---- delivery ----

FramePresenter* StreamEngine::presenter()
{
    if (m_presenter)
        return m_presenter;
    // Only a widget application has areas to draw into.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // A plain core application gets no presenter, and the uses of the presenter in this file check
    // for null.
    if (!app)
        return nullptr;
    m_presenter = new FramePresenter(m_slots);
    // Moved to the application's thread so that its events and event filter run on the GUI thread.
    m_presenter->moveToThread(app->thread());
    return m_presenter;
}

void StreamEngine::startClock()
{
    // Starts the clock only when setClockRunning asked for it; begin calls this on every play.
    if (m_clockWanted && !m_clock.running())
        m_clock.setRunning(true);
}

} // namespace omnilo::svc
