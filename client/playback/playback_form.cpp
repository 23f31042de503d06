/*
 * Builds and drives the playback page. The constructor sets up the widgets; connectForm and
 * connectPane then route signals from the play bar, timeline, right panel and every pane's
 * controller into this form. Helpers turn pane indexes into panes and controllers, with null for
 * any index outside 0..kPbPanes-1. UpdateLayout, ApplyPlaybackType and ApplyTypePaneLayout show or
 * hide widgets and set the pane grid from m_playbackType and m_recordSource. A switch of source or
 * type stops the panes and clears the results before the new state is applied. Closing the page
 * resets it to device source and type 0.
 */
#include "playback/playback_form.h"
#include "playback/playback_form_detail.h"

using namespace playback_form_detail;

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
    // An exclusive group keeps exactly one of the device and local buttons checked. The source
    // slots re-check the old button when the user declines a switch.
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
    // Create may return no widget. In that case the view page stays empty, and no view search can
    // start from it.
    PlaybackViewPort::Views views = PlaybackViewPort::Create(ui->oView);
    m_viewPanel = views.widget;
    m_selectedView = views.selectedView;
    if (m_viewPanel) {
        viewLayout->addWidget(m_viewPanel);
        // This is a string-based connection, so a signature mismatch shows only at run time, not
        // at compile time.
        connect(m_viewPanel, SIGNAL(play_view(CViewBean&)), this,
                SLOT(OnViewRecordSearch(CViewBean&)));
    }
    // Each toggle button is tied to its page in the stacked widget and registered with
    // channel_collect. All of them must be added before the Init call below.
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

    // This must come before connectForm, which reaches each pane through PaneAt and thus through
    // oVideoPlay.
    ui->oVideoPlay->Init(nScreenId, false, kPbPanes);
    // Only the interval is set here; nothing in this constructor starts the timer.
    m_panelTimer->setInterval(200);

    // When the splitter resizes, the left side keeps its size and the right side takes the extra
    // space.
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    ui->stackedWidget->setCurrentWidget(ui->oGroupPanel);
    // The panels start from the member defaults for source and type, and UpdateLayout reads the
    // same members.
    ui->oGroupPanel->setRecordSource(m_recordSource);
    ui->oGroupPanel->setPlaybackType(m_playbackType);
    ui->oPlayCtrl->SetPlaybackType(m_playbackType);
    ui->oRcdType->selectValue(m_playbackType);

    UpdateLayout();

    // The default range is the whole of today, 00:00:00 to 23:59:59. onPageClosed restores the
    // same range.
    const QDate today = QDate::currentDate();
    ui->oStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->oEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    for (CustomDateTimeEdit* edit : {ui->oStartTime, ui->oEndTime}) {
        edit->SetCalendarMode(2);
        edit->SetTimeFormat(0);
    }

    // These object names are the selectors the style sheet rules match. SearchType gets an empty
    // name so that none of them applies to it.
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

    // Signals are connected only after every widget is configured, so the setup calls above
    // trigger none of this form's slots.
    connectForm();
    ShowRightPanel();
    ui->oVideoPlay->SetSelPane(0);
}

PlayBackForm::~PlayBackForm()
{
    // Pane 0 outlives this body and must not keep the area.
    if (VideoPlay* pane0 = PaneAt(0))
        pane0->SetSmartSearch(false, nullptr);
    // m_smartSearch has no parent, so it is deleted here by hand. It is first detached from pane 0
    // and from its play window so nothing is left pointing at it.
    m_smartSearch->setPlayWindow(nullptr, 0);
    delete m_smartSearch;
    delete ui;
}

// ---- connections ----

