/*
 * Drives a channel sequence in one video pane. Start loads the sequence by id from the service
 * manager, plays its first element and requests a dwell through start_timer, and each OnTimeout
 * then steps the index and plays the next element. Next, Prev and PauseResume move or freeze the
 * sequence by hand. Stop clears it and sets the same timer to the retry period, after which each
 * tick makes the pane retry its live channel. All these calls share the loaded sequence, the index
 * and the paused flag, and they drive the timer only through the two signals.
 */
#include "video/video_seq_display.h"

#include "video/video_play.h"

#include "base/sys_log.h"

#include <algorithm>

VideoSeqDisplay::VideoSeqDisplay(VideoPlay* pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
{
}

// Wraps by one step only. With count 3, index -1 gives 2 and index 3 gives 0. An index further
// out, such as 5, also gives 0, and an empty list gives 0.
int VideoSeqDisplay::WrapIndex(int index, int count)
{
    if (count <= 0)
        return 0;
    if (index < 0)
        return count - 1;
    return index >= count ? 0 : index;
}

int VideoSeqDisplay::DwellMs(int dwellSeconds)
{
    return std::max(dwellSeconds, 1) * 1000;
}

void VideoSeqDisplay::Start(COMMON_ID id)
{
    CPatrolBean sequence;
    if (CServiceManager::GetInstance()->PatrolGetElement(id, sequence) != 0 ||
        sequence.resList.empty()) {
        Stop();
        return;
    }
    m_sequence = sequence;
    m_paused = false;
    m_index = 0;
    OMNILO_LOG(2,
               QStringLiteral("Start wnd [%1] seq display [%2][%3]")
                   .arg(QString::number(m_pane->GetPlayHwnd(), 16),
                        QString::fromStdString(m_sequence.name))
                   .arg(m_sequence.id));
    PlayCurrent();
    RestartDwell();
}

void VideoSeqDisplay::Stop()
{
    OMNILO_LOG(2,
               QStringLiteral("Stop wnd [%1] seq display [%2][%3]")
                   .arg(QString::number(m_pane->GetPlayHwnd(), 16),
                        QString::fromStdString(m_sequence.name))
                   .arg(m_sequence.id));
    // An id of -1 makes IsRunning false, so later ticks go to the pane's live retry instead of the
    // sequence.
    m_sequence.id = -1;
    m_index = 0;
    m_paused = false;
    emit start_timer(kRetryMs);
}

void VideoSeqDisplay::PlayCurrent()
{
    if (!IsRunning()) {
        LogInvalid();
        return;
    }
    const int count = int(m_sequence.resList.size());
    // Stores the wrapped value back, so Index reports the position actually played after Next,
    // Prev or a tick stepped past an end.
    m_index = WrapIndex(m_index, count);
    const CPatrolRes& element = m_sequence.resList.at(size_t(m_index));
    CViewRes res;
    res.resType = 0;
    res.channel = element.channel;
    res.stream = element.stream;
    res.preset = element.preset;
    res.devKey = element.devKey;
    m_pane->PlayViewRes(res);
}

void VideoSeqDisplay::Next()
{
    if (!IsRunning())
        return;
    ++m_index;
    PlayCurrent();
    if (!m_paused)
        RestartDwell();
}

void VideoSeqDisplay::Prev()
{
    if (!IsRunning()) {
        LogInvalid();
        return;
    }
    --m_index;
    PlayCurrent();
    if (!m_paused)
        RestartDwell();
}

void VideoSeqDisplay::PauseResume()
{
    if (!IsRunning()) {
        LogInvalid();
        return;
    }
    m_paused = !m_paused;
    if (m_paused)
        emit stop_timer();
    else
        RestartDwell();
}

void VideoSeqDisplay::OnTimeout()
{
    if (IsRunning()) {
        // A tick already queued when the sequence was paused must not move it on.
        if (m_paused)
            return;
        ++m_index;
        PlayCurrent();
        return;
    }
    m_pane->RetryLive();
}

void VideoSeqDisplay::RestartDwell()
{
    emit start_timer(DwellMs(m_sequence.interval));
}

void VideoSeqDisplay::LogInvalid()
{
    OMNILO_LOG(3, QStringLiteral("Invalid res [%1]").arg(m_sequence.id));
}
