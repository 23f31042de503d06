// Starts the client's windows against the demo site as the program does, logs in through the
// login dialog as an operator would, and saves pictures of the login dialog, the main window
// four video panes playing demo cameras (one of them offline), the sequence and view editors,
// the playback page playing four cameras' day, the playback timeline above its control bar,
// the tag section of the playback page's right panel, the clip dialog, the pop-up player
// playing demo recordings, the manual snapshot dialog with three pictures, and the face
// pages: the library, the member import after an import and the monitoring tasks.
//
// Usage: omnilo_screenshots <output folder>   (run from the program's folder)

#include "access/accessctrl_chnform.h"
#include "audio/audio_form.h"
#include "audio/intercom_form.h"
#include "audio/intercom_panel.h"
#include "access/accessctrl_form.h"
#include "access/accessctrl_peopleform.h"
#include "access/accessctrl_rcdform.h"
#include "access/acs_person_view_ex.h"
#include "access/alarmhost_chnform.h"
#include "alarmplan/alarm_config_dialog.h"
#include "alarmplan/alarm_config_wall_dlg.h"
#include "access/alarmhost_form.h"
#include "tree/device_panel.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"
#include "config/sys_config_dlg.h"
#include "devcfg/c_dev_encode_cfg.h"
#include "recplan/rec_plan_edit.h"
#include "users/log_detail_info_dlg.h"
#include "users/log_form.h"
#include "users/log_model.h"
#include "recplan/rec_plan_form.h"
#include "recplan/rec_plan_table_view_ex.h"
#include "emap/map_form.h"
#include "wall/config/wall_add_wall_btn.h"
#include "wall/page/wall_form.h"
#include "wall/page/wall_operate_form.h"
#include "common/face_show_pictrue_wdt.h"
#include "common/pic_table_widget.h"
#include "face/face_form.h"
#include "face/face_record_passing.h"
#include "face/face_config_dlg.h"
#include "face/face_config_form.h"
#include "face/face_import_dlg.h"
#include "face/face_lib_list.h"
#include "face/face_live_form.h"
#include "face/face_libform.h"
#include "live/patrol_dlg.h"
#include "passenger/passenger_form.h"
#include "passenger/passenger_real.h"
#include "passenger/passenger_real_chn_panel.h"
#include "passenger/custom_plot_ex.h"
#include "passenger/passenger_report.h"
#include "passenger/passenger_video_chn_panel.h"
#include "common/custom_date_time_edit.h"
#include "video/live_video_manager.h"
#include "live/view_config_dlg.h"
#include "common/custom_calendar.h"
#include "playback/play_back_timeline_form.h"
#include "playback/playback_form.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "playback/record_cut.h"
#include "playback/timeline_geometry.h"
#include "shell/client_startup.h"
#include "shell/frame.h"
#include "vehicle/vehicle_alarm_record_ex.h"
#include "vehicle/vehicle_form.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_recordpassing.h"
#include "shell/login_dlg.h"
#include "shell/pane_dialogs.h"
#include "video/manual_snap.h"
#include "video/manual_snap_item.h"
#include "video/ptz_panel_port.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_dlg.h"
#include "video/video_play_status.h"
#include "video/video_playback_mgr.h"
#include "video/widget_form.h"

#include "common_util.h"
#include "ptz_records.h"
#include "service_manager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QVBoxLayout>

#include <cstdio>

namespace {

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// A press sets a quick range, the release clicks and marks the button.
void pressAndRelease(QWidget* button)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &click);
    }
}

bool save(QWidget* widget, const QString& file)
{
    const bool ok = widget->grab().save(file);
    std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(file));
    return ok;
}

void type(QWidget* parent, const char* name, const QString& text)
{
    if (auto* edit = parent->findChild<QLineEdit*>(QLatin1String(name)))
        edit->setText(text);
}

// Makes a device the tree's current node, as a click does.
void chooseDevice(DevicePanel* panel, qlonglong id)
{
    QList<TreeItem*> all;
    panel->GetModel()->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id && item->bean.nodeType == TREE_NODE_DEVICE) {
            panel->GetTreeView()->setCurrentIndex(panel->GetModel()->IndexOfItem(item));
            emit panel->sel_changed();
            return;
        }
    }
}

// The alarm plan wizard on "大堂 Lobby Intrusion", at its "Trigger Actions" step.
bool saveAlarmPlanWizard(const QString& file)
{
    std::list<CAlarmPlanInfo> plans;
    CServiceManager::GetInstance()->AlarmGetAllPlans(plans);
    long long id = -1;
    for (const CAlarmPlanInfo& plan : plans) {
        if (plan.name == "大堂 Lobby Intrusion")
            id = plan.id;
    }
    if (id < 0)
        return false;
    AlarmConfigDialog wizard(int(id), nullptr);
    wizard.show();
    settle(300);
    wizard.SetStep(2);
    settle(800);
    return save(&wizard, file);
}

