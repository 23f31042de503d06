/*
 * Lists the audio channels that take two-way audio, for devices of classes 0, 4 and 5 and for
 * logic groups, and marks the channel being talked on. Voice states reach Update on the library's
 * thread, are copied by m_copies and queued to OnVoiceStatus on the UI thread. There the talking
 * channel is recorded and a delayed tree rebuild is requested, during which FilterChannel lays the
 * intercom sign over that channel. A double click on an audio node emits play_audio with its id.
 */
#include "audio/intercom_panel.h"

#include "tree/online_tree_item.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "video/voice_state.h"

#include "service_manager.h"

namespace {
// Audio channels that take two-way audio.
constexpr unsigned int kTalkChannelUse = 0x20010;
// Resource image laid over the talking channel's node.
const QString kIntercomSign = QStringLiteral(":/pic/status/intercom_sign.png");
} // namespace

IntercomPanel::IntercomPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(false, true, false, false);
    connect(this,
            &IntercomPanel::voice_status,
            this,
            &IntercomPanel::OnVoiceStatus,
            Qt::QueuedConnection);
    // Registers the panel with the voice manager; the destructor detaches it before m_copies goes.
    CServiceManager::GetInstance()->AvAttachVoiceTalkManager(this);
}

IntercomPanel::~IntercomPanel()
{
    CServiceManager::GetInstance()->AvDetachVoiceTalkManager(this);
    DetachEvents();
}

void IntercomPanel::Update(CVoiceStateInfo* state)
{
    if (CVoiceStateInfo* copy = m_copies.Make(state))
        emit voice_status(copy);
}

void IntercomPanel::OnVoiceStatus(CVoiceStateInfo* state)
{
    // Null when the pointer was not made by m_copies or was already taken; the unique_ptr frees
    // the copy on return.
    const std::unique_ptr<CVoiceStateInfo> copy = m_copies.Take(state);
    if (!copy)
        return;
    // -1 while no talk runs.
    m_talkChannel = IsTalkInUse(*copy) ? copy->talkChannel : -1;
    // One rebuild for a burst of states; it marks the channel stored by then.
    DelayRefreshTree();
}

void IntercomPanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    const TreeItem* item = OnlineTreeItem(index);
    if (!item)
        return;
    const int type = item->bean.nodeType;
    if (type == TREE_NODE_AUDIO || type == TREE_NODE_AUDIO_OTHER)
        emit play_audio(item->bean.IdValue());
}

void IntercomPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(
            device, CHN_AUDIO, kTalkChannelUse, out)) {
        ShowError(rc);
    }
}

bool IntercomPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    if (device.deviceClass != 0 && device.deviceClass != 4 && device.deviceClass != 5)
        return false;
    return DevicePanel::FilterDevice(device, keepNode);
}

bool IntercomPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // Cleared on each call, so one channel's sign never carries over to the next.
    overlays.clear();
    if (channel.id == m_talkChannel)
        overlays.append(kIntercomSign);
    // The base filter still decides whether the channel is kept.
    return DevicePanel::FilterChannel(channel, overlays);
}

void IntercomPanel::GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetLogicChannelList(
            groupId, CHN_AUDIO, kTalkChannelUse, out)) {
        ShowError(rc);
    }
}
