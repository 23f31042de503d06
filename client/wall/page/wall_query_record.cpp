/*
 * Searches one channel's recordings for a day, previews them in the dialog's own player, and
 * settles the start time and record source a wall pane should play. setChannel starts a run by
 * asking the preview player's playback manager for the month's per-day status and the day's record
 * list. The manager answers through signals that fill the calendar and the timeline, and the
 * timeline copy is kept in m_timelineRecords. A timeline pick or Play goes through OnPlayRecord,
 * which checks the time with WallFindPlayStart before playing. On OK the day's records are copied
 * into m_mapRecords and the edit's time is checked the same way, and getRecords then hands them
 * out.
 */
#include "wall/page/wall_query_record.h"

#include "ui_wall_query_record.h"

#include "common/pop_info.h"
#include "playback/play_back_timeline_form.h"
#include "video/video_play.h"
#include "video/video_playback_mgr.h"
#include "wall/wall_log.h"
#include "wall/wall_play_rules.h"

#include "common_util.h"

#include <QDateTime>

namespace {

// Passed unchanged as the source and record-type arguments of both record searches below.
constexpr uint kWallAllSources = 7;
constexpr int kWallAllRecordTypes = 18;

} // namespace

WallQueryRecord::WallQueryRecord(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallQueryRecord)
{
    ui->setupUi(this); // connects OK and Cancel by name, before the renaming below
    SetTitle(tr("Search Recording"));
    ui->oSearchResult->setPanelVisible(false);
    ui->oSearchResult->setCrossDay(false);
    ui->oPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oTimePanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frameBottom->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->oPlayCtrl->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnPlay->setObjectName(QStringLiteral("Resume"));
    ui->btnPause->setObjectName(QStringLiteral("Pause"));
    ui->btnStop->setObjectName(QStringLiteral("CloseOne"));
    ui->horizontalSlider->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->timeEdit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));

    // A child from the start: placed later, its picture area's native window would be made
    // again and the handle it plays into lost.
    m_pVideoPlay = new VideoPlay(false, 0, -1, this, 3);
    m_pVideoPlay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Index 1 places the player after the layout's first item.
    ui->MainLayout->insertWidget(1, m_pVideoPlay);

    ui->timeEdit->setTime(QTime(0, 0));
    // With nothing playing yet, this shows only Play, disables Stop and the slider, and sets the
    // speed back to PLAY_SPEED_1.
    RefreshStatus();
    // One slider position per entry of the speed table; WallSpeedCode and WallSpeedPosition
    // convert between positions and codes.
    ui->horizontalSlider->setRange(0, kWallSpeedCount - 1);
    setSpeedCode(PLAY_SPEED_1);
    m_date = QDate::currentDate();

    // Search and playback results come back as signals of this manager; the slots below route them
    // to the calendar, the timeline and the buttons.
    VideoPlaybackMgr* mgr = m_pVideoPlay->GetPlaybackMgr();
    connect(ui->oCalendar, &CustomCalendar::selection_changed, this,
            &WallQueryRecord::OnDateChanged);
    connect(ui->oSearchResult, &PlayBackTimelineForm::playRecord, this,
            &WallQueryRecord::OnPlayRecord);
    connect(mgr, &VideoPlaybackMgr::refresh_play_time, this, &WallQueryRecord::OnSetPlayPos);
    connect(mgr, qOverload<QDate&, DAY_RECORD_MAP*, int>(&VideoPlaybackMgr::refresh_record),
            this, &WallQueryRecord::OnRefreshRecord);
    connect(ui->oSearchResult, &PlayBackTimelineForm::get_play_time, this,
            &WallQueryRecord::OnGetPlayTime);
    connect(m_pVideoPlay, &VideoPlay::play_record, this, &WallQueryRecord::OnPlayWndRecord);
    connect(mgr, &VideoPlaybackMgr::refresh_dailyrecresult, this,
            &WallQueryRecord::OnRefreshDailyRecResult);
    connect(ui->btnPause, &QPushButton::clicked, this, &WallQueryRecord::OnClickPause);
    connect(ui->btnPlay, &QPushButton::clicked, this, &WallQueryRecord::OnClickPlay);
    connect(ui->btnStop, &QPushButton::clicked, this, &WallQueryRecord::OnClickStop);
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &WallQueryRecord::OnSpeedPlay);
    connect(m_pVideoPlay, &VideoPlay::refresh_status, this, &WallQueryRecord::RefreshStatus);
    connect(ui->oCalendar, &CustomCalendar::currentpage_changed, this,
            &WallQueryRecord::OnCalendarCurrentPageChanged);
    connect(mgr, qOverload<RECORD_SRC_E, int>(&VideoPlaybackMgr::finish_playback), this,
            &WallQueryRecord::OnFinshRecPlay);
    connect(mgr, &VideoPlaybackMgr::finish_close_playback, this,
            &WallQueryRecord::OnFinishClosePlayback);
}

