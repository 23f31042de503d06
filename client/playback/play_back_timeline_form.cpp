/*
 * Keeps one channel's day of recordings, tags, locks, play position, download start, lock span and
 * playing source as members. It hands the model and the row painter pointers to them, so each
 * setter only changes a member and then refreshes the model or repaints the view. The time header
 * owns the shown window, its zoom step and the cursor, and the slider's 1 to 11 becomes step 10 to
 * 0. A one-second timer drives the cursor: outside sync mode each tick only emits get_play_time,
 * while in sync mode the form advances the position itself by the speed factor and reports it
 * every fifth tick. The date button opens a calendar that is a separate frameless window and hides
 * when it loses activation.
 */
#include "playback/play_back_timeline_form.h"
#include "ui_play_back_timeline_form.h"

#include "base/svc.h"
#include "common/custom_calendar.h"
#include "common_util.h"
#include "playback/playback_meta_types.h"
#include "playback/record_result_model.h"
#include "playback/time_line_view_header.h"
#include "playback/timeline_view.h"

#include <QScrollBar>

#include <cmath>

namespace {

// Also the parse format: on_btndateEdit_clicked reads the date back from the button text and
// setRecords compares against it, so every use must share this one format.
const QString kDateButtonFormat = QStringLiteral("yyyy/MM/dd");
const int kZoomMin = 1;
const int kZoomMax = 11;
// The table's height for one, two and three shown rows.
const int kTimelineHeights[] = {42, 68, 94};

} // namespace

PlayBackTimelineForm::PlayBackTimelineForm(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::PlayBackTimelineForm)
{
    PlaybackMetaTypes::Register();
    // setupUi also connects the on_<object>_<signal> slots below by name, which is how the date
    // button, zoom buttons and slider reach this form without connect calls.
    m_ui->setupUi(this);
    // Runs before the model exists; refreshModel skips a null model, so here only the members and
    // the header are reset.
    resetTimeline();
    repaintView();
    // Only the interval is set here; updateSyncClock starts the timer on show or while a
    // synchronised playback runs.
    m_syncClock.setInterval(1000);
    createCalendar();

    TimelineView* timeline = m_ui->tableView;
    // The model keeps the addresses of these members and reads them in place, so the form must
    // outlive it; the destructor deletes the model before the members go.
    m_model = new RecordResultModel(timeline, &m_records, &m_channel, &m_playPos,
                                    &m_downloadStart);
    timeline->setModel(m_model);
    timeline->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The painter reads the lock span through these pointers; OnShowLock, OnDelLock and
    // setLockMarkStart change it just by assigning the members.
    timeline->rowPainter()->setLockSpan(&m_lockStart, &m_lockEnd);

    m_ui->verticalSlider->setRange(kZoomMin, kZoomMax);
    // Starts at the widest zoom, slider value 1.
    selectFullDay();

    nameWidgets();
    m_ui->btnSearch->hide();
    // Also gives the row painter the address of m_playSource, so later changes show without
    // passing it again.
    setPlaySource(0);
    connectForm();

    timeline->verticalScrollBar()->hide();
    m_ui->verticalSlider->hide();
    // Any type but 300 gives the normal layout: left buttons and date button shown, crossing days
    // on.
    setPlaybackType(0);
    timeline->rowPainter()->setTagList(&m_tags);
    timeline->setLockList(&m_locks);
}

PlayBackTimelineForm::~PlayBackTimelineForm()
{
    m_syncClock.stop();
    // The calendar has no parent, so Qt never deletes it and the form must.
    delete m_calendar;
    // The view is detached before the model is deleted, so it never holds a pointer to a deleted
    // model.
    m_ui->tableView->setModel(nullptr);
    delete m_model;
    delete m_ui;
}

void PlayBackTimelineForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Re-evaluates the clock after each change of visibility: a shown timeline ticks, a hidden one
    // stops unless a sync playback is running.
    updateSyncClock();
}

void PlayBackTimelineForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Same check on hide, which stops the clock unless a synchronised playback still runs.
    updateSyncClock();
}

