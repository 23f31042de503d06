/*
 * Searches, pages through and exports vehicle records of the kind given by Kind(). InitPage stores
 * the form's widgets in w and sets them up. QueryRecords checks the time range, builds the
 * condition from the form and asks the library for the total; LoadPage then fetches the window for
 * the page in pageEdit into recordList, which RefreshTable draws. The paging slots only change
 * pageEdit's text and call LoadPage, and a row click finds its record by the id kept in column 1.
 * An export starts a task, and OnTaskFinished re-runs the last search so paging reads its results
 * again. InitPage must run before anything else uses w.
 */
#include "vehicle/vehicle_record_page.h"

#include "base/task_thread.h"
#include "common/column_fit.h"
#include "common/custom_edit.h"
#include "common/custom_icon_btn.h"
#include "common/page_math.h"
#include "common/pop_info.h"
#include "common/time_presets.h"
#include "common/txt_err_code.h"
#include "video/pane_prompts.h"
#include "vehicle/vehicle_codes.h"
#include "vehicle/vehicle_pic_frame.h"
#include "vehicle/vehicle_record_export.h"

#include "common_util.h"
#include "service_manager.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace {

// Used both as the table's default row height and for each filled row.
const int kRowHeight = 46;

// The library's current time as a local date, used by the date edits and the quick ranges.
QDate today()
{
    return QDateTime::fromSecsSinceEpoch(qint64(CCommonUtil::GetCurTime())).date();
}

QString timeText(int seconds)
{
    return QString::fromUtf8(CCommonUtil::GetLocalTimeString(seconds).c_str());
}

// -1 when nothing is selected; the "All" items also carry -1, so both send no condition.
int comboCode(const QComboBox* box)
{
    return box->currentIndex() < 0 ? -1 : box->currentData().toInt();
}

} // namespace

VehicleRecordPage::VehicleRecordPage(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
}

VehicleRecordPage::~VehicleRecordPage() = default;

