#pragma once

#include "tree/logic_device_panel.h"

#include <QList>

// The channel tree of the playback page: video channels of encoding devices that can be
// searched, ticked for a search or, in smart search, picked one at a time by a click.
// Channels open in the page's panes carry a sign; favourites carry a star.
class PlaybackVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT

public:
    explicit PlaybackVideoChnPanel(QWidget* parent = nullptr);
    ~PlaybackVideoChnPanel() override;

    void setPlaybackType(int type) { m_playbackType = type; }
    int playbackType() const { return m_playbackType; }
    // 2 recordings on devices, 8 local recordings on this computer.
    void setRecordSource(int source) { m_recordSource = source; }
    int recordSource() const { return m_recordSource; }
    void setPlayingChannels(const QList<qlonglong>& channels) { m_playingChannels = channels; }
    const QList<qlonglong>& playingChannels() const { return m_playingChannels; }
    CHN_ID selectedChannel() const { return m_selectedChannel; }
    bool showStar() const { return m_showStar; }

    // The use type the channel lists are asked with for a record source.
    static unsigned int UseTypeFor(int recordSource);

signals:
    void select_chn(CHN_ID id);

public slots:
    void OnShowColFlag(bool show) { m_showStar = show; }
    void onTreeItemLeftClicked(long buttonId, QModelIndex& index) override;

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterDevice(const CDeviceBean& device, bool& keepNode) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetChannelButtons(const CChannelBean& channel, QList<TreeItemButton>& buttons,
                           QStringList& hoverIcons) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;

private:
    CHN_ID m_selectedChannel = -1;
    int m_playbackType = 0;
    bool m_showStar = true;
    int m_recordSource = 2;
    QList<qlonglong> m_playingChannels;
};