// A hidden timeline shows no play time, so its clock runs only while a synchronised
// playback goes on: otherwise it would only wake the idle client.
void PlayBackTimelineForm::updateSyncClock()
{
    const bool needed = isVisible() || (m_syncMode && m_syncRunning);
    if (!needed)
        m_syncClock.stop();
    else if (!m_syncClock.isActive())
        m_syncClock.start();
}

void PlayBackTimelineForm::createCalendar()
{
    // Without a parent the calendar is a top-level window of its own, placed in screen coordinates
    // by on_btndateEdit_clicked.
    m_calendar = new CustomCalendar(nullptr);
    m_calendar->hide();
    m_calendar->setFixedSize(285, 240);
    m_calendar->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Lets eventFilter hide the calendar when it loses activation, as when the user clicks
    // elsewhere.
    m_calendar->installEventFilter(this);
    // A clicked day goes through OnEditDateChanged, which moves the timeline and hides the
    // calendar.
    connect(m_calendar, &CustomCalendar::calendar_clicked, this,
            &PlayBackTimelineForm::OnEditDateChanged);
    connect(m_calendar, &CustomCalendar::currentpage_changed, this,
            &PlayBackTimelineForm::OnCalendarPageChanged);
}

void PlayBackTimelineForm::nameWidgets()
{
    Ui::PlayBackTimelineForm* u = m_ui;
    u->frame_pane->setObjectName(QStringLiteral("FramePlaybackTimeLine"));
    u->label_pbtime_top->setObjectName(QStringLiteral("LabelPlayBacktimeTop"));
    u->verticalSlider->setObjectName(QStringLiteral("playBackVerSlider"));
    u->pushButton_zoomin->setObjectName(QStringLiteral("TimelineZoomin"));
    u->pushButton_zoomout->setObjectName(QStringLiteral("TimelineZoomout"));
    u->btnSearch->setObjectName(QStringLiteral("WallCalendar"));
    u->btn_Timeline_Left->setObjectName(QStringLiteral("TimelineLeft"));
    u->btn_Timeline_Right->setObjectName(QStringLiteral("TimelineRight"));
    u->oPanel->setObjectName(QStringLiteral("PanelBackgroud3"));
    u->frame_btnleft->setObjectName(QStringLiteral("FramePlaybacktimeBtnLeft"));
    u->frame_left_in->setObjectName(QStringLiteral("FramePlaybacktimeLeftin"));
    u->frame_btnright->setObjectName(QStringLiteral("FramePlaybacktimeBtnRight"));
    u->frame_right_in->setObjectName(QStringLiteral("FramePlaybacktimeRighttin"));
    u->btnNormal->setObjectName(QStringLiteral("PlaybacktimeNormal"));
    u->btnEvent->setObjectName(QStringLiteral("PlaybacktimeEvent"));
    u->btnVCA->setObjectName(QStringLiteral("PlaybacktimeVCA"));
    u->btnSmart->setObjectName(QStringLiteral("PlaybacktimeSmart"));
    for (QLabel* label : {u->label_Normal, u->label_Event, u->label_VCA, u->label_Smart})
        label->setObjectName(QStringLiteral("PlaybacktimeTextLabel"));
    u->label_Normal->setText(tr("Normal"));
    u->label_Event->setText(tr("Event"));
    u->label_VCA->setText(tr("VCA"));
    u->label_Smart->setText(tr("Smart"));
    u->btndateEdit->setIcon(QIcon(QStringLiteral(":/pic/button/calendar.png")));
    u->btndateEdit->setIconSize(QSize(24, 24));
}