// The alarm-to-wall task editor on "DX Wall D1": the task "Lobby on D1" with its cameras.
bool saveAlarmTaskEditor(const QString& file)
{
    std::list<CVideoWallSceneInfo> tasks;
    CServiceManager::GetInstance()->AlarmGetAllTasks(tasks);
    long long id = -1;
    for (const CVideoWallSceneInfo& task : tasks) {
        if (task.name == "Lobby on D1")
            id = task.sceneId;
    }
    if (id < 0)
        return false;
    AlarmConfigWallDlg editor(id, -1, nullptr);
    editor.show();
    settle(800);
    return save(&editor, file);
}

// The face library page over the demo site, which no window of the client shows yet: the
// blacklist "Wanted" in picture mode.
bool saveFaceLibrary(const QString& file)
{
    FaceLibForm page;
    page.setGeometry(0, 0, 1680, 900);
    page.show();
    settle(300);
    if (auto* list = page.findChild<FaceLibList*>()) {
        QModelIndex first = list->findChild<QAbstractItemView*>()->model()->index(0, 0);
        list->on_pushTreeItemButton(-1, first);
    }
    page.on_btnPic_clicked();
    settle(800);
    return save(&page, file);
}

// The member import dialog after an import of the demo site's sample into "Wanted": the
// refused rows with their reasons.
bool saveFaceImport(const QString& file)
{
    std::list<CFaceLibInfo> libs;
    CServiceManager::GetInstance()->FaceGetLib(FACE_LIB_BLACK, libs);
    if (libs.empty())
        return false;
    FaceImportDlg dlg(int(libs.front().nId), nullptr);
    dlg.show();
    settle(300);
    type(&dlg, "Edit",
         QString::fromStdString(CCommonUtil::GetDefaultDataPath()) +
             QStringLiteral("Face/ImportSample/members.csv"));
    if (auto* start = dlg.findChild<QPushButton*>(QStringLiteral("btnFirst")))
        start->click();
    QElapsedTimer waited;
    waited.start();
    while (!dlg.IsIdle() && waited.elapsed() < 20000)
        settle(100);
    settle(300);
    return save(&dlg, file);
}

// The face monitoring tab, which the face page will hold: four face cameras playing and
// the captures of the demo timer's detection in the strip beside them.
bool saveFaceLive(const QString& file)
{
    FaceLiveForm page;
    page.setGeometry(0, 0, 1600, 860);
    page.show();
    settle(500);
    page.on_btnLayout04_clicked();
    LiveVideoManager* grid = page.Grid();
    const CHN_ID cameras[] = {1, 12, MakeChannelId(12, 1), 10};
    for (int i = 0; i < 4; ++i)
        grid->Pane(i)->PlayLive(cameras[i], 255);
    QElapsedTimer waited;
    waited.start();
    while (page.SnapList()->count() < 4 && waited.elapsed() < 60000)
        settle(500);
    settle(1000);
    const bool ok = page.SnapList()->count() > 0 && save(&page, file);
    page.ClosePage();
    settle(300);
    return ok;
}

// The vehicle live tab: the toll station's plate cameras playing, their captures in the
// strip and an alarm of the demo's watched plate selected with its snapshot.
bool saveVehicleLive(const QString& file)
{
    VehicleLiveForm page;
    page.setGeometry(0, 0, 1600, 900);
    page.ResetPage();
    page.show();
    settle(500);
    LiveVideoManager* grid = page.Grid();
    for (int i = 0; i < 4; ++i)
        grid->Pane(i)->PlayLive(MakeChannelId(42, i), 255);
    QElapsedTimer waited;
    waited.start();
    while ((page.SnapList()->count() < 6 || page.ShownAlarms().isEmpty())
           && waited.elapsed() < 120000)
        settle(500);
    page.AlarmTable()->selectRow(0);
    settle(1000);
    const bool ok = !page.ShownAlarms().isEmpty() && save(&page, file);
    page.ClosePage();
    settle(300);
    return ok;
}

// The face page as the system menu opens it: the pass-through records of the last 30 days,
// the second one opened beside the grid.
bool saveFaceRecords(Frame& frame, const QString& file)
{
    frame.OpenPage(TAB_PAGE_FACE);
    auto* face = qobject_cast<FaceForm*>(frame.Page(TAB_PAGE_FACE));
    if (!face)
        return false;
    FaceRecordPassing* passing = face->passingForm();
    face->tabs()->setCurrentWidget(passing);
    settle(500);
    passing->on_btnLast1Month_clicked();
    passing->on_queryBtn_clicked();
    settle(500);
    auto* grid = passing->findChild<PicTableWidget*>(QStringLiteral("tableWidget"));
    auto* tile = grid ? qobject_cast<FaceShowPictrueWdt*>(grid->cellWidget(0, 1)) : nullptr;
    if (!tile)
        return false;
    passing->OnCellClicked(tile->id());
    settle(1000);
    return save(&frame, file);
}

