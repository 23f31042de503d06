#include "playback/playback_form.h"
#include "ui_playback_form.h"
#include "ui_playback_playctrl.h"

#include "playback/c_smart_search.h"
#include "playback/playback_custom_tag.h"
#include "playback/playback_download_port.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_detail.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_page_rules.h"
#include "playback/playback_picture_view.h"
#include "playback/playback_tag_view.h"
#include "playback/playback_view_port.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "tree/channel_collect_dialog.h"
#include "tree/tree_node_type.h"
#include "video/play_ctrl_layout.h"
#include "video/res_channel.h"
#include "video/video_play.h"
#include "video/video_playback_mgr.h"

#include "common_util.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QDateTime>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kPbPanes = PlaybackPageRules::kMaxChannels;
constexpr int kPbTypeSmart = 300;
constexpr int kPbTypeEvent = 1000;
constexpr int kPbSourceDevice = 2;
constexpr int kPbSourceLocal = 8;
constexpr int kPbUnusedType = 3008;

N_TIME_T PbSeconds(const QDateTime& t)
{
    return N_TIME_T(t.toSecsSinceEpoch());
}

} // namespace

PlayBackForm::PlayBackForm(int screenId, QWidget* parent)
    : PageForm(parent)
    , nScreenId(screenId)
    , ui(new Ui::PlayBackForm)
    , m_panelTimer(new QTimer(this))
    , m_smartSearch(new CSmartSearch)
    , m_sourceButtons(new QButtonGroup(this))
{
    ui->setupUi(this);
    pRightPanel = ui->oRightPanel;
    ui->splitter->setCollapsible(0, false);
    ui->splitter->setCollapsible(1, false);
    m_sourceButtons->setExclusive(true);
    m_sourceButtons->addButton(ui->btnDeviceRecord);
    m_sourceButtons->addButton(ui->btnLocalRecord);
    ui->btnDeviceRecord->setChecked(true);
    ui->radioBtnRecord->setChecked(true);

    ui->oCollect->SetUseType(6);
    ui->oCollect->SetCheckable(true);
    ui->oCollect->SetDragEnable(false, false, false);

    // The saved views come from the page that builds them.
    auto* viewLayout = new QVBoxLayout(ui->oView);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    PlaybackViewPort::Views views = PlaybackViewPort::Create(ui->oView);
    m_viewPanel = views.widget;
    m_selectedView = views.selectedView;
    if (m_viewPanel) {
        viewLayout->addWidget(m_viewPanel);
        connect(m_viewPanel, SIGNAL(play_view(CViewBean&)), this,
                SLOT(OnViewRecordSearch(CViewBean&)));
    }
    const struct
    {
        PanelCtrlBtn* button;
        QWidget* page;
    } bindings[] = {{ui->btnGroup, ui->oGroupPanel},
                    {ui->btnCollect, ui->oCollect},
                    {ui->btnView, ui->oView}};
    for (const auto& b : bindings) {
        b.button->panel = b.page;
        b.button->parentPanel = ui->stackedWidget;
        b.button->setCheckable(true);
        ui->channel_collect->AddButton(b.button);
    }
    ui->channel_collect->Init();
    ui->btnGroup->setChecked(true);

    ui->oVideoPlay->Init(nScreenId, false, kPbPanes);
    m_panelTimer->setInterval(200);

    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    ui->stackedWidget->setCurrentWidget(ui->oGroupPanel);
    ui->oGroupPanel->setRecordSource(m_recordSource);
    ui->oGroupPanel->setPlaybackType(m_playbackType);
    ui->oPlayCtrl->SetPlaybackType(m_playbackType);
    ui->oRcdType->selectValue(m_playbackType);

    UpdateLayout();

    const QDate today = QDate::currentDate();
    ui->oStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->oEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    for (CustomDateTimeEdit* edit : {ui->oStartTime, ui->oEndTime}) {
        edit->SetCalendarMode(2);
        edit->SetTimeFormat(0);
    }

    for (QWidget* w : {static_cast<QWidget*>(ui->btnDeviceRecord),
                       static_cast<QWidget*>(ui->btnLocalRecord)})
        w->setObjectName(QStringLiteral("CustomTabBtn2"));
    for (QWidget* w :
         {static_cast<QWidget*>(ui->frame), ui->oTimePanel, static_cast<QWidget*>(ui->oPlayCtrl)})
        w->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnTime->setObjectName(QStringLiteral("PanelCtrl"));
    ui->channel_collect->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnQuery->setObjectName(QStringLiteral("btnPublic"));
    ui->oDivider->setObjectName(QStringLiteral("btnRightPanelCtrl"));
    ui->oStartTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->oEndTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->btnGroup->setObjectName(QStringLiteral("btnChannel"));
    ui->btnCollect->setObjectName(QStringLiteral("btnCollect"));
    ui->btnCollect->setToolTip(tr("Favorites"));
    ui->SearchType->setObjectName(QString());

    connectForm();
    ShowRightPanel();
    ui->oVideoPlay->SetSelPane(0);
}

PlayBackForm::~PlayBackForm()
{
    // Pane 0 outlives this body and must not keep the area.
    if (VideoPlay* pane0 = PaneAt(0))
        pane0->SetSmartSearch(false, nullptr);
    m_smartSearch->setPlayWindow(nullptr, 0);
    delete m_smartSearch;
    delete ui;
}

// ---- connections ----

