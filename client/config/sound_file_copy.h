#pragma once

#include <QCoreApplication>
#include <QString>

class QIODevice;

// A chosen alarm sound put into its kind's folder: a regular file of at most kMaxBytes whose
// header is a WAV sound's, copied under its own name unless the folder holds a file of that
// name already. Run is safe on any thread; the page calls it off the UI thread.
class SoundFileCopy
{
    Q_DECLARE_TR_FUNCTIONS(SoundFileCopy)

public:
    // Minutes of sound; a larger file is no alarm tone.
    static constexpr qint64 kMaxBytes = 50LL * 1024 * 1024;

    struct Outcome
    {
        QString target;  // the file in the folder to show; empty when refused or failed
        QString refusal; // why the chosen file was refused, for the operator
    };

    static Outcome Run(const QString& chosen, const QString& folder);
    // Whether the device starts with a RIFF header of a WAV sound.
    static bool IsWave(QIODevice& device);
};