// Must run once before any other member, as all of them read the widgets stored in w; causeBox may
// be null, and then the table has no Cause column.
void VehicleRecordPage::InitPage(const Widgets& widgets)
{
    w = widgets;
    QStringList headers{tr("Plate Image"),   tr("Plate No."),     tr("Plate Color"),
                        tr("Plate Type"),    tr("Vehicle Type"),  tr("Vehicle Color"),
                        tr("Camera Name"),   tr("Snapshot Time")};
    // With a cause box there are 10 columns, without it 9, and FillTableRow adds its texts in the
    // same order.
    if (w.causeBox)
        headers << tr("Cause");
    headers << tr("Speed");
    w.frameDetail->hide();
    // Style names; the form's slots were connected by the old names.
    w.queryBtn->setObjectName(QStringLiteral("btnFirst"));
    w.resetBtn->setObjectName(QStringLiteral("btnFour"));
    w.homeBtn->setObjectName(QStringLiteral("FirstPage"));
    w.prevBtn->setObjectName(QStringLiteral("PrevPage"));
    w.nextBtn->setObjectName(QStringLiteral("NextPage"));
    w.lastBtn->setObjectName(QStringLiteral("LastPage"));
    for (QAbstractButton* b : {w.btnToday, w.btnLast7Days, w.btnLast1Month}) {
        b->setObjectName(QStringLiteral("rcdformLabel1"));
        b->setCheckable(true);
        b->setChecked(false);
        // The filter catches the press, so eventFilter fills the range before the button's clicked
        // slot marks it.
        b->installEventFilter(this);
    }
    w.downframe->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    w.btnShow->setObjectName(QStringLiteral("btnHideVertical"));
    w.frameDetail->setObjectName(QStringLiteral("PanelFrame5_1"));
    w.frame->setObjectName(QStringLiteral("PanelFrame5_1"));
    w.exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    w.btnShow->setCheckable(true);
    w.btnShow->setChecked(true);
    // Any box in this list may be null here, and a null one is skipped.
    for (QComboBox* box : {w.causeBox, w.plateBox, w.vehicleColorBox, w.plateColorBox,
                           w.vehicleTypeBox, w.perPageCombo}) {
        if (box)
            box->setView(new QListView(box));
    }
    // One capital letter, then up to six capitals or digits, seven characters in all; the province
    // is chosen separately in plateBox.
    w.plateEdit->setMaxLength(7);
    w.plateEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$")), w.plateEdit));
    w.labelTotal->setText(tr("Total 0"));
    for (QDateTimeEdit* edit : {w.startEdit, w.endEdit}) {
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->setCalendarPopup(false);
        edit->setDate(today());
    }
    // Today from 00:00:00 to 23:59:59 by default.
    w.startEdit->setTime(QTime(0, 0));
    w.endEdit->setTime(QTime(23, 59, 59));
    w.perPageCombo->clear();
    // These texts are read back as numbers by PageSize.
    w.perPageCombo->addItems({QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")});
    w.perPageCombo->setCurrentIndex(0);
    w.pageEdit->setText(QStringLiteral("1"));
    w.pageEdit->setValidator(new QIntValidator(this));
    w.pageEdit->setMinimumWidth(40);
    QTableWidget* t = w.table;
    t->setColumnCount(headers.size());
    t->setHorizontalHeaderLabels(headers);
    t->setColumnWidth(0, 110);
    for (int c = 1; c < headers.size(); ++c)
        t->setColumnWidth(c, 150);
    t->setMouseTracking(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setShowGrid(false);
    t->horizontalHeader()->setVisible(true);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setStretchLastSection(true);
    // Camera names and times show whole; a cut cell shows its text on hover.
    QList<int> fitted;
    // Every column except the picture and the last one, Speed, which stretches: with 10 headers,
    // columns 1 to 8.
    for (int c = 1; c < headers.size() - 1; ++c)
        fitted << c;
    ColumnFit::Install(t, fitted);
    t->setTextElideMode(Qt::ElideMiddle);
    t->verticalHeader()->setDefaultSectionSize(kRowHeight);
    t->setIconSize(QSize(100, 100));
    InitFilterBoxes();
    // Sets the page label and the paging buttons before any search.
    UpdatePageState();
    // Connected last, so the per-page box's changes during set-up never call LoadPage.
    connect(t, &QTableWidget::cellClicked, this, &VehicleRecordPage::OnCellClicked);
    connect(w.pageEdit, &QLineEdit::editingFinished, this, &VehicleRecordPage::setCurrentPage);
    connect(w.perPageCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VehicleRecordPage::OnPerPageChanged);
}

void VehicleRecordPage::InitFilterBoxes()
{
    InitPlateProvinceBox();
    w.vehicleTypeBox->addItem(tr("All"), -1);
    for (int code : VehicleCodes::VehicleTypeCodes())
        w.vehicleTypeBox->addItem(VehicleCodes::VehicleTypeText(code), code);
    for (QComboBox* box : {w.plateColorBox, w.vehicleColorBox}) {
        box->addItem(tr("All"), -1);
        for (int code : VehicleCodes::ColorCodes())
            box->addItem(VehicleCodes::ColorText(code), code);
    }
    // The cause box gets no "All" entry of its own here; its items are just the cause codes.
    if (w.causeBox) {
        for (int code : VehicleCodes::CauseCodes())
            w.causeBox->addItem(VehicleCodes::CauseText(code), code);
    }
}

void VehicleRecordPage::InitPlateProvinceBox()
{
    std::list<std::string> provinces;
    const int rc = CServiceManager::GetInstance()->VehicleGetPlateProvince(provinces);
    // A failure is shown, but the box still gets "All" and whatever provinces were returned.
    if (rc != 0)
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
    // The "All" entry has no data and sits at index 0, which BuildQueryCond skips by its index.
    w.plateBox->addItem(tr("All"));
    for (const std::string& p : provinces)
        w.plateBox->addItem(QString::fromUtf8(p.c_str()));
}

int VehicleRecordPage::PageSize() const
{
    // At least 1, so offsets and page counts never use 0, even when the text is not a number.
    return qMax(1, w.perPageCombo->currentText().toInt());
}

void VehicleRecordPage::ShowFailure(const QString& text) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, "", -1, ""));
}

