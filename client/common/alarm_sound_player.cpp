/*
 * Plays one sound file through QSoundEffect and reports its end once. m_active marks a Play call
 * whose finished() is still owed. Done is reached from a missing file, a load error, the start
 * timeout or the end of playback; it clears the flag and emits, so any later trigger for the same
 * play does nothing. Create hands out this player, or one made by the factory that SetFactory
 * installs; a mutex guards both.
 */
#include "common/alarm_sound_player.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// A file that never starts (no audio output, a broken file that reports no error)
// must not hold back the sounds after it.
const int kStartTimeoutMs = 5000;

class EffectPlayer : public AlarmSoundPlayer
{
public:
    EffectPlayer()
        : m_effect(this)
        , m_startGuard(this)
    {
        m_startGuard.setSingleShot(true);
        // Fires only when playingChanged never reported a start in time; the effect is stopped so
        // that a late start cannot play over the next sound.
        connect(&m_startGuard, &QTimer::timeout, this, [this] {
            m_effect.stop();
            Done();
        });
        // The signal comes both at the start and at the end. m_started tells the end of this sound
        // apart from a not-playing change before it began, which is ignored and left to the guard
        // or the error status.
        connect(&m_effect, &QSoundEffect::playingChanged, this, [this] {
            if (m_effect.isPlaying()) {
                m_started = true;
                m_startGuard.stop();
            } else if (m_started) {
                Done();
            }
        });
        connect(&m_effect, &QSoundEffect::statusChanged, this, [this] {
            if (m_effect.status() == QSoundEffect::Error)
                Done();
        });
    }

    void Play(const QString& path) override
    {
        m_active = true;
        m_started = false;
        if (!QFileInfo(path).isFile()) {
            // Deferred through a zero timer, so finished() arrives after Play has returned.
            QTimer::singleShot(0, this, [this] { Done(); });
            return;
        }
        m_effect.setSource(QUrl::fromLocalFile(path));
        if (m_effect.status() == QSoundEffect::Error) { // the same file failed before
            QTimer::singleShot(0, this, [this] { Done(); });
            return;
        }
        // Armed before play(), so that a start reported during play() still stops it.
        m_startGuard.start(kStartTimeoutMs);
        m_effect.play();
    }

private:
    void Done()
    {
        // A second trigger for one play, such as an error status after the timeout, is dropped
        // here.
        if (!m_active)
            return;
        m_active = false;
        m_startGuard.stop();
        emit finished();
    }

    QSoundEffect m_effect;
    QTimer m_startGuard;
    bool m_active = false;
    bool m_started = false;
};

// Create runs on the thread that uses the player and SetFactory may run on another, so both take
// this lock.
QMutex s_factoryMutex;
AlarmSoundPlayer::Factory s_factory;

} // namespace

AlarmSoundPlayer* AlarmSoundPlayer::Create()
{
    QMutexLocker lock(&s_factoryMutex);
    if (s_factory)
        return s_factory();
    return new EffectPlayer;
}

void AlarmSoundPlayer::SetFactory(Factory factory)
{
    QMutexLocker lock(&s_factoryMutex);
    s_factory = std::move(factory);
}