// The blacklist's monitoring tasks, and the dialog of the lobby's task with its cameras.
bool saveFaceTasks(const QString& listFile, const QString& dialogFile)
{
    FaceConfigForm tasks;
    tasks.setGeometry(0, 0, 1560, 600);
    tasks.show();
    tasks.OnCurrentChanged(0);
    settle(500);
    bool ok = save(&tasks, listFile);
    FaceConfigDlg dlg(1, FACE_LIB_BLACK, nullptr);
    dlg.show();
    settle(1200);
    return save(&dlg, dialogFile) && ok;
}

// The people counting page: the lobby and warehouse cameras counted and playing, seven
// results drawn on the live chart.
bool savePassengerPage(Frame& frame, const QString& file)
{
    frame.OpenPage(TAB_PAGE_PASSENGER);
    auto* page = qobject_cast<PassengerForm*>(frame.Page(TAB_PAGE_PASSENGER));
    PassengerReal* real = page ? page->Real() : nullptr;
    auto* panel = real ? real->findChild<PassengerRealChnPanel*>() : nullptr;
    auto* grid = real ? real->findChild<LiveVideoManager*>() : nullptr;
    if (!panel || !grid)
        return false;
    settle(1000);
    panel->SetCheckedIds({1, 10}, 8, true);
    real->OnSelChanged();
    grid->SetPaneLayout(LAYOUT_4);
    grid->Pane(0)->PlayLive(1, 255);
    grid->Pane(1)->PlayLive(10, 255);
    for (int sample = 0; sample < 7; ++sample) {
        if (sample > 0)
            real->OnSearchTimeout();
        for (int poll = 0; poll < 5 && real->IsSearching(); ++poll)
            real->OnGetSearchProgress();
        settle(300);
    }
    settle(1500);
    const bool ok = save(&frame, file);
    page->onPageClosed();
    return ok;
}

// The audio page talking with the lobby camera (its camera plays beside the talk), then
// with the recorder's own audio (the placeholder stands in the pane's place).
bool saveAudioPage(Frame& frame, const QString& cameraFile, const QString& recorderFile)
{
    frame.OpenPage(TAB_PAGE_AUDIO);
    auto* page = qobject_cast<AudioForm*>(frame.Page(TAB_PAGE_AUDIO));
    if (!page)
        return false;
    settle(1000);
    page->Intercom()->Panel()->GetTreeView()->expandAll();
    page->Intercom()->OnPlayAudio(MakeChannelId(1, 1));
    settle(2500);
    bool ok = save(&frame, cameraFile);
    page->Intercom()->OnPlayAudio(MakeChannelId(2, 38));
    settle(2000);
    ok = save(&frame, recorderFile) && ok;
    page->onPageClosed();
    settle(800);
    return ok;
}

// The people counting report: yesterday by hour as bars with the note over one slot, then
// the last 45 days by day as lines with the scroll bar.
bool savePassengerReport(Frame& frame, const QString& hourFile, const QString& dayFile)
{
    frame.OpenPage(TAB_PAGE_PASSENGER);
    auto* page = qobject_cast<PassengerForm*>(frame.Page(TAB_PAGE_PASSENGER));
    PassengerReport* report = page ? page->Report() : nullptr;
    auto* tabs = page ? page->findChild<QTabWidget*>(QStringLiteral("tabWidget")) : nullptr;
    if (!report || !tabs)
        return false;
    tabs->setCurrentWidget(report);
    settle(1000);
    report->ChannelPanel()->SetCheckedIds({1, 10, 27}, 8, true);
    const QDate today = QDateTime::fromSecsSinceEpoch(CCommonUtil::GetCurTime()).date();
    const auto search = [report](int type, const QDateTime& begin, const QDateTime& end) {
        report->PeriodCombo()->setCurrentIndex(report->PeriodCombo()->findData(type));
        report->BeginEdit()->setDateTime(begin);
        report->EndEdit()->setDateTime(end);
        report->on_btn_Statistics_clicked();
        settle(300);
        for (int poll = 0; poll < 5 && report->IsSearching(); ++poll)
            report->OnGetSearchProgress();
        settle(500);
    };
    search(1, QDateTime(today.addDays(-1), QTime(0, 0)), QDateTime(today, QTime(0, 0)));
    report->ChartTypeButton(false)->click();
    settle(300);
    CustomPlotEx* chart = report->Chart();
    const QPointF pointer(chart->xAxis->coordToPixel(10.85), chart->yAxis->coordToPixel(1));
    QMouseEvent move(QEvent::MouseMove, pointer, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    settle(500);
    bool ok = save(&frame, hourFile);
    report->ChartTypeButton(true)->click();
    search(2, QDateTime(today.addDays(-45), QTime(0, 0)), QDateTime(today.addDays(-1), QTime(0, 0)));
    settle(800);
    ok = save(&frame, dayFile) && ok;
    page->onPageClosed();
    return ok;
}

// The PTZ panel beside a pane whose camera has turned right and zoomed in.
bool savePtz(const QString& file)
{
    PaneDialogs::Wire();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new VideoManager(&window);
    layout->addWidget(grid);
    grid->Init(0, true, 4);
    window.setGeometry(0, 0, 1280, 720);
    window.show();
    settle(300);
    const CHN_ID ptzCamera = 1;
    VideoPlay* pane = grid->Pane(0);
    pane->PlayLive(ptzCamera, 255);
    settle(1500);
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->PtzSetCommand(ptzCamera, PTZ_CMD_RIGHT);
    settle(1500);
    svc->PtzSetCommand(ptzCamera, PTZ_CMD_STOP);
    svc->PtzSetCommand(ptzCamera, PTZ_CMD_ZOOM_IN);
    settle(800);
    svc->PtzSetCommand(ptzCamera, PTZ_CMD_ZOOM_STOP);
    if (auto* button = pane->findChild<QPushButton*>(QStringLiteral("Ptz")))
        button->click();
    settle(1000);
    // The panel is a window of its own beside the pane: the screen shows both.
    bool ok = grid->PtzPanel() && grid->PtzPanel()->IsOpened();
    if (ok) {
        const QRect area =
            window.frameGeometry().united(grid->PtzPanel()->Widget()->frameGeometry());
        ok = QGuiApplication::primaryScreen()
                 ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                 .save(file);
        std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(file));
    }
    pane->StopPlaySync();
    return ok;
}

