/*
 * Owns voice state copies between the library's thread and the UI thread. Make records each copy
 * in a mutex-guarded set, Take removes it and hands ownership back, and the destructor frees any
 * copy still pending.
 */
#include "audio/voice_copies.h"

#include "video/voice_state.h"

VoiceCopies::~VoiceCopies()
{
    for (CVoiceStateInfo* copy : m_pending)
        delete copy;
}

CVoiceStateInfo* VoiceCopies::Make(const CVoiceStateInfo* state)
{
    // A null result from CopyVoiceState is returned without being recorded.
    CVoiceStateInfo* copy = CopyVoiceState(state);
    if (copy) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.insert(copy);
    }
    return copy;
}

std::unique_ptr<CVoiceStateInfo> VoiceCopies::Take(CVoiceStateInfo* copy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A pointer not made here, or already taken, gives null and is not freed.
    if (m_pending.erase(copy) == 0)
        return nullptr;
    return std::unique_ptr<CVoiceStateInfo>(copy);
}
