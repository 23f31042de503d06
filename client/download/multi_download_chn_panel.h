#pragma once

#include "playback/playback_video_chn_panel.h"

// The multi-channel download window's channel tree: the playback page's, with only the
// video channels the user may download.
class MultiDownloadChnPanel : public PlaybackVideoChnPanel
{
    Q_OBJECT
public:
    explicit MultiDownloadChnPanel(QWidget* parent = nullptr);

protected:
    void GetChannelList(DEV_ID device, std::list<CChannelBean>& channels) override;
    void GetLogicChannelList(qlonglong group, std::list<CChannelBean>& channels) override;
};
