// Snapshots, local recordings, sound and two-way audio of the handles.
#include "stream/stream_engine.h"

#include "core/dispatcher.h"
#include "stream/file_source.h"
#include "stream/frame_painter.h"
#include "core/media_paths.h"
#include "stream/recording_writer.h"
#include "stream/render_pool.h"
#include "stream/ts_writer.h"
#include "audio/voice_manager.h"
#include "service_manager.h"
#include "site/site_rows.h"
#include "svc_errors.h"

#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

namespace {

// Format 0 saves BMP; any other format value saves JPG.
const int kFormatBmp = 0;

// Event 67 of group 14 once a recording's file is complete, or failed.
void raiseRecordSaved(Dispatcher& dispatcher, N_HWND handle, const QString& path, bool ok)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_LOCAL_RECORD_SAVED;
    event->strParam = path.toStdString();
    event->lParam1 = static_cast<long long>(handle);
    // The result is 0 on success. On failure it is a write error if a file exists at the path, and
    // a no-data error if not.
    event->lParam2 = ok ? 0 : (QFile::exists(path) ? SVC_ERR_FILE_WRITE : SVC_ERR_NO_DATA);
    event->lParam3 = 0;
    dispatcher.post(EVT_GROUP_RECORD, event);
}

} // namespace

// The needed state is copied under the lock, and painting happens outside it. A retry session has
// no picture and returns NOT_FOUND.
int StreamEngine::picture(N_HWND handle, QImage& image)
{
    FrameDesc desc;
    std::shared_ptr<FileSource> file;
    qint64 position = 0;
    {
        QMutexLocker lock(&m_mutex);
        const Session* s = find(handle);
        if (!s || s->status.playType == PLAY_TYPE_RETRY)
            return SVC_ERR_NOT_FOUND;
        desc = frameDesc(handle, *s);
        // frameDesc is reused but resized to the session's picture size, with nothing covered at
        // the bottom.
        desc.size = pictureSize(*s);
        desc.coveredBottom = 0;
        desc.smartCells.clear(); // a snapshot is the picture alone
        file = s->file;
        // The playback position is taken under the same lock as the file, so the frame requested
        // matches the state copied here.
        position = s->clock.position();
    }
    // Drawn on the render pool: the caller is often the GUI thread.
    m_pool->runAll({[&] {
        // A session without a file source is painted from the descriptor as frameDesc left it.
        if (file)
            desc.source = file->pictureAt(position, desc.size);
        image = PaintFrame(desc);
    }});
    // The image is checked once runAll has returned; a null image becomes a snapshot failure.
    return image.isNull() ? SVC_ERR_SNAPSHOT_FAILED : 0;
}

int StreamEngine::snapshot(N_HWND handle, const QString& folder, int format, QString& path)
{
    QImage image;
    // picture takes m_mutex itself, so it is called without holding the lock here.
    if (const int rc = picture(handle, image))
        return rc;
    QString title;
    {
        QMutexLocker lock(&m_mutex);
        const Session* s = find(handle);
        // The handle is looked up again, because the session can be removed between the two locked
        // sections.
        if (!s)
            return SVC_ERR_NOT_FOUND;
        title = s->title;
    }
    const bool bmp = format == kFormatBmp;
    const QString reserved =
        ReserveMediaFile(folder,
                         title,
                         QDateTime::currentDateTime(),
                         bmp ? QStringLiteral(".bmp") : QStringLiteral(".jpg"));
    // An empty path means no file name could be reserved in the folder.
    if (reserved.isEmpty())
        return SVC_ERR_SNAPSHOT_FAILED;
    if (!image.save(reserved, bmp ? "BMP" : "JPG")) {
        // A failed save deletes the reserved file rather than leaving it behind.
        QFile::remove(reserved);
        return SVC_ERR_SNAPSHOT_FAILED;
    }
    path = reserved;
    return 0;
}

