/*
 * Queries the access control log by time range and by optional door, person and card filters. A
 * search fetches the first page together with the total count, and the page controls then fetch
 * further pages of that same search. The page edit's text drives paging: the buttons and the page
 * size combo only change that text, and currentPageChangedSlot turns a change into a fetch.
 * m_total from the last search gates every fetch, so before a search or after a failed one the
 * paging controls fetch nothing.
 */
#include "access/accessctrl_rcdform.h"

#include "ui_accessctrl_rcdform.h"

#include "access/acs_log_export.h"
#include "access/rcd_model_ex.h"
#include "access/rcd_view_ex.h"
#include "base/svc.h"
#include "common/column_fit.h"
#include "common/narrow_columns.h"
#include "common/no_focus_delegate.h"
#include "common/page_math.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <list>

namespace {

// The length limit of the door, person and card edits.
const int kRcdTextMax = 20;
// Wide enough for a whole date-time, an event's name and an 8-digit card in the theme's font;
// the authorization takes what is left.
const int kRcdColumnWidths[] = {20, 190, 80, 120, 170, 180, 110, 130, 150, 120, 200};

} // namespace

AccessCtrlRcdForm::AccessCtrlRcdForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AccessCtrlRcdForm)
{
    // The form connects its slots by object name here, before the style names below: made
    // after them, "btnQuery" (then "btnFirst") would reach on_btnFirst_clicked.
    ui->setupUi(this);
    ui->btnFirst->setObjectName(QStringLiteral("FirstPage"));
    ui->btnLast->setObjectName(QStringLiteral("LastPage"));
    ui->btnPrev->setObjectName(QStringLiteral("PrevPage"));
    ui->btnNext->setObjectName(QStringLiteral("NextPage"));
    ui->btnExport->setObjectName(QStringLiteral("btnIcon"));
    ui->btnQuery->setObjectName(QStringLiteral("btnFirst"));
    ui->btnReset->setObjectName(QStringLiteral("btnFour"));
    // The quick range buttons are checkable so one can stay marked. The filter sets the times on
    // press, which fires dateTimeChanged and unmarks all three through setTimeOption; the click
    // that follows on release then marks the pressed button.
    for (QPushButton* quick : {ui->labelLast7Days, ui->labelLast1Months, ui->labelLast3Months}) {
        quick->setObjectName(QStringLiteral("rcdformLabel1"));
        quick->setCheckable(true);
        quick->installEventFilter(this);
    }
    ui->dateTimeEditStart->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->dateTimeEditEnd->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->frameCondition->setObjectName(QStringLiteral("FrameRcd"));

    // No search has run yet, so there is nothing to page.
    for (QPushButton* paging : {ui->btnFirst, ui->btnPrev, ui->btnNext, ui->btnLast})
        paging->setEnabled(false);
    for (CustomEdit* edit : {ui->lineEditDoorName, ui->lineEditPersonName, ui->lineEditCardNo})
        edit->SetEditType(1, kRcdTextMax, 0);

    m_model = new RcdModelEx(ui->tableViewRcd, m_records, nullptr);
    m_model->sort(5, Qt::AscendingOrder);
    ui->tableViewRcd->setModel(m_model);
    // The view owns the delegate through its parent.
    ui->tableViewRcd->setItemDelegate(new NoFocusDelegate(ui->tableViewRcd));
    for (int column = 0; column < int(sizeof(kRcdColumnWidths) / sizeof(int)); ++column)
        SetColumnWidth(ui->tableViewRcd, column, kRcdColumnWidths[column]);
    // Door names differ by their end ("...-Door 3").
    ui->tableViewRcd->setTextElideMode(Qt::ElideMiddle);
    ColumnFit::Install(ui->tableViewRcd, {1, 3, 6, 7});

    // The default range is today, from midnight to the day's end as DayEnd gives it.
    const QDateTime now = AcsLogRules::Now();
    ui->dateTimeEditStart->setDateTime(QDateTime(now.date(), QTime(0, 0, 0)));
    ui->dateTimeEditEnd->setDateTime(AcsLogRules::DayEnd(now));
    ui->labelTotalRecord->setText(tr("%1 Record(s)").arg(0));
    ui->comboBoxRecordNoPerPage->addItems(
        {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")});
    ui->comboBoxRecordNoPerPage->setCurrentIndex(0);
    ui->customEditPage->setText(QStringLiteral("1"));
    // The validator keeps the page edit to integers; currentPageChangedSlot passes each change
    // through ClampPage.
    ui->customEditPage->setValidator(new QIntValidator(ui->customEditPage));
    ui->labelTotalPage->setText(tr("/ %1").arg(1));

    connect(ui->comboBoxRecordNoPerPage, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AccessCtrlRcdForm::currentIndexChangedSlot);
    connect(ui->customEditPage, &QLineEdit::textChanged, this,
            &AccessCtrlRcdForm::currentPageChangedSlot);
    connect(ui->tableViewRcd->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AccessCtrlRcdForm::onRcdViewHeaderClicked);
    connect(ui->dateTimeEditStart, &QDateTimeEdit::dateTimeChanged, this,
            &AccessCtrlRcdForm::setTimeOption);
    connect(ui->dateTimeEditEnd, &QDateTimeEdit::dateTimeChanged, this,
            &AccessCtrlRcdForm::setTimeOption);
}

AccessCtrlRcdForm::~AccessCtrlRcdForm()
{
    ui->tableViewRcd->setModel(nullptr);
    delete m_model;
    delete ui;
}

RcdViewEx* AccessCtrlRcdForm::View() const
{
    return ui->tableViewRcd;
}

QString AccessCtrlRcdForm::authorizationText(const std::string& period, const std::string& locks)
{
    return AcsLogRules::AuthorizationText(period, locks);
}

AcsLogRules::Conditions AccessCtrlRcdForm::conditions() const
{
    return {ui->dateTimeEditStart->dateTime(), ui->dateTimeEditEnd->dateTime(),
            ui->lineEditDoorName->text(), ui->lineEditPersonName->text(),
            ui->lineEditCardNo->text()};
}

int AccessCtrlRcdForm::pageSize() const
{
    // The combo holds only 20, 30 and 50, so its text always converts.
    return int(ui->comboBoxRecordNoPerPage->currentText().toUInt());
}

int AccessCtrlRcdForm::currentPage() const
{
    // toUInt yields 0 for an empty or unparsable text.
    return int(ui->customEditPage->text().toUInt());
}

void AccessCtrlRcdForm::setPageText(const QString& text)
{
    // Blocking the edit's signals keeps currentPageChangedSlot from fetching when the form itself
    // sets or corrects the page number.
    const QSignalBlocker blocker(ui->customEditPage);
    ui->customEditPage->setText(text);
}

void AccessCtrlRcdForm::getQueryCondition(CAcsLogQueryInfo& query)
{
    // Built from the controls as they are now, not from the last search.
    AcsLogRules::FillQuery(conditions(), pageSize(), query);
}

void AccessCtrlRcdForm::on_btnQuery_clicked()
{
    // A start equal to the end is refused, as is a reversed range.
    if (ui->dateTimeEditStart->dateTime() >= ui->dateTimeEditEnd->dateTime()) {
        PopInfo::Show(0, tr("The start time should be earlier than the end time."));
        return;
    }
    queryRecords();
    updatePageButtons();
}

void AccessCtrlRcdForm::queryRecords()
{
    // The labels and the page go back to 1 before the call; setPageText blocks the edit, so this
    // does not fetch.
    ui->labelTotalRecord->setText(tr("%1 Record(s)").arg(0));
    setPageText(QStringLiteral("1"));
    ui->labelTotalPage->setText(tr("/ %1").arg(1));
    const AcsLogRules::Conditions searched = conditions();
    CAcsLogQueryInfo query;
    AcsLogRules::FillQuery(searched, pageSize(), query);
    std::list<CAcsLog> found;
    int total = 0;
    if (const int rc = Svc()->FindACSLogs(query, found, &total)) {
        // Nothing is shown, so nothing may be paged or exported either.
        m_total = 0;
        m_pageCount = 1;
        m_records.clear();
        m_model->ClearTicks();
        m_model->SetRecords(m_records);
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_total = total;
    // The conditions are saved only after a successful call, so later pages are fetched under the
    // conditions that produced this total.
    m_searched = searched;
    m_pageCount = PageMath::PageCount(m_total, pageSize());
    ui->labelTotalRecord->setText(tr("%1 Record(s)").arg(m_total));
    ui->labelTotalPage->setText(tr("/ %1").arg(m_pageCount));
    // Ticks belong to the rows shown, so they are cleared whenever the rows are replaced.
    m_model->ClearTicks();
    m_records = QList<CAcsLog>(found.begin(), found.end());
    m_model->SetRecords(m_records);
}

void AccessCtrlRcdForm::updatePageButtons()
{
    const int page = currentPage();
    m_pageCount = PageMath::PageCount(m_total, pageSize());
    // For example, on page 1 of 1 all four buttons are disabled, and on page 2 of 5 all four are
    // enabled.
    ui->btnFirst->setEnabled(page != 1);
    ui->btnPrev->setEnabled(page != 1);
    ui->btnNext->setEnabled(page != m_pageCount);
    ui->btnLast->setEnabled(page != m_pageCount);
}

void AccessCtrlRcdForm::refreshRecords()
{
    updatePageButtons();
    int start = 0;
    int count = 0;
    // PageSpan turns the total, the page size and the page into the offset and the count of the
    // rows to fetch.
    PageMath::PageSpan(m_total, pageSize(), currentPage(), start, count);
    // Pages of the last search only: conditions edited since apply at the next search, so no
    // page is fetched under a total it does not belong to.
    CAcsLogQueryInfo query;
    AcsLogRules::FillQuery(m_searched, pageSize(), query);
    query.start = start;
    query.count = count;
    std::list<CAcsLog> found;
    int unused = 0; // the total and page count stay those of the search
    // A failed page fetch keeps the rows already shown and the page number already written.
    if (const int rc = Svc()->FindACSLogs(query, found, &unused)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_model->ClearTicks();
    m_records = QList<CAcsLog>(found.begin(), found.end());
    m_model->SetRecords(m_records);
}

void AccessCtrlRcdForm::on_btnFirst_clicked()
{
    // The text is set unblocked, so textChanged runs currentPageChangedSlot, which does the fetch.
    if (m_total != 0)
        ui->customEditPage->setText(QStringLiteral("1"));
}

void AccessCtrlRcdForm::on_btnLast_clicked()
{
    if (m_total != 0)
        ui->customEditPage->setText(QString::number(m_pageCount));
}

void AccessCtrlRcdForm::on_btnPrev_clicked()
{
    const int page = currentPage();
    // Page 1, or an empty edit read as 0, has no previous page.
    if (page >= 2)
        ui->customEditPage->setText(QString::number(page - 1));
}

void AccessCtrlRcdForm::on_btnNext_clicked()
{
    const int page = currentPage();
    if (page < m_pageCount)
        ui->customEditPage->setText(QString::number(page + 1));
}

void AccessCtrlRcdForm::currentPageChangedSlot(const QString& text)
{
    // A corrected number is written back without this slot running again, so one change
    // fetches once.
    const QString page = QString::number(PageMath::ClampPage(text, m_pageCount));
    // A fetch follows whether or not the text was corrected, but only once a search has found
    // records.
    if (page != text)
        setPageText(page);
    if (m_total != 0)
        refreshRecords();
}

void AccessCtrlRcdForm::currentIndexChangedSlot(int)
{
    if (m_total == 0)
        return;
    // A new page size starts over at page 1 with a recomputed page count; the page text is set
    // blocked, so refreshRecords below is the only fetch.
    setPageText(QStringLiteral("1"));
    m_pageCount = PageMath::PageCount(m_total, pageSize());
    ui->labelTotalPage->setText(tr("/ %1").arg(m_pageCount));
    refreshRecords();
}

void AccessCtrlRcdForm::onRcdViewHeaderClicked(int section)
{
    if (section == 0)
        m_model->ToggleAllTicks();
}

bool AccessCtrlRcdForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses on the three quick range buttons set the times; every event still goes on to
    // the base filter and so reaches the button, which lets clicked fire afterwards.
    if (event->type() == QEvent::MouseButtonPress) {
        AcsLogRules::QuickRange range;
        if (watched == ui->labelLast7Days)
            range = AcsLogRules::Last7Days;
        else if (watched == ui->labelLast1Months)
            range = AcsLogRules::Last30Days;
        else if (watched == ui->labelLast3Months)
            range = AcsLogRules::Last3Months;
        else
            return QWidget::eventFilter(watched, event);
        const QDateTime now = AcsLogRules::Now();
        ui->dateTimeEditStart->setDateTime(AcsLogRules::QuickRangeStart(now, range));
        // Every quick range ends at the end of the current day.
        ui->dateTimeEditEnd->setDateTime(AcsLogRules::DayEnd(now));
    }
    return QWidget::eventFilter(watched, event);
}

void AccessCtrlRcdForm::markQuickRange(QWidget* marked)
{
    // Checks only the given button; nullptr unchecks all three.
    for (QPushButton* quick : {ui->labelLast7Days, ui->labelLast1Months, ui->labelLast3Months})
        quick->setChecked(quick == marked);
}

void AccessCtrlRcdForm::on_labelLast7Days_clicked()
{
    markQuickRange(ui->labelLast7Days);
}

void AccessCtrlRcdForm::on_labelLast1Months_clicked()
{
    markQuickRange(ui->labelLast1Months);
}

void AccessCtrlRcdForm::on_labelLast3Months_clicked()
{
    markQuickRange(ui->labelLast3Months);
}

void AccessCtrlRcdForm::setTimeOption()
{
    // Any change of either time, typed or set by a quick range press, clears the marks.
    markQuickRange(nullptr);
}

void AccessCtrlRcdForm::on_btnReset_clicked()
{
    resetCondition();
}

void AccessCtrlRcdForm::resetCondition()
{
    const QDateTime now = AcsLogRules::Now();
    // Only the inputs are reset: the records shown, the total and the paging stay as the last
    // search left them.
    ui->dateTimeEditStart->setDateTime(QDateTime(now.date(), QTime(0, 0, 0)));
    ui->dateTimeEditEnd->setDateTime(AcsLogRules::DayEnd(now));
    ui->lineEditDoorName->clear();
    ui->lineEditPersonName->clear();
    ui->lineEditCardNo->clear();
}

void AccessCtrlRcdForm::resetForm()
{
    // Unlike resetCondition alone, this also clears the rows, the ticks, the total and the paging.
    ++m_resets;
    resetCondition();
    m_records.clear();
    m_model->ClearTicks();
    m_model->SetRecords(m_records);
    // The total first, so the combo and the page edit below fetch nothing.
    m_pageCount = 1;
    m_total = 0;
    ui->labelTotalRecord->setText(tr("%1 Record(s)").arg(0));
    ui->comboBoxRecordNoPerPage->setCurrentIndex(0);
    ui->customEditPage->setText(QStringLiteral("1"));
    ui->labelTotalPage->setText(tr("/ %1").arg(1));
    for (QPushButton* paging : {ui->btnFirst, ui->btnPrev, ui->btnNext, ui->btnLast})
        paging->setEnabled(false);
}

void AccessCtrlRcdForm::on_btnExport_clicked()
{
    // Export receives the conditions currently in the controls and the total of the last search,
    // so edits made since that search are not reflected in the total.
    AcsLogExport::Run(this, conditions(), m_total);
}
