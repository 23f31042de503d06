#pragma once

#include "base/wait_task_widget.h"
#include "common/time_presets.h"

#include "alarm_query_records.h"
#include "face_records.h"

#include <QList>

class CustomEdit;
class CustomIconBtn;
class PicTableWidget;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QPushButton;

// The widgets of a face record page that the shared behaviour drives; all owned by the
// page's form.
struct FaceRecordPageUi
{
    QComboBox* perPage;
    CustomEdit* pageEdit;
    QLabel* totalPages;
    QPushButton* home;
    QPushButton* prev;
    QPushButton* next;
    QPushButton* last;
    PicTableWidget* grid;
    QFrame* frameDetail;
    QDateTimeEdit* start;
    QDateTimeEdit* end;
    CustomIconBtn* exportBtn;
};

// What the blacklist, whitelist and pass-through record pages share: the search through the
// service's count and its pages, the paging bar, the quick time ranges and the export with
// its end. The pages give their conditions, tiles and export task.
class FaceRecordPage : public WaitTaskWidget
{
    Q_OBJECT

public:
    int TotalCount() const { return totalCount; }
    int TotalPage() const { return totalPage; }
    int CurrentPage() const { return currentPage; }
    const QList<CFaceAlarmLogInfo>& Records() const { return recordList; }

    void OnTaskFinished(int result, TaskThread* task) override;

public slots:
    void setCurrentPage();
    void OnPerPageChanged(int index);
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void on_exportBtn_clicked();
    void on_btnToday_clicked();
    void on_btnLast7Days_clicked();
    void on_btnLast1Month_clicked();

protected:
    struct SaveTexts
    {
        QString caption;
        QString name;
        QString filter;
    };

    // searchFromFirstPage: a search shows page 1 rather than the page in the page box.
    FaceRecordPage(QWidget* parent, tagFaceRecordType type, bool searchFromFirstPage);

    // Call once the form is built: renames for the style sheet, fills the per-page choice,
    // sets the dates and the page box and connects what the form does not.
    void BindPage(const FaceRecordPageUi& ui);

    virtual void BuildQueryCond(CAlarmQueryCond& cond) = 0;
    // Whether the search checks the order of the two times.
    virtual bool TimeFilterOn() const = 0;
    virtual void ResetCondition();
    virtual void ShowPictures() = 0;
    // After a page was received, before the tiles are rebuilt.
    virtual void PageReceived(int offset) { Q_UNUSED(offset) }
    virtual void ApplyPreset(TimePresets::Range range);
    virtual SaveTexts ExportTexts() const = 0;
    virtual TaskThread* MakeExport(const QString& path, int count) const = 0;

    void QueryRecords();
    void QueryPage();
    void UpdatePageInfo();
    int PerPage() const;
    int PageInBox() const;
    void SetPageBox(int page);

    FaceRecordPageUi m_page{};
    int totalCount = 0;
    int totalPage = 1;
    int currentPage = 1;
    QList<CFaceAlarmLogInfo> recordList;

private:
    tagFaceRecordType m_type;
    bool m_searchFromFirstPage;
    // The last search's condition: counted again after an export, whose count replaced it.
    CAlarmQueryCond m_lastCond;
    bool m_searched = false;
};
