// The playback page's searches: what is asked of the library, the results it shows and the
// channels and calendar days they are for.

#include "playback/playback_form.h"
#include "playback/playback_form_detail.h"

using namespace playback_form_detail;

// ---- search ----

void PlayBackForm::on_btnQuery_clicked()
{
    // On the view page the query searches the selected view. m_selectedView gives its id, and -1
    // or a missing callback means none. The view is searched only when ViewGetElement returns 0.
    if (ui->stackedWidget->currentWidget() == ui->oView) {
        const qint64 id = m_selectedView ? m_selectedView() : -1;
        if (id == -1)
            return;
        CViewBean view;
        if (Svc()->ViewGetElement(id, view) == 0)
            OnViewRecordSearch(view);
        return;
    }
    // Otherwise the checked channels of the group or collection tree are searched.
    const QList<CHN_ID> channels = GetSelIdList();
    if (channels.isEmpty()) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    SearchChannels(channels);
}

void PlayBackForm::SearchChannels(const QList<CHN_ID>& channels)
{
    // Type 0 searches each channel's day in its own pane, and smart search uses the current
    // channel. The range types run one search through pane 0, and any other type is only logged.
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
    // Smart search uses only the current channel, and only when it is above 0.
    if (m_playbackType == kPbTypeSmart) {
        if (m_currentChannel > 0)
            ids.append(m_currentChannel);
        return ids;
    }
    if (ui->stackedWidget->currentWidget() == ui->oGroupPanel) {
        QList<qlonglong> checked;
        ui->oGroupPanel->GetCheckedChannels(checked, false);
        // Duplicate ids from the group tree are kept once, in first-seen order.
        for (qlonglong id : checked) {
            if (!ids.contains(id))
                ids.append(id);
        }
    } else {
        ui->oCollect->GetCheckedChannels(ids, false);
    }
    // With more than kPbPanes channels, the user is told and only the first kPbPanes are kept.
    if (ids.size() > kPbPanes) {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kPbPanes));
        ids = ids.mid(0, kPbPanes);
    }
    return ids;
}

void PlayBackForm::OnViewRecordSearch(CViewBean& view)
{
    // Only the day search takes the view's layout.
    if (m_playbackType == 0)
        ui->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(view.layout));
    OnCloseAll();
    // Pane 0 is selected so that QueryRecords plans the view's channels with pane 0 as the
    // selected pane.
    if (SelectedPaneIndex() != 0)
        ui->oVideoPlay->SetSelPane(0);
    // Sequence and empty panes have no channel; a device code names the channel as in the
    // view editor.
    const QList<CHN_ID> channels =
        PlaybackPageRules::ViewSearchChannels(view, [](CHN_ID stored, const std::string& key) {
            return ResolveResChannel(stored, key);
        });
    // Smart search cannot search a view, so it stops after the channels are resolved.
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
    // The calendar's selected day becomes both the page's date and the timeline's date.
    m_currentDate = ui->oCalendar->selectedDate();
    ui->oSearchResult->setDate(m_currentDate);
    // The plan pairs pane indexes with channels, given the selected pane and the layout's pane
    // count; a growTo above 0 asks for a larger layout.
    const PlaybackPageRules::PaneAssignment plan =
        PlaybackPageRules::AssignPanes(selected, channels, PaneCountOfLayout());
    const int recordType = PlaybackPageRules::GetRecordType(0);
    // Every pane closed before the first search starts: the searches' workers would hold
    // up the closing panes' reads of the library.
    for (const auto& entry : plan.panes) {
        VideoPlay* pane = PaneAt(entry.first);
        if (!pane)
            continue;
        VideoPlaybackMgr* m = pane->GetPlaybackMgr();
        // Each planned pane is stopped and closed, then given the new date and the page's sync
        // state.
        pane->StopPlay();
        m->ClosePlayback();
        m->SetPlayDate(m_currentDate);
        m->SetSync(m_sync);
    }
    for (const auto& entry : plan.panes) {
        VideoPlay* pane = PaneAt(entry.first);
        if (!pane)
            continue;
        VideoPlaybackMgr* m = pane->GetPlaybackMgr();
        // In step, panes only search and wait for OnPlaySyncRecord; otherwise each pane searches
        // and plays.
        if (m_sync)
            m->SearchRecord(entry.second, kPbSourceDevice, recordType, m_currentDate);
        else
            m->SearchAndPlayback(entry.second, kPbSourceDevice, recordType, m_currentDate);
        // The channel placed in the selected pane becomes the current channel.
        if (entry.first == selected)
            m_currentChannel = entry.second;
    }
    // Month marks from earlier checks are cleared, and the trees are unchecked after the search.
    ClearCalendarMarks();
    if (plan.growTo > 0)
        ui->oVideoPlay->SetPaneLayoutByCount(plan.growTo);
    UncheckTrees();
}

void PlayBackForm::QuerySmartRecords()
{
    // Smart search needs a current channel, and only pane 0 is stopped, closed and given the date.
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
    // The last argument here is false, whereas OnPlayRecord passes true when it reruns the search
    // on another source.
    m->RecordSmartSearch(m_currentChannel, 3, m_currentDate, m_smartSearch->getSmartArea(),
                         ui->oPlayCtrl->GetSensitivity(), false);
}

