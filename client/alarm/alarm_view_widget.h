#pragma once

#include "alarm/alarm_view_countdown.h"

#include "event_records.h"
#include "observer.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPoint>
#include <QRect>
#include <QWidget>

class AlarmLinkDevModelEx;
class AlarmSrcDevModelEx;
class LiveVideoManager;
class PlayCtrlLayout;
class QTableView;
class QTimer;

namespace Ui {
class AlarmViewWidget;
}

// "Alarm Triggered Live Video": plays the cameras linked to alarms (event 42 of group 4),
// each for its play time, and keeps the 300 newest such alarms. Alarms are keyed by their
// full 64-bit id, and channels keep all 64 bits.
class AlarmViewWidget : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    static const int kMaxAlarms = 300;
    static const int kMaxLinks = 64;
    static const int kRefreshDelayMs = 1000;
    static const int kTickMs = 1000;

    AlarmViewWidget(int screen, QWidget* parent);
    ~AlarmViewWidget() override;

    // Library thread: copies the event and hands it to the UI thread.
    void Update(CEventBean* event) override;
    // Back to the empty view after a login.
    void resetView();

    LiveVideoManager* grid() const;
    QTableView* alarmTable() const;
    QTableView* channelTable() const;
    PlayCtrlLayout* layoutPicker() const { return m_layoutPicker; }
    const QList<CAlarmBean>& alarms() const { return m_alarms; }
    const QList<qint64>& shownChannels() const { return m_shown; }
    const AlarmViewCountdown& countdown() const { return m_countdown; }
    const CAlarmBean& currentAlarm() const { return m_current; }
    bool isCounting() const;
    bool isRefreshPending() const { return m_refreshPending; }
    bool isMaximised() const { return m_maximised; }

    int nScreenId;
    bool bLinkVideo = true;   // "Display Link Video": arrivals refresh the view
    bool bFullScreen = false; // the window is in its own full-screen state

signals:
    void report_event(CEventBean* event);
    void show_alarm_view();
    void show_alarm_record();
    void locate_chn_on_map(qint64 channel);

public slots:
    void on_btnLayout_clicked();
    void on_btnFullScreen_clicked();
    void on_btnGotoMap_clicked();
    void on_btnGotoRecord_clicked();
    void OnReportEvent(CEventBean* event);
    void OnLockWindow(bool locked);
    void OnAutoRefreshWindow(bool locked);
    void RefreshWindow(const QModelIndex& index);
    void OnTimeout();
    void OnMaximize();
    void OnFullScreen();
    void OnRefresh();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void arrive(const CAlarmBean& alarm, const QList<CLinkLiveBean>& links);
    void scheduleRefresh(bool relayout);
    void layOut(const QList<CLinkLiveBean>& links);

    Ui::AlarmViewWidget* ui;       // owned
    PlayCtrlLayout* m_layoutPicker; // child
    AlarmSrcDevModelEx* m_alarmModel; // owned
    AlarmLinkDevModelEx* m_linkModel; // owned
    QList<CAlarmBean> m_alarms;    // newest first
    QMap<qint64, QList<CLinkLiveBean>> m_links; // by alarm id
    QList<qint64> m_shown;         // channel of pane i
    bool m_autoRefresh = true;
    bool m_lockLayout = false;
    bool m_refreshPending = false;
    bool m_relayout = false;
    bool m_maximised = false;
    CAlarmBean m_current;
    QTimer* m_playTimer;           // child
    AlarmViewCountdown m_countdown;
    QPoint m_savedPos;
    QRect m_savedGeometry{0, 0, 1160, 680};
};