void VehicleRecordPage::BuildQueryCond(CAlarmQueryCond& cond)
{
    VehicleQuery::Filter f;
    f.start = w.startEdit->dateTime();
    f.end = w.endEdit->dateTime();
    f.camera = w.nameEdit->text();
    // Index 0 is "All", sent as an empty province.
    if (w.plateBox->currentIndex() > 0)
        f.province = w.plateBox->currentText();
    f.plate = w.plateEdit->text();
    f.vehicleType = comboCode(w.vehicleTypeBox);
    f.plateColor = comboCode(w.plateColorBox);
    f.vehicleColor = comboCode(w.vehicleColorBox);
    // Only a page with a cause box and a selection adds a cause item; otherwise Build leaves it
    // out.
    f.withCause = w.causeBox && w.causeBox->currentIndex() >= 0;
    f.cause = f.withCause ? w.causeBox->currentData().toInt() : 5;
    f.pageSize = PageSize();
    VehicleQuery::Build(f, cond);
}

// Recomputes the page count from totalCount and takes currentPage from pageEdit, which
// setCurrentPage later compares against.
void VehicleRecordPage::UpdatePageState()
{
    pageCount = PageMath::PageCount(totalCount, PageSize());
    w.totalNumberLabel->setText(QStringLiteral("/%1").arg(pageCount));
    currentPage = w.pageEdit->text().toInt();
    // On page 1 of 3, first and previous are disabled and next and last enabled; on page 1 of 1
    // all four are disabled.
    w.homeBtn->setEnabled(currentPage != 1);
    w.prevBtn->setEnabled(currentPage != 1);
    w.nextBtn->setEnabled(currentPage != pageCount);
    w.lastBtn->setEnabled(currentPage != pageCount);
}

// Puts the form back to its defaults without touching the records shown or totalCount.
void VehicleRecordPage::ResetCondition()
{
    const QDate day = today();
    w.startEdit->setDate(day);
    w.endEdit->setDate(day);
    w.endEdit->setTime(QTime(23, 59, 59));
    w.nameEdit->clear();
    w.plateEdit->clear();
    for (QComboBox* box :
         {w.plateBox, w.vehicleTypeBox, w.plateColorBox, w.vehicleColorBox, w.causeBox}) {
        if (box)
            box->setCurrentIndex(0);
    }
    w.pageEdit->setText(QStringLiteral("1"));
    w.totalNumberLabel->setText(QStringLiteral("/1"));
    w.labelTotal->setText(tr("Total 0"));
}

// Clears both the form and everything shown, including the detail pane, without querying.
void VehicleRecordPage::ResetPage()
{
    ResetCondition();
    recordList.clear();
    ClearTable();
    w.frameDetail->hide();
    w.btnShow->setChecked(false);
    ClearDetail();
}

void VehicleRecordPage::ClearTable()
{
    w.table->clearContents();
    w.table->setRowCount(0);
}

void VehicleRecordPage::QueryRecords()
{
    // Equal times are refused as well; nothing is queried then.
    if (!(w.startEdit->dateTime() < w.endEdit->dateTime())) {
        ShowFailure(tr("The start time should be earlier than the end time."));
        return;
    }
    // Every new search starts at page 1, which LoadPage then reads from pageEdit.
    w.pageEdit->setText(QStringLiteral("1"));
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    int total = 0;
    const int rc = CServiceManager::GetInstance()->VehicleRecordQueryElement(cond, Kind(), total);
    if (rc != 0) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    totalCount = total;
    // Kept so OnTaskFinished can repeat this search after an export has replaced the library's
    // result set.
    lastCond = cond;
    hasLastCond = true;
    LoadPage();
}

