#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Plays one sound file at a time for the alarm sound thread and tells when it has ended,
// so that repetitions follow one another instead of overlapping. Tests replace the
// instance to count what is played.
class AlarmSoundPlayer : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<AlarmSoundPlayer*()>;

    // A new player from the installed factory, or the Qt Multimedia one; created on the
    // thread that will use it.
    static AlarmSoundPlayer* Create();
    // An empty factory restores the Qt Multimedia player.
    static void SetFactory(Factory factory);

    // Starts playing; finished() follows, never from inside this call, once the sound has
    // ended or could not be played.
    virtual void Play(const QString& path) = 0;

signals:
    void finished();
};
