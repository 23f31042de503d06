#pragma once

#include "video/playback_types.h"

#include "record_records.h"

#include <functional>

class QWidget;

// The recording download dialog, which its own page builds: the playback page runs it
// through the runner set here with what the page holds (records by channel and storage, a
// clip of the selected pane, tags and locks by channel, the playback type).
class PlaybackDownloadPort
{
public:
    using Runner = std::function<void(ALARM_RECORD_MAP& records, CRecordBean& clip,
                                      CHN_TAG_MAP& tags, CHN_LOCK_MAP& locks, int playbackType,
                                      QWidget* parent)>;
    static void SetRunner(Runner runner);
    // Without a runner the request is logged and nothing opens.
    static void Run(ALARM_RECORD_MAP& records, CRecordBean& clip, CHN_TAG_MAP& tags,
                    CHN_LOCK_MAP& locks, int playbackType, QWidget* parent);
};