// Fetches the page named in pageEdit from the library's last result set, not with a new condition,
// so the page always follows the most recent query.
void VehicleRecordPage::LoadPage()
{
    const int size = PageSize();
    // Page 2 at 20 a page gives offset 20, the records 21 to 40.
    const int offset = VehicleQuery::Offset(w.pageEdit->text().toInt(), size);
    std::list<CVehicleRecordLogInfo> records;
    const int rc =
        CServiceManager::GetInstance()->VehicleRecordGetElement(offset, size, Kind(), records);
    // On failure the table and labels keep the previous page.
    if (rc != 0) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    recordList = std::move(records);
    if (recordList.empty()) {
        w.labelTotal->setText(tr("Total 0"));
    } else {
        // With 45 records, page 3 at 20 a page shows "41 - 45 Total 45".
        w.labelTotal->setText(tr("%1 - %2 Total %3")
                                  .arg(offset + 1)
                                  .arg(offset + int(recordList.size()))
                                  .arg(totalCount));
    }
    // The detail belongs to a row of the old page, so it is hidden.
    w.frameDetail->hide();
    w.btnShow->setChecked(false);
    UpdatePageState();
    RefreshTable();
}

void VehicleRecordPage::RefreshTable()
{
    // Rows are added one at a time as recordList is walked, so the row count ends equal to its
    // size.
    ClearTable();
    int row = 0;
    for (const CVehicleRecordLogInfo& record : recordList) {
        w.table->setRowCount(row + 1);
        w.table->setRowHeight(row, kRowHeight);
        FillTableRow(row, record);
        ++row;
    }
}

// Column 0 has no text, only the plate thumbnail; column 1 also carries the record id that
// OnCellClicked looks up.
void VehicleRecordPage::FillTableRow(int row, const CVehicleRecordLogInfo& r)
{
    QStringList texts{QString(),
                      QString::fromUtf8(r.plateNo.c_str()),
                      VehicleCodes::ColorText(r.plateColor),
                      VehicleCodes::PlateTypeText(r.plateType),
                      VehicleCodes::VehicleTypeText(r.vehicleType),
                      VehicleCodes::ColorText(r.vehicleColor),
                      QString::fromUtf8(r.cameraName.c_str()),
                      timeText(r.snapTime)};
    // Matches the Cause header that InitPage adds only when there is a cause box.
    if (w.causeBox)
        texts << VehicleCodes::CauseText(r.cause);
    texts << VehicleCodes::SpeedText(r.speed, r.speedUnit);
    for (int c = 0; c < texts.size(); ++c) {
        auto* item = new QTableWidgetItem(texts.at(c));
        item->setTextAlignment(Qt::AlignCenter);
        if (c == 0)
            item->setIcon(QIcon(VehiclePicFrame::Thumbnail(r.platePic)));
        if (c == 1)
            item->setData(Qt::UserRole, r.recordId);
        w.table->setItem(row, c, item);
    }
}

// A click in any column of a row selects it, by the id in column 1; an id not in recordList shows
// nothing.
void VehicleRecordPage::OnCellClicked(int row, int column)
{
    Q_UNUSED(column)
    QTableWidgetItem* item = w.table->item(row, 1);
    if (!item)
        return;
    const uint id = item->data(Qt::UserRole).toUInt();
    for (CVehicleRecordLogInfo& record : recordList) {
        if (record.recordId == id) {
            ShowDetail(record);
            w.frameDetail->show();
            w.btnShow->setChecked(true);
            return;
        }
    }
}

bool VehicleRecordPage::eventFilter(QObject* watched, QEvent* event)
{
    // Handled on the press, before the click slots run, so the edits already hold the preset range
    // when MarkQuickRange checks the button.
    if (event->type() == QEvent::MouseButtonPress
        && (watched == w.btnToday || watched == w.btnLast7Days || watched == w.btnLast1Month)) {
        const TimePresets::Range range = watched == w.btnToday       ? TimePresets::Range::Today
                                         : watched == w.btnLast7Days ? TimePresets::Range::Last7Days
                                                                     : TimePresets::Range::Last30Days;
        QDateTime start = w.startEdit->dateTime();
        QDateTime end = w.endEdit->dateTime();
        TimePresets::Apply(range, today(), start, end);
        w.startEdit->setDateTime(start);
        w.endEdit->setDateTime(end);
    }
    // Every event goes on to the base filter; this filter never stops one itself.
    return WaitTaskWidget::eventFilter(watched, event);
}

