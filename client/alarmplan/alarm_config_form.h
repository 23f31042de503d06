#pragma once

#include "base/page_form.h"
#include "video/pending_events.h"

#include "event_records.h"
#include "observer.h"

class AlarmConfigPlan;
class AlarmConfigWall;

namespace Ui {
class AlarmConfigForm;
}

// The alarm plan page: the plan list and the alarm-to-wall task list as two tabs, each read
// again when the library reports that plans (70, 71) or tasks (72) changed.
class AlarmConfigForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit AlarmConfigForm(QWidget* parent = nullptr);
    ~AlarmConfigForm() override;

    // Both lists load when the page is made and follow the library's events.
    void initPage() override {}
    // Called on the library's thread: copies the plan and task events and hands them on.
    void Update(CEventBean* event) override;

    AlarmConfigPlan* planList() const { return m_plans; }
    AlarmConfigWall* taskList() const { return m_tasks; }

signals:
    void report_event(CEventBean* event);

public slots:
    void OnReportEvent(CEventBean* event);

private:
    Ui::AlarmConfigForm* ui; // owned
    AlarmConfigPlan* m_plans; // owned
    AlarmConfigWall* m_tasks; // owned
    PendingEvents m_pending;  // copies queued to the UI thread
};
