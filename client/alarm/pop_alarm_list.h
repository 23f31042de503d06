#pragma once

#include "alarm/alarmrecord_view_ex.h"

#include "event_records.h"
#include "observer.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class ALarmRecordModelEx;
class SendEmailThread;
class QTimer;

namespace Ui {
class PopAlarmList;
}

// The ten newest alarms of the main window's pop-up area, in the order they arrived. Observes
// the library's alarms and its alarm events (group 6) from construction to destruction.
class PopAlarmList : public QWidget, public IObserver<CAlarmBean>, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    static const int kMaxAlarms = 10;
    static const int kRefreshDelayMs = 1000;
    // How long the destructor waits for a mail being sent.
    static const int kMailStopWaitMs = 3000;

    explicit PopAlarmList(QWidget* parent);
    ~PopAlarmList() override;

    // Empties the list and its count of alarms received since.
    void clearAlarms();
    int pendingCount() const { return m_pending; }
    int rowCount() const;
    AlarmRecordViewEx* view() const;
    ALarmRecordModelEx* model() const { return m_model; }
    const QList<CAlarmBean>& alarms() const { return m_alarms; }
    SendEmailThread* mailThread() const { return m_mailThread; }

    // The HTML content of an alarm's mail: four lines, each value escaped.
    static QString MailContent(const CAlarmTrapBean& alarm, const QString& deviceName);

    // The widget under which the linked-video previews of an alarm open; the list's own
    // view until the owner hands another.
    void setPreviewParent(QWidget* parent) { m_previewParent = parent; }
    QWidget* previewParent() const { return m_previewParent; }

    // Library thread: copy the record and hand it to the UI thread.
    void Update(CAlarmBean* alarm) override;
    void Update(CEventBean* event) override;

signals:
    // The user double-clicked the list with the left button.
    void showAlarmRecSig();
    void alarm_report(CAlarmBean* alarm);
    void event_report(CEventBean* event);

public slots:
    void OnAlarmReport(CAlarmBean* alarm);
    void OnEventReport(CEventBean* event);
    void showAlarmRecFromView();
    void onHeaderClicked(int section);
    void mouseEnterListView(const QModelIndex& index);
    void OnRefreshAllDelay();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::PopAlarmList* ui;         // owned
    QList<CAlarmBean> m_alarms;   // newest first
    QList<qint64> m_times;        // their alarm times in seconds, parsed once
    ALarmRecordModelEx* m_model;  // owned
    QTimer* m_refreshTimer;       // owned
    bool m_refreshPending = false;
    QWidget* m_previewParent;     // not owned
    SendEmailThread* m_mailThread; // owned until released on destruction
    int m_pending = 0;
};