void PlayBackForm::connectForm()
{
    Ui::PlayBackForm* f = ui;
    connect(f->oRcdType, qOverload<int>(&QComboBox::activated), this,
            &PlayBackForm::OnSetPlaybackType);
    connect(f->btnDeviceRecord, &QPushButton::clicked, this,
            &PlayBackForm::OnBtnDeviceRecordClicked);
    connect(f->btnLocalRecord, &QPushButton::clicked, this, &PlayBackForm::OnBtnLocalRecordClicked);
    connect(f->radioBtnRecord, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);
    connect(f->radioBtnPicture, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);
    connect(f->btnGroup, &QPushButton::clicked, this, &PlayBackForm::OnBtnSelGroup);
    connect(f->btnView, &QPushButton::clicked, this, &PlayBackForm::OnBtnSelView);

    connect(f->oGroupPanel, &DevicePanel::open_collect_dialog, this,
            &PlayBackForm::OnOpenCollectDialog);
    connect(f->oGroupPanel, &DevicePanel::del_collect_chn, f->oCollect,
            &CollectPanel::OnDeleteOneChn);
    connect(f->oGroupPanel, &DevicePanel::check_changed, this, &PlayBackForm::OnChnCheckedChanged);
    connect(f->oGroupPanel, &PlaybackVideoChnPanel::select_chn, this,
            &PlayBackForm::GetSelSmartChn);
    connect(f->oCollect, &CollectPanel::check_changed, this, &PlayBackForm::OnColCheckedChanged);
    connect(f->oCollect, &CollectPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    connect(f->oCalendar, &CustomCalendar::currentpage_changed, this,
            &PlayBackForm::OnCalendarCurrentPageChanged);
    connect(m_panelTimer, &QTimer::timeout, this, &PlayBackForm::OnShowPanelTimeout);
    connect(m_smartSearch, &CSmartSearch::smartarea_draw, f->oPlayCtrl,
            &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(f->oPicturePanel, &CShowPictureWidget::mouse_move, this,
            &PlayBackForm::OnMouseMoveInPane);
    connect(f->oPicturePanel, &CShowPictureWidget::picture_changed,
            f->oRightPanel->pPictureView, &PlaybackPictureView::PictureChanged);
    connect(f->oRightPanel->pPictureView, &PlaybackPictureView::picture_preview,
            f->oPicturePanel, &CShowPictureWidget::PicturePreview);

    PlaybackPlayctrl* bar = f->oPlayCtrl;
    Ui::PlaybackPlayctrl* b = bar->form();
    connect(b->btnFull, &QPushButton::clicked, this, &PlayBackForm::OnFullScreen);
    connect(b->btnCloseAll, &QPushButton::clicked, this, &PlayBackForm::OnCloseAll);
    connect(b->btnSnapAll, &QPushButton::clicked, f->oVideoPlay, &VideoManager::OnClickSnapAll);
    connect(b->btnStop, &QPushButton::clicked, this, &PlayBackForm::OnStop);
    connect(b->btnStepBack, &QPushButton::clicked, this, &PlayBackForm::OnStepBack);
    connect(b->btnStepForward, &QPushButton::clicked, this, &PlayBackForm::OnStepForward);
    connect(b->btnTag, &QPushButton::clicked, this, &PlayBackForm::OnQuickTag);
    connect(b->btnTagDetail, &QPushButton::clicked, this, &PlayBackForm::OnDetailTag);
    connect(bar, &PlaybackPlayctrl::play_record, this, &PlayBackForm::OnPausePlay);
    connect(bar, &PlaybackPlayctrl::changePlaySpeed, this, &PlayBackForm::OnChangeSpeed);
    connect(bar, &PlaybackPlayctrl::sync_play, this, &PlayBackForm::OnSyncPlay);
    connect(bar, &PlaybackPlayctrl::download_event, this, &PlayBackForm::OnRecordDownload);
    connect(bar, &PlaybackPlayctrl::smart_area, this, &PlayBackForm::OnDrawSmartArea);
    connect(bar, &PlaybackPlayctrl::clear_all_area, this, &PlayBackForm::OnClearOrFullScreenDraw);
    connect(bar, &PlaybackPlayctrl::samrtrecord_search, this, &PlayBackForm::OnSmartRecordSearch);
    connect(bar, &PlaybackPlayctrl::rec_lock, this, &PlayBackForm::OnLockRecord);
    if (bar->layoutPicker())
        connect(bar->layoutPicker(), &PlayCtrlLayout::OnClickLayout, f->oVideoPlay,
                &VideoManager::SetPaneLayout);

    PlayBackTimelineForm* line = f->oSearchResult;
    connect(line, &PlayBackTimelineForm::playRecord, this,
            qOverload<N_TIME_T, RECORD_SRC_E>(&PlayBackForm::OnPlayRecord));
    connect(line, &PlayBackTimelineForm::playSyncRecord, this, &PlayBackForm::OnPlaySyncRecord);
    connect(line, &PlayBackTimelineForm::get_play_time, this, &PlayBackForm::OnGetPlayTime);
    connect(line, &PlayBackTimelineForm::sync_play_time, this, &PlayBackForm::OnSyncPlayTime);
    connect(line, &PlayBackTimelineForm::pop_calendar_daliyrec, this,
            &PlayBackForm::OnPopCalendarDailyRec);
    connect(line, &PlayBackTimelineForm::date_changed, this, &PlayBackForm::OnCurDateChanged);
    connect(line, &PlayBackTimelineForm::show_lock, this, &PlayBackForm::OnShowLock);

    PlaybackRightPanel* right = f->oRightPanel;
    connect(right, &PlaybackRightPanel::playRecord, this,
            qOverload<CRecordBean*>(&PlayBackForm::OnPlayRecord));
    connect(right, &PlaybackRightPanel::play_tagfile, this,
            qOverload<CRecordBean*>(&PlayBackForm::OnPlayRecord));
    connect(right, &PlaybackRightPanel::play_tagtime, this, &PlayBackForm::OnPlayTagTime);
    connect(right, &PlaybackRightPanel::modify_del_tag, this, &PlayBackForm::OnModifyOrDelTag);
    connect(right, &PlaybackRightPanel::show_lock, this, &PlayBackForm::OnShowLock);
    connect(right, &PlaybackRightPanel::unlock_record, this, &PlayBackForm::OnUnlockRecord);

    connect(f->oVideoPlay, &VideoManager::sel_pane_refresh, this, &PlayBackForm::OnSelPaneRefresh);
    connect(f->oVideoPlay, &VideoManager::sig_full_screen, this, &PlayBackForm::OnFullScreen);
    connect(f->oVideoPlay, &VideoManager::close_all_panel, this, &PlayBackForm::OnCloseAll);
    for (int i = 0; i < kPbPanes; ++i)
        connectPane(i);
}

void PlayBackForm::connectPane(int pane)
{
    VideoPlay* p = PaneAt(pane);
    if (!p)
        return;
    connect(p, &VideoPlay::play_record, this, &PlayBackForm::OnPlayWndRecord);
    connect(p, &VideoPlay::mouse_move_in_pane, this, &PlayBackForm::OnMouseMoveInPane);
    connect(p, &VideoPlay::record_cut, this, &PlayBackForm::OnRecordCut);
    connect(p, &VideoPlay::download_event, this, &PlayBackForm::OnDownloadRecrod);
    connect(p, &VideoPlay::refresh_status, this, &PlayBackForm::OnPaneStatusRefresh);

    using C = VideoPlaybackMgr;
    VideoPlaybackMgr* m = p->GetPlaybackMgr();
    connect(m, &C::setDownloadBeginTime, this, &PlayBackForm::OnSetDowStartTime);
    connect(m, &C::resetDownloadStatus, this, &PlayBackForm::OnSetDowEndTime);
    connect(m, &C::refresh_play_time, this, &PlayBackForm::OnSetPlayPos);
    connect(m, qOverload<QDate&, DAY_RECORD_MAP*, int>(&C::refresh_record), this,
            qOverload<QDate&, DAY_RECORD_MAP*, int>(&PlayBackForm::OnRefreshRecord));
    connect(m, qOverload<CHN_RECORD_MAP&>(&C::refresh_record), this,
            qOverload<CHN_RECORD_MAP&>(&PlayBackForm::OnRefreshRecord));
    connect(m, &C::refresh_picture, this, &PlayBackForm::OnRefreshPicture);
    connect(m, &C::refresh_alarmrecord, this, &PlayBackForm::OnRefreshAlarmRec);
    connect(m, qOverload<QDate, RECORDTAG_LIST&, int>(&C::refresh_recordTags), this,
            qOverload<QDate, RECORDTAG_LIST&, int>(&PlayBackForm::OnRefreshRecordTag));
    connect(m, qOverload<CHN_TAG_MAP&>(&C::refresh_recordTags), this,
            qOverload<CHN_TAG_MAP&>(&PlayBackForm::OnRefreshRecordTag));
    connect(m, &C::finish_tag_modify, this, &PlayBackForm::OnFinishTagModifyDel);
    connect(m, &C::add_taginfo, this, &PlayBackForm::OnFinishAddTag);
    connect(m, &C::refresh_dailyrecresult, this, &PlayBackForm::OnRefreshDailyRecResult);
    connect(m, &C::setRecordLockBeginTime, this, &PlayBackForm::OnSetRecordLockStartTime);
    connect(m, &C::record_Lock, this, &PlayBackForm::OnSetRecordLock);
    connect(m, qOverload<QDate, RECORDLOCK_LIST&, int>(&C::refresh_recordLocks), this,
            qOverload<QDate, RECORDLOCK_LIST&, int>(&PlayBackForm::OnRefreshRecordLock));
    connect(m, qOverload<CHN_LOCK_MAP&>(&C::refresh_recordLocks), this,
            qOverload<CHN_LOCK_MAP&>(&PlayBackForm::OnRefreshRecordLock));
    connect(m, &C::add_lockinfo, this, &PlayBackForm::OnFinishAddLock);
    connect(m, &C::finish_del_lock, this, &PlayBackForm::OnFinishDelLock);
    connect(m, &C::setBtnLockStatus, ui->oPlayCtrl, &PlaybackPlayctrl::OnSetBtnLockStatus);
    connect(m, qOverload<RECORD_SRC_E, int>(&C::finish_playback), this,
            &PlayBackForm::OnFinshRecPlay);
    connect(m, &C::finish_close_playback, this, &PlayBackForm::OnFinishClosePlayBack);
}

// ---- helpers ----

VideoPlay* PlayBackForm::PaneAt(int pane) const
{
    return pane >= 0 && pane < kPbPanes ? ui->oVideoPlay->Pane(pane) : nullptr;
}

VideoPlaybackMgr* PlayBackForm::MgrAt(int pane) const
{
    VideoPlay* p = PaneAt(pane);
    return p ? p->GetPlaybackMgr() : nullptr;
}

int PlayBackForm::SelectedPaneIndex() const
{
    return ui->oVideoPlay->SelectedPane();
}

bool PlayBackForm::CheckSelectedPane(int level)
{
    const int pane = SelectedPaneIndex();
    if (pane >= 0 && pane < kPbPanes && PaneAt(pane))
        return true;
    OMNILO_LOG(level, QStringLiteral("Invalid pane [%1]").arg(pane));
    return false;
}

int PlayBackForm::PaneCountOfLayout() const
{
    return CCommonUtil::GetWndCountByViewLayout(ui->oVideoPlay->CurrentLayout());
}

bool PlayBackForm::HasDownloadRight(CHN_ID channel) const
{
    CChannelBean info;
    return Svc()->GetChnInfo(channel, info) == 0 && (info.capFlags & CHN_RIGHT_DOWNLOAD) != 0;
}

void PlayBackForm::ShowInfo(const QString& text)
{
    PopMsg msg;
    msg.nType = 1;
    msg.strMsg = text;
    PopInfo::GetInstance()->ShowMsg(msg);
}

void PlayBackForm::RefreshPlayingChannels()
{
    QList<qlonglong> playing;
    for (int i = 0; i < kPbPanes; ++i) {
        const VideoPlaybackMgr* m = MgrAt(i);
        if (m && m->GetChannel() > 0)
            playing.append(m->GetChannel());
    }
    ui->oGroupPanel->setPlayingChannels(playing);
    ui->oGroupPanel->DelayRefreshTree();
}

void PlayBackForm::ClearCalendarMarks()
{
    ui->oCalendar->ClearRecMonthResult();
}

void PlayBackForm::UncheckTrees()
{
    ui->oGroupPanel->UncheckAll();
    ui->oCollect->UncheckAll();
}

// ---- layout and types ----

void PlayBackForm::UpdateLayout()
{
    Ui::PlayBackForm* f = ui;
    const bool local = m_recordSource == kPbSourceLocal;
    f->frame_tagKeyWords->hide();
    f->oRadioBtnPanel->setVisible(local);
    f->oFrameRcdType->setVisible(!local);
    f->SearchType->setVisible(!m_fullScreen);
    f->btnView->setVisible(m_playbackType != kPbTypeSmart && !local);
    if (m_playbackType == kPbTypeSmart || local) {
        f->btnGroup->setChecked(true);
        f->btnView->setChecked(false);
        f->stackedWidget->setCurrentWidget(f->oGroupPanel);
    }
    const bool barShown = !m_fullScreen || m_controls;
    switch (m_playbackType) {
    case 0:
    case kPbTypeSmart:
        f->oLeftPanel->setVisible(!m_fullScreen);
        f->oPlayCtrl->setVisible(barShown);
        f->oSearchResult->setVisible(barShown);
        if (m_playbackType == 0) {
            ShowRightPanel();
        } else {
            f->oDivider->hide();
            f->oRightPanel->hide();
        }
        f->oCalendar->show();
        f->oVideoPlay->show();
        f->oTimeRange->hide();
        f->oPicturePanel->hide();
        break;
    case 100:
    case 200:
    case kPbTypeEvent:
    case 2000:
    case 3000:
    case 2001:
        f->oLeftPanel->setVisible(!m_fullScreen);
        f->oPlayCtrl->setVisible(barShown);
        f->oSearchResult->hide();
        ShowRightPanel();
        f->oCalendar->hide();
        f->oTimeRange->show();
        f->oVideoPlay->setVisible(m_playbackType != 2001);
        f->oPicturePanel->setVisible(m_playbackType == 2001);
        break;
    default:
        OMNILO_LOG(3, QStringLiteral("Invalid playback type [%1]").arg(m_playbackType));
        break;
    }
}

void PlayBackForm::ShowRightPanel()
{
    ui->oDivider->show();
    ui->oRightPanel->setVisible(m_rightPanel);
    ui->oDivider->setChecked(!m_rightPanel);
}

void PlayBackForm::RefreshPlayCtrl()
{
    if (!CheckSelectedPane())
        return;
    VideoPlay* pane = PaneAt(SelectedPaneIndex());
    CPlayStatusBean status = pane->PlayStatus();
    if (m_playbackType == 0 && m_sync) {
        status.playType = 4;
        status.paused = m_syncStopped ? 1 : 0;
        status.playSpeed = m_speed;
    }
    const bool locking = pane->IsRecordLocking();
    const int source = pane->GetPlaybackMgr()->GetCurrentSource();
    PlaybackFileView::RecordMap map;
    ui->oRightPanel->pFileView->GetRecordMap(map);
    bool empty = true;
    for (auto it = map.constBegin(); it != map.constEnd() && empty; ++it) {
        CChannelBean info;
        if (Svc()->GetChnInfo(it.key(), info) != 0)
            continue;
        for (const RECORD_LIST& list : it.value()) {
            if (!list.empty()) {
                empty = false;
                break;
            }
        }
    }
    ui->oPlayCtrl->UpdatePlayState(m_sync, source, empty, status, locking);
}

void PlayBackForm::AttachSmartGrid(bool on)
{
    VideoPlay* pane0 = PaneAt(0);
    ui->oVideoPlay->setSmartSearch(on);
    if (pane0)
        pane0->SetSmartSearch(on, m_smartSearch);
    if (!on || !pane0)
        m_smartSearch->setPlayWindow(nullptr, 0);
}

void PlayBackForm::OnSetPlaybackType(int)
{
    const int type = PlaybackPageRules::NormalizePlaybackType(ui->oRcdType->currentValue());
    if (type == m_playbackType)
        return;
    if (type != kPbTypeSmart && m_smartSearch->smartAreaMode())
        m_smartSearch->openSmartAreaDraw(false);
    OnCloseAll();
    m_playbackType = type;
    OnSyncPlay(false);
    ui->oSearchResult->resetTimeline();
    m_checked.clear();
    ClearCalendarMarks();
    m_currentChannel = -1;
    AttachSmartGrid(type == kPbTypeSmart);
    ApplyPlaybackType(type);
    ApplyTypePaneLayout(type);
    ui->oVideoPlay->SetSelPane(0);
}

void PlayBackForm::ApplyPlaybackType(int type)
{
    UpdateLayout();
    ui->oGroupPanel->setPlaybackType(type);
    ui->oGroupPanel->SetTreeMode(type != kPbTypeSmart, false, false, false);
    ui->oSearchResult->setPlaybackType(type);
    ui->oRightPanel->SetPlaybackType(type);
    ui->oPlayCtrl->SetPlaybackType(type);
    ui->oGroupPanel->setRecordSource(m_recordSource);
    RefreshPlayCtrl();
}

void PlayBackForm::ApplyTypePaneLayout(int type)
{
    switch (type) {
    case 100:
    case 200:
    case kPbTypeEvent:
    case 3000:
        m_rightPanel = true;
        ui->oCollect->SetCheckable(true);
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(0));
        break;
    case 2000:
    case 2001:
        ui->oCollect->SetCheckable(true);
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(0));
        break;
    case kPbTypeSmart:
        if (VideoPlay* pane0 = PaneAt(0))
            Svc()->AvSetRenderScale(pane0->GetPlayHwnd(), 0);
        m_rightPanel = true;
        ui->oCollect->SetCheckable(false);
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(0));
        break;
    default:
        m_rightPanel = true;
        ui->oCollect->SetCheckable(true);
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(3));
        break;
    }
}

