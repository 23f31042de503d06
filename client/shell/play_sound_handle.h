#pragma once

#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>

class AlarmSoundPlayer;

// Plays the local alarm sound for the sound texts of alarm linkages, on the main window's
// sound thread. The repetitions of a sound, and the sounds of alarms that arrive while
// one plays, follow one another.
class PlaySoundHandle : public QObject
{
    Q_OBJECT
public:
    explicit PlaySoundHandle(QObject* parent = nullptr);
    ~PlaySoundHandle() override;

public slots:
    void OnPlayAlarmSound(QString text);
    // The sound thread ends: the player goes with it, on the thread it belongs to.
    void ReleasePlayer();

signals:
    // The alarm configuration could not be read; the main window reports the code.
    void configReadFailed(int code);

private:
    // Starts the next sound once the one before has ended.
    void PlayNext();

    AlarmSoundPlayer* m_player = nullptr;  // owned, made on the sound thread at first use
    QQueue<QPair<QString, int>> m_pending; // sound file, times still to play
    bool m_playing = false;
};
