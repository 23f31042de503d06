#include "audio/broadcast_panel.h"

#include "video/voice_state.h"

#include "service_manager.h"

namespace {
// Broadcast channels: audio, with the broadcast use; it narrows nothing.
constexpr unsigned int kBroadcastChannelUse = 32;
} // namespace

BroadcastPanel::BroadcastPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(true, false, false, false);
    connect(this, &BroadcastPanel::voice_status, this, &BroadcastPanel::OnVoiceStatus,
            Qt::QueuedConnection);
    connect(this, &DevicePanel::check_changed, this, &BroadcastPanel::sel_changed);
    CServiceManager::GetInstance()->AvAttachVoiceTalkManager(this);
}

BroadcastPanel::~BroadcastPanel()
{
    CServiceManager::GetInstance()->AvDetachVoiceTalkManager(this);
    DetachEvents();
    for (CVoiceStateInfo* copy : m_pending)
        delete copy;
}

void BroadcastPanel::Update(CVoiceStateInfo* state)
{
    CVoiceStateInfo* copy = CopyVoiceState(state);
    if (!copy)
        return;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_pending.insert(copy);
    }
    emit voice_status(copy);
}

void BroadcastPanel::OnVoiceStatus(CVoiceStateInfo* state)
{
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        if (m_pending.erase(state) == 0)
            return; // not ours, or null
    }
    delete state;
}

void BroadcastPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(device, CHN_AUDIO,
                                                                          kBroadcastChannelUse, out)) {
        ShowError(rc);
        out.clear();
    }
}

bool BroadcastPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    if (device.deviceClass != 0 && device.deviceClass != 4 && device.deviceClass != 5)
        return false;
    return DevicePanel::FilterDevice(device, keepNode);
}

void BroadcastPanel::GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetLogicChannelList(
            groupId, CHN_AUDIO, kBroadcastChannelUse, out)) {
        ShowError(rc);
        out.clear();
    }
}
