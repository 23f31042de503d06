/*
 * Drives the voice sound on a thread of its own: follow() turns a voice state into a Want under
 * the mutex and starts the thread the first time anything should play or capture, and a SoundPump
 * on that thread reads the Want every 40 ms. Each poll writes the next run of tone samples to the
 * test sink or the default output device, and reads one bounded block from the test source or the
 * default input device, keeping its peak as the captured level. stop() deletes the pump on its own
 * thread, then quits and joins the thread, and no thread starts after it.
 */
#include "audio/voice_sound.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioInput>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QIODevice>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace omnilo::svc {

namespace {

// One poll period; at 8000 Hz it covers 8000 * 40 / 1000 = 320 samples.
constexpr int kPumpMs = 40;

// The layout Tone writes and PeakLevel reads; a default device is opened only if it supports this
// format.
QAudioFormat voiceFormat()
{
    QAudioFormat f;
    f.setSampleRate(VoiceSound::kSampleRate);
    f.setChannelCount(1);
    f.setSampleSize(16);
    f.setCodec(QStringLiteral("audio/pcm"));
    f.setByteOrder(QAudioFormat::LittleEndian);
    f.setSampleType(QAudioFormat::SignedInt);
    return f;
}

} // namespace

// Moves the samples on the sound thread: the tone out to the sink or the output device, the
// captured samples in from the source or the input device.
class SoundPump : public QObject
{
public:
    explicit SoundPump(VoiceSound& owner)
        : m_owner(owner)
    {
        // Parented to the pump, so the timer moves with it to the sound thread and is deleted with
        // it.
        m_timer = new QTimer(this);
        m_timer->setInterval(kPumpMs);
        connect(m_timer, &QTimer::timeout, this, [this] { pump(); });
    }

    void start()
    {
        // The clock starts with the timer; play() derives sample positions from its elapsed time.
        m_clock.start();
        m_timer->start();
    }

private:
    void pump()
    {
        const VoiceSound::Want want = m_owner.want();
        play(want);
        capture(want);
    }

    void play(const VoiceSound::Want& want)
    {
        if (!want.playing) {
            closeOutput();
            m_sent = -1;
            return;
        }
        // Samples due since the clock started: after 1500 ms, 1500 * 8000 / 1000 = 12000.
        const qint64 due = m_clock.elapsed() * VoiceSound::kSampleRate / 1000;
        // On the first poll of a playing period, one poll's worth is written at once, so the
        // output starts with 320 samples rather than none.
        if (m_sent < 0)
            m_sent = due - VoiceSound::kSampleRate * kPumpMs / 1000;
        // Polls within the same millisecond give a count of 0 and write nothing.
        const int count = int(due - m_sent);
        if (count <= 0)
            return;
        // The tone continues from sample m_sent, so successive blocks join without a jump in
        // phase.
        const QByteArray samples = VoiceSound::Tone(want.channel, want.speakerVolume,
                                                    want.speakerOn, m_sent, count);
        m_sent = due;
        // A sink takes precedence, and any output device opened earlier is closed, so that only
        // one of them plays.
        if (QIODevice* sink = m_owner.sink()) {
            closeOutput();
            sink->write(samples);
        } else if (QIODevice* device = openOutput()) {
            device->write(samples);
        } // no device: the sound plays on nothing
    }

    void capture(const VoiceSound::Want& want)
    {
        if (!want.capturing) {
            closeInput();
            m_owner.setLevel(0);
            return;
        }
        // A test source replaces the input device, which is closed if it was open.
        QIODevice* from = m_owner.source();
        if (from)
            closeInput();
        else
            from = openInput();
        if (!from)
            return;
        // A bounded read: an input may always have more to give.
        const qint64 ready = std::min<qint64>(from->bytesAvailable(), VoiceSound::kSampleRate * 2);
        if (ready <= 0)
            return;
        const QByteArray block = from->read(ready);
        // An empty read leaves the previous level in place.
        if (!block.isEmpty())
            m_owner.setLevel(VoiceSound::PeakLevel(block, want.micVolume));
    }

    QIODevice* openOutput()
    {
        // Opening is tried once per period: a missing or unsuitable device is not probed on every
        // poll, until closeOutput clears the flag.
        if (!m_output && !m_outputTried) {
            m_outputTried = true;
            const QAudioDeviceInfo info = QAudioDeviceInfo::defaultOutputDevice();
            if (!info.isNull() && info.isFormatSupported(voiceFormat())) {
                m_output = new QAudioOutput(info, voiceFormat(), this);
                // start() returns the device that samples are written into; it is cleared together
                // with m_output in closeOutput.
                m_outputDevice = m_output->start();
            }
        }
        return m_outputDevice;
    }

    QIODevice* openInput()
    {
        if (!m_input && !m_inputTried) {
            m_inputTried = true;
            const QAudioDeviceInfo info = QAudioDeviceInfo::defaultInputDevice();
            if (!info.isNull() && info.isFormatSupported(voiceFormat())) {
                m_input = new QAudioInput(info, voiceFormat(), this);
                m_inputDevice = m_input->start();
            }
        }
        return m_inputDevice;
    }

