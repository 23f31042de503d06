#include "shell/pane_dialogs.h"

#include "config/sys_config_dlg.h"
#include "download/record_download.h"
#include "playback/record_cut.h"
#include "ptz/video_ptz_port.h"
#include "video/ptz_panel_port.h"
#include "video/video_manager.h"
#include "video/video_play.h"

namespace PaneDialogs {

void Wire()
{
    VideoPlay::SetClipRunner(
        [](CHN_ID channel, N_TIME_T begin, N_TIME_T end, int source, int type, QWidget* parent) {
            RecordCut dialog(channel, begin, end, source, type, parent);
            dialog.exec();
        });
    VideoManager::SetConfigDialog([](int firstPage, QWidget* parent) {
        SysConfigDlg dialog(firstPage, parent);
        dialog.exec();
    });
    PtzPanelPort::SetFactory([] { return new VideoPtzPort(); });
    // DOWNLOAD PORT: hand RunRecordDownload to the playback page's download port here.
}

void RunRecordDownload(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& records, CRecordBean& clip,
                       std::map<CHN_ID, RECORDTAG_LIST>& tags,
                       std::map<CHN_ID, RECORDLOCK_LIST>& locks, int playbackType,
                       QWidget* parent)
{
    RecordDownload dialog(records, clip, tags, locks, playbackType, parent);
    dialog.exec();
}

} // namespace PaneDialogs
