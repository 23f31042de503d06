#pragma once

#include "play_records.h"
#include "record_records.h"

#include <QMetaType>

Q_DECLARE_METATYPE(CPlaybackLockInfo*)

// Registers, once a process, the types the timeline and the bar signal with, under the
// names their signals use.
namespace PlaybackMetaTypes {
void Register();
}
