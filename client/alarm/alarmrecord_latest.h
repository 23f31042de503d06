#pragma once

#include "event_records.h"
#include "observer.h"
#include "svc_types.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <atomic>

class ALarmRecordModelEx;
class AlarmDelegate;
class AlarmLevelCheck;
class CustomCheck;
class QTimer;

namespace Ui {
class AlarmRecordLatest;
}

// The Latest Alarm tab: the 300 alarms received last since login, newest first, filtered by
// level; acknowledging them and the alarm sound switch.
class AlarmRecordLatest : public QWidget, public IObserver<CAlarmBean>, public IObserver<int>
{
    Q_OBJECT
public:
    static const int kMaxAlarms = 300;
    static const int kRefreshDelayMs = 1000;

    explicit AlarmRecordLatest(QWidget* parent = nullptr);
    ~AlarmRecordLatest() override;

    // After every login: empty, every level shown, the button by the right to acknowledge.
    void ResetAfterLogin();

    // Library thread.
    void Update(CAlarmBean* alarm) override;
    void Update(int* sound) override;

    // For the page's tests.
    ALarmRecordModelEx* model() const { return m_model; }
    const QList<CAlarmBean>& fullList() const { return m_full; }
    const QList<CAlarmBean>& displayList() const { return m_display; }
    bool soundOn() const { return m_sound; }

signals:
    void alarmSound_changed();
    void ResetCtrlSignal();

public slots:
    void OnRefreshAllDelay();
    void OnAlarmReport(const CAlarmBean& alarm);
    void latestConfirmBtn_slot();
    void doubleClickedLatest_slot(const QModelIndex& index);
    void onLateViewHeaderClicked(int column);
    void OnClickAlarmSound();
    void UpdateAlarmSound();
    void mouseEnterLatestTableView(const QModelIndex& index);
    void on_btnDivider_clicked();
    void OnSelectLevelAll();
    void OnSelectLevel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupTable();
    void SetupLevelChecks();
    void Acknowledge(std::list<long long>& ids);
    void RemoveAlarms(const std::list<long long>& ids);

    Ui::AlarmRecordLatest* ui;    // owned
    QList<CAlarmBean> m_full;     // newest first
    QList<CAlarmBean> m_display;  // what the model shows, taken at the last refresh
    ALarmRecordModelEx* m_model;  // owned
    AlarmDelegate* m_delegate;    // child
    QTimer* m_refreshTimer;       // child
    bool m_refreshPending = false;
    std::atomic<bool> m_sound{false};
    CustomCheck* m_selectAll;     // child
    QList<AlarmLevelCheck*> m_levelChecks; // children
};
