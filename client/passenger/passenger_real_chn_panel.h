#pragma once

#include "tree/live_video_chn_panel.h"

#include <QList>

// The channel tree of the real-time counting view: the video channels that count people,
// ticked to be counted and played as in the live view. A channel row shows the counting
// mark while it is counted and the playing mark while a pane of the view plays it.
class PassengerRealChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit PassengerRealChnPanel(QWidget* parent = nullptr);
    ~PassengerRealChnPanel() override;

    // The marks follow with the delayed rebuild.
    void SetCountingChannels(const QList<CHN_ID>& channels);
    // Empties the counting list and rebuilds the tree without ticks.
    void ClearCountingAndReset();
    const QList<CHN_ID>& CountingChannels() const { return m_counting; }

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& out) override;
    bool FilterChannel(const CChannelBean& channel, QStringList& overlays) override;
    void GetChannelButtons(const CChannelBean& channel,
                           QList<TreeItemButton>& buttons,
                           QStringList& hoverIcons) override;
    void GetDeviceButtons(const CDeviceBean& device,
                          QList<TreeItemButton>& buttons,
                          QStringList& hoverIcons) override;
    bool ShowDeviceNode(bool keepNode, int channelCount, int deviceType) override;
    bool PruneDeviceNode(int descendantCount, int deviceType, const CDeviceBean& device) override;
    void GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out) override;

private:
    QList<CHN_ID> m_counting;
};
