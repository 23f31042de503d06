#pragma once

#include "base/page_form.h"
#include "users/log_conditions.h"
#include "users/log_paging.h"

#include "log_records.h"
#include "observer.h"
#include "event_records.h"

#include <QList>
#include <QModelIndex>

namespace Ui {
class LogForm;
}

class LogModel;

// The operation log page: six conditions, the level restriction, paging, details and the
// CSV export. It queries again, with every condition unticked, when the service library
// removes entries past their keep (event 32 of group 26).
class LogForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    explicit LogForm(QWidget* parent);
    ~LogForm() override;

    void Update(CEventBean* event) override;
    // After a login the page shows the new user's entries: what it showed belongs to the
    // user before.
    void initPage() override;
    void OnTaskFinished(int result, TaskThread* task) override;

    // The texts of the type and module boxes; empty for any other value.
    static QString LogTypeText(int type);
    static QString LogModuleText(int module);

    const LogPaging& Paging() const { return paging; }
    LogModel* Model() const { return model; }

signals:
    void report_event(int type);

private slots:
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void on_detailInfoBtn_clicked();
    void readTableData_slot(const QModelIndex& index);
    void on_exportBtn_clicked();
    void on_firstPageBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_refeshBtn_clicked();
    void setCurrentPage();
    void on_cbxPage_currentIndexChanged(int index);
    void mouseEnterLogView(const QModelIndex& index);
    void OnReportEvent(int type);

private:
    void InitConditions();
    void ConnectConditions();
    LogConditions ReadConditions() const;
    // Adds the level restriction, counts the entries and shows the first page; a quiet
    // query shows no message while nobody is logged in.
    void QueryLog(const QString& text, bool quiet = false);
    void LoadPage();
    void ShowFailure(const QString& text);

    Ui::LogForm* ui;        // owned
    LogModel* model;        // owned
    QList<CLogBean> logList; // the page shown
    LogPaging paging;
};
