#include "shell/play_sound_handle.h"

#include "common/alarm_sound_player.h"

#include "service_manager.h"

namespace {
const int kAlarmSoundTts = 1;
} // namespace

PlaySoundHandle::PlaySoundHandle(QObject* parent)
    : QObject(parent)
{
}

PlaySoundHandle::~PlaySoundHandle()
{
    delete m_player;
}

void PlaySoundHandle::OnPlayAlarmSound(QString text)
{
    // Read afresh for every text: the sound button of the pop-up panel counts at once.
    CAlarmParam param;
    if (const int rc = CServiceManager::GetInstance()->GetSysConfig(CFG_ALARM, param)) {
        emit configReadFailed(rc);
        return;
    }
    if (param.alarmSound != 1 || param.repeatTimes <= 0)
        return;
    // The text is not spoken: in TTS mode only a text-less linkage plays the local file.
    if (param.soundType == kAlarmSoundTts && !text.isEmpty())
        return;
    m_pending.enqueue(qMakePair(QString::fromUtf8(param.soundFile.c_str()), param.repeatTimes));
    if (!m_playing)
        PlayNext();
}

void PlaySoundHandle::PlayNext()
{
    if (m_pending.isEmpty()) {
        m_playing = false;
        return;
    }
    QPair<QString, int>& next = m_pending.head();
    const QString path = next.first;
    if (--next.second <= 0)
        m_pending.dequeue();
    if (!m_player) {
        m_player = AlarmSoundPlayer::Create();
        connect(m_player, &AlarmSoundPlayer::finished, this, &PlaySoundHandle::PlayNext);
    }
    m_playing = true;
    m_player->Play(path);
}

void PlaySoundHandle::ReleasePlayer()
{
    m_pending.clear();
    m_playing = false;
    delete m_player;
    m_player = nullptr;
}
