#pragma once

#include "event_records.h"
#include "observer.h"

#include <QWidget>

class QStandardItemModel;
class QTableView;

// The pop-up list of incoming alarms, newest first. Observes the library's alarms and
// its alarm events (group 6) from construction to destruction.
class PopAlarmList : public QWidget, public IObserver<CAlarmBean>, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit PopAlarmList(QWidget* parent);
    ~PopAlarmList() override;

    // Empties the list and its count of pending alarms.
    void clearAlarms();
    int pendingCount() const { return m_pending; }
    int rowCount() const;
    QTableView* view() const { return m_view; }

    // The widget under which the linked-video previews of an alarm open; the list's own
    // view until the owner hands another.
    void setPreviewParent(QWidget* parent) { m_previewParent = parent; }
    QWidget* previewParent() const { return m_previewParent; }

    // Library thread: copy the record and hand it to the UI thread.
    void Update(CAlarmBean* alarm) override;
    void Update(CEventBean* event) override;

signals:
    // The user double-clicked an alarm with the left button.
    void showAlarmRecSig();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddAlarm(const CAlarmBean& alarm);

    QTableView* m_view;           // child
    QStandardItemModel* m_model;  // child
    QWidget* m_previewParent;     // not owned
    int m_pending = 0;
};