bool PlayBackForm::ConfirmSourceSwitch()
{
    return MyMessagBox::ShowMessage(
               1, tr("Switching the source will clear current search results. Continue?"))
           == QDialog::Accepted;
}

void PlayBackForm::OnBtnDeviceRecordClicked()
{
    if (m_recordSource == kPbSourceDevice)
        return;
    if (!ConfirmSourceSwitch()) {
        if (m_recordSource == kPbSourceLocal)
            ui->btnLocalRecord->setChecked(true);
        return;
    }
    if (m_playbackType == 2001) {
        ui->oPicturePanel->ClearPictures();
        ui->oRightPanel->pPictureView->ClearPictures();
        RefreshPlayingChannels();
    } else if (m_playbackType == 2000) {
        OnCloseAll();
    }
    m_recordSource = kPbSourceDevice;
    m_speed = 3;
    m_playbackType = PlaybackPageRules::NormalizePlaybackType(ui->oRcdType->currentValue());
    ui->oRcdType->setEnabled(true);
    m_currentChannel = -1;
    if (m_playbackType != kPbTypeSmart && m_smartSearch->smartAreaMode())
        m_smartSearch->openSmartAreaDraw(false);
    AttachSmartGrid(m_playbackType == kPbTypeSmart);
    ApplyPlaybackType(m_playbackType);
    ApplyTypePaneLayout(m_playbackType);
    ui->oVideoPlay->SetSelPane(0);
}

