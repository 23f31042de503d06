#pragma once

#include "playback/time_window.h"

#include "record_records.h"

#include <QHash>
#include <QHeaderView>

// The time ruler over the timeline rows: ticks, lock marks, the play cursor and the tip with
// the time under the mouse. The window itself is a TimeWindow; the header paints and
// forwards the mouse to it.
class TimeLineViewHeader : public QHeaderView
{
    Q_OBJECT

public:
    static constexpr int kHeight = 21;

    explicit TimeLineViewHeader(QWidget* parent);

    void setZoomStep(int step);
    void setCenterTime(int t);
    void setCursorTime(int t);
    void setTipPos(int x);
    int tipTime() const;
    int startTime() const { return m_window.startTime(); }
    void setLockList(RECORDLOCK_LIST* locks) { m_locks = locks; }
    void setCrossDay(bool on) { m_window.setCrossDay(on); }

    int span() const { return m_window.span(); }
    int tickCount() const { return m_window.tickCount(); }
    int cursorTime() const { return m_cursor; }
    int centerTime() const { return int(m_window.centre()); }
    double tipPos() const { return m_tipPos; }
    const TimeWindow& window() const { return m_window; }
    // The ruler's width: section 0.
    int rulerWidth() const { return sectionSize(0); }

    // Seconds the local clock is ahead of UTC, as the ruler places its ticks.
    static int LocalOffset();

signals:
    void timeLineChanged(long centre, long span);
    void date_changed(QDate date);
    void sigtimeTip(double x);
    void sig_setTipPosOri();
    void sig_repaint();
    void click_header();

public slots:
    void onClickLeft();
    void onClickRight();
    void onSetTipPosOri();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void changed();
    void stepBy(int sign);
    void afterShift(int dayChange);
    // The lock whose mark holds the last mouse position, drawn while painting the marks.
    const CPlaybackLockInfo* paintLocks(QPainter* painter, const QRect& rect, int offset) const;
    void paintTip(QPainter* painter, const QRect& rect) const;
    QString tickLabel(long long t) const;

    QPoint m_lastMouse;
    TimeWindow m_window;
    double m_tipPos = 0;
    double m_shownTipPos = 0;
    int m_cursor = 0;
    RECORDLOCK_LIST* m_locks = nullptr; // not owned: the timeline form's
    // Tick labels by time: each one reads the local zone, and a repaint shows the same ones.
    mutable QHash<long long, QString> m_tickLabels;
};
