#include "video/video_play_status_bean.h"

VideoPlayStatusBean::VideoPlayStatusBean(VideoPlayCtrl* ctrlBar,
                                         VideoPlayStatus* statusStrip,
                                         QObject* parent)
    : QObject(parent)
    , m_ctrlBar(ctrlBar)
    , m_statusStrip(statusStrip)
{
}

void VideoPlayStatusBean::UpdateStatus(const CPlayStatusBean& status, bool)
{
    playStatus = status;
}

void VideoPlayStatusBean::UpdateCapability(unsigned int, bool, int screenId)
{
    limitedWindow = screenId < 0 || screenId == 5 || screenId == 12 || screenId == 14;
}

void VideoPlayStatusBean::SetTwoWayAudio(bool on)
{
    playStatus.twoWayAudio = on ? 1 : 0;
}
