#pragma once

#include "base/page_form.h"
#include "video/pending_events.h"

#include "event_records.h"
#include "observer.h"
#include "svc_types.h"

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>

#include <functional>
#include <list>

class CustomIconBtn;
class IdCheckModel;
class QTableView;
class SearchEdit;

// A page of one table of records ticked by id, filtered by a keyword and changed in batches.
// It reloads the table only on its library event, keeping filter, sort and scroll.
class IdTablePage : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    IdTablePage(QWidget* parent, int eventGroup, int eventType);
    ~IdTablePage() override;

    // The page loads itself on construction and on events.
    void initPage() override {}
    // Called on the service library's thread: copies the event and hands it on.
    void Update(CEventBean* event) override;

signals:
    void report_event(CEventBean* event);

public slots:
    void onTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString text);
    void OnReportEvent(CEventBean* event);

protected:
    // Wires the table, its header and the keyword box, loads the table and starts listening.
    void SetupTable(QTableView* table, IdCheckModel* model, SearchEdit* search);
    static void SetButtonIcons(const QList<QPair<CustomIconBtn*, const char*>>& icons);
    virtual void RefreshList() = 0;
    // Runs the model's reload and shows the query's failure; the scroll position stays.
    void ReloadKeepingScroll(int rc, const std::function<void()>& reload);
    // The one ticked id; false, with the message, unless exactly one is ticked.
    bool SingleChecked(int& id);
    // One item per ticked id, in ticking order; false (with the message) when none is.
    bool CheckedItems(std::list<CBatchTaskResult>& items);
    void ShowBatchOutcome(int rc, std::list<CBatchTaskResult>& items);
    // Asks first, then removes the ticked records in one batch and reports it.
    void DeleteChecked(const std::function<int(std::list<CBatchTaskResult>&)>& remove);

private:
    QTableView* m_table = nullptr;  // not owned
    IdCheckModel* m_idModel = nullptr; // not owned
    SearchEdit* m_search = nullptr; // not owned
    int m_eventGroup;
    int m_eventType;
    PendingEvents m_pending; // copies queued to the UI thread
};