// Checks the marked quick-range button and unchecks the other two, so only that one shows as
// chosen.
void VehicleRecordPage::MarkQuickRange(QAbstractButton* marked)
{
    for (QAbstractButton* b : {w.btnToday, w.btnLast7Days, w.btnLast1Month})
        b->setChecked(b == marked);
}

void VehicleRecordPage::on_btnToday_clicked()
{
    MarkQuickRange(w.btnToday);
}

void VehicleRecordPage::on_btnLast7Days_clicked()
{
    MarkQuickRange(w.btnLast7Days);
}

void VehicleRecordPage::on_btnLast1Month_clicked()
{
    MarkQuickRange(w.btnLast1Month);
}

void VehicleRecordPage::on_btnShow_clicked()
{
    // Decided from the frame's visibility, so the button's checked state is set to match whatever
    // its own toggle did.
    const bool show = !w.frameDetail->isVisible();
    w.frameDetail->setVisible(show);
    w.btnShow->setChecked(show);
}

void VehicleRecordPage::setCurrentPage()
{
    const int n = PageMath::ClampPage(w.pageEdit->text(), pageCount);
    w.pageEdit->setText(QString::number(n));
    // Compared with currentPage from the last UpdatePageState, so retyping the page already shown
    // does not reload it.
    if (n != currentPage)
        LoadPage();
}

void VehicleRecordPage::OnPerPageChanged(int index)
{
    Q_UNUSED(index)
    w.pageEdit->setText(QStringLiteral("1"));
    LoadPage();
}

void VehicleRecordPage::on_homeBtn_clicked()
{
    w.pageEdit->setText(QStringLiteral("1"));
    LoadPage();
}

void VehicleRecordPage::on_prevBtn_clicked()
{
    const int page = w.pageEdit->text().toInt();
    // Nothing happens on page 1 or below.
    if (page < 2)
        return;
    w.pageEdit->setText(QString::number(page - 1));
    LoadPage();
}

void VehicleRecordPage::on_nextBtn_clicked()
{
    const int page = w.pageEdit->text().toInt();
    // Nothing happens on the last page or past it.
    if (page >= pageCount)
        return;
    w.pageEdit->setText(QString::number(page + 1));
    LoadPage();
}

void VehicleRecordPage::on_lastBtn_clicked()
{
    w.pageEdit->setText(QString::number(pageCount));
    LoadPage();
}

void VehicleRecordPage::on_queryBtn_clicked()
{
    QueryRecords();
}

void VehicleRecordPage::on_resetBtn_clicked()
{
    // Resets the form, then searches again with the reset values.
    ResetCondition();
    QueryRecords();
}

void VehicleRecordPage::on_exportBtn_clicked()
{
    const QStringList prompt = ExportPrompt();
    // ExportPrompt's first three strings, empty where fewer are given.
    const QString path = PanePrompts::ChooseSaveFile(this, prompt.value(0), prompt.value(1),
                                                     prompt.value(2));
    // An empty path exports nothing.
    if (path.isEmpty())
        return;
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    // Only the total is needed here; the export task reads the records itself from the result set
    // this query leaves.
    cond.count = 1;
    cond.offset = 0;
    int count = 0;
    const int rc = CServiceManager::GetInstance()->VehicleRecordQueryElement(cond, Kind(), count);
    if (rc != 0) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // count is the total this query found, so the task fetches exactly that many records.
    StartTask(MakeExport(path, count));
}

void VehicleRecordPage::OnTaskFinished(int result, TaskThread* task)
{
    // Other tasks of this widget are left alone.
    if (!task || !IsExport(task))
        return;
    // Without an earlier search there is nothing to restore.
    if (hasLastCond) {
        // The export's count took the library's result set: paging reads the search's again.
        int total = 0;
        if (CServiceManager::GetInstance()->VehicleRecordQueryElement(lastCond, Kind(), total)
            == 0) {
            totalCount = total;
            UpdatePageState();
        }
    }
    // 0 is success, kExportOpenFailed means the CSV did not open, and anything else is a library
    // or write code shown as its text.
    if (result == 0)
        PanePrompts::Ask(2, tr("Export finished."));
    else if (result == kExportOpenFailed)
        ShowFailure(tr("Failed to open file."));
    else
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(result));
}
