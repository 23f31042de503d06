#pragma once

#include "base/page_form.h"
#include "video/pending_events.h"

#include "event_records.h"
#include "observer.h"
#include "view_records.h"

#include <QList>
#include <QModelIndex>
#include <QString>

class ViewConfigModel;

namespace Ui {
class ViewConfigForm;
}

// The "View" page: the custom views with their remarks, deleted in a batch. The table
// reloads only on the library's view event.
class ViewConfigForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit ViewConfigForm(QWidget* parent);
    ~ViewConfigForm() override;

    // The page loads itself on construction and on events.
    void initPage() override {}
    // Called on the service library's thread: copies the event and hands it on.
    void Update(CEventBean* event) override;

    ViewConfigModel* GetModel() const { return m_model; }

signals:
    void report_event(CEventBean* event);

public slots:
    void onTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString text);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void OnReportEvent(CEventBean* event);

private:
    void RefreshList();

    Ui::ViewConfigForm* ui;   // owned
    ViewConfigModel* m_model; // owned
    QList<CViewBean> m_views; // the custom views only
    PendingEvents m_pending;  // copies queued to the UI thread
};
