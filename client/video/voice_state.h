#pragma once

#include "play_records.h"

// The two tests every window makes of the voice state the service library reports, and the
// copy an observer hands to the UI thread.

// Two-way audio runs with a channel.
inline bool IsTalkInUse(const CVoiceStateInfo& state)
{
    return state.talkChannel > 0 && state.talkActive != 0;
}

// A broadcast runs with at least one channel; one with an empty list counts as none.
inline bool IsBroadcastInUse(const CVoiceStateInfo& state)
{
    return state.broadcastActive != 0 && !state.broadcastChannels.empty();
}

// A heap copy of every field, the broadcast list in order; the receiving slot deletes it.
inline CVoiceStateInfo* CopyVoiceState(const CVoiceStateInfo* state)
{
    return state ? new CVoiceStateInfo(*state) : nullptr;
}