void PlayBackForm::QueryRange(int type, const QList<CHN_ID>& channels)
{
    const N_TIME_T begin = PbSeconds(ui->oStartTime->dateTime());
    const N_TIME_T end = PbSeconds(ui->oEndTime->dateTime());
    // Local record and picture searches, 2000 and 2001, pass 0 as the span limit, and the others
    // are held to one week. For example, a start of 10:00 and an end of 09:00 on the same day
    // gives NotEarlier.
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
    // All panes are closed, and pane 0's manager runs the search for every channel.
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
        // The remaining types, kPbTypeEvent and 3000, search device recordings of the type chosen
        // in the record type box.
        m->SearchAlarmRecord(channels, kPbSourceDevice,
                             PlaybackPageRules::GetRecordType(ui->oRcdType->currentValue()), begin,
                             end);
        break;
    }
    // The group tree marks the searched channels as playing.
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
    // A null map is ignored, just like an answer for another pane or another day.
    VideoPlaybackMgr* m = records ? AnswerTarget(date, pane) : nullptr;
    if (!m)
        return;
    // The selected pane's answer names its channel: a refresh of the pane between its
    // closing and this answer found none. A closing pane's empty answer names none.
    if (m->GetChannel() > 0)
        m_currentChannel = m->GetChannel();
    // The timeline also gets the manager's clip start, so an open clip mark stays shown.
    ui->oSearchResult->setRecords(m->GetChannel(), date, *records, int(m->ClipBegin()));
    ui->oRightPanel->pFileView->SetDayRecords(m->GetChannel(), date, records);
    RefreshPlayCtrl();
}

void PlayBackForm::OnRefreshRecord(std::map<CHN_ID, RECORD_LIST>& records)
{
    PlaybackFileView::RecordMap map;
    // Local search answers hold one list per channel, and each is filed under REC_SRC_LOCAL for
    // the file view.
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
    // The pane index is checked against kPbPanes before AnswerTarget uses it.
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
    // Only the selected pane moves the timeline cursor and the file view's play time.
    if (pane != SelectedPaneIndex())
        return;
    ui->oSearchResult->setPlayPos(time);
    ui->oRightPanel->pFileView->SetPlayTime(time);
}

void PlayBackForm::OnFinshRecPlay(RECORD_SRC_E source, int nPanelId)
{
    if (nPanelId != SelectedPaneIndex())
        return;
    // The selected pane's play source is shown in both the timeline and the right panel.
    ui->oSearchResult->setPlaySource(source);
    ui->oRightPanel->SetPlaySource(source);
    RefreshPlayCtrl();
}

void PlayBackForm::OnFinishClosePlayBack()
{
    // Closing a playback clears the shown source.
    ui->oSearchResult->setPlaySource(REC_SRC_NONE);
    ui->oRightPanel->SetPlaySource(REC_SRC_NONE);
}

void PlayBackForm::OnSelPaneRefresh()
{
    const int pane = SelectedPaneIndex();
    VideoPlaybackMgr* m = MgrAt(pane);
    if (!m)
        return;
    // In step the shared date stays; otherwise the page takes the pane's own play date.
    if (!m_sync)
        m_currentDate = m->GetPlayDate();
    m_currentChannel = m->GetChannel();
    // Only the day search redraws the lists and the timeline for the pane.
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
    // With no valid selected pane, or no records for the date, every view gets channel -1 or the
    // pane's channel with empty lists, which clears it. Tags and locks are read only when the day
    // has records.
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
    // Clip and lock starts of -1 mean there is no mark.
    ui->oSearchResult->setLockMarkStart(lockBegin);
    ui->oSearchResult->setPlaySource(source);
}

// ---- channels and calendars ----

void PlayBackForm::setCheckedChannels(QList<CHN_ID>& channels)
{
    ui->oGroupPanel->SetCheckedIds(QList<qlonglong>(channels.begin(), channels.end()),
                                   TREE_NODE_VIDEO, true);
    // Checking ids in the group tree runs the same update as a check made by the user.
    OnChnCheckedChanged();
}

void PlayBackForm::OnChnCheckedChanged()
{
    // Checks matter only in the day search.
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
    // The rules update m_checked; when they report no change, nothing else happens.
    if (!PlaybackPageRules::UpdateCheckedChannels(m_checked, channels, overLimit))
        return;
    if (overLimit) {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kPbPanes));
        // Both trees are brought back to the channels kept.
        const QList<qlonglong> kept(m_checked.begin(), m_checked.end());
        // Over the limit, only the tree the change came from is reset to the kept channels.
        if (fromTree)
            ui->oGroupPanel->SetCheckedIds(kept, TREE_NODE_VIDEO, true);
        else
            ui->oCollect->SetCheckedIds(kept, TREE_NODE_VIDEO, true);
    }
    if (m_checked.isEmpty()) {
        // With no channel checked, the month marks are cleared instead of asked for.
        ClearCalendarMarks();
        return;
    }
    if (m_playbackType == 0 || m_playbackType == kPbTypeSmart) {
        int year = 0;
        int month = 0;
        // The calendar's shown month is asked for again, for the new set of channels.
        ui->oCalendar->GetCurrentPage(year, month);
        OnCalendarCurrentPageChanged(year, month);
    }
}

void PlayBackForm::OnBtnSelGroup()
{
    // When leaving the view list in the day search, a layout with more panes than kPbPanes is
    // replaced by layout 15.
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
    // Requester 0 sends the answer to the main calendar in OnRefreshDailyRecResult, and pane 0's
    // manager asks for every checked channel.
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
    // Requester 1 sends the answer to the timeline's calendar; only the selected pane's channel is
    // asked for, and it must be above 0.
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
    // Answers with any other requester value are dropped.
    if (oMonthRecResult.requester == 1)
        ui->oSearchResult->calendar()->SetRecMonthResult(oMonthRecResult);
    else if (oMonthRecResult.requester == 0)
        ui->oCalendar->SetRecMonthResult(oMonthRecResult);
}

void PlayBackForm::OnCurDateChanged(QDate date)
{
    // The date is kept even with no selected pane, in which case no results are shown.
    m_currentDate = date;
    if (SelectedPaneIndex() < 0)
        return;
    ShowPaneResults(date);
    RefreshPlayCtrl();
}