void PlayBackForm::OnBtnLocalRecordClicked()
{
    if (m_recordSource == kPbSourceLocal)
        return;
    if (!ConfirmSourceSwitch()) {
        if (m_recordSource == kPbSourceDevice)
            ui->btnDeviceRecord->setChecked(true);
        return;
    }
    m_recordSource = kPbSourceLocal;
    m_playbackType = ui->radioBtnRecord->isChecked() ? 2000 : 2001;
    OnCloseAll();
    m_speed = 3;
    ui->oSearchResult->resetTimeline();
    m_checked.clear();
    ClearCalendarMarks();
    m_currentChannel = -1;
    if (m_smartSearch->smartAreaMode())
        m_smartSearch->openSmartAreaDraw(false);
    AttachSmartGrid(false);
    ApplyPlaybackType(m_playbackType);
    ApplyTypePaneLayout(m_playbackType);
}

void PlayBackForm::OnRadioBtnClicked()
{
    if (ui->radioBtnPicture->isChecked()) {
        if (m_playbackType != 2000)
            return;
        OnCloseAll();
        m_playbackType = 2001;
    } else {
        if (m_playbackType != 2001)
            return;
        ui->oPicturePanel->ClearPictures();
        ui->oRightPanel->pPictureView->ClearPictures();
        RefreshPlayingChannels();
        m_playbackType = 2000;
    }
    ApplyPlaybackType(m_playbackType);
}

void PlayBackForm::OnCloseAll()
{
    if (m_sync) {
        m_syncStopped = true;
        ui->oSearchResult->setSyncPause(true);
        ui->oSearchResult->setSyncTime(0);
    }
    for (int i = 0; i < kPbPanes; ++i) {
        if (VideoPlay* p = PaneAt(i)) {
            p->StopPlay();
            p->GetPlaybackMgr()->ClosePlayback();
        }
    }
    ClearRecordData();
}

void PlayBackForm::ClearRecordData()
{
    ui->oRightPanel->pFileView->ClearRecords();
    ui->oRightPanel->pTagView->ClearTags();
    ui->oRightPanel->pLockFile->ClearLocks();
    ui->oSearchResult->clearResults();
    OMNILO_LOG(3, QStringLiteral("PlayBackForm::ClearRecordData"));
}

// ---- life cycle ----

void PlayBackForm::initPage()
{
    RefreshPlayingChannels();
}

void PlayBackForm::onPageClosed()
{
    m_smartSearch->setAllArea(true);
    if (m_smartSearch->smartAreaMode())
        m_smartSearch->openSmartAreaDraw(false);
    AttachSmartGrid(false);
    OnCloseAll();
    ui->oSearchResult->resetTimeline();
    ui->oGroupPanel->ResetTree();
    ClearCalendarMarks();
    m_checked.clear();
    const QDate today = QDate::currentDate();
    ui->oStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->oEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ui->oCalendar->SetDateTime(QDateTime::currentDateTime());
    m_playbackType = kPbUnusedType;
    ui->oPicturePanel->ClearPictures();
    ui->oRightPanel->pPictureView->ClearPictures();
    m_recordSource = kPbSourceDevice;
    ui->btnDeviceRecord->setChecked(true);
    ui->oRcdType->selectValue(0);
    ui->oRcdType->setEnabled(true);
    OnSetPlaybackType(0);
    OnSyncPlay(false);
    m_speed = 3;
    m_syncStopped = true;
    m_currentChannel = -1;
}

void PlayBackForm::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    PageForm::showEvent(event);
}

void PlayBackForm::keyReleaseEvent(QKeyEvent* event)
{
    if (m_fullScreen && event->key() == Qt::Key_Escape) {
        OnFullScreen();
        return;
    }
    PageForm::keyReleaseEvent(event);
}

// ---- search ----

void PlayBackForm::on_btnQuery_clicked()
{
    if (ui->stackedWidget->currentWidget() == ui->oView) {
        const qint64 id = m_selectedView ? m_selectedView() : -1;
        if (id == -1)
            return;
        CViewBean view;
        if (Svc()->ViewGetElement(id, view) == 0)
            OnViewRecordSearch(view);
        return;
    }
    const QList<CHN_ID> channels = GetSelIdList();
    if (channels.isEmpty()) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    SearchChannels(channels);
}

void PlayBackForm::SearchChannels(const QList<CHN_ID>& channels)
{
    switch (m_playbackType) {
    case 0: QueryRecords(channels); break;
    case kPbTypeSmart: QuerySmartRecords(); break;
    case 100:
    case 200:
    case kPbTypeEvent:
    case 2000:
    case 2001:
    case 3000: QueryRange(m_playbackType, channels); break;
    default:
        OMNILO_LOG(3, QStringLiteral("Invalid playback type [%1]").arg(m_playbackType));
        break;
    }
}

QList<CHN_ID> PlayBackForm::GetSelIdList()
{
    QList<CHN_ID> ids;
    if (m_playbackType == kPbTypeSmart) {
        if (m_currentChannel > 0)
            ids.append(m_currentChannel);
        return ids;
    }
    if (ui->stackedWidget->currentWidget() == ui->oGroupPanel) {
        QList<qlonglong> checked;
        ui->oGroupPanel->GetCheckedChannels(checked, false);
        for (qlonglong id : checked) {
            if (!ids.contains(id))
                ids.append(id);
        }
    } else {
        ui->oCollect->GetCheckedChannels(ids, false);
    }
    if (ids.size() > kPbPanes) {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kPbPanes));
        ids = ids.mid(0, kPbPanes);
    }
    return ids;
}

void PlayBackForm::OnViewRecordSearch(CViewBean& view)
{
    if (m_playbackType == 0)
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(view.layout));
    OnCloseAll();
    if (SelectedPaneIndex() != 0)
        ui->oVideoPlay->SetSelPane(0);
    // Sequence and empty panes have no channel; a device code names the channel as in the
    // view editor.
    const QList<CHN_ID> channels =
        PlaybackPageRules::ViewSearchChannels(view, [](CHN_ID stored, const std::string& key) {
            return ResolveResChannel(stored, key);
        });
    if (m_playbackType == kPbTypeSmart) {
        OMNILO_LOG(3, QStringLiteral("Invalid playback type [%1]").arg(m_playbackType));
        return;
    }
    SearchChannels(channels);
}

void PlayBackForm::QueryRecords(const QList<CHN_ID>& channels)
{
    if (!CheckSelectedPane())
        return;
    const int selected = SelectedPaneIndex();
    m_currentDate = ui->oCalendar->selectedDate();
    ui->oSearchResult->setDate(m_currentDate);
    const PlaybackPageRules::PaneAssignment plan =
        PlaybackPageRules::AssignPanes(selected, channels, PaneCountOfLayout());
    const int recordType = PlaybackPageRules::GetRecordType(0);
    for (const auto& entry : plan.panes) {
        VideoPlay* pane = PaneAt(entry.first);
        if (!pane)
            continue;
        VideoPlaybackMgr* m = pane->GetPlaybackMgr();
        pane->StopPlay();
        m->ClosePlayback();
        m->SetPlayDate(m_currentDate);
        m->SetSync(m_sync);
        if (m_sync)
            m->SearchRecord(entry.second, kPbSourceDevice, recordType, m_currentDate);
        else
            m->SearchAndPlayback(entry.second, kPbSourceDevice, recordType, m_currentDate);
        if (entry.first == selected)
            m_currentChannel = entry.second;
    }
    ClearCalendarMarks();
    if (plan.growTo > 0)
        ui->oVideoPlay->SetPaneLayoutByCount(plan.growTo);
    UncheckTrees();
}