void PlayBackTimelineForm::connectForm()
{
    TimelineView* timeline = m_ui->tableView;
    TimeLineViewHeader* header = timeline->timeHeader();
    // A click on a recording reaches OnPlayRecord, which either forwards it or starts the
    // synchronised clock.
    connect(timeline, &TimelineView::playRecordView, this, &PlayBackTimelineForm::OnPlayRecord);
    connect(timeline, &TimelineView::time_line_change, this,
            &PlayBackTimelineForm::OnTimelineWheel);
    connect(timeline, &TimelineView::date_changed, this, &PlayBackTimelineForm::OnHeaderDateChanged);
    // Signal to signal: the view's lock request goes out unchanged as this form's show_lock.
    connect(timeline, &TimelineView::show_lock, this, &PlayBackTimelineForm::show_lock);
    // Lets setRecords move to a new date through the same path as a calendar click.
    connect(this, &PlayBackTimelineForm::dateChanged, this,
            &PlayBackTimelineForm::OnEditDateChanged);
    connect(m_ui->btn_Timeline_Left, &QPushButton::clicked, header,
            &TimeLineViewHeader::onClickLeft);
    connect(m_ui->btn_Timeline_Right, &QPushButton::clicked, header,
            &TimeLineViewHeader::onClickRight);
    connect(this, &PlayBackTimelineForm::sig_strChnName, this, &PlayBackTimelineForm::OnSetChnName);
    // When the header asks for a repaint, the rows are redrawn too.
    connect(header, &TimeLineViewHeader::sig_repaint, this, &PlayBackTimelineForm::OnRepaint);
    connect(m_ui->btnSearch, &QPushButton::clicked, this, &PlayBackTimelineForm::click_search);
    connect(&m_syncClock, &QTimer::timeout, this, &PlayBackTimelineForm::OnSyncTimeOut);
}

TimelineView* PlayBackTimelineForm::view() const
{
    return m_ui->tableView;
}

TimeLineViewHeader* PlayBackTimelineForm::timeHeader() const
{
    return m_ui->tableView->timeHeader();
}

int PlayBackTimelineForm::zoomValue() const
{
    return m_ui->verticalSlider->value();
}

void PlayBackTimelineForm::repaintView()
{
    // reset drops the view's cached item state and update schedules a repaint; since the painter
    // reads the members in place, this alone shows their new values.
    m_ui->tableView->reset();
    m_ui->tableView->viewport()->update();
}

void PlayBackTimelineForm::refreshModel()
{
    // Null only before the constructor creates the model, as when resetTimeline runs first.
    if (m_model)
        m_model->Refresh();
}

void PlayBackTimelineForm::showDateOnButton(QDate date)
{
    m_ui->btndateEdit->setText(date.toString(kDateButtonFormat));
}

void PlayBackTimelineForm::resetTimeline()
{
    m_syncMode = false;
    m_syncRunning = false;
    m_tickCounter = 0;
    // -1 stands for none in these members; markingLock, for one, needs a start above 0.
    m_channel = -1;
    m_syncSpeed = PLAY_SPEED_1;
    m_lockStart = -1;
    m_lockEnd = -1;
    m_playPos = -1;
    m_downloadStart = -1;
    timeHeader()->setCursorTime(-1);
    const QDate today = QDate::currentDate();
    showDateOnButton(today);
    // Centres the header on noon of today, the same centre setDate uses for any day.
    timeHeader()->setCenterTime(int(QDateTime(today, QTime(12, 0, 0)).toSecsSinceEpoch()));
    // Only the records are dropped; tags and locks stay until clearResults.
    m_records.clear();
    refreshModel();
}

void PlayBackTimelineForm::clearResults()
{
    // Drops records, tags and locks but keeps the channel, the date and the zoom.
    m_records.clear();
    m_tags.clear();
    m_locks.clear();
    setPlaySource(0);
    refreshModel();
}

