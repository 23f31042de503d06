#pragma once

// Stands in for the sound output: records every file played, when it started and ended,
// and how many played at once.
#include "common/alarm_sound_player.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTimer>

struct SoundLog
{
    mutable QMutex mutex;
    QStringList paths;
    QList<qint64> starts;
    QList<qint64> ends;
    int playing = 0;
    int maxPlaying = 0;
    QElapsedTimer clock;
};

class FakeSoundPlayer : public AlarmSoundPlayer
{
public:
    FakeSoundPlayer(SoundLog* log, int durationMs)
        : m_log(log)
        , m_durationMs(durationMs)
    {
    }

    // A player deleted while it plays (its thread ended) stops its sound.
    ~FakeSoundPlayer() override
    {
        if (m_active) {
            QMutexLocker lock(&m_log->mutex);
            --m_log->playing;
        }
    }

    void Play(const QString& path) override
    {
        m_active = true;
        {
            QMutexLocker lock(&m_log->mutex);
            m_log->paths << path;
            m_log->starts << m_log->clock.elapsed();
            m_log->maxPlaying = qMax(m_log->maxPlaying, ++m_log->playing);
        }
        QTimer::singleShot(m_durationMs, this, [this] {
            m_active = false;
            {
                QMutexLocker lock(&m_log->mutex);
                --m_log->playing;
                m_log->ends << m_log->clock.elapsed();
            }
            emit finished();
        });
    }

private:
    SoundLog* m_log; // not owned
    int m_durationMs;
    bool m_active = false;
};

// Installs fake players while it lives; it must outlive every player made meanwhile.
class FakeSoundOutput
{
public:
    explicit FakeSoundOutput(int durationMs = 30)
        : m_durationMs(durationMs)
    {
        m_log.clock.start();
        Install();
    }
    ~FakeSoundOutput() { AlarmSoundPlayer::SetFactory({}); }

    void Install()
    {
        AlarmSoundPlayer::SetFactory([this] { return new FakeSoundPlayer(&m_log, m_durationMs); });
    }

    void Reset()
    {
        QMutexLocker lock(&m_log.mutex);
        m_log.paths.clear();
        m_log.starts.clear();
        m_log.ends.clear();
        m_log.maxPlaying = m_log.playing;
    }
    QStringList Paths() const
    {
        QMutexLocker lock(&m_log.mutex);
        return m_log.paths;
    }
    int Plays() const { return Paths().size(); }
    int Playing() const
    {
        QMutexLocker lock(&m_log.mutex);
        return m_log.playing;
    }
    // Every sound started only after the one before it had ended.
    bool OneAfterAnother() const
    {
        QMutexLocker lock(&m_log.mutex);
        if (m_log.maxPlaying > 1)
            return false;
        for (int i = 1; i < m_log.starts.size(); ++i) {
            if (i - 1 >= m_log.ends.size() || m_log.starts.at(i) < m_log.ends.at(i - 1))
                return false;
        }
        return true;
    }

private:
    SoundLog m_log;
    int m_durationMs;
};