void PlayBackForm::QuerySmartRecords()
{
    if (m_currentChannel < 0) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    m_currentDate = ui->oCalendar->selectedDate();
    ui->oSearchResult->setDate(m_currentDate);
    VideoPlay* pane0 = PaneAt(0);
    if (!pane0)
        return;
    pane0->StopPlay();
    VideoPlaybackMgr* m = pane0->GetPlaybackMgr();
    m->ClosePlayback();
    m->SetPlayDate(m_currentDate);
    m->RecordSmartSearch(m_currentChannel, 3, m_currentDate, m_smartSearch->getSmartArea(),
                         ui->oPlayCtrl->GetSensitivity(), false);
}

void PlayBackForm::QueryRange(int type, const QList<CHN_ID>& channels)
{
    const N_TIME_T begin = PbSeconds(ui->oStartTime->dateTime());
    const N_TIME_T end = PbSeconds(ui->oEndTime->dateTime());
    const bool local = type == 2000 || type == 2001;
    switch (PlaybackPageRules::CheckSearchTime(begin, end,
                                               local ? 0 : PlaybackPageRules::kOneWeek)) {
    case PlaybackPageRules::TimeCheck::NotEarlier:
        ShowInfo(tr("The start time should be earlier than the end time."));
        return;
    case PlaybackPageRules::TimeCheck::TooLong:
        ShowInfo(tr("The search time should not exceed one week."));
        return;
    case PlaybackPageRules::TimeCheck::Ok:
        break;
    }
    OnCloseAll();
    VideoPlaybackMgr* m = MgrAt(0);
    if (!m)
        return;
    switch (type) {
    case 100:
        m->SearchTags(channels, REC_SRC_CENTER, begin, end, ui->lineEdit_keyWords->text());
        break;
    case 200: m->SearchLocks(channels, REC_SRC_CENTER, begin, end); break;
    case 2000: m->SearchLocalRecord(channels, begin, end); break;
    case 2001: m->SearchPicture(channels, begin, end); break;
    default:
        m->SearchAlarmRecord(channels, kPbSourceDevice,
                             PlaybackPageRules::GetRecordType(ui->oRcdType->currentValue()), begin,
                             end);
        break;
    }
    ui->oGroupPanel->setPlayingChannels(QList<qlonglong>(channels.begin(), channels.end()));
    ui->oGroupPanel->DelayRefreshTree();
    UncheckTrees();
}

// ---- results ----

VideoPlaybackMgr* PlayBackForm::AnswerTarget(const QDate& date, int pane) const
{
    // Answers of other panes, and of other days except in event searches, are not shown.
    if (pane != SelectedPaneIndex())
        return nullptr;
    if (m_playbackType != kPbTypeEvent && date != m_currentDate)
        return nullptr;
    return MgrAt(pane);
}

void PlayBackForm::OnRefreshRecord(QDate& date, QMap<RECORD_SRC_E, RECORD_LIST>* records, int pane)
{
    RefreshPlayingChannels();
    VideoPlaybackMgr* m = records ? AnswerTarget(date, pane) : nullptr;
    if (!m)
        return;
    ui->oSearchResult->setRecords(m->GetChannel(), date, *records, int(m->ClipBegin()));
    ui->oRightPanel->pFileView->SetDayRecords(m->GetChannel(), date, records);
    RefreshPlayCtrl();
}

void PlayBackForm::OnRefreshRecord(std::map<CHN_ID, RECORD_LIST>& records)
{
    PlaybackFileView::RecordMap map;
    for (const auto& entry : records)
        map[entry.first].insert(REC_SRC_LOCAL, entry.second);
    ui->oRightPanel->pFileView->SetRecordMap(map);
    RefreshPlayCtrl();
}

void PlayBackForm::OnRefreshPicture(std::map<CHN_ID, SNAP_LIST>& pictures)
{
    ui->oRightPanel->pPictureView->SetPictureMap(pictures);
    ui->oPicturePanel->SetPictureMap(pictures);
}

void PlayBackForm::OnRefreshAlarmRec(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* records)
{
    if (records)
        ui->oRightPanel->pFileView->SetRecordMap(*records);
    RefreshPlayCtrl();
}

void PlayBackForm::OnRefreshRecordTag(std::map<CHN_ID, RECORDTAG_LIST>& tags)
{
    ui->oRightPanel->pTagView->SetTagMap(tags);
}

void PlayBackForm::OnRefreshRecordTag(QDate date, RECORDTAG_LIST& tags, int pane)
{
    VideoPlaybackMgr* m = AnswerTarget(date, pane);
    if (!m)
        return;
    ui->oRightPanel->pTagView->SetTagList(m->GetChannel(), date, tags);
    ui->oSearchResult->setTags(m->GetChannel(), tags);
}

void PlayBackForm::OnRefreshRecordLock(QDate date, RECORDLOCK_LIST& locks, int pane)
{
    if (pane < 0 || pane >= kPbPanes) {
        OMNILO_LOG(3, QStringLiteral("Invalid pane [%1]").arg(pane));
        return;
    }
    VideoPlaybackMgr* m = AnswerTarget(date, pane);
    if (!m)
        return;
    ui->oRightPanel->pLockFile->SetLockList(m->GetChannel(), date, locks);
    ui->oSearchResult->setLocks(m->GetChannel(), locks);
}

void PlayBackForm::OnRefreshRecordLock(std::map<CHN_ID, RECORDLOCK_LIST>& locks)
{
    ui->oRightPanel->pLockFile->SetLockMap(locks);
}

void PlayBackForm::OnSetPlayPos(N_TIME_T time, int pane)
{
    if (pane != SelectedPaneIndex())
        return;
    ui->oSearchResult->setPlayPos(time);
    ui->oRightPanel->pFileView->SetPlayTime(time);
}

void PlayBackForm::OnFinshRecPlay(RECORD_SRC_E source, int nPanelId)
{
    if (nPanelId != SelectedPaneIndex())
        return;
    ui->oSearchResult->setPlaySource(source);
    ui->oRightPanel->SetPlaySource(source);
    RefreshPlayCtrl();
}

void PlayBackForm::OnFinishClosePlayBack()
{
    ui->oSearchResult->setPlaySource(REC_SRC_NONE);
    ui->oRightPanel->SetPlaySource(REC_SRC_NONE);
}

void PlayBackForm::OnSelPaneRefresh()
{
    const int pane = SelectedPaneIndex();
    VideoPlaybackMgr* m = MgrAt(pane);
    if (!m)
        return;
    if (!m_sync)
        m_currentDate = m->GetPlayDate();
    m_currentChannel = m->GetChannel();
    if (m_playbackType == 0)
        ShowPaneResults(m_currentDate);
    RefreshPlayCtrl();
}

void PlayBackForm::OnPaneStatusRefresh(int pane)
{
    // The pane's worker acted on a play or pause: the bar follows its new state.
    if (pane == SelectedPaneIndex())
        RefreshPlayCtrl();
}

void PlayBackForm::ShowPaneResults(const QDate& date)
{
    DAY_RECORD_MAP records;
    RECORDTAG_LIST tags;
    RECORDLOCK_LIST locks;
    VideoPlaybackMgr* m = nullptr;
    if (CheckSelectedPane())
        m = MgrAt(SelectedPaneIndex());
    CHN_ID channel = -1;
    int source = REC_SRC_NONE;
    int clipBegin = -1;
    int lockBegin = -1;
    if (m) {
        channel = m->GetChannel();
        source = m->GetCurrentSource();
        clipBegin = int(m->ClipBegin());
        lockBegin = int(m->LockBegin());
        if (m->GetDayRecords(date, records)) {
            m->GetDayTags(date, tags);
            m->GetDayLocks(date, locks);
        }
    }
    ui->oRightPanel->pFileView->SetDayRecords(channel, date, &records);
    ui->oRightPanel->pTagView->SetTagList(channel, date, tags);
    ui->oRightPanel->pLockFile->SetLockList(channel, date, locks);
    ui->oSearchResult->setRecords(channel, date, records, clipBegin);
    ui->oSearchResult->setTags(channel, tags);
    ui->oSearchResult->setLocks(channel, locks);
    ui->oSearchResult->setLockMarkStart(lockBegin);
    ui->oSearchResult->setPlaySource(source);
}

