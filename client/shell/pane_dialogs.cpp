/*
 * Lets other modules open dialogs they cannot include themselves: Wire stores one callback per
 * hook in the video, alarm, playback and wall modules. Each callback builds its dialog on the
 * stack and runs it modally with exec, so the dialog is destroyed when the call returns. The PTZ
 * and playback-view hooks are the exceptions: they hand back new objects instead of running a
 * dialog. None of the hooks is set until Wire has run.
 */
#include "shell/pane_dialogs.h"

#include "alarm/alarm_config_link_cfg.h"
#include "base/page_types.h"
#include "base/sys_log.h"
#include "alarm/alarm_out_ctrl_dlg.h"
#include "config/sys_config_dlg.h"
#include "download/record_download.h"
#include "live/view_panel.h"
#include "playback/playback_download_port.h"
#include "playback/playback_view_port.h"
#include "playback/record_cut.h"
#include "ptz/video_ptz_port.h"
#include "video/image_enhance.h"
#include "video/ptz_panel_port.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "wall/scene/wall_pane.h"
#include "wall/page/wall_select_dlg.h"

namespace PaneDialogs {

void Wire()
{
    // The clip dialog gets the channel, the time range, the source and the type exactly as the
    // caller passes them.
    VideoPlay::SetClipRunner(
        [](CHN_ID channel, N_TIME_T begin, N_TIME_T end, int source, int type, QWidget* parent) {
            RecordCut dialog(channel, begin, end, source, type, parent);
            dialog.exec();
        });
    // One lambda serves two hooks, so the video manager and the alarm linkage settings open the
    // same system configuration dialog at the page they ask for.
    const auto config = [](int firstPage, QWidget* parent) {
        SysConfigDlg dialog(firstPage, parent);
        dialog.exec();
    };
    VideoManager::SetConfigDialog(config);
    AlarmConfigLinkCfg::SetConfigDialog(config);
    VideoPlay::SetAlarmOutDialog([](CHN_ID channel, QWidget* parent) {
        AlarmOutCtrlDlg dialog(channel, parent);
        dialog.exec();
    });
    VideoPlay::SetImageEnhanceDialog([](CHN_ID channel, QWidget* parent) {
        ImageEnhance dialog(channel, parent);
        dialog.exec();
    });
    VideoPlay::SetWallSender([](N_HWND handle) {
        // A permission result of 0 ends the call before any dialog is built, so a user without
        // wall control sees nothing happen.
        if (CServiceManager::GetInstance()->SessionQueryUserPermission(kWallControlRight) == 0)
            return;
        // The dialog has no parent, unlike the other dialogs here, which take the caller's widget.
        WallSelectDlg dialog(nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Only an accepted dialog reaches this point; a null selected pane is logged at level 4
        // and nothing is played.
        if (WallPane* pane = dialog.getSelPane())
            pane->playTransByWnd(reinterpret_cast<void*>(handle));
        else
            OMNILO_LOG(4, QStringLiteral("Select pane is null"));
    });
    // Each call of the factory makes a new PTZ port.
    PtzPanelPort::SetFactory([] { return new VideoPtzPort(); });
    // The playback page lists the custom views to search one.
    PlaybackViewPort::SetFactory([](QWidget* container) {
        // The container is the panel's Qt parent, so Qt deletes the panel together with the
        // container.
        auto* panel = new ViewPanel(container);
        panel->SetPlaybackMode(true);
        panel->InitTree();
        PlaybackViewPort::Views views;
        views.widget = panel;
        // The lambda keeps a raw pointer to the panel, so it may only be called while the panel
        // exists.
        views.selectedView = [panel] { return qint64(panel->GetSelViewId()); };
        return views;
    });
    // The download port gets a plain function pointer, so no state is captured.
    PlaybackDownloadPort::SetRunner(&RunRecordDownload);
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
