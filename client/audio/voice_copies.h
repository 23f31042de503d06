#pragma once

#include "play_records.h"

#include <memory>
#include <mutex>
#include <set>

// The heap copies of voice states on their way from the library's thread to the UI thread.
// A copy whose receiver is destroyed before the queued signal arrives is deleted here, not
// leaked.
class VoiceCopies
{
public:
    VoiceCopies() = default;
    ~VoiceCopies();
    VoiceCopies(const VoiceCopies&) = delete;
    VoiceCopies& operator=(const VoiceCopies&) = delete;

    // Any thread: a copy of every field, kept until taken; null for a null state.
    CVoiceStateInfo* Make(const CVoiceStateInfo* state);
    // The receiving slot owns the copy from here; null when it is none of ours.
    std::unique_ptr<CVoiceStateInfo> Take(CVoiceStateInfo* copy);

private:
    std::mutex m_mutex;
    std::set<CVoiceStateInfo*> m_pending; // owned
};