void PlayBackForm::connectForm()
{
    Ui::PlayBackForm* f = ui;
    // activated(int) is emitted only for a user's choice, not for selectValue. For that reason
    // onPageClosed calls OnSetPlaybackType itself.
    connect(f->oRcdType, qOverload<int>(&QComboBox::activated), this,
            &PlayBackForm::OnSetPlaybackType);
    connect(f->btnDeviceRecord, &QPushButton::clicked, this,
            &PlayBackForm::OnBtnDeviceRecordClicked);
    connect(f->btnLocalRecord, &QPushButton::clicked, this, &PlayBackForm::OnBtnLocalRecordClicked);
    // Both radio buttons share one slot, which works out the new type from whichever button is now
    // checked.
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
    // The smart area's draw signal goes straight to the play bar, bypassing this form.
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
    // The layout picker may be absent; the connection is made only when it exists.
    if (bar->layoutPicker())
        connect(bar->layoutPicker(), &PlayCtrlLayout::OnClickLayout, f->oVideoPlay,
                &VideoManager::SetPaneLayout);

    PlayBackTimelineForm* line = f->oSearchResult;
    // qOverload picks between the two OnPlayRecord slots. The timeline sends a time and source,
    // while the right panel sends a record pointer, for files and tag files alike.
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
    // Every pane index is connected, not just the panes the current layout shows.
    for (int i = 0; i < kPbPanes; ++i)
        connectPane(i);
}

void PlayBackForm::connectPane(int pane)
{
    VideoPlay* p = PaneAt(pane);
    // A missing pane is skipped, so its controller signals stay unconnected.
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
    // The two refresh_record overloads differ in shape. One carries a day's records with the pane
    // that asked for them; the other carries a map per channel. The same split applies to tags and
    // locks below.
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
    // The lock button's state goes straight to the play bar.
    connect(m, &C::setBtnLockStatus, ui->oPlayCtrl, &PlaybackPlayctrl::OnSetBtnLockStatus);
    connect(m, qOverload<RECORD_SRC_E, int>(&C::finish_playback), this,
            &PlayBackForm::OnFinshRecPlay);
    connect(m, &C::finish_close_playback, this, &PlayBackForm::OnFinishClosePlayBack);
}

// ---- helpers ----

VideoPlay* PlayBackForm::PaneAt(int pane) const
{
    // An index outside 0..kPbPanes-1 yields null; an index in range still yields whatever Pane
    // returns, which callers check.
    return pane >= 0 && pane < kPbPanes ? ui->oVideoPlay->Pane(pane) : nullptr;
}

VideoPlaybackMgr* PlayBackForm::MgrAt(int pane) const
{
    VideoPlay* p = PaneAt(pane);
    return p ? p->GetPlaybackMgr() : nullptr;
}

int PlayBackForm::SelectedPaneIndex() const
{
    // The value is not checked here; CheckSelectedPane does that.
    return ui->oVideoPlay->SelectedPane();
}

bool PlayBackForm::CheckSelectedPane(int level)
{
    const int pane = SelectedPaneIndex();
    // The check needs both an index in range and an existing pane. For example, -1 logs "Invalid
    // pane [-1]" at the given level and returns false.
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
    // An unknown channel, meaning GetChnInfo does not return 0, counts as having no download
    // right.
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
    // This collects the channel of every pane's controller that reports a channel above 0. Two
    // panes on the same channel add it twice.
    for (int i = 0; i < kPbPanes; ++i) {
        const VideoPlaybackMgr* m = MgrAt(i);
        if (m && m->GetChannel() > 0)
            playing.append(m->GetChannel());
    }
    ui->oGroupPanel->setPlayingChannels(playing);
    // The tree is redrawn later rather than here.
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
    // The local source shows the record/picture radio buttons in place of the type combo.
    const bool local = m_recordSource == kPbSourceLocal;
    f->frame_tagKeyWords->hide();
    f->oRadioBtnPanel->setVisible(local);
    f->oFrameRcdType->setVisible(!local);
    f->SearchType->setVisible(!m_fullScreen);
    // The saved-view page is offered only for the device source and types other than smart.
    f->btnView->setVisible(m_playbackType != kPbTypeSmart && !local);
    // When the view page is unavailable, the tree page is forced so the stacked widget cannot stay
    // on a hidden page.
    if (m_playbackType == kPbTypeSmart || local) {
        f->btnGroup->setChecked(true);
        f->btnView->setChecked(false);
        f->stackedWidget->setCurrentWidget(f->oGroupPanel);
    }
    // The bar and timeline show outside full screen; in full screen they show only while
    // m_controls is set. For example, full screen with m_controls false hides both.
    const bool barShown = !m_fullScreen || m_controls;
    // Type 0 and smart use the day timeline and calendar, and smart also drops the right panel.
    // The range kinds use the time range instead. Type 2001 swaps the video grid for the picture
    // panel. An unknown type is logged and leaves every widget as it was.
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
    // The divider stays visible so the panel can be reopened. Its checked state is the inverse of
    // the panel's visibility.
    ui->oDivider->show();
    ui->oRightPanel->setVisible(m_rightPanel);
    ui->oDivider->setChecked(!m_rightPanel);
}

