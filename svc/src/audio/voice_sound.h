#pragma once

#include "play_records.h"

#include <QByteArray>

#include <atomic>
#include <memory>
#include <mutex>

class QIODevice;
class QThread;

namespace omnilo::svc {

class SoundPump;

// The sound of the voice activity, 8 kHz 16-bit mono: while two-way audio runs the device's
// tone plays (silence with the speaker off) at speakerVolume/255, and while a microphone is
// on the input is captured at micVolume/255 and its level kept. Without an audio device both
// run on nothing. The work runs on a thread of its own, started on first use.
class VoiceSound
{
public:
    static constexpr int kSampleRate = 8000;
    static constexpr int kToneAmplitude = 16000; // at volume 255

    VoiceSound();
    ~VoiceSound();
    VoiceSound(const VoiceSound&) = delete;
    VoiceSound& operator=(const VoiceSound&) = delete;

    void follow(const CVoiceStateInfo& state);
    // Ends the sound thread and the audio objects on it for good. Done before the
    // application object ends: Qt's audio plugin ends with it.
    void stop();

    // Test controls: where the sound goes and where it comes from, in place of the devices
    // (null gives the devices back). Written and read on the sound thread.
    void setSink(QIODevice* sink);
    void setSource(QIODevice* source);
    // The peak of the last captured block, after the microphone volume (0 to 32767).
    int capturedLevel() const { return m_level.load(); }
    void reset();

    // count samples of the channel's tone from sample `first` on, little-endian.
    static QByteArray Tone(CHN_ID channel, int volume, bool on, qint64 first, int count);
    // The peak of 16-bit samples scaled by volume/255.
    static int PeakLevel(const QByteArray& samples, int volume);

    struct Want
    {
        bool playing = false;
        CHN_ID channel = -1;
        bool speakerOn = false;
        int speakerVolume = 100;
        bool capturing = false;
        int micVolume = 100;
    };
    Want want() const;
    QIODevice* sink() const;
    QIODevice* source() const;
    void setLevel(int level) { m_level.store(level); }

private:
    void ensureStarted();

    mutable std::mutex m_mutex; // guards everything below
    Want m_want;
    QIODevice* m_sink = nullptr;   // not owned
    QIODevice* m_source = nullptr; // not owned
    QThread* m_thread = nullptr;   // owned; quit and waited for in the destructor
    SoundPump* m_pump = nullptr;   // lives on m_thread
    bool m_stopped = false;        // stop() ran: no thread starts again
    std::atomic<int> m_level{0};
};

} // namespace omnilo::svc
