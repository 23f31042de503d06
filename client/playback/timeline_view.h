#pragma once

#include "record_records.h"
#include "svc_types.h"

#include <QTableView>

class PlayBackTimelineDelegate;
class TimeLineViewHeader;

// The timeline's table: one row a record source under the time ruler. A click plays the
// row's source from the time under the mouse; the wheel zooms.
class TimelineView : public QTableView
{
    Q_OBJECT

public:
    explicit TimelineView(QWidget* parent = nullptr);

    PlayBackTimelineDelegate* rowPainter() const { return m_painter; }
    TimeLineViewHeader* timeHeader() const { return m_header; }
    void setLockList(RECORDLOCK_LIST* locks);

signals:
    void playRecordView(N_TIME_T time, RECORD_SRC_E source);
    void time_line_change(bool up);
    void date_changed(QDate date);
    void show_lock(CPlaybackLockInfo* lock);

public slots:
    void onTimeLineChanged(long centre, long span);
    void OnHeaderClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    PlayBackTimelineDelegate* m_painter; // owned
    TimeLineViewHeader* m_header;        // owned
    RECORDLOCK_LIST* m_locks = nullptr;  // not owned: the form's
};