void PlayBackTimelineForm::setRecords(CHN_ID channel, QDate date,
                                      const QMap<RECORD_SRC_E, RECORD_LIST>& records,
                                      int downloadStart)
{
    m_channel = channel;
    m_downloadStart = downloadStart;
    // In sync mode the clock owns the cursor, so new records leave it where it is; otherwise the
    // cursor is cleared until a play position arrives.
    if (!m_syncMode) {
        m_playPos = -1;
        timeHeader()->setCursorTime(-1);
    }
    // Skips the copy when handed the form's own map.
    if (&records != &m_records)
        m_records = records;
    refreshModel();
    // After new records only the device row is shown, so the table takes the one-row height of 42.
    setSourceRowsVisible(false, true, false);
    QString name;
    CChannelBean bean;
    // Channels of 0 or below and failed lookups give an empty name, which still goes out and
    // blanks the title label.
    if (channel > 0 && Svc()->GetChnInfo(channel, bean) == 0)
        name = QString::fromUtf8(bean.name.c_str());
    emit sig_strChnName(name);
    // Compared as formatted text, so the same date keeps the current window and zoom. A different
    // day goes through OnEditDateChanged, which writes it to the button, so a listener answering
    // date_changed with setRecords for that day stops here instead of looping.
    if (date.toString(kDateButtonFormat) != m_ui->btndateEdit->text())
        emit dateChanged(date);
}

void PlayBackTimelineForm::setTags(CHN_ID channel, const RECORDTAG_LIST& tags)
{
    // Like setRecords, clears the cursor outside sync mode; records and locks are untouched.
    m_channel = channel;
    if (!m_syncMode) {
        m_playPos = -1;
        timeHeader()->setCursorTime(-1);
    }
    m_tags = tags;
    refreshModel();
}

void PlayBackTimelineForm::setLocks(CHN_ID channel, const RECORDLOCK_LIST& locks)
{
    // Unlike setRecords and setTags, leaves the cursor alone.
    m_channel = channel;
    m_locks = locks;
    refreshModel();
}

void PlayBackTimelineForm::setPlaySource(int source)
{
    // While syncing, the synchronised source wins over the argument, so the row marked as playing
    // stays on the source the clock drives.
    m_playSource = m_syncMode ? m_syncSource : source;
    m_ui->tableView->rowPainter()->setPlayingSource(&m_playSource);
    repaintView();
    const QString white = QStringLiteral("QLabel{color:#ffffff;}");
    const QString grey = QStringLiteral("QLabel{color:#999999;}");
    // The label of the playing source turns white and the others grey; a source matching none of
    // the three greys them all.
    m_ui->label_center->setStyleSheet(m_playSource == REC_SRC_CENTER ? white : grey);
    m_ui->label_device->setStyleSheet(m_playSource == REC_SRC_DEVICE ? white : grey);
    m_ui->label_backup->setStyleSheet(m_playSource == REC_SRC_BACKUP ? white : grey);
}

void PlayBackTimelineForm::setSourceRowsVisible(bool center, bool device, bool backup)
{
    // Table rows 0, 1 and 2 are the centre, device and backup rows, paired here with their labels.
    const bool shown[] = {center, device, backup};
    QLabel* labels[] = {m_ui->label_center, m_ui->label_device, m_ui->label_backup};
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        labels[row]->setVisible(shown[row]);
        m_ui->tableView->setRowHidden(row, !shown[row]);
        count += shown[row] ? 1 : 0;
    }
    // The height follows the count: two rows shown gives kTimelineHeights[1], 68. With none shown
    // the maximum height stays as it was.
    if (count > 0)
        m_ui->tableView->setMaximumHeight(kTimelineHeights[count - 1]);
}

void PlayBackTimelineForm::setPlaybackType(int type)
{
    const bool smart = type == 300;
    m_ui->frame_btnleft->setVisible(!smart);
    m_ui->btndateEdit->setVisible(!smart);
    // The backup label is only hidden here, never shown again; setSourceRowsVisible is what shows
    // it.
    if (smart)
        m_ui->label_backup->hide();
    m_ui->btnSmart->setVisible(smart);
    m_ui->label_Smart->setVisible(smart);
    // Crossing days is on for every type but 300.
    setCrossDay(!smart);
}

void PlayBackTimelineForm::setDate(QDate date)
{
    // Noon of the date becomes the centre, then the zoom goes back to its widest, so the chosen
    // day is shown as a whole.
    timeHeader()->setCenterTime(int(QDateTime(date, QTime(12, 0, 0)).toSecsSinceEpoch()));
    selectFullDay();
    showDateOnButton(date);
}

