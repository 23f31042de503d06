#pragma once

#include "device_records.h"
#include "play_records.h"

#include <QString>

class QMimeData;

// What the two-way audio form decides without its widgets: the status strip's texts, what
// the pane area shows for a voice state, and which drops start two-way audio.
namespace IntercomRules {

struct StripTexts
{
    QString name;
    QString status;
};

// Empty unless two-way audio runs and its channel's record was read.
StripTexts StripOf(const CVoiceStateInfo& state, const CChannelBean& channel);

// What a reported voice state makes of the pane area.
struct PaneView
{
    bool videoLess = false;  // the placeholder stands in the pane's place
    bool playLinked = false; // the pane plays linkedVideo live; otherwise it is closed
    CHN_ID linkedVideo = -1;
};

// channel: the two-way audio channel's record as GetChnInfo left it, readResult its result.
// A record that cannot be read, or a camera's audio without a linked camera, closes the pane
// instead of asking it to play an invalid channel.
PaneView PaneOf(const CVoiceStateInfo& state, int readResult, const CChannelBean& channel);

// Whether a pane in this state stops its video on the library's thread, before the UI
// thread learns of the state.
bool StopsPaneAtOnce(const CVoiceStateInfo& state, bool videoLess);

// A drag whose "type" is one tree node and whose "lNodeType" is an audio channel.
bool IsAudioNodeDrag(const QMimeData* data);
// The drag's "id" as a whole 64-bit channel id.
CHN_ID DraggedChannel(const QMimeData* data);

} // namespace IntercomRules
