/*
 * Generates the default alarm tones and writes them into Sound/ under the data folder. Each kind
 * maps through kSoundTones to a file name and a pitch. ToneWave synthesizes that pitch as WAV
 * bytes, and WriteDefaultSounds saves each tone through QSaveFile only where no file exists yet.
 */
#include "core/default_sounds.h"

#include "core/data_paths.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cmath>

namespace omnilo::svc {

namespace {

struct SoundTone
{
    AlarmSoundKind kind;
    const char* fileName;
    int hertz;
};

const SoundTone kSoundTones[] = {
    {AlarmSoundKind::AlarmInput, "AlarmInput.wav", 880},
    {AlarmSoundKind::DeviceOffline, "DeviceOffline.wav", 440},
    {AlarmSoundKind::Tampering, "Tampering.wav", 660},
    {AlarmSoundKind::Motion, "MotionDetection.wav", 990},
    {AlarmSoundKind::Other, "OtherAlarm.wav", 550},
};

constexpr int kToneRate = 8000;
constexpr int kToneMs = 400;

// 16-bit mono PCM in a RIFF "WAVE" container, faded in and out so it does not click.
QByteArray ToneWave(int hertz)
{
    // At 8000 Hz and 400 ms this gives 3200 samples. The fade covers 160 samples (20 ms) at each
    // end, so the amplitude ramps from 0 to 12000 and back.
    const int samples = kToneRate * kToneMs / 1000;
    const int fade = kToneRate / 50;
    QByteArray pcm;
    QDataStream pcmOut(&pcm, QIODevice::WriteOnly);
    pcmOut.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < samples; ++i) {
        const double edge = std::min({1.0, double(i) / fade, double(samples - 1 - i) / fade});
        const double value = 12000.0 * edge * std::sin(2.0 * M_PI * hertz * i / kToneRate);
        pcmOut << qint16(std::lround(value));
    }
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts the 36 header bytes after this field plus the data: 36 + 6400 = 6436
    // for 3200 two-byte samples.
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk: 16 bytes, PCM (1), mono (1), 8000 Hz, 16000 bytes a second, 2-byte blocks, 16
    // bits.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kToneRate) << quint32(kToneRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    out.writeRawData(pcm.constData(), pcm.size());
    return wave;
}

const SoundTone& DefaultToneOf(AlarmSoundKind kind)
{
    for (const SoundTone& tone : kSoundTones) {
        if (tone.kind == kind)
            return tone;
    }
    // A kind missing from the table falls back to the first tone's entry.
    return kSoundTones[0];
}

} // namespace

QString DefaultSoundDir()
{
    return DataDir() + QStringLiteral("Sound/");
}

QString DefaultSoundPath(AlarmSoundKind kind)
{
    return DefaultSoundDir() + QLatin1String(DefaultToneOf(kind).fileName);
}

bool WriteDefaultSounds()
{
    if (!QDir().mkpath(DefaultSoundDir()))
        return false;
    bool written = true;
    for (const SoundTone& tone : kSoundTones) {
        const QString path = DefaultSoundPath(tone.kind);
        if (QFile::exists(path))
            continue;
        const QByteArray wave = ToneWave(tone.hertz);
        QSaveFile file(path);
        // written stays false after any failure, but later tones are still tried. QSaveFile leaves
        // no partial file when commit is not reached.
        written = file.open(QIODevice::WriteOnly) && file.write(wave) == wave.size() &&
                  file.commit() && written;
    }
    return written;
}

} // namespace omnilo::svc
