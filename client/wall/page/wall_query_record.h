#pragma once

#include "base/dialog_ex.h"

#include "record_records.h"

#include <QDate>
#include <QMap>

class VideoPlay;

namespace Ui {
class WallQueryRecord;
}

// "Search Recording": the day, start time and record source a wall pane plays back, chosen
// from the channel's recordings with a local preview and a timeline. Kept by the pane and
// reused; setChannel before each run.
class WallQueryRecord : public DialogEx
{
    Q_OBJECT

public:
    explicit WallQueryRecord(QWidget* parent);
    ~WallQueryRecord() override;

    void setChannel(CHN_ID channel);
    void getRecords(QMap<RECORD_SRC_E, RECORD_LIST>& records, RECORD_SRC_E& source) const;
    // Sets the slider to the speed code's position; a code not in the table changes nothing.
    void setSpeedCode(int code);
    bool findPlayStart(RECORD_SRC_E source, N_TIME_T t);
    VideoPlay* previewPlayer() const { return m_pVideoPlay; }
    // The day's records the timeline holds.
    const QMap<RECORD_SRC_E, RECORD_LIST>& timelineRecords() const { return m_timelineRecords; }

    CHN_ID m_lChnId = -1;
    QDate m_date;
    N_TIME_T m_lStartTime = 0;
    RECORD_SRC_E m_eRecordSrc = REC_SRC_DEVICE;
    QMap<RECORD_SRC_E, RECORD_LIST> m_mapRecords;

public slots:
    void OnDateChanged(QDate day);
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnSetPlayPos(N_TIME_T time, int paneIndex);
    void OnRefreshRecord(QDate& day, QMap<RECORD_SRC_E, RECORD_LIST>* records, int paneIndex);
    void OnGetPlayTime();
    void OnPlayWndRecord(int paneIndex);
    void OnRefreshDailyRecResult(CRecMonthResult& result);
    void OnClickPause();
    void OnClickPlay();
    void OnClickStop();
    void OnSpeedPlay(int position);
    void RefreshStatus();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnCalendarCurrentPageChanged(int year, int month);
    void OnFinshRecPlay(RECORD_SRC_E source, int paneIndex);
    void OnFinishClosePlayback();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void searchDay();
    void playFromTimeEdit();
    N_TIME_T timeEditTime() const;

    Ui::WallQueryRecord* ui; // owned
    VideoPlay* m_pVideoPlay;  // owned
    QMap<RECORD_SRC_E, RECORD_LIST> m_timelineRecords;
};
