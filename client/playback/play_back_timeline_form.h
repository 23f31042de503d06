/*
 * Declares the timeline form. Its data members are what the model and the row painter point at, so
 * they live as long as the form, keep fixed addresses and are changed only by assignment before a
 * refresh. Synchronised playback is switched by setSyncPlay and started by OnPlayRecord or
 * setSyncPause, after which the clock, not setPlayPos, moves the cursor.
 */
#pragma once

#include "playback/play_back_timeline_delegate.h"

#include "play_records.h"
#include "record_records.h"

#include <QDate>
#include <QTimer>
#include <QWidget>

class CustomCalendar;
class RecordResultModel;
class TimeLineViewHeader;
class TimelineView;

namespace Ui {
class PlayBackTimelineForm;
}

// The strip under the playback panes: one channel's day as a bar per storage under the time
// ruler, its tags and locks, the play cursor, the day's calendar and the clock that drives
// synchronous playback.
class PlayBackTimelineForm : public QWidget
{
    Q_OBJECT

public:
    explicit PlayBackTimelineForm(QWidget* parent = nullptr);
    ~PlayBackTimelineForm() override;

    void resetTimeline();
    void clearResults();
    // The play-time clock ticks only while the timeline is shown or a synchronised playback
    // runs.
    bool syncClockRunning() const { return m_syncClock.isActive(); }
    void setRecords(CHN_ID channel, QDate date,
                    const QMap<RECORD_SRC_E, RECORD_LIST>& records, int downloadStart);
    void setTags(CHN_ID channel, const RECORDTAG_LIST& tags);
    void setLocks(CHN_ID channel, const RECORDLOCK_LIST& locks);
    void setPlaySource(int source);
    void setSourceRowsVisible(bool center, bool device, bool backup);
    void setPlaybackType(int type);
    void setDate(QDate date);
    void setPlayPos(N_TIME_T t);
    void getPlayPos(int& pos) const;
    int windowStart() const;
    void setDownloadStart(int t) { m_downloadStart = t; }
    // Sets the end to 0, which makes markingLock true for any positive start.
    void setLockMarkStart(int t);
    int playSource() const { return m_playSource; }
    void setSyncSource(int source) { m_syncSource = source; }
    // Only sets the flag; the clock is re-evaluated later, on show, hide, setSyncPause or
    // OnPlayRecord.
    void setSyncPlay(bool on) { m_syncMode = on; }
    void setSyncSpeed(PLAYBACK_SPEED_E speed) { m_syncSpeed = speed; }
    // A value of 0 or below makes setSyncPause start from the window start instead.
    void setSyncTime(int t) { m_syncPos = t; }
    void setSyncPause(bool paused);
    CustomCalendar* calendar() const { return m_calendar; }
    void setCrossDay(bool on);
    void setPanelVisible(bool visible);
    void setTitleVisible(bool visible);
    void setSearchBtnVisible(bool visible);

    TimelineView* view() const;
    TimeLineViewHeader* timeHeader() const;
    int zoomValue() const;

signals:
    void playRecord(N_TIME_T time, RECORD_SRC_E source);
    void playSyncRecord(N_TIME_T time, RECORD_SRC_E source);
    void get_play_time();
    // position is the synchronised play time; covered is the time the last five ticks advanced,
    // never negative.
    void sync_play_time(RECORD_SRC_E source, N_TIME_T position, N_TIME_T covered);
    void date_changed(QDate date);
    // The internal request to move to a date, handled by OnEditDateChanged; date_changed is what
    // tells listeners the shown date changed.
    void dateChanged(QDate date);
    void sig_strChnName(QString name);
    void click_search();
    void pop_calendar_daliyrec(QDate date);
    void show_lock(CPlaybackLockInfo* lock);

public slots:
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnHeaderDateChanged(QDate date);
    void OnEditDateChanged(QDate date);
    void OnCalendarPageChanged(int year, int month);
    void OnSetChnName(QString name);
    void OnRepaint();
    void on_btndateEdit_clicked();
    void OnShowLock(CPlaybackLockInfo* lock);
    void OnDelLock(CPlaybackLockInfo& lock);
    void on_pushButton_zoomin_clicked();
    void on_pushButton_zoomout_clicked();
    void on_verticalSlider_valueChanged(int value);
    void OnTimelineWheel(bool up);
    void OnSyncTimeOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateSyncClock();
    void createCalendar();
    void nameWidgets();
    void connectForm();
    void refreshModel();
    void repaintView();
    void showDateOnButton(QDate date);
    void selectFullDay();
    // Start above 0 and end at 0 or below: the state setLockMarkStart leaves.
    bool markingLock() const { return m_lockStart > 0 && m_lockEnd <= 0; }

    Ui::PlayBackTimelineForm* m_ui; // owned
    // Ticks each second into OnSyncTimeOut.
    QTimer m_syncClock;
    // A double, so fractional speed factors add up across ticks.
    double m_syncPos = 0;
    // Assigned in place, since the model keeps its address.
    PlayBackTimelineDelegate::RecordMap m_records;
    CHN_ID m_channel = -1;
    int m_playPos = -1;
    int m_downloadStart = -1;
    int m_lockStart = -1;
    int m_lockEnd = -1;
    RECORDTAG_LIST m_tags;
    RECORDLOCK_LIST m_locks;
    RecordResultModel* m_model = nullptr; // owned
    bool m_syncMode = false;
    PLAYBACK_SPEED_E m_syncSpeed = PLAY_SPEED_1;
    // Counts ticks from 1 up to 5 between sync reports.
    int m_tickCounter = 0;
    bool m_syncRunning = false;
    // Its address goes to the row painter, which reads it on each paint.
    int m_playSource = 0;
    int m_syncSource = 0;
    CustomCalendar* m_calendar = nullptr; // owned, a window of its own
};