WallQueryRecord::~WallQueryRecord()
{
    // Deleting the child player first also detaches it from the dialog, so the dialog's own child
    // cleanup does not free it a second time.
    delete m_pVideoPlay;
    delete ui;
}

void WallQueryRecord::setChannel(CHN_ID channel)
{
    m_lChnId = channel;
    // For a channel of 0 or below, the month status query is skipped and only logged, but the day
    // search below still runs with that id.
    if (channel > 0) {
        int year = 0;
        int month = 0;
        ui->oCalendar->GetCurrentPage(year, month);
        OnCalendarCurrentPageChanged(year, month);
    } else {
        WallLog(3, "wall_queryrecord", __LINE__, QStringLiteral("Invalid chn [%1]").arg(channel));
    }
    const QDate day = ui->oCalendar->selectedDate();
    // Closing the preview before the day changes keeps an earlier recording from playing under the
    // new day; OnDateChanged repeats the same steps.
    m_pVideoPlay->OnClickClose();
    m_date = day;
    ui->timeEdit->setTime(QTime(0, 0));
    searchDay();
}

void WallQueryRecord::searchDay()
{
    // The list arrives later in OnRefreshRecord through the manager's refresh_record signal.
    m_pVideoPlay->GetPlaybackMgr()->SearchRecord(m_lChnId, kWallAllSources, kWallAllRecordTypes,
                                                 m_date);
}

void WallQueryRecord::OnDateChanged(QDate day)
{
    m_pVideoPlay->OnClickClose();
    m_date = day;
    ui->timeEdit->setTime(QTime(0, 0));
    searchDay();
}

void WallQueryRecord::OnCalendarCurrentPageChanged(int year, int month)
{
    CRecMonthInfo query;
    query.chnIds.push_back(m_lChnId);
    query.year = year;
    query.month = month;
    query.requester = 2;
    m_pVideoPlay->GetPlaybackMgr()->SearchRecDailyStatus(kWallAllSources, query);
}

void WallQueryRecord::OnRefreshDailyRecResult(CRecMonthResult& result)
{
    ui->oCalendar->SetRecMonthResult(result);
}

void WallQueryRecord::OnRefreshRecord(QDate& day,
                                      QMap<RECORD_SRC_E, RECORD_LIST>* records,
                                      int)
{
    // A null list clears the timeline rather than leaving the previous day's records. The copy is
    // what findPlayStart searches.
    m_timelineRecords = records ? *records : QMap<RECORD_SRC_E, RECORD_LIST>();
    ui->oSearchResult->setRecords(m_lChnId, day, m_timelineRecords, -1);
}

bool WallQueryRecord::findPlayStart(RECORD_SRC_E source, N_TIME_T t)
{
    N_TIME_T start = 0;
    // On success, m_lStartTime takes the start found for this source and time within m_date. On
    // failure a popup is shown and m_lStartTime is left as it was.
    if (WallFindPlayStart(m_timelineRecords, source, t, m_date, start)) {
        m_lStartTime = start;
        return true;
    }
    PopInfo::Show(1, tr("No recording for the specified time."));
    return false;
}

void WallQueryRecord::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    // The time is converted to a local time string and parsed back, so the edit shows that time of
    // day.
    const QString local = QString::fromStdString(CCommonUtil::GetLocalTimeString(time));
    ui->timeEdit->setTime(
        QDateTime::fromString(local, QStringLiteral("yyyy-MM-dd hh:mm:ss")).time());
    m_lStartTime = time;
    // When no recording covers the time, the preview is stopped.
    if (!findPlayStart(source, time)) {
        m_pVideoPlay->StopPlay();
        return;
    }
    VideoPlaybackMgr* mgr = m_pVideoPlay->GetPlaybackMgr();
    mgr->SetSync(false);
    // The preview starts at the time picked, not at the adjusted start.
    mgr->PlayByTime(time, source, WallSpeedCode(ui->horizontalSlider->value()));
    // The source is remembered only after a start that was found, and on OK it is the source
    // checked and handed out.
    m_eRecordSrc = source;
}

N_TIME_T WallQueryRecord::timeEditTime() const
{
    // The edit's time is read as local time on m_date. For example, 08:30:00 gives the epoch
    // seconds of that day's local midnight plus 30600, on a day without a clock change.
    return static_cast<N_TIME_T>(QDateTime(m_date, ui->timeEdit->time()).toSecsSinceEpoch());
}

void WallQueryRecord::playFromTimeEdit()
{
    RECORD_SRC_E source = m_eRecordSrc;
    // source starts as the last source played and is given to GetDayPlaySrc together with m_date
    // before the preview uses it.
    m_pVideoPlay->GetPlaybackMgr()->GetDayPlaySrc(m_date, source);
    OnPlayRecord(timeEditTime(), source);
}