void PlayBackTimelineForm::selectFullDay()
{
    // The slider signals only a change of value; at 1 already the step is chosen here.
    if (m_ui->verticalSlider->value() == kZoomMin)
        on_verticalSlider_valueChanged(kZoomMin);
    else
        m_ui->verticalSlider->setValue(kZoomMin);
}

void PlayBackTimelineForm::setPlayPos(N_TIME_T t)
{
    // In sync mode OnSyncTimeOut moves the cursor, so positions from outside are ignored.
    if (m_syncMode)
        return;
    m_playPos = t;
    timeHeader()->setCursorTime(t);
    repaintView();
    update();
}

void PlayBackTimelineForm::getPlayPos(int& pos) const
{
    // The header's cursor, -1 when cleared.
    pos = timeHeader()->cursorTime();
}

int PlayBackTimelineForm::windowStart() const
{
    return timeHeader()->startTime();
}

void PlayBackTimelineForm::setLockMarkStart(int t)
{
    // A positive start with end 0 is the marking state: with start 1000 and end 0 markingLock is
    // true, and OnShowLock and OnDelLock then leave the span alone.
    m_lockStart = t;
    m_lockEnd = 0;
}

void PlayBackTimelineForm::setSyncPause(bool paused)
{
    m_syncRunning = !paused;
    // Resuming with no position yet starts the clock from the start of the shown window.
    if (!paused && m_syncPos <= 0)
        m_syncPos = windowStart();
    updateSyncClock();
}

void PlayBackTimelineForm::setCrossDay(bool on)
{
    timeHeader()->setCrossDay(on);
}

void PlayBackTimelineForm::setPanelVisible(bool visible)
{
    m_ui->oPanel->setVisible(visible);
}

void PlayBackTimelineForm::setTitleVisible(bool visible)
{
    m_ui->oTitle->setVisible(visible);
}

void PlayBackTimelineForm::setSearchBtnVisible(bool visible)
{
    m_ui->btnSearch->setVisible(visible);
}

void PlayBackTimelineForm::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    // Outside sync mode the request goes on unchanged as playRecord.
    if (!m_syncMode) {
        emit playRecord(time, source);
        return;
    }
    m_syncRunning = true;
    m_playSource = source;
    m_syncSource = source;
    m_syncPos = time;
    // With the counter at 1, the first report comes on the fifth tick: it rises from 1 to 5 over
    // ticks one to four, and on tick five 5 % 5 is 0.
    m_tickCounter = 1;
    updateSyncClock();
    // Called after m_syncSource is set, so setPlaySource keeps this source even in sync mode.
    setPlaySource(source);
    emit playSyncRecord(time, source);
}

void PlayBackTimelineForm::OnSyncTimeOut()
{
    // Outside sync mode the form has no clock of its own and only signals get_play_time on each
    // tick.
    if (!m_syncMode) {
        emit get_play_time();
        return;
    }
    if (m_syncRunning) {
        const double factor = CCommonUtil::GetPlaybackSpeedMagnification(m_syncSpeed);
        // m_syncPos is a double, so fractional factors add up: at 0.5 per tick, 100 becomes 100.5
        // and then 101, and the cursor shows 100 and then 101.
        m_syncPos += factor;
        if (m_tickCounter % 5 == 0) {
            m_tickCounter = 1;
            // Reports the position and the time the five ticks covered: at factor 2 that is 10,
            // and fabs keeps it non-negative whatever the sign of the factor.
            emit sync_play_time(RECORD_SRC_E(m_syncSource), N_TIME_T(m_syncPos),
                                N_TIME_T(std::fabs(5 * factor)));
        } else {
            ++m_tickCounter;
        }
    }
    // Runs also while paused, so the cursor stays pinned to the sync position.
    m_playPos = int(m_syncPos);
    timeHeader()->setCursorTime(m_playPos);
    repaintView();
}