// ---- channels and calendars ----

void PlayBackForm::setCheckedChannels(QList<CHN_ID>& channels)
{
    ui->oGroupPanel->SetCheckedIds(QList<qlonglong>(channels.begin(), channels.end()),
                                   TREE_NODE_VIDEO, true);
    OnChnCheckedChanged();
}

void PlayBackForm::OnChnCheckedChanged()
{
    if (m_playbackType != 0)
        return;
    QList<qlonglong> ids;
    ui->oGroupPanel->GetCheckedChannels(ids, false);
    QList<CHN_ID> channels;
    for (qlonglong id : ids) {
        if (!channels.contains(id))
            channels.append(id);
    }
    UpdateCheckedChannels(channels, true);
}

void PlayBackForm::OnColCheckedChanged()
{
    if (m_playbackType != 0)
        return;
    QList<CHN_ID> channels;
    ui->oCollect->GetCheckedChannels(channels, false);
    UpdateCheckedChannels(channels, false);
}

void PlayBackForm::UpdateCheckedChannels(const QList<CHN_ID>& channels, bool fromTree)
{
    bool overLimit = false;
    if (!PlaybackPageRules::UpdateCheckedChannels(m_checked, channels, overLimit))
        return;
    if (overLimit) {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kPbPanes));
        // Both trees are brought back to the channels kept.
        const QList<qlonglong> kept(m_checked.begin(), m_checked.end());
        if (fromTree)
            ui->oGroupPanel->SetCheckedIds(kept, TREE_NODE_VIDEO, true);
        else
            ui->oCollect->SetCheckedIds(kept, TREE_NODE_VIDEO, true);
    }
    if (m_checked.isEmpty()) {
        ClearCalendarMarks();
        return;
    }
    if (m_playbackType == 0 || m_playbackType == kPbTypeSmart) {
        int year = 0;
        int month = 0;
        ui->oCalendar->GetCurrentPage(year, month);
        OnCalendarCurrentPageChanged(year, month);
    }
}

void PlayBackForm::OnBtnSelGroup()
{
    if (m_viewFlag && m_playbackType == 0 && PaneCountOfLayout() > kPbPanes)
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(15));
    m_viewFlag = false;
}

void PlayBackForm::OnBtnSelView()
{
    m_viewFlag = true;
}

void PlayBackForm::OnCalendarCurrentPageChanged(int year, int month)
{
    CRecMonthInfo request;
    request.year = year;
    request.month = month;
    request.requester = 0;
    request.chnIds.assign(m_checked.begin(), m_checked.end());
    VideoPlaybackMgr* m = MgrAt(0);
    if (!m)
        return;
    if (m_playbackType == kPbTypeSmart)
        m->SearchRecDailyStatus(3, request);
    else if (m_playbackType == 0)
        m->SearchRecDailyStatus(7, request);
}

void PlayBackForm::OnPopCalendarDailyRec(QDate date)
{
    if (!CheckSelectedPane(4))
        return;
    CRecMonthInfo request;
    request.year = date.year();
    request.month = date.month();
    request.requester = 1;
    const VideoPlaybackMgr* selected = MgrAt(SelectedPaneIndex());
    if (selected->GetChannel() <= 0)
        return;
    request.chnIds.push_back(selected->GetChannel());
    if (m_playbackType == kPbTypeSmart)
        MgrAt(0)->SearchRecDailyStatus(3, request);
    else if (m_playbackType == 0)
        MgrAt(0)->SearchRecDailyStatus(7, request);
}

void PlayBackForm::OnRefreshDailyRecResult(CRecMonthResult& oMonthRecResult)
{
    if (oMonthRecResult.requester == 1)
        ui->oSearchResult->calendar()->SetRecMonthResult(oMonthRecResult);
    else if (oMonthRecResult.requester == 0)
        ui->oCalendar->SetRecMonthResult(oMonthRecResult);
}

void PlayBackForm::OnCurDateChanged(QDate date)
{
    m_currentDate = date;
    if (SelectedPaneIndex() < 0)
        return;
    ShowPaneResults(date);
    RefreshPlayCtrl();
}

// ---- playing ----

void PlayBackForm::OnPlayRecord(N_TIME_T lPlayTime, RECORD_SRC_E enSrc)
{
    if (!CheckSelectedPane())
        return;
    if (m_playbackType != kPbTypeSmart) {
        VideoPlay* pane = PaneAt(SelectedPaneIndex());
        VideoPlaybackMgr* m = pane->GetPlaybackMgr();
        m->SetSync(false);
        m->PlayByTime(lPlayTime, enSrc, pane->PlayStatus().playSpeed);
        return;
    }
    const N_TIME_T first = PbSeconds(QDateTime(m_currentDate, QTime(0, 0, 0)));
    const N_TIME_T last = PbSeconds(QDateTime(m_currentDate, QTime(23, 59, 59)));
    if (lPlayTime < first || lPlayTime > last)
        return;
    VideoPlay* pane0 = PaneAt(0);
    VideoPlaybackMgr* m = pane0->GetPlaybackMgr();
    m->SetSync(false);
    tagRecordSrc playing = REC_SRC_NONE;
    Svc()->AvGetPlaySrc(pane0->GetPlayHwnd(), playing);
    if (playing == enSrc) {
        m->PlaySmartByTime(lPlayTime, enSrc);
    } else if (m->FindRecordList(m_currentDate, enSrc)) {
        m->RecordSmartSearch(m_currentChannel, uint(enSrc), m_currentDate,
                             m_smartSearch->getSmartArea(), ui->oPlayCtrl->GetSensitivity(), true);
    }
}

void PlayBackForm::OnPlayRecord(CRecordBean* record)
{
    if (!record)
        return;
    const CRecordBean copy = *record;
    m_currentChannel = copy.chnId;
    if (m_playbackType == 0) {
        ui->oSearchResult->OnPlayRecord(copy.beginTime, RECORD_SRC_E(copy.recordSrc));
        return;
    }
    if (VideoPlaybackMgr* m = MgrAt(0))
        m->PlayRecordFile(copy);
}

void PlayBackForm::OnPlayWndRecord(int nPaneId)
{
    ui->oVideoPlay->SetSelPane(nPaneId);
    OnPausePlay(true);
}

void PlayBackForm::OnPausePlay(bool bPlay)
{
    if (m_sync) {
        m_syncStopped = !bPlay;
        ui->oSearchResult->setSyncPause(!bPlay);
        for (int i = 0; i < kPbPanes; ++i) {
            VideoPlay* p = PaneAt(i);
            const int type = p ? p->PlayStatus().playType : 0;
            if (type == 3 || type == 4)
                p->GetPlaybackMgr()->PausePlay(!bPlay);
        }
    } else if (VideoPlay* pane = PaneAt(SelectedPaneIndex())) {
        const int type = pane->PlayStatus().playType;
        VideoPlaybackMgr* m = pane->GetPlaybackMgr();
        if (type == 3 || type == 4) {
            m->PausePlay(!bPlay);
        } else if (type == 0 || type == 1) {
            RECORD_SRC_E source = m->GetCurrentSource();
            if (source != REC_SRC_CENTER && source != REC_SRC_DEVICE && source != REC_SRC_BACKUP)
                m->GetDayPlaySrc(m_currentDate, source);
            OnPlayRecord(N_TIME_T(ui->oSearchResult->windowStart()), source);
        }
    }
    RefreshPlayCtrl();
}

void PlayBackForm::OnStop()
{
    if (m_sync) {
        m_syncStopped = true;
        ui->oSearchResult->setSyncPause(true);
        ui->oSearchResult->setSyncTime(0);
        for (int i = 0; i < kPbPanes; ++i) {
            if (VideoPlay* p = PaneAt(i))
                p->StopPlay();
        }
    } else if (VideoPlay* pane = PaneAt(SelectedPaneIndex())) {
        pane->StopPlay();
    }
    RefreshPlayCtrl();
}