void PlayBackForm::RefreshPlayCtrl()
{
    // Without a valid selected pane, the bar keeps its last state.
    if (!CheckSelectedPane())
        return;
    VideoPlay* pane = PaneAt(SelectedPaneIndex());
    CPlayStatusBean status = pane->PlayStatus();
    // In synchronous play of type 0, the bar shows the shared state: play type 4, paused while
    // m_syncStopped is set, and the form's speed. This replaces the pane's own state.
    if (m_playbackType == 0 && m_sync) {
        status.playType = 4;
        status.paused = m_syncStopped ? 1 : 0;
        status.playSpeed = m_speed;
    }
    const bool locking = pane->IsRecordLocking();
    const int source = pane->GetPlaybackMgr()->GetCurrentSource();
    PlaybackFileView::RecordMap map;
    ui->oRightPanel->pFileView->GetRecordMap(map);
    // The list counts as empty until a channel whose info can be read has a non-empty list.
    // Channels whose info fails are skipped. For example, {5: [], 7: [r]} gives false once channel
    // 7 is reached.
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
    // When the grid is off, or pane 0 is missing, the smart search loses its play window.
    if (!on || !pane0)
        m_smartSearch->setPlayWindow(nullptr, 0);
}

void PlayBackForm::OnSetPlaybackType(int)
{
    // The argument is ignored; the type comes from the combo's current value after normalising.
    const int type = PlaybackPageRules::NormalizePlaybackType(ui->oRcdType->currentValue());
    if (type == m_playbackType)
        return;
    // Area drawing is closed only when leaving smart mode.
    if (type != kPbTypeSmart && m_smartSearch->smartAreaMode())
        m_smartSearch->openSmartAreaDraw(false);
    // The panes are closed and the lists cleared while the old type is still in force.
    OnCloseAll();
    // This must be set before ApplyPlaybackType, because UpdateLayout reads the member, not the
    // argument.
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
    // Because UpdateLayout reads m_playbackType, callers set the member before calling this.
    UpdateLayout();
    ui->oGroupPanel->setPlaybackType(type);
    // The first flag is false only for smart type; the other flags are always false here.
    ui->oGroupPanel->SetTreeMode(type != kPbTypeSmart, false, false, false);
    ui->oSearchResult->setPlaybackType(type);
    ui->oRightPanel->SetPlaybackType(type);
    ui->oPlayCtrl->SetPlaybackType(type);
    ui->oGroupPanel->setRecordSource(m_recordSource);
    // This runs last so the bar reflects the new type and panel setup.
    RefreshPlayCtrl();
}

void PlayBackForm::ApplyTypePaneLayout(int type)
{
    // Types 2000 and 2001 leave m_rightPanel as it is, and every other type sets it. All listed
    // kinds use layout 0; type 0 and any unlisted type fall to the default and use layout 3.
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
        // Smart type resets render scale on pane 0's window and makes the favourites tree
        // uncheckable.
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
    // Only an accepted dialog allows the switch; closing it counts as declining.
    return MyMessagBox::ShowMessage(
               1, tr("Switching the source will clear current search results. Continue?"))
           == QDialog::Accepted;
}

