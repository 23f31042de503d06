/*
 * Holds one process-wide runner set by SetRunner; Run calls it with the page's data or logs when
 * none is set.
 */
#include "playback/playback_download_port.h"

#include "base/sys_log.h"

namespace {

PlaybackDownloadPort::Runner& PlaybackDownloadRunner()
{
    // A function-local static, created on first use.
    static PlaybackDownloadPort::Runner runner;
    return runner;
}

} // namespace

void PlaybackDownloadPort::SetRunner(Runner runner)
{
    PlaybackDownloadRunner() = std::move(runner);
}

void PlaybackDownloadPort::Run(ALARM_RECORD_MAP& records, CRecordBean& clip, CHN_TAG_MAP& tags,
                               CHN_LOCK_MAP& locks, int playbackType, QWidget* parent)
{
    if (!PlaybackDownloadRunner()) {
        OMNILO_LOG(3, QStringLiteral("No download dialog"));
        return;
    }
    PlaybackDownloadRunner()(records, clip, tags, locks, playbackType, parent);
}
