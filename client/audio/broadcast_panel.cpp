/*
 * Builds the broadcast tree from the audio channels the service manager lists for a device or a
 * logic group, with the broadcast channel use, and lets through only devices of classes 0, 4 and
 * 5. Voice states reach Update on the library's thread, are copied by m_copies and queued to
 * OnVoiceStatus on the UI thread, where the copy is taken back and released. The base panel's tick
 * changes are passed on as sel_changed.
 */
#include "audio/broadcast_panel.h"

#include "service_manager.h"

namespace {
// Broadcast channels: audio, with the broadcast use; it narrows nothing.
constexpr unsigned int kBroadcastChannelUse = 32;
} // namespace

BroadcastPanel::BroadcastPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(true, false, false, false);
    // Queued so OnVoiceStatus runs on the panel's own thread, not the library's thread that calls
    // Update.
    connect(this, &BroadcastPanel::voice_status, this, &BroadcastPanel::OnVoiceStatus,
            Qt::QueuedConnection);
    connect(this, &DevicePanel::check_changed, this, &BroadcastPanel::sel_changed);
    CServiceManager::GetInstance()->AvAttachVoiceTalkManager(this);
}

BroadcastPanel::~BroadcastPanel()
{
    // Detaches before m_copies is destroyed, since Update writes into it.
    CServiceManager::GetInstance()->AvDetachVoiceTalkManager(this);
    DetachEvents();
}

void BroadcastPanel::Update(CVoiceStateInfo* state)
{
    // A null copy emits nothing.
    if (CVoiceStateInfo* copy = m_copies.Make(state))
        emit voice_status(copy);
}

void BroadcastPanel::OnVoiceStatus(CVoiceStateInfo* state)
{
    m_copies.Take(state); // the tree shows no voice state: the copy only goes
}

void BroadcastPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(device, CHN_AUDIO,
                                                                          kBroadcastChannelUse, out)) {
        // Any non-zero result shows its error and empties the list, so the tree gets no partial
        // list.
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
