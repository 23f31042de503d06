#pragma once

#include "base/page_form.h"
#include "video/pending_events.h"

#include "event_records.h"
#include "observer.h"
#include "patrol_records.h"

#include <QList>
#include <QModelIndex>
#include <QString>

class PatrolModel;

namespace Ui {
class PatrolForm;
}

// The "Sequence Resource" page: every sequence with its remarks and status, added and
// edited in the editor, deleted, enabled and disabled in batches. The table reloads only
// on the library's sequence event.
class PatrolForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit PatrolForm(QWidget* parent);
    ~PatrolForm() override;

    // The page loads itself on construction and on events.
    void initPage() override {}
    // Called on the service library's thread: copies the event and hands it on.
    void Update(CEventBean* event) override;

    PatrolModel* GetModel() const { return m_model; }

signals:
    void report_event(CEventBean* event);

public slots:
    void onTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString text);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();
    void OnReportEvent(CEventBean* event);

private:
    void Refresh();
    // One item per ticked id, in ticking order; false (with the message) when none is.
    bool CheckedItems(std::list<CBatchTaskResult>& items);
    void ShowBatchOutcome(int rc, std::list<CBatchTaskResult>& items);
    void EnableChecked(int enable);

    Ui::PatrolForm* ui;   // owned
    PatrolModel* m_model; // owned
    QList<CPatrolBean> m_patrols;
    PendingEvents m_pending; // copies queued to the UI thread
};
