/*
 * Registers the playback signal types once per process through std::call_once, after registering
 * the video types.
 */
#include "playback/playback_meta_types.h"

#include "video/video_meta_types.h"

#include <mutex>

namespace PlaybackMetaTypes {

void Register()
{
    static std::once_flag once;
    std::call_once(once, [] {
        VideoMetaTypes::Register();
        qRegisterMetaType<CPlaybackLockInfo*>("CPlaybackLockInfo*");
        qRegisterMetaType<PLAYBACK_SPEED_E>("PLAYBACK_SPEED_E");
    });
}

} // namespace PlaybackMetaTypes