void WallQueryRecord::OnClickPlay()
{
    const CPlayStatusBean* status = m_pVideoPlay->GetPlayStatus();
    // A paused preview resumes where it stopped. When idle or already playing, Play starts again
    // from the edit's time.
    if (status->playType != PLAY_TYPE_IDLE && status->paused)
        m_pVideoPlay->GetPlaybackMgr()->PausePlay(false);
    else
        playFromTimeEdit();
    RefreshStatus();
}

void WallQueryRecord::OnPlayWndRecord(int)
{
    // A record request from the preview window itself also plays from the edit's time.
    playFromTimeEdit();
}

void WallQueryRecord::RefreshStatus()
{
    // Also connected to the player's refresh_status, so the buttons follow state changes made
    // inside the player.
    const CPlayStatusBean* status = m_pVideoPlay ? m_pVideoPlay->GetPlayStatus() : nullptr;
    if (status && status->playType != PLAY_TYPE_IDLE) {
        // While playing or paused, exactly one of Play and Pause is shown.
        ui->btnPlay->setVisible(status->paused);
        ui->btnPause->setVisible(!status->paused);
        ui->btnStop->setEnabled(true);
        ui->horizontalSlider->setEnabled(true);
        return;
    }
    ui->btnStop->setEnabled(false);
    ui->horizontalSlider->setEnabled(false);
    ui->btnPause->hide();
    ui->btnPlay->show();
    // setSpeedCode blocks the slider's signals, so this resets only the slider and its label, not
    // the manager's speed.
    setSpeedCode(PLAY_SPEED_1);
}

void WallQueryRecord::OnClickPause()
{
    m_pVideoPlay->GetPlaybackMgr()->PausePlay(true);
    RefreshStatus();
}

void WallQueryRecord::OnClickStop()
{
    m_pVideoPlay->StopPlay();
}

void WallQueryRecord::setSpeedCode(int code)
{
    const int position = WallSpeedPosition(code);
    // A code not in the table gives a negative position.
    if (position < 0)
        return;
    // The blocker keeps OnSpeedPlay from firing, so moving the slider from code sends no speed to
    // the manager.
    const QSignalBlocker block(ui->horizontalSlider);
    ui->horizontalSlider->setValue(position);
    ui->label_speed->setText(WallSpeedLabel(position));
}

void WallQueryRecord::OnSpeedPlay(int position)
{
    ui->label_speed->setText(WallSpeedLabel(position));
    // A drag takes effect at once, and OnPlayRecord reads the same slider value for the next
    // start.
    m_pVideoPlay->GetPlaybackMgr()->SetPlaySpeed(WallSpeedCode(position));
}

void WallQueryRecord::OnGetPlayTime()
{
    // The answer comes back through refresh_play_time to OnSetPlayPos, which moves the timeline's
    // play mark.
    m_pVideoPlay->GetPlaybackMgr()->RequestPlayTime();
}

void WallQueryRecord::OnSetPlayPos(N_TIME_T time, int)
{
    ui->oSearchResult->setPlayPos(time);
}

void WallQueryRecord::OnFinshRecPlay(RECORD_SRC_E source, int)
{
    ui->oSearchResult->setPlaySource(source);
}

void WallQueryRecord::OnFinishClosePlayback()
{
    ui->oSearchResult->setPlaySource(0);
}

void WallQueryRecord::on_btnOK_clicked()
{
    // m_mapRecords is the set getRecords hands out. The start is checked against the timeline
    // records for the last source played. When no recording covers the edit's time, the popup is
    // shown and the dialog stays open.
    m_pVideoPlay->GetPlaybackMgr()->GetDayRecords(m_date, m_mapRecords);
    m_lStartTime = timeEditTime();
    if (findPlayStart(m_eRecordSrc, m_lStartTime))
        accept();
}

void WallQueryRecord::on_btnCancel_clicked()
{
    reject();
}

void WallQueryRecord::getRecords(QMap<RECORD_SRC_E, RECORD_LIST>& records,
                                 RECORD_SRC_E& source) const
{
    // With REC_SRC_NONE, both outputs are left untouched and the caller's values stand.
    if (m_eRecordSrc == REC_SRC_NONE) {
        WallLog(4, "wall_queryrecord", __LINE__,
                QStringLiteral("Invalid record src[%1]").arg(m_eRecordSrc));
        return;
    }
    records = m_mapRecords;
    source = m_eRecordSrc;
}

void WallQueryRecord::hideEvent(QHideEvent* event)
{
    // Every way of hiding the dialog, whether OK, Cancel or a close, also closes the preview.
    m_pVideoPlay->OnClickClose();
    DialogEx::hideEvent(event);
}
