/*
 * Narrows the playback channel tree to the video channels the user may download. Both channel
 * queries pass CHN_VIDEO and the download-right bit, and a failing query shows the library's error
 * text as a pop-up. On failure the list is passed on as the query left it.
 */
#include "download/multi_download_chn_panel.h"

#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/txt_err_code.h"

#include "service_manager.h"

namespace {

// The download right: the same bit the playback page asks before it offers a download.
const unsigned int kDownloadUse = 4;

void ShowChannelQueryFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code), "", -1, ""));
}

} // namespace

MultiDownloadChnPanel::MultiDownloadChnPanel(QWidget* parent)
    : PlaybackVideoChnPanel(parent)
{
    SetTreeMode(true, false, false, false);
}

void MultiDownloadChnPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& channels)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(device, CHN_VIDEO,
                                                                        kDownloadUse, channels))
        ShowChannelQueryFailure(rc);
}

void MultiDownloadChnPanel::GetLogicChannelList(qlonglong group, std::list<CChannelBean>& channels)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetLogicChannelList(
            group, CHN_VIDEO, kDownloadUse, channels))
        ShowChannelQueryFailure(rc);
}