void PlayBackForm::OnChangeSpeed(PLAYBACK_SPEED_E speed)
{
    const auto apply = [speed](VideoPlay* p) {
        const int type = p ? p->PlayStatus().playType : 0;
        if (type == 3 || type == 4)
            p->GetPlaybackMgr()->SetPlaySpeed(speed);
    };
    if (m_sync) {
        for (int i = 0; i < kPbPanes; ++i)
            apply(PaneAt(i));
    } else {
        apply(PaneAt(SelectedPaneIndex()));
    }
    m_speed = speed;
    ui->oSearchResult->setSyncSpeed(speed);
}

void PlayBackForm::OnStepBack()
{
    VideoPlay* pane = PaneAt(SelectedPaneIndex());
    if (pane && pane->PlayStatus().playType == 4)
        pane->StepBack();
    RefreshPlayCtrl();
}

void PlayBackForm::OnStepForward()
{
    VideoPlay* pane = PaneAt(SelectedPaneIndex());
    if (pane && pane->PlayStatus().playType == 4)
        pane->StepForward();
    RefreshPlayCtrl();
}

void PlayBackForm::OnGetPlayTime()
{
    if (m_playbackType == kPbTypeEvent)
        return;
    if (VideoPlaybackMgr* m = MgrAt(SelectedPaneIndex()))
        m->RequestPlayTime();
}

// ---- synchronous play ----

void PlayBackForm::OnSyncPlay(bool on)
{
    PlayBackTimelineForm* line = ui->oSearchResult;
    if (on) {
        for (int i = 0; i < kPbPanes; ++i) {
            if (VideoPlay* p = PaneAt(i))
                p->StopPlay();
        }
        m_syncStopped = true;
        line->setSyncSource(REC_SRC_DEVICE);
        line->setPlaySource(REC_SRC_DEVICE);
        m_sync = true;
        line->setSyncPlay(true);
    } else {
        for (int i = 0; i < kPbPanes; ++i) {
            VideoPlay* p = PaneAt(i);
            const int type = p ? p->PlayStatus().playType : 0;
            if (type == 3 || type == 4)
                p->GetPlaybackMgr()->PausePlay(false);
        }
        line->setSyncPause(true);
        m_sync = false;
        line->setSyncPlay(false);
    }
    RefreshPlayCtrl();
}

void PlayBackForm::OnPlaySyncRecord(N_TIME_T lPlayTime, RECORD_SRC_E enPlaySrc)
{
    if (!m_sync)
        return;
    m_syncStopped = false;
    // Panes beyond 16 of a large layout have no channel.
    const int count = qMin(PaneCountOfLayout(), kPbPanes);
    for (int i = 0; i < count; ++i) {
        if (VideoPlaybackMgr* m = MgrAt(i)) {
            m->SetSync(true);
            m->PlayByTime(lPlayTime, enPlaySrc, m_speed);
        }
    }
    RefreshPlayCtrl();
    ui->oRightPanel->pFileView->SetPlayTime(lPlayTime);
}

void PlayBackForm::OnSyncPlayTime(RECORD_SRC_E source, N_TIME_T lStdTime, N_TIME_T lThreshold)
{
    if (!m_sync)
        return;
    const int count = qMin(PaneCountOfLayout(), kPbPanes);
    for (int i = 0; i < count; ++i) {
        if (VideoPlaybackMgr* m = MgrAt(i)) {
            m->SetSync(true);
            m->SyncPlayTime(source, lStdTime, lThreshold, m_speed);
        }
    }
    ui->oRightPanel->pFileView->SetPlayTime(lStdTime);
}

// ---- full screen ----

void PlayBackForm::OnFullScreen()
{
    if (!m_fullScreen) {
        m_fullScreen = true;
        m_controls = false;
        UpdateLayout();
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QTimer::singleShot(100, this, &PlayBackForm::OnFullScreenTimeout);
    } else {
        m_fullScreen = false;
        UpdateLayout();
        setWindowFlags(Qt::SubWindow);
        showNormal();
        emit sig_full_screen(GetPageId(), false);
        m_panelTimer->stop();
    }
    ui->oPlayCtrl->SetFullScreenButton(m_fullScreen);
    ui->oVideoPlay->SetFullScreenState(m_fullScreen);
}

void PlayBackForm::OnFullScreenTimeout()
{
    if (!m_fullScreen)
        return;
    emit sig_full_screen(GetPageId(), true);
    showFullScreen();
    QWidget* anchor = parentWidget() ? parentWidget() : this;
    if (QScreen* screen = anchor->screen())
        setGeometry(screen->geometry());
}

void PlayBackForm::OnMouseMoveInPane()
{
    if (!m_fullScreen)
        return;
    if (ui->oPlayCtrl->isHidden()) {
        m_controls = true;
        UpdateLayout();
        m_panelTimer->start(200);
    }
    m_idleTicks = 0;
}

void PlayBackForm::OnShowPanelTimeout()
{
    if (m_playbackType == kPbTypeSmart)
        return;
    if (m_idleTicks <= 14) {
        ++m_idleTicks;
        return;
    }
    const bool overTimeline =
        ui->oSearchResult->isVisible()
        && ui->oSearchResult->rect().contains(ui->oSearchResult->mapFromGlobal(QCursor::pos()));
    if (ui->oPlayCtrl->IsCursorInside() || overTimeline) {
        m_idleTicks = 0;
        return;
    }
    m_controls = false;
    UpdateLayout();
    m_idleTicks = 0;
    m_panelTimer->stop();
}

// ---- tags ----

void PlayBackForm::OnQuickTag()
{
    if (ui->oSearchResult->playSource() != REC_SRC_CENTER) {
        OMNILO_LOG(2, QStringLiteral("Dev tag record not support"));
        return;
    }
    int pos = 0;
    ui->oSearchResult->getPlayPos(pos);
    AddTagAtTime(QStringLiteral("TAG"), pos);
}

void PlayBackForm::OnDetailTag()
{
    if (ui->oSearchResult->playSource() != REC_SRC_CENTER) {
        OMNILO_LOG(2, QStringLiteral("Dev tag record not support"));
        return;
    }
    OnPausePlay(false);
    int pos = 0;
    ui->oSearchResult->getPlayPos(pos);
    PlaybackCustomTag dialog;
    dialog.SetTagInfo(QString(), pos);
    if (dialog.exec() == 1) {
        QString name;
        dialog.GetTagName(name);
        AddTagAtTime(name, pos);
    }
    OnPausePlay(true);
}

void PlayBackForm::AddTagAtTime(const QString& name, N_TIME_T time)
{
    if (time <= 0)
        return;
    CPlaybackTagInfo tag;
    tag.tagTime = time;
    tag.tagName = name.toUtf8().toStdString();
    if (m_sync) {
        for (int i = 0; i < kPbPanes; ++i) {
            VideoPlay* p = PaneAt(i);
            if (!p || p->PlayStatus().playType != 4)
                continue;
            tag.chnId = p->PlayStatus().channel;
            p->GetPlaybackMgr()->AddTag(tag, uint(ui->oSearchResult->playSource()));
        }
        return;
    }
    if (!CheckSelectedPane())
        return;
    VideoPlay* pane = PaneAt(SelectedPaneIndex());
    tag.chnId = pane->PlayStatus().channel;
    pane->GetPlaybackMgr()->AddTag(tag, uint(pane->GetPlaybackMgr()->GetCurrentSource()));
}

void PlayBackForm::OnFinishAddTag(CPlaybackTagInfo& oTagInfo, int pane)
{
    if (pane != SelectedPaneIndex())
        return;
    ui->oRightPanel->pTagView->FinishAddTag(oTagInfo);
    ui->oRightPanel->SetTagListChecked(true);
}

void PlayBackForm::OnModifyOrDelTag(CPlaybackTagInfo& tag, bool del)
{
    if (VideoPlaybackMgr* m = MgrAt(SelectedPaneIndex()))
        m->ModifyOrDelTag(tag, del, m_playbackType == 100);
}

void PlayBackForm::OnFinishTagModifyDel(CPlaybackTagInfo& tag, bool deleted)
{
    ui->oRightPanel->pTagView->FinishTagModifyDel(tag, deleted);
}