void PlayBackForm::OnBtnDeviceRecordClicked()
{
    // Clicking the source already in force changes nothing and shows no dialog.
    if (m_recordSource == kPbSourceDevice)
        return;
    if (!ConfirmSourceSwitch()) {
        if (m_recordSource == kPbSourceLocal)
            ui->btnLocalRecord->setChecked(true);
        return;
    }
    // Leaving local pictures clears the pictures but does not close the panes; leaving local
    // records closes the panes.
    if (m_playbackType == 2001) {
        ui->oPicturePanel->ClearPictures();
        ui->oRightPanel->pPictureView->ClearPictures();
        RefreshPlayingChannels();
    } else if (m_playbackType == 2000) {
        OnCloseAll();
    }
    m_recordSource = kPbSourceDevice;
    m_speed = 3;
    // Device types come from the combo, which is enabled again here.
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
    // The local type follows the radio buttons: record gives 2000 and picture gives 2001.
    m_playbackType = ui->radioBtnRecord->isChecked() ? 2000 : 2001;
    OnCloseAll();
    m_speed = 3;
    ui->oSearchResult->resetTimeline();
    m_checked.clear();
    ClearCalendarMarks();
    m_currentChannel = -1;
    // Local playback has no smart mode, so any open area drawing is closed whatever the previous
    // type.
    if (m_smartSearch->smartAreaMode())
        m_smartSearch->openSmartAreaDraw(false);
    AttachSmartGrid(false);
    ApplyPlaybackType(m_playbackType);
    ApplyTypePaneLayout(m_playbackType);
}

void PlayBackForm::OnRadioBtnClicked()
{
    if (ui->radioBtnPicture->isChecked()) {
        // This switches only between 2000 and 2001. Clicking the type already shown, or any click
        // under a device type, returns at once.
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
    // Only the layout and panels are re-applied; the pane grid stays as it is.
    ApplyPlaybackType(m_playbackType);
}

void PlayBackForm::OnCloseAll()
{
    // In sync play the shared clock is stopped and the timeline's sync time reset to 0, together
    // with the panes.
    if (m_sync) {
        m_syncStopped = true;
        ui->oSearchResult->setSyncPause(true);
        ui->oSearchResult->setSyncTime(0);
    }
    // Every pane index is stopped and its controller's playback closed, including panes outside
    // the current layout.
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
    // Full-area selection is set before drawing is closed.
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
    // A type the combo cannot yield makes OnSetPlaybackType see a change from the 0 selected
    // below. It therefore runs the full reset instead of returning early.
    m_playbackType = kPbUnusedType;
    ui->oPicturePanel->ClearPictures();
    ui->oRightPanel->pPictureView->ClearPictures();
    m_recordSource = kPbSourceDevice;
    // setChecked does not emit clicked, so no confirmation dialog appears.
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
    // In full screen, Escape goes only to OnFullScreen and is not passed on.
    if (m_fullScreen && event->key() == Qt::Key_Escape) {
        OnFullScreen();
        return;
    }
    PageForm::keyReleaseEvent(event);
}

// ---- smart search and favourites ----

void PlayBackForm::GetSelSmartChn(CHN_ID chn)
{
    // The channel is recorded for every type, but only smart type narrows the checked list and
    // requeries.
    m_currentChannel = chn;
    if (m_playbackType != kPbTypeSmart)
        return;
    // A channel of 0 or below leaves the checked list empty.
    m_checked = chn > 0 ? QList<CHN_ID>{chn} : QList<CHN_ID>{};
    int year = 0;
    int month = 0;
    ui->oCalendar->GetCurrentPage(year, month);
    // The calendar's visible month is queried again for the new channel.
    OnCalendarCurrentPageChanged(year, month);
}

void PlayBackForm::OnDrawSmartArea(bool on)
{
    // Smart areas are drawn only on pane 0.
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
    // Smart search always runs on pane 0's controller, using the current channel and
    // m_currentDate. Without that pane, nothing happens.
    VideoPlaybackMgr* m = MgrAt(0);
    if (!m)
        return;
    // A smart-only search uses the timeline's play source as its source mask.
    const uint mask = bSmartOnly ? uint(ui->oSearchResult->playSource()) : 3u;
    m->RecordSmartSearch(m_currentChannel, mask, m_currentDate, m_smartSearch->getSmartArea(),
                         ui->oPlayCtrl->GetSensitivity(), bSmartOnly);
}

void PlayBackForm::OnOpenCollectDialog(CHN_ID chn)
{
    // A negative channel opens no dialog.
    if (chn < 0)
        return;
    ChannelCollectDialog dialog(chn, 2, this);
    dialog.exec();
}

// setupUi connects this slot by its name.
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