// The remote configuration of the demo's Cloud NVR: its image page over the live picture,
// then its encoding streams.
bool saveDevEncodeCfg(const QString& imageFile, const QString& streamsFile)
{
    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(25, device);
    CDevEncodeCfg dialog(nullptr);
    dialog.setDevice(device);
    dialog.show();
    settle(1500);
    bool ok = save(&dialog, imageFile);
    dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    settle(500);
    ok = save(&dialog, streamsFile) && ok;
    return ok;
}

// Four panes of a live screen: "Lobby Camera", two cameras of "NVR-32 主楼" and the offline
// "Gate Camera", on the library's running frame clock; the first with its overlays.
bool savePanes(const QString& file)
{
    QWidget grid;
    auto* layout = new QGridLayout(&grid);
    layout->setSpacing(2);
    layout->setContentsMargins(2, 2, 2, 2);
    const CHN_ID cameras[] = {1, MakeChannelId(2, 0), MakeChannelId(2, 1), 4};
    QList<VideoPlay*> panes;
    for (int i = 0; i < 4; ++i) {
        auto* pane = new VideoPlay(true, i, 0, nullptr, 3);
        layout->addWidget(pane, i / 2, i % 2);
        panes.append(pane);
    }
    grid.resize(960, 560);
    grid.show();
    settle(300);
    for (int i = 0; i < 4; ++i)
        panes[i]->PlayLive(cameras[i], 255);
    settle(1500);
    // The first pane records and shows what it does under the pointer: its bar with the
    // camera text and its strip with the close button.
    VideoPlay* first = panes.front();
    CServiceManager::GetInstance()->AvStartRecord(first->GetPlayHwnd());
    settle(300);
    auto* bar = first->findChild<VideoPlayCtrl*>();
    auto* strip = first->findChild<VideoPlayStatus*>();
    if (bar && strip) {
        bar->show();
        bar->ShowBar();
        strip->SetHover(true);
        first->ResizeCtrlStatus();
    }
    settle(500);
    const bool ok = save(&grid, file);
    CServiceManager::GetInstance()->AvStopRecord(first->GetPlayHwnd());
    for (VideoPlay* pane : panes)
        pane->StopPlaySync();
    return ok;
}

