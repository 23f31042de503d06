/*
 * Specialises the logical-device tree for the playback page. Channel lists are fetched as video
 * channels, with a use type chosen by the record source. Devices are limited by class, channels by
 * smart-search ability. Channels that are playing get an overlay, and favourites get a star
 * button. In smart search a left click records the clicked video channel and emits select_chn with
 * its id, or -1 for any other node. The playback type, record source, playing list and star flag
 * are set from outside and read when the tree is built or clicked.
 */
#include "playback/playback_video_chn_panel.h"

#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include "base/svc.h"
#include "base/sys_log.h"

namespace {

// The same value the search-kind combo box stores for smart recording playback.
constexpr int kPlaybackSmartType = 300;
constexpr int kPlaybackLocalSource = 8;

} // namespace

PlaybackVideoChnPanel::PlaybackVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(true, false, false, false);
}

PlaybackVideoChnPanel::~PlaybackVideoChnPanel()
{
    DetachEvents();
}

unsigned int PlaybackVideoChnPanel::UseTypeFor(int recordSource)
{
    // Example: source 8 asks with 2048, while any other source, including the default 2, asks with
    // 6.
    return recordSource == kPlaybackLocalSource ? 2048u : 6u;
}

void PlaybackVideoChnPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    // A non-zero return is an error code handed to ShowError; the list is not cleared here.
    if (const int rc = Svc()->DevGetChannelList(device, CHN_VIDEO, UseTypeFor(m_recordSource), out))
        ShowError(rc);
}

void PlaybackVideoChnPanel::GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out)
{
    if (const int rc =
            Svc()->DevGetLogicChannelList(groupId, CHN_VIDEO, UseTypeFor(m_recordSource), out))
        ShowError(rc);
}

bool PlaybackVideoChnPanel::FilterDevice(const CDeviceBean& device, bool& keepNode)
{
    const int c = device.deviceClass;
    // Only device classes 0, 4 and 5 reach the base filter; any other class is dropped whatever
    // keepNode holds.
    if (c != 0 && c != 4 && c != 5)
        return false;
    return DevicePanel::FilterDevice(device, keepNode);
}

bool PlaybackVideoChnPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // In smart search, a channel without smart-search ability is hidden before any overlay is set.
    if (m_playbackType == kPlaybackSmartType && channel.smartSearch == 0)
        return false;
    // Cleared so that overlays from an earlier channel do not carry over to this one.
    overlays.clear();
    if (m_playingChannels.contains(channel.id))
        overlays.append(QStringLiteral(":/pic/status/res_bind.png"));
    return DevicePanel::FilterChannel(channel, overlays);
}

void PlaybackVideoChnPanel::GetChannelButtons(const CChannelBean& channel,
                                              QList<TreeItemButton>& buttons,
                                              QStringList& hoverIcons)
{
    // With the star hidden through OnShowColFlag(false), no button or hover icon is added.
    if (!m_showStar)
        return;
    const bool favourite = channel.favorite == 1;
    const QString icon = favourite ? QStringLiteral(":/pic/button/star_orange.png")
                                   : QStringLiteral(":/pic/button/star_white.png");
    // The button id is 1 for a favourite and 0 otherwise, and the same icon is used on hover.
    buttons.append({favourite ? 1 : 0, icon});
    hoverIcons.append(icon);
}

void PlaybackVideoChnPanel::onTreeItemLeftClicked(long buttonId, QModelIndex& index)
{
    // The base handling runs for every click; the selection below follows only in smart search.
    DevicePanel::onTreeItemLeftClicked(buttonId, index);
    if (!index.isValid() || m_playbackType != kPlaybackSmartType)
        return;
    const auto* model = qobject_cast<const TreeModel*>(index.model());
    const TreeItem* item = model ? model->ItemOf(index) : nullptr;
    if (!item) {
        OMNILO_LOG(4, QStringLiteral("pItem is null"));
        return;
    }
    // Any node other than a video channel, such as a device row, clears the selection to -1.
    m_selectedChannel = item->bean.nodeType == TREE_NODE_VIDEO ? item->bean.IdValue() : -1;
    emit select_chn(m_selectedChannel);
}
