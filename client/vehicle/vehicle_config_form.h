#pragma once

#include "event_records.h"
#include "observer.h"
#include "vehicle_records.h"
#include "video/pending_events.h"

#include <QWidget>

#include <list>

class NoFocusDelegate;

namespace Ui {
class VehicleConfigForm;
}

// The "Vehicle Monitoring" tab: the monitoring tasks, one row each, added and edited in the
// task editor, deleted, enabled and disabled. The table is rebuilt from the library on every
// task event (86), never after the tab's own actions.
class VehicleConfigForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit VehicleConfigForm(QWidget* parent = nullptr);
    ~VehicleConfigForm() override;

    // The page calls it when it adds the tab after a login: the list loads at once, not
    // only at the next task event.
    void InitForm();

    // Called on a library thread: copies event 86 and hands it on.
    void Update(CEventBean* event) override;

signals:
    void report_event(CEventBean* event);

public slots:
    void OnReportEvent(CEventBean* event);
    void checkAll(int column);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();
    void RefreshTaskList();

private:
    void SetUpTable();
    void FillTable(const std::list<CVehicleTaskInfo>& tasks);
    void FillRow(int row, const CVehicleTaskInfo& task);
    bool IsAllChecked() const;
    // The task id of the row whose button sent the signal, with that row; false when the
    // row or its name item cannot be found.
    bool SenderTask(int& taskId, int& row) const;

    Ui::VehicleConfigForm* ui;   // owned
    NoFocusDelegate* m_delegate; // owned through the form
    PendingEvents m_pending;     // copies queued to the UI thread
};
