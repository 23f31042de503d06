#pragma once

#include <QString>

namespace omnilo::svc {

// The alarm kinds that have a sound file of their own.
enum class AlarmSoundKind { AlarmInput, DeviceOffline, Tampering, Motion, Other };

// "Sound/" in the data folder, ending with a separator.
QString DefaultSoundDir();
// The tone of a kind in that folder.
QString DefaultSoundPath(AlarmSoundKind kind);
// Writes the tones that are missing (a short RIFF PCM tone each, a pitch of its own), so
// that the alarm page's chooser starts in the folder and its test plays something. A file
// the operator put there is never overwritten. False when a tone cannot be written.
bool WriteDefaultSounds();

} // namespace omnilo::svc
