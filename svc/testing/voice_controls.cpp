// Test controls of two-way audio and broadcast.
#include "svc_test_control.h"

#include "audio/voice_manager.h"
#include "audio/voice_sound.h"
#include "service_manager.h"
#include "core/svc_core.h"

using namespace omnilo::svc;

namespace SvcTest {

namespace {
// Each control reaches the voice manager through the service manager's core, so every call acts on
// the instance the service itself uses.
VoiceManager& voiceManager()
{
    return CServiceManager::GetInstance()->core().voice();
}
} // namespace

// Packs the request code and channel into one open-state record and hands it over whole; neither
// value is checked here.
void SetVoiceRequest(int request, long long channelId)
{
    CVoiceOpenState state;
    state.request = request;
    state.channel = channelId;
    voiceManager().setRequest(state);
}

void SetBroadcast(bool active, const std::list<long long>& channelIds)
{
    // The ids are copied into a list of CHN_ID because setBroadcast takes that type; order and
    // duplicates pass through as given.
    voiceManager().setBroadcast(active, std::list<CHN_ID>(channelIds.begin(), channelIds.end()));
}

void SetVoiceDelay(int ms)
{
    voiceManager().setDelay(ms);
}

void SetVoiceKeepRunning(long long mark)
{
    voiceManager().setKeepRunning(mark);
}

void SetVoiceSink(QIODevice* sink)
{
    voiceManager().sound().setSink(sink);
}

void SetVoiceSource(QIODevice* source)
{
    voiceManager().sound().setSource(source);
}

int CapturedVoiceLevel()
{
    return voiceManager().sound().capturedLevel();
}

} // namespace SvcTest
