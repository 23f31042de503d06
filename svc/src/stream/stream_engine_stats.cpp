// Stream statistics of the handles and the client's speaker and microphone.
#include "stream/stream_engine.h"

#include "stream/stream_choice.h"
#include "svc_errors.h"

#include <algorithm>

namespace omnilo::svc {

namespace {

// These are the computed statistics used when no stored statistics exist for the handle.
const int kFrameRate = 25;
const int kMaxLoss = 10000; // 100 %

// Sub stream gives 512000, third gives 256000, and main or any other value gives 2560000.
int streamBitRate(int stream)
{
    switch (stream) {
    case STREAM_SUB:
        return 512000;
    case STREAM_THIRD:
        return 256000;
    default:
        return 2560000;
    }
}

} // namespace

const StreamEngine::Session* StreamEngine::findPlaying(N_HWND handle, int& code) const
{
    const Session* s = find(handle);
    // A missing session and a retry session both give NOT_SUPPORTED and a null result.
    code = !s || s->status.playType == PLAY_TYPE_RETRY ? SVC_ERR_NOT_SUPPORTED : 0;
    return code ? nullptr : s;
}

int StreamEngine::statistics(N_HWND handle, CStreamStatBean& statistics) const
{
    QMutexLocker lock(&m_mutex);
    int rc = 0;
    const Session* s = findPlaying(handle, rc);
    if (!s)
        return rc;
    const auto settings = m_settings.find(handle);
    // Statistics stored in the handle's settings replace the computed values entirely.
    if (settings != m_settings.end() && settings->second.statistics) {
        statistics = *settings->second.statistics;
        return 0;
    }
    // For packet loss, 2500 frames since the last reset give 2500 / 25 = 100, which is 1 %. The
    // value is capped at 10000, and cloud sessions report -1.
    statistics.frameRate = kFrameRate;
    // Sessions that are not live are rated as the main stream.
    statistics.bitRate = streamBitRate(s->kind == Kind::Live ? s->status.stream : STREAM_MAIN);
    // One hundredth of a percent more for every second played since the last reset.
    statistics.packetLoss =
        s->cloud ? -1
                 : int(std::min<long long>((s->frames - s->lossResetFrame) / kFrameRate, kMaxLoss));
    return 0;
}

int StreamEngine::pictureSize(N_HWND handle, int& width, int& height) const
{
    QMutexLocker lock(&m_mutex);
    int rc = 0;
    const Session* s = findPlaying(handle, rc);
    if (!s)
        return rc;
    const QSize size = pictureSize(*s);
    width = size.width();
    height = size.height();
    return 0;
}

int StreamEngine::encodeType(N_HWND handle, tagVideoEnc& type) const
{
    QMutexLocker lock(&m_mutex);
    int rc = 0;
    const Session* s = findPlaying(handle, rc);
    if (!s)
        return rc;
    // A session with onRecorder set reports H.265; any other reports H.264.
    type = s->onRecorder ? VIDEO_ENC_H265 : VIDEO_ENC_H264;
    return 0;
}

int StreamEngine::resetLostPackets(N_HWND handle)
{
    QMutexLocker lock(&m_mutex);
    int rc = 0;
    if (!findPlaying(handle, rc))
        return rc;
    Session* s = find(handle);
    // Moving the baseline to the current frame count makes the computed loss start again from 0.
    s->lossResetFrame = s->frames;
    return 0;
}

} // namespace omnilo::svc