void PlayBackForm::OnPlayTagTime(N_TIME_T time, int advance)
{
    if (!CheckSelectedPane())
        return;
    const N_TIME_T start =
        PlaybackPageRules::TagPlayStart(time, advance, CCommonUtil::IsPlayForward(m_speed) != 0);
    if (m_sync) {
        ui->oSearchResult->OnPlayRecord(start, REC_SRC_CENTER);
        return;
    }
    VideoPlaybackMgr* m = MgrAt(SelectedPaneIndex());
    m->SetSync(false);
    m->PlayByTime(start, REC_SRC_CENTER, m_speed);
}

// ---- locks ----

void PlayBackForm::OnLockRecord(bool start)
{
    if (!CheckSelectedPane())
        return;
    N_TIME_T at = 0;
    const bool atCursor = MarkAtCursor(at);
    MgrAt(SelectedPaneIndex())->RecordLock(start, false, atCursor, at);
}

void PlayBackForm::OnSetRecordLockStartTime(N_TIME_T begin, int pane)
{
    if (pane == SelectedPaneIndex())
        ui->oSearchResult->setLockMarkStart(int(begin));
}

void PlayBackForm::OnSetRecordLock(N_TIME_T begin, N_TIME_T end)
{
    if (!CheckSelectedPane())
        return;
    VideoPlay* pane = PaneAt(SelectedPaneIndex());
    CPlaybackLockInfo lock;
    lock.chnId = pane->PlayStatus().channel;
    lock.recordSrc = pane->GetPlaybackMgr()->GetCurrentSource();
    lock.beginTime = begin;
    lock.endTime = end;
    PlaybackLockDetail dialog;
    dialog.SetLockInfo(lock);
    if (dialog.exec() == 1)
        pane->GetPlaybackMgr()->AddLock(dialog.m_lockInfo);
}

void PlayBackForm::OnFinishAddLock(CPlaybackLockInfo& oLockInfo, int pane)
{
    if (pane != SelectedPaneIndex())
        return;
    ui->oRightPanel->pLockFile->SelectLock(&oLockInfo);
    ui->oSearchResult->OnShowLock(&oLockInfo);
    ui->oRightPanel->SetLockListChecked(true);
}

void PlayBackForm::OnShowLock(CPlaybackLockInfo* pLockInfo)
{
    if (!pLockInfo) {
        OMNILO_LOG(4, QStringLiteral("pLockInfo is null"));
        return;
    }
    CPlaybackLockInfo copy = *pLockInfo;
    ui->oRightPanel->pLockFile->SelectLock(&copy);
    ui->oSearchResult->OnShowLock(&copy);
}

void PlayBackForm::OnUnlockRecord(CPlaybackLockInfo* pLockInfo)
{
    if (!CheckSelectedPane())
        return;
    if (!pLockInfo) {
        OMNILO_LOG(4, QStringLiteral("pLockInfo is null"));
        return;
    }
    MgrAt(SelectedPaneIndex())->DelLock(*pLockInfo);
}

void PlayBackForm::OnFinishDelLock(int pane, CPlaybackLockInfo& oInfo)
{
    if (pane != SelectedPaneIndex())
        return;
    ui->oRightPanel->pLockFile->FinishDelLock(oInfo);
    ui->oSearchResult->OnDelLock(oInfo);
}

// ---- clips and downloads ----

void PlayBackForm::OnRecordCut(bool bCutting, int nId)
{
    VideoPlaybackMgr* m = MgrAt(nId);
    if (!m) {
        OMNILO_LOG(3, QStringLiteral("Invalid pane [%1]").arg(nId));
        return;
    }
    N_TIME_T at = 0;
    const bool atCursor = MarkAtCursor(at);
    m->RecordCut(bCutting, false, atCursor, at);
}

bool PlayBackForm::MarkAtCursor(N_TIME_T& time) const
{
    // In step the panes share the timeline's clock; alone a pane marks its own play time.
    time = 0;
    if (!m_sync)
        return false;
    int pos = 0;
    ui->oSearchResult->getPlayPos(pos);
    time = pos;
    return true;
}

void PlayBackForm::OnSetDowStartTime(N_TIME_T begin, int pane)
{
    if (pane == SelectedPaneIndex())
        ui->oSearchResult->setDownloadStart(int(begin));
}

void PlayBackForm::OnSetDowEndTime(int pane)
{
    if (pane == SelectedPaneIndex())
        ui->oSearchResult->setDownloadStart(-1);
}

void PlayBackForm::OnDownloadRecrod(N_TIME_T lBegin, N_TIME_T lEnd)
{
    if (!CheckSelectedPane())
        return;
    const auto accepted = [this](CHN_ID channel) { return HasDownloadRight(channel); };
    PlaybackFileView::RecordMap shown;
    ui->oRightPanel->pFileView->GetRecordMap(shown);
    ALARM_RECORD_MAP records = PlaybackPageRules::FilterDownloadRecords(shown, accepted);
    const VideoPlaybackMgr* m = MgrAt(SelectedPaneIndex());
    CRecordBean clip;
    clip.chnId = m->GetChannel();
    clip.beginTime = lBegin;
    clip.endTime = lEnd;
    clip.recordSrc = m->GetCurrentSource();
    clip.recordType = m->GetRecordType();
    PlaybackTagView::TagMap tagsShown;
    ui->oRightPanel->pTagView->GetTagMap(tagsShown);
    CHN_TAG_MAP tags = PlaybackPageRules::FilterDownloadTags(tagsShown, accepted);
    PlaybackLockFile::LockMap locksShown;
    ui->oRightPanel->pLockFile->GetLockMap(locksShown);
    CHN_LOCK_MAP locks = PlaybackPageRules::FilterDownloadLocks(locksShown, accepted);
    PlaybackDownloadPort::Run(records, clip, tags, locks, m_playbackType, this);
}

void PlayBackForm::OnRecordDownload()
{
    if (!CheckSelectedPane())
        return;
    if (m_currentChannel != -1 && !HasDownloadRight(m_currentChannel)) {
        ShowInfo(tr("You do not have permission for this operation."));
        return;
    }
    const QDate day = MgrAt(SelectedPaneIndex())->GetPlayDate();
    OnDownloadRecrod(PbSeconds(QDateTime(day, QTime(0, 0, 0))),
                     PbSeconds(QDateTime(day, QTime(23, 59, 59))));
}

// ---- smart search and favourites ----

void PlayBackForm::GetSelSmartChn(CHN_ID chn)
{
    m_currentChannel = chn;
    if (m_playbackType != kPbTypeSmart)
        return;
    m_checked = chn > 0 ? QList<CHN_ID>{chn} : QList<CHN_ID>{};
    int year = 0;
    int month = 0;
    ui->oCalendar->GetCurrentPage(year, month);
    OnCalendarCurrentPageChanged(year, month);
}

void PlayBackForm::OnDrawSmartArea(bool on)
{
    if (VideoPlay* pane0 = PaneAt(0))
        pane0->DrawSmartArea(on);
}

void PlayBackForm::OnClearOrFullScreenDraw(bool full)
{
    if (m_smartSearch->smartAreaMode())
        m_smartSearch->setAllArea(full);
}

void PlayBackForm::OnSmartRecordSearch(bool bSmartOnly)
{
    VideoPlaybackMgr* m = MgrAt(0);
    if (!m)
        return;
    const uint mask = bSmartOnly ? uint(ui->oSearchResult->playSource()) : 3u;
    m->RecordSmartSearch(m_currentChannel, mask, m_currentDate, m_smartSearch->getSmartArea(),
                         ui->oPlayCtrl->GetSensitivity(), bSmartOnly);
}

void PlayBackForm::OnOpenCollectDialog(CHN_ID chn)
{
    if (chn < 0)
        return;
    ChannelCollectDialog dialog(chn, 2, this);
    dialog.exec();
}

void PlayBackForm::on_oDivider_clicked()
{
    m_rightPanel = !m_rightPanel;
    ShowRightPanel();
}

void PlayBackForm::OnHideShowCollectPanel(bool show)
{
    ui->btnCollect->setVisible(show);
}

void PlayBackForm::OnShowColFlag(bool show)
{
    ui->oGroupPanel->OnShowColFlag(show);
}