// The playback page searching yesterday for four online cameras of "NVR-32 主楼" that recorded
// then on their device: each plays its day in a pane, the timeline shows the selected pane's day.
bool savePlaybackPage(Frame& frame, const QString& file)
{
    frame.OpenPage(TAB_PAGE_PLAYBACK);
    auto* page = qobject_cast<PlayBackForm*>(frame.Page(TAB_PAGE_PLAYBACK));
    auto* calendar = page ? page->findChild<CustomCalendar*>(QStringLiteral("oCalendar")) : nullptr;
    if (!calendar)
        return false;
    settle(1500);
    CServiceManager* svc = CServiceManager::GetInstance();
    const QDate day = QDate::currentDate().addDays(-1);
    const N_TIME_T begin = N_TIME_T(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    std::list<CChannelBean> cameras;
    svc->DevGetChannelList(2, CHN_VIDEO, 6, cameras);
    QList<CHN_ID> chosen;
    for (const CChannelBean& c : cameras) {
        RECORD_LIST records;
        if (chosen.size() < 4 && c.state == 0
            && svc->AvSearchRecord(c.id, REC_SRC_DEVICE, 18, begin, begin + 86399, records) == 0
            && !records.empty())
            chosen << c.id;
    }
    page->setCheckedChannels(chosen);
    calendar->SetDateTime(QDateTime(day, QTime(12, 0)));
    settle(500);
    page->on_btnQuery_clicked();
    settle(4000);
    return save(&frame, file);
}

// The sequence editor on the demo site's "大堂巡视 Lobby Tour".
bool saveSequenceEditor(const QString& file)
{
    CPatrolBean tour;
    if (CServiceManager::GetInstance()->PatrolGetElement(1, tour) != 0)
        return false;
    PatrolDlg dlg(&tour, nullptr);
    dlg.show();
    settle(800);
    return save(&dlg, file);
}

// The view editor on the demo site's "大堂 Lobby".
bool saveViewEditor(const QString& file)
{
    CViewBean lobby;
    if (CServiceManager::GetInstance()->ViewGetElement(7, lobby) != 0)
        return false;
    ViewConfigDlg dlg(&lobby, nullptr);
    dlg.show();
    settle(800);
    return save(&dlg, file);
}

// The client configuration at its video page.
// The details of the operation log page's first row.
bool saveLogDetails(LogForm& page, const QString& file)
{
    LogModel* model = page.Model();
    LogDetailInfoDlg dlg(&page);
    dlg.SetLogInfo(model->index(0, 0).data().toString(), model->index(0, 1).data().toString(),
                   model->index(0, 2).data().toString());
    dlg.show();
    settle(300);
    return save(&dlg, file);
}

bool saveClientConfig(const QString& file)
{
    SysConfigDlg dlg(0, nullptr);
    dlg.show();
    settle(800);
    return save(&dlg, file);
}

// A day's recordings of a camera in the three storages.
QMap<RECORD_SRC_E, RECORD_LIST> cameraDay(CHN_ID camera, const QDate& day)
{
    const N_TIME_T begin = N_TIME_T(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    const N_TIME_T end = N_TIME_T(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch());
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    for (RECORD_SRC_E source : {REC_SRC_CENTER, REC_SRC_DEVICE, REC_SRC_BACKUP})
        CServiceManager::GetInstance()->AvSearchRecord(camera, source, REC_TYPE_NORMAL, begin,
                                                       end, records[source]);
    return records;
}

// How much of the timeline's look a day shows: rows with recordings and kinds of recordings.
int dayScore(const QMap<RECORD_SRC_E, RECORD_LIST>& records)
{
    QSet<int> kinds;
    int rows = 0;
    for (const RECORD_LIST& list : records) {
        rows += list.empty() ? 0 : 1;
        for (const CRecordBean& r : list)
            kinds.insert(int(TimelineGeometry::RecordTypeColor(r.recordType).rgb()));
    }
    return rows + 2 * kinds.size();
}

// The fullest day of the last month of the lobby camera or the main building's first
// cameras, at 24 h: its recordings of the three
// storages, a few motion hits, a tag and the locked span shown, the play cursor; above the
// control bar of recordings (type 0).
bool saveTimeline(const QString& file)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CHN_ID camera = 1;
    QDate day = QDate::currentDate().addDays(-1);
    QMap<RECORD_SRC_E, RECORD_LIST> records = cameraDay(camera, day);
    for (CHN_ID candidate : {CHN_ID(1), MakeChannelId(2, 0), MakeChannelId(2, 1), MakeChannelId(2, 2)}) {
        for (int back = 1; back <= 30; ++back) {
            const QDate other = QDate::currentDate().addDays(-back);
            QMap<RECORD_SRC_E, RECORD_LIST> found = cameraDay(candidate, other);
            if (dayScore(found) > dayScore(records)) {
                camera = candidate;
                day = other;
                records = found;
            }
        }
    }
    const auto at = [&day](int h, int m) {
        return N_TIME_T(QDateTime(day, QTime(h, m)).toSecsSinceEpoch());
    };
    // Motion hits in a corner of the picture at the lowest sensitivity: a few green marks.
    N_BOOL cells[kSmartGridRows * kSmartGridColumns] = {};
    cells[0] = 1;
    RECORD_LIST hits;
    svc->AvSmartRecordSearch(camera, REC_SRC_CENTER, at(0, 0), at(23, 59), cells, 1, hits);
    records[REC_SRC_CENTER].splice(records[REC_SRC_CENTER].end(), hits);
    CPlaybackTagInfo tag;
    tag.chnId = camera;
    tag.tagTime = at(9, 30);
    tag.tagName = "Delivery";
    std::string tagId;
    svc->AvAddChnTag(tag, REC_SRC_CENTER, tagId);
    CPlaybackLockInfo lock;
    lock.chnId = camera;
    lock.recordSrc = REC_SRC_CENTER;
    lock.beginTime = at(16, 0);
    lock.endTime = at(17, 30);
    lock.remarks = "Evidence";
    svc->AvAddRecordLock(lock);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* timeline = new PlayBackTimelineForm(&window);
    auto* bar = new PlaybackPlayctrl(&window);
    layout->addWidget(timeline);
    layout->addWidget(bar);
    window.resize(1280, 190);
    window.show();
    timeline->setRecords(camera, day, records, -1);
    timeline->setSourceRowsVisible(true, true, true);
    timeline->setTags(camera, {tag});
    timeline->setLocks(camera, {lock});
    timeline->setPlaySource(REC_SRC_CENTER);
    timeline->setPlayPos(at(13, 0));
    timeline->OnShowLock(&lock);
    bar->SetPlaybackType(0);
    CPlayStatusBean status;
    status.playType = PLAY_TYPE_RECORD;
    status.channel = camera;
    bar->UpdatePlayState(false, REC_SRC_CENTER, false, status, false);
    settle(800);
    return save(&window, file);
}

// The tag section of the playback page's right panel with three tags of "Lobby Camera", the
// second played from a tag search.
bool saveTagSection(const QString& file)
{
    const CHN_ID lobby = 1;
    const QDate day = QDate::currentDate();
    const char* names[] = {"Delivery", "门口 Door", "Visitor"};
    RECORDTAG_LIST tags;
    for (int i = 0; i < 3; ++i) {
        CPlaybackTagInfo tag;
        tag.chnId = lobby;
        tag.tagId = std::to_string(i + 1);
        tag.tagTime = N_TIME_T(QDateTime(day, QTime(9 + 2 * i, 30)).toSecsSinceEpoch());
        tag.tagName = names[i];
        tags.push_back(tag);
    }
    PlaybackRightPanel panel;
    panel.resize(326, 500);
    panel.SetPlaybackType(100);
    panel.pTagView->SetTagList(lobby, day, tags);
    panel.show();
    settle(300);
    return save(&panel, file);
}

// The clip dialog over an hour of "Lobby Camera".
bool saveClipDialog(const QString& file)
{
    const QDate day = QDate::currentDate().addDays(-1);
    const auto begin = N_TIME_T(QDateTime(day, QTime(10, 0)).toSecsSinceEpoch());
    RecordCut dialog(1, begin, begin + 3600, REC_SRC_CENTER, REC_TYPE_NORMAL, nullptr);
    dialog.show();
    settle(300);
    return save(&dialog, file);
}

// The pop-up player in its preview window, playing the "Lobby Camera" recordings of the
// latest past day that has some on the centre, with the seek bar over the first of them.
bool savePopupPlayer(const QString& file)
{
    const CHN_ID lobby = 1;
    RECORD_LIST records;
    for (int back = 1; back < 30 && records.empty(); ++back) {
        const QDate day = QDate::currentDate().addDays(-back);
        const auto begin = N_TIME_T(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
        const auto end = N_TIME_T(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch());
        CServiceManager::GetInstance()->AvSearchRecord(lobby, 1, 18, begin, end, records);
    }
    if (records.empty())
        return false;
    WidgetForm form(false);
    form.SetTitle(QStringLiteral("Lobby Camera"));
    form.resize(560, 400);
    form.show();
    settle(300);
    const CRecordBean& first = records.front();
    form.GetPlayDlg()->PlayRecord(lobby, first.beginTime, first.endTime, records);
    settle(1500);
    // Seek to two fifths of the recording, as a drag of the seek bar would.
    form.GetPlayDlg()->GetPane()->GetPlaybackMgr()->OnSetPlayPos(400);
    settle(2500);
    const bool ok = save(&form, file);
    form.GetPlayDlg()->GetPane()->StopPlaySync();
    return ok;
}

// The manual snapshot dialog with three tiles: snapshots of the lobby camera taken as manual
// ones, the second ticked.
bool saveManualSnap(const QString& file)
{
    VideoPlay pane(true, 0, 0, nullptr, 3);
    pane.resize(480, 270);
    pane.show();
    pane.PlayLive(1, 255);
    settle(1500);
    pane.SetManualSnap(true);
    ManualSnap dialog(1, nullptr);
    QObject::connect(&pane, &VideoPlay::snap_finished, &dialog, &ManualSnap::OnGetSnapItem);
    for (int i = 0; i < 3; ++i) {
        pane.Snap();
        settle(300);
    }
    pane.SetManualSnap(false);
    dialog.show();
    if (dialog.Items().size() > 1)
        dialog.Items().at(1)->check->setChecked(true);
    settle(500);
    const bool ok = dialog.Items().size() == 3 && save(&dialog, file);
    dialog.reject();
    pane.StopPlaySync();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: omnilo_screenshots <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    ClientStartup::RegisterMetaTypes();
    LoginDlg::LoadLanguage(QString());
    QApplication::setFont(ClientStartup::ApplicationFont(QString()));
    QString sheet;
    if (ClientStartup::ReadStyleSheet(ClientStartup::StyleSheetPath(), sheet))
        app.setStyleSheet(sheet);

    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc || svc->StartupService() != 0)
        return 1;
    auto frame = std::make_unique<Frame>(nullptr);
    frame->hide();

    LoginDlg* login = LoginDlg::GetInstance();
    login->show();
    settle(800);
    type(login, "lineEdit_UserName", QStringLiteral("admin"));
    type(login, "lineEdit_Pwd", QStringLiteral("admin123"));
    settle(200);
    bool ok = save(login, out.filePath(QStringLiteral("login.png")));

    if (auto* button = login->findChild<QPushButton*>(QStringLiteral("btnLogin")))
        button->click();
    for (int i = 0; i < 100 && login->isVisible(); ++i)
        settle(100);
    if (login->result() != QDialog::Accepted) {
        std::fprintf(stderr, "login did not succeed\n");
        ok = false;
    } else {
        login->UpdateCollectVisibility();
        frame->MaximizeAndInit();
        frame->show();
        // A page tab beside the home page shows the tabs' close buttons.
        frame->OpenPage(TAB_PAGE_LIVE1);
        frame->OpenPage(TAB_PAGE_HOME);
        settle(2500);
        ok = save(frame.get(), out.filePath(QStringLiteral("main.png"))) && ok;
        frame->OpenPage(TAB_PAGE_LIVE1);
        settle(2500);
        ok = save(frame.get(), out.filePath(QStringLiteral("live.png"))) && ok;
        ok = savePlaybackPage(*frame, out.filePath(QStringLiteral("playback.png"))) && ok;
        // The e-map page in review mode, as an administrator starts, then in edit mode.
        frame->OpenPage(TAB_PAGE_EMAP);
        settle(1500);
        ok = save(frame.get(), out.filePath(QStringLiteral("emap.png"))) && ok;
        if (auto* map = qobject_cast<MapForm*>(frame->Page(TAB_PAGE_EMAP)))
            map->editMapBtn()->click();
        settle(1500);
        ok = save(frame.get(), out.filePath(QStringLiteral("emap-edit.png"))) && ok;
        // The video wall page on "DX Wall D1" with its windows and control bar.
        frame->OpenPage(TAB_PAGE_WALL);
        settle(1500);
        if (auto* wall = qobject_cast<WallForm*>(frame->Page(TAB_PAGE_WALL))) {
            if (WallAddWallBtn* d1 = wall->operateForm()->wallButton(3))
                d1->on_btnText_clicked();
        }
        settle(1500);
        ok = save(frame.get(), out.filePath(QStringLiteral("wall.png"))) && ok;
        // The recording schedule page on a camera recording all day, Monday's strip open.
        frame->OpenPage(TAB_PAGE_RECPLAN);
        if (auto* plans = qobject_cast<RecPlanForm*>(frame->Page(TAB_PAGE_RECPLAN))) {
            plans->switchCamera(MakeChannelId(1, 0));
            plans->editor()->table()->makeRowCurrent(0);
            plans->editor()->table()->refreshEditor();
        }
        settle(1500);
        ok = save(frame.get(), out.filePath(QStringLiteral("recplan.png"))) && ok;
        // The operation log page with the demo's entries, and the details of its first row.
        frame->OpenPage(TAB_PAGE_LOG);
        settle(1000);
        ok = save(frame.get(), out.filePath(QStringLiteral("log.png"))) && ok;
        if (auto* log = qobject_cast<LogForm*>(frame->Page(TAB_PAGE_LOG)))
            ok = saveLogDetails(*log, out.filePath(QStringLiteral("log-details.png"))) && ok;
        // "Manual Control" on the security panel's doors, then its "Zone" tab.
        frame->OpenPage(TAB_PAGE_ACCESS_CTRL);
        if (auto* access = qobject_cast<AccessCtrlForm*>(frame->Page(TAB_PAGE_ACCESS_CTRL)))
            chooseDevice(access->ChnForm()->Panel(), 51);
        settle(1000);
        ok = save(frame.get(), out.filePath(QStringLiteral("access.png"))) && ok;
        // "Personnel Management" with the first person's cards.
        if (auto* access = qobject_cast<AccessCtrlForm*>(frame->Page(TAB_PAGE_ACCESS_CTRL))) {
            AccessCtrlPersonForm* persons = access->PersonForm();
            access->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentWidget(persons);
            settle(500);
            AcsPersonViewEx* view = persons->PersonView();
            const QModelIndex first = view->model()->index(0, 0);
            view->selectRow(0);
            view->model()->setData(first, Qt::Checked, Qt::CheckStateRole);
            persons->SelectPersonSlot(first.data(Qt::UserRole).toLongLong());
        }
        settle(1000);
        ok = save(frame.get(), out.filePath(QStringLiteral("access-persons.png"))) && ok;
        // "Entry/Exit Records" after a search of the last 30 days.
        if (auto* access = qobject_cast<AccessCtrlForm*>(frame->Page(TAB_PAGE_ACCESS_CTRL))) {
            AccessCtrlRcdForm* records = access->RcdForm();
            access->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentWidget(records);
            settle(300);
            QWidget* last30 =
                records->findChildren<QPushButton*>(QStringLiteral("rcdformLabel1")).value(1);
            if (last30) {
                pressAndRelease(last30);
                records->on_btnQuery_clicked();
            }
        }
        settle(1000);
        ok = save(frame.get(), out.filePath(QStringLiteral("access-records.png"))) && ok;
        // The vehicle page's passing records of the last 30 days, the newest opened in the panel.
        frame->OpenPage(TAB_PAGE_VEHICLE);
        if (auto* vehicle = qobject_cast<VehicleForm*>(frame->Page(TAB_PAGE_VEHICLE))) {
            VehicleRecordPassing* passing = vehicle->PassingForm();
            vehicle->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentWidget(passing);
            settle(300);
            QWidget* last30 =
                passing->findChildren<QPushButton*>(QStringLiteral("rcdformLabel1")).value(2);
            if (last30) {
                pressAndRelease(last30);
                passing->on_queryBtn_clicked();
                passing->OnCellClicked(0, 1);
            }
        }
        settle(1000);
        ok = save(frame.get(), out.filePath(QStringLiteral("vehicle-records.png"))) && ok;
        frame->OpenPage(TAB_PAGE_ALARM_HOST);
        if (auto* host = qobject_cast<AlarmHostForm*>(frame->Page(TAB_PAGE_ALARM_HOST))) {
            host->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentWidget(host->ChnForm());
            chooseDevice(host->ChnForm()->Panel(), 51);
        }
        settle(1000);
        ok = save(frame.get(), out.filePath(QStringLiteral("alarm-host.png"))) && ok;
        ok = saveFaceRecords(*frame, out.filePath(QStringLiteral("face-records.png"))) && ok;
        // The alarm plan page with the demo's plans, as the system menu opens it.
        frame->OpenPage(TAB_PAGE_ALARM_PLAN);
        settle(1000);
        ok = save(frame.get(), out.filePath(QStringLiteral("alarm-plan.png"))) && ok;
        ok = saveAlarmPlanWizard(out.filePath(QStringLiteral("alarm-plan-wizard.png"))) && ok;
        ok = saveAlarmTaskEditor(out.filePath(QStringLiteral("alarm-task-editor.png"))) && ok;
        ok = savePassengerPage(*frame, out.filePath(QStringLiteral("people-counting.png"))) && ok;
        ok = saveAudioPage(*frame, out.filePath(QStringLiteral("audio.png")),
                           out.filePath(QStringLiteral("audio-recorder.png")))
               && ok;
        ok = savePassengerReport(*frame, out.filePath(QStringLiteral("people-counting-hours.png")),
                                 out.filePath(QStringLiteral("people-counting-days.png")))
             && ok;
        frame->hide();
        ok = savePanes(out.filePath(QStringLiteral("panes.png"))) && ok;
        ok = savePtz(out.filePath(QStringLiteral("ptz.png"))) && ok;
        ok = saveSequenceEditor(out.filePath(QStringLiteral("sequence_editor.png"))) && ok;
        ok = saveViewEditor(out.filePath(QStringLiteral("view_editor.png"))) && ok;
        ok = saveClientConfig(out.filePath(QStringLiteral("client-config.png"))) && ok;
        ok = saveDevEncodeCfg(out.filePath(QStringLiteral("dev-encode-cfg.png")),
                              out.filePath(QStringLiteral("dev-encode-streams.png"))) && ok;
        ok = saveTimeline(out.filePath(QStringLiteral("timeline.png"))) && ok;
        ok = saveTagSection(out.filePath(QStringLiteral("tags.png"))) && ok;
        ok = saveClipDialog(out.filePath(QStringLiteral("clip.png"))) && ok;
        ok = savePopupPlayer(out.filePath(QStringLiteral("popup-player.png"))) && ok;
        ok = saveManualSnap(out.filePath(QStringLiteral("manual-snapshot.png"))) && ok;
        ok = saveFaceLibrary(out.filePath(QStringLiteral("face-library.png"))) && ok;
        ok = saveFaceImport(out.filePath(QStringLiteral("face-import.png"))) && ok;
        ok = saveFaceTasks(out.filePath(QStringLiteral("face-tasks.png")),
                           out.filePath(QStringLiteral("face-task-dialog.png"))) && ok;
        ok = saveFaceLive(out.filePath(QStringLiteral("face-live.png"))) && ok;
        ok = saveVehicleLive(out.filePath(QStringLiteral("vehicle-live.png"))) && ok;
    }
    frame.reset();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return ok ? 0 : 1;
}