void PlayBackTimelineForm::on_btndateEdit_clicked()
{
    // A second click on the button closes the open calendar.
    if (m_calendar->isVisible()) {
        m_calendar->hide();
        return;
    }
    // The date is read back from the button text, so the calendar opens on the day last shown.
    const QDate date = QDate::fromString(m_ui->btndateEdit->text(), kDateButtonFormat);
    m_calendar->SetDateTime(QDateTime(date, QTime(0, 0, 0)));
    const QPoint buttonTop = m_ui->btndateEdit->mapToGlobal(QPoint(0, 0));
    // Places the calendar above the button, its bottom edge at the button's top and 20 pixels to
    // the left.
    m_calendar->move(buttonTop.x() - 20, buttonTop.y() - m_calendar->height());
    // The month's result is cleared before showing, and pop_calendar_daliyrec then passes the date
    // to listeners.
    m_calendar->ClearRecMonthResult();
    m_calendar->show();
    m_calendar->raise();
    emit pop_calendar_daliyrec(date);
}

bool PlayBackTimelineForm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the deactivation after hiding the calendar; every other event takes
    // the normal path.
    if (watched == m_calendar && event->type() == QEvent::WindowDeactivate) {
        m_calendar->hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PlayBackTimelineForm::OnCalendarPageChanged(int year, int month)
{
    // The first of the newly shown month stands for the whole page.
    emit pop_calendar_daliyrec(QDate(year, month, 1));
}

void PlayBackTimelineForm::OnEditDateChanged(QDate date)
{
    // Reached both from a calendar click and from dateChanged in setRecords; either way the
    // timeline moves, the calendar hides and date_changed goes out.
    setDate(date);
    m_calendar->hide();
    emit date_changed(date);
}

void PlayBackTimelineForm::OnHeaderDateChanged(QDate date)
{
    // The header already shows the new day, so only the button text follows, with no recentring or
    // zoom reset.
    showDateOnButton(date);
    emit date_changed(date);
}

void PlayBackTimelineForm::OnSetChnName(QString name)
{
    m_ui->label_pbtime_top->setText(name);
}

void PlayBackTimelineForm::OnRepaint()
{
    repaintView();
}

void PlayBackTimelineForm::OnShowLock(CPlaybackLockInfo* lock)
{
    // While a lock is being marked, the span belongs to the marking and a shown lock does not
    // replace it.
    if (markingLock())
        return;
    // A null lock clears the span.
    m_lockStart = lock ? lock->beginTime : -1;
    m_lockEnd = lock ? lock->endTime : -1;
    repaintView();
}

void PlayBackTimelineForm::OnDelLock(CPlaybackLockInfo& lock)
{
    // Only the first lock with the same id is removed; the break is also needed because erase
    // leaves the iterator invalid.
    for (auto it = m_locks.begin(); it != m_locks.end(); ++it) {
        if (it->lockId == lock.lockId) {
            m_locks.erase(it);
            break;
        }
    }
    if (!markingLock()) {
        m_lockStart = -1;
        m_lockEnd = -1;
        repaintView();
    }
}

void PlayBackTimelineForm::on_pushButton_zoomin_clicked()
{
    // QSlider keeps its value within 1 to 11, so at the ends the click changes nothing and no
    // valueChanged follows.
    m_ui->verticalSlider->setValue(m_ui->verticalSlider->value() + 1);
}

void PlayBackTimelineForm::on_pushButton_zoomout_clicked()
{
    m_ui->verticalSlider->setValue(m_ui->verticalSlider->value() - 1);
}

void PlayBackTimelineForm::on_verticalSlider_valueChanged(int value)
{
    // Slider 1 gives step 10 and slider 11 gives step 0, so zooming in raises the slider and
    // lowers the step.
    timeHeader()->setZoomStep(kZoomMax - value);
}

void PlayBackTimelineForm::OnTimelineWheel(bool up)
{
    // Wheel up acts as zoom-in and wheel down as zoom-out, with the same limits.
    m_ui->verticalSlider->setValue(m_ui->verticalSlider->value() + (up ? 1 : -1));
}
