#pragma once

#include "base/wait_task_widget.h"
#include "vehicle/vehicle_query.h"

#include "vehicle_records.h"

#include <list>

class QAbstractButton;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class CustomEdit;
class CustomIconBtn;

// What the two vehicle record pages share: the filter, the two-stage search (count, then a
// page of the counted set at a time), paging, quick ranges, the detail toggle and the export's
// start and end. A page gives its widgets and what differs: the record kind, its cause box,
// its detail panel and its export task.
class VehicleRecordPage : public WaitTaskWidget
{
    Q_OBJECT

public:
    explicit VehicleRecordPage(QWidget* parent);
    ~VehicleRecordPage() override;

    // Filter back to defaults; table and detail panel emptied; nothing is queried.
    void ResetPage();
    void BuildQueryCond(CAlarmQueryCond& cond);

    int TotalCount() const { return totalCount; }
    int PageCount() const { return pageCount; }
    int CurrentPage() const { return currentPage; }
    const std::list<CVehicleRecordLogInfo>& Records() const { return recordList; }

    void OnTaskFinished(int result, TaskThread* task) override;

public slots:
    void OnCellClicked(int row, int column);
    void on_btnToday_clicked();
    void on_btnLast7Days_clicked();
    void on_btnLast1Month_clicked();
    void on_btnShow_clicked();
    void setCurrentPage();
    void OnPerPageChanged(int index);
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void on_exportBtn_clicked();

protected:
    // The page's widgets, given once its form is set up.
    struct Widgets
    {
        QDateTimeEdit* startEdit;
        QDateTimeEdit* endEdit;
        QAbstractButton* btnToday;
        QAbstractButton* btnLast7Days;
        QAbstractButton* btnLast1Month;
        QLineEdit* nameEdit;
        QComboBox* plateBox;
        QLineEdit* plateEdit;
        QComboBox* vehicleTypeBox;
        QComboBox* plateColorBox;
        QComboBox* vehicleColorBox;
        QComboBox* causeBox; // null on a page without causes
        QPushButton* queryBtn;
        QPushButton* resetBtn;
        CustomIconBtn* exportBtn;
        QTableWidget* table;
        QLabel* labelTotal;
        QComboBox* perPageCombo;
        QPushButton* homeBtn;
        QPushButton* prevBtn;
        QPushButton* nextBtn;
        QPushButton* lastBtn;
        CustomEdit* pageEdit;
        QLabel* totalNumberLabel;
        QFrame* frameDetail;
        QFrame* frame;
        QFrame* downframe;
        QPushButton* btnShow;
    };
    // The widgets of a page's form, which names them alike; the cause box is the page's own.
    template<class Form>
    static Widgets WidgetsOf(Form* ui, QComboBox* causeBox)
    {
        return {ui->oStartTimeEdit, ui->oEndTimeEdit,    ui->btnToday,
                ui->btnLast7Days,   ui->btnLast1Month,   ui->oNameEdit,
                ui->oplateBox,      ui->oPlatelineEdit,  ui->oVehicleTypeBox,
                ui->oPlateCorBox,   ui->oVehicleCorBox,  causeBox,
                ui->queryBtn,       ui->resetBtn,        ui->exportBtn,
                ui->tableWidget,    ui->labelTotal,      ui->perPageNumberCombo,
                ui->homeBtn,        ui->prevBtn,         ui->nextBtn,
                ui->lastBtn,        ui->pageEdit,        ui->totalNumberLable,
                ui->frameDetail,    ui->frame,           ui->downframe,
                ui->btnShow};
    }
    // Styles, limits, filter lists and the table's columns: the plate thumbnail, the record's
    // texts, the cause where the page has a cause box, the speed. Call once at the end of the
    // constructor.
    void InitPage(const Widgets& widgets);

    virtual tagVehicleRecordType Kind() const = 0;
    virtual void ShowDetail(CVehicleRecordLogInfo& record) = 0;
    virtual void ClearDetail() = 0;
    // The export's save prompt: caption, proposed name, filter.
    virtual QStringList ExportPrompt() const = 0;
    virtual TaskThread* MakeExport(const QString& path, int count) const = 0;
    virtual bool IsExport(TaskThread* task) const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitFilterBoxes();
    void InitPlateProvinceBox();
    void UpdatePageState();
    void ResetCondition();
    void QueryRecords();
    void LoadPage();
    void RefreshTable();
    void FillTableRow(int row, const CVehicleRecordLogInfo& record);
    int PageSize() const;
    void ShowFailure(const QString& text) const;
    void MarkQuickRange(QAbstractButton* marked);
    void ClearTable();

    Widgets w{};
    int totalCount = 0;
    int pageCount = 1;
    int currentPage = 1;
    std::list<CVehicleRecordLogInfo> recordList;
    // The last counted condition: an export's count replaces the library's result set, so
    // the page counts this again when the export ends.
    bool hasLastCond = false;
    CAlarmQueryCond lastCond;
};