// Each session has at most one recorder; a second start returns RECORD_OPENED. The file suffix
// comes from TsWriter::MediaSuffix according to mp4.
int StreamEngine::startRecord(N_HWND handle, const QString& folder, bool mp4)
{
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    if (!s || s->status.playType == PLAY_TYPE_RETRY)
        return SVC_ERR_NOT_FOUND;
    if (s->recorder)
        return SVC_ERR_RECORD_OPENED;
    const QString path =
        ReserveMediaFile(folder, s->title, QDateTime::currentDateTime(),
                         TsWriter::MediaSuffix(mp4));
    if (path.isEmpty())
        return SVC_ERR_IO;
    auto writer = std::make_shared<RecordingWriter>(
        path, pictureSize(*s), [&dispatcher = m_dispatcher, handle](const QString& saved, bool ok) {
            raiseRecordSaved(dispatcher, handle, saved, ok);
        });
    // If the writer cannot start, the reserved file is removed and the session is left unchanged.
    if (!writer->start()) {
        QFile::remove(path);
        return SVC_ERR_IO;
    }
    const CPlayStatusBean before = s->status;
    s->recorder = std::move(writer);
    s->status.localRecording = 1;
    changed(handle, before);
    return 0;
}

int StreamEngine::stopRecord(N_HWND handle)
{
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    if (!s || !s->recorder)
        return SVC_ERR_NOT_FOUND;
    const CPlayStatusBean before = s->status;
    // finishRecording runs between the copy and changed, so whatever it clears in status is
    // reported.
    finishRecording(handle, *s);
    changed(handle, before);
    return 0;
}

int StreamEngine::startSound(N_HWND handle)
{
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    if (!s || s->status.playType == PLAY_TYPE_RETRY)
        return SVC_ERR_NOT_FOUND;
    if (!(capabilityLocked(handle) & PLAY_CAP_SOUND))
        return SVC_ERR_NOT_SUPPORTED;
    // One pane is heard at a time.
    if (m_soundHandle != handle)
        stopSoundLocked();
    const CPlayStatusBean before = s->status;
    s->status.sound = 1;
    m_soundHandle = handle;
    changed(handle, before);
    return 0;
}

int StreamEngine::stopSound()
{
    QMutexLocker lock(&m_mutex);
    stopSoundLocked();
    return 0;
}

// The caller must hold m_mutex. m_soundHandle is reset to 0 even when no session matches it any
// more.
void StreamEngine::stopSoundLocked()
{
    if (Session* s = find(m_soundHandle)) {
        const CPlayStatusBean before = s->status;
        s->status.sound = 0;
        changed(m_soundHandle, before);
    }
    m_soundHandle = 0;
}

void StreamEngine::setVoice(VoiceManager* voice)
{
    QMutexLocker lock(&m_mutex);
    m_voice = voice;
}

int StreamEngine::startIntercom(N_HWND handle)
{
    CHN_ID audioChannel = 0;
    VoiceManager* voice = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        Session* s = find(handle);
        if (!s || s->status.playType == PLAY_TYPE_RETRY)
            return SVC_ERR_NOT_FOUND;
        // A zero audioChannel counts as unsupported even when the capability bit is set.
        if (!(capabilityLocked(handle) & PLAY_CAP_TWO_WAY_AUDIO) || s->audioChannel == 0)
            return SVC_ERR_NOT_SUPPORTED;
        // The channel and the manager are copied so the call below can run after the lock is
        // released.
        audioChannel = s->audioChannel;
        voice = m_voice;
    }
    // Without the lock: the manager may carry the start out at once and call talkHandles.
    return voice ? voice->startTalk(audioChannel, handle) : SVC_ERR_NOT_SUPPORTED;
}

// Clearing the stopped handle comes before setting the started one. If both are the same handle,
// it ends up with two-way audio on. A zero handle is skipped, and a value that is already correct
// causes no changed call.
void StreamEngine::talkHandles(N_HWND started, N_HWND stopped)
{
    QMutexLocker lock(&m_mutex);
    for (const auto& [handle, on] : {std::pair{stopped, 0}, std::pair{started, 1}}) {
        Session* s = handle ? find(handle) : nullptr;
        if (!s || s->status.twoWayAudio == on)
            continue;
        const CPlayStatusBean before = s->status;
        s->status.twoWayAudio = on;
        changed(handle, before);
    }
}

void StreamEngine::stopIntercomLocked(N_HWND handle)
{
    // Nothing happens until setVoice has given a manager.
    if (m_voice)
        m_voice->handleEnded(handle);
}

} // namespace omnilo::svc