    void closeOutput()
    {
        // Stops the audio object before deleting it, and clears the tried flag so that the next
        // open probes the default device again.
        if (m_output) {
            m_output->stop();
            delete m_output;
        }
        m_output = nullptr;
        m_outputDevice = nullptr;
        m_outputTried = false;
    }

    void closeInput()
    {
        if (m_input) {
            m_input->stop();
            delete m_input;
        }
        m_input = nullptr;
        m_inputDevice = nullptr;
        m_inputTried = false;
    }

    VoiceSound& m_owner;
    QTimer* m_timer = nullptr; // owned
    QElapsedTimer m_clock;
    qint64 m_sent = -1; // samples played since the clock started; -1 not playing
    QAudioOutput* m_output = nullptr; // owned
    QIODevice* m_outputDevice = nullptr;
    bool m_outputTried = false;
    QAudioInput* m_input = nullptr; // owned
    QIODevice* m_inputDevice = nullptr;
    bool m_inputTried = false;
};

VoiceSound::VoiceSound() = default;

VoiceSound::~VoiceSound()
{
    stop();
}

// The pointers are taken and cleared under the lock, with m_stopped set, so a concurrent follow()
// cannot start another thread. The join runs outside the lock, because the pump's poll takes the
// same mutex through want().
void VoiceSound::stop()
{
    QThread* thread = nullptr;
    SoundPump* pump = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        thread = m_thread;
        pump = m_pump;
        m_thread = nullptr;
        m_pump = nullptr;
        m_stopped = true;
    }
    if (!thread)
        return;
    // The pump, with its timer and audio objects, is deleted on its own thread; the blocking call
    // waits for that before the thread's event loop is quit.
    QMetaObject::invokeMethod(pump, [pump] { delete pump; }, Qt::BlockingQueuedConnection);
    thread->quit();
    thread->wait();
    delete thread;
}

// Runs with m_mutex held by follow(); the pump is started through a queued call, so its timer
// starts on the sound thread.
void VoiceSound::ensureStarted()
{
    if (m_thread || m_stopped)
        return;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("VoiceSound"));
    m_pump = new SoundPump(*this);
    m_pump->moveToThread(m_thread);
    m_thread->start();
    SoundPump* pump = m_pump;
    QMetaObject::invokeMethod(pump, [pump] { pump->start(); }, Qt::QueuedConnection);
}

void VoiceSound::follow(const CVoiceStateInfo& state)
{
    Want w;
    // A talk channel of 0 or less plays nothing, even while talk is active.
    w.playing = state.talkActive != 0 && state.talkChannel > 0;
    w.channel = state.talkChannel;
    w.speakerOn = state.speakerOpen != 0;
    w.speakerVolume = state.speakerVolume;
    const bool broadcasting = state.broadcastActive != 0 && !state.broadcastChannels.empty();
    // Capture runs for a talk with the microphone open, or for a non-empty broadcast with its
    // broadcast microphone open.
    w.capturing = (w.playing && state.micOpen) || (broadcasting && state.broadcastMicOpen);
    w.micVolume = state.micVolume;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_want = w;
    if (w.playing || w.capturing)
        ensureStarted();
}

VoiceSound::Want VoiceSound::want() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_want;
}

void VoiceSound::setSink(QIODevice* sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sink = sink;
}

void VoiceSound::setSource(QIODevice* source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_source = source;
}

QIODevice* VoiceSound::sink() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sink;
}

QIODevice* VoiceSound::source() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_source;
}

// The thread keeps running; with nothing wanted, the pump's next poll closes both devices and sets
// the level to 0.
void VoiceSound::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_want = Want();
    m_sink = nullptr;
    m_source = nullptr;
    m_level.store(0);
}

QByteArray VoiceSound::Tone(CHN_ID channel, int volume, bool on, qint64 first, int count)
{
    // The buffer starts zero-filled, so with the speaker off or volume 0 the result is count
    // silent samples.
    QByteArray out(count * 2, '\0');
    if (!on || volume <= 0)
        return out;
    // Each channel sounds its own pitch: 400 Hz and up in steps of 100 Hz.
    const double hz = 400.0 + 100.0 * double(ChannelIndexOf(channel) % 5);
    // At volume 255 the peak is 16000; volume 100 gives 16000 * 100 / 255, about 6275.
    const double amplitude = double(kToneAmplitude) * volume / 255.0;
    for (int i = 0; i < count; ++i) {
        // Time comes from the absolute sample index, so the phase carries across blocks.
        const double t = double(first + i) / kSampleRate;
        const auto v = qint16(std::lround(amplitude * std::sin(2.0 * M_PI * hz * t)));
        qToLittleEndian(v, out.data() + 2 * i);
    }
    return out;
}

int VoiceSound::PeakLevel(const QByteArray& samples, int volume)
{
    int peak = 0;
    // Only whole samples are read; an odd trailing byte is ignored.
    for (int i = 0; i + 1 < samples.size(); i += 2) {
        const int v = std::abs(int(qFromLittleEndian<qint16>(samples.constData() + i)));
        peak = std::max(peak, v);
    }
    // A full-scale 32767 stays 32767 at volume 255 and becomes 12850 at volume 100.
    return int(std::lround(double(peak) * volume / 255.0));
}

} // namespace omnilo::svc
