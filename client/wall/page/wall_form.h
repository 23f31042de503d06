#pragma once

#include "base/page_form.h"
#include "video/pending_events.h"

#include "event_records.h"
#include "observer.h"

#include <list>

namespace Ui {
class WallForm;
}
class WallConfigForm;
class WallOperateForm;

// The video wall page: "Operation" and, with permission 7, "Screen Control". The one place
// where the wall events of the service library enter the operation page.
class WallForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit WallForm(QWidget* parent);
    ~WallForm() override;

    void initPage() override;
    // Called on the service library's thread: copies and queues, touches no widget.
    void Update(CEventBean* event) override;

    WallOperateForm* operateForm() const { return m_pOperateForm; }
    WallConfigForm* configForm() const { return m_pConfigForm; }
    bool refreshPending() const { return m_nRefreshPending != 0; }

signals:
    void report_event(CEventBean* copy);

public slots:
    void OnReportEvent(CEventBean* copy);
    void OnRefreshChn();

private:
    Ui::WallForm* ui; // owned
    std::list<int> m_groups;
    WallOperateForm* m_pOperateForm; // child of the tab widget
    WallConfigForm* m_pConfigForm;   // child of the tab widget
    int m_nRefreshPending = 0;
    PendingEvents m_pending; // copies queued to the UI thread
};
