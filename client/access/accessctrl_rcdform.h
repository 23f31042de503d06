#pragma once

#include "access/acs_log_rules.h"

#include "access_records.h"

#include <QList>
#include <QWidget>

class RcdModelEx;
class RcdViewEx;

namespace Ui {
class AccessCtrlRcdForm;
}

// The "Entry/Exit Records" tab: door events searched by time, door, person and card, shown a
// page at a time, with three quick ranges and an export of the whole result.
class AccessCtrlRcdForm : public QWidget
{
    Q_OBJECT

public:
    explicit AccessCtrlRcdForm(QWidget* parent = nullptr);
    ~AccessCtrlRcdForm() override;

    // Back to the default conditions with an empty result.
    void resetForm();
    int ResetCount() const { return m_resets; }

    static QString authorizationText(const std::string& period, const std::string& locks);

    RcdModelEx* Model() const { return m_model; }
    RcdViewEx* View() const;
    int Total() const { return m_total; }
    int PageCount() const { return m_pageCount; }

public slots:
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void on_btnExport_clicked();
    void onRcdViewHeaderClicked(int section);
    void on_btnFirst_clicked();
    void on_btnLast_clicked();
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void currentIndexChangedSlot(int index);
    void currentPageChangedSlot(const QString& text);
    void getQueryCondition(CAcsLogQueryInfo& query);
    void queryRecords();
    void refreshRecords();
    void on_labelLast7Days_clicked();
    void on_labelLast1Months_clicked();
    void on_labelLast3Months_clicked();
    void setTimeOption();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updatePageButtons();
    void resetCondition();
    AcsLogRules::Conditions conditions() const;
    int pageSize() const;
    int currentPage() const;
    // Sets the page edit without its own slot running.
    void setPageText(const QString& text);
    void markQuickRange(QWidget* marked);

    Ui::AccessCtrlRcdForm* ui; // owned
    RcdModelEx* m_model;       // owned
    int m_pageCount = 1;
    int m_total = 0;
    int m_resets = 0;
    AcsLogRules::Conditions m_searched; // those of the last search, which the pages show
    QList<CAcsLog> m_records;
};
