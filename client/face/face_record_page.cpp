/*
 * Shared logic for the face record pages: searching, paging, quick time ranges and export.
 * QueryRecords asks the service for the match count of the subclass's condition, stores it in
 * totalCount, then loads the current page through QueryPage. QueryPage computes the offset from
 * the page box and the page size and refills recordList. It then lets the subclass react to the
 * new page, updates the paging bar and rebuilds the tiles. Export counts the matches again for the
 * export task, so when the task ends the last search is counted again and paging still fits the
 * page's own results.
 */
#include "face/face_record_page.h"

#include "common/custom_edit.h"
#include "common/custom_icon_btn.h"
#include "common/page_math.h"
#include "common/pic_table_widget.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "face/face_record_export_thread.h"
#include "video/pane_prompts.h"

#include "service_manager.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QPushButton>

namespace {

const char kFaceRecordTimeFormat[] = "yyyy/MM/dd HH:mm:ss";

void faceRecordFailure(int rc)
{
    // Errors are shown as the text that TxtErrCode gives for the service's return code.
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
}

} // namespace

FaceRecordPage::FaceRecordPage(QWidget* parent, tagFaceRecordType type, bool searchFromFirstPage)
    : WaitTaskWidget(parent, true, false)
    , m_type(type)
    , m_searchFromFirstPage(searchFromFirstPage)
{}

void FaceRecordPage::BindPage(const FaceRecordPageUi& ui)
{
    // Only the widget pointers are copied; the form still owns the widgets.
    m_page = ui;
    m_page.exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    m_page.home->setObjectName(QStringLiteral("FirstPage"));
    m_page.prev->setObjectName(QStringLiteral("PrevPage"));
    m_page.next->setObjectName(QStringLiteral("NextPage"));
    m_page.last->setObjectName(QStringLiteral("LastPage"));
    for (QDateTimeEdit* edit : {m_page.start, m_page.end})
        edit->setDisplayFormat(QLatin1String(kFaceRecordTimeFormat));
    const QDate today = QDate::currentDate();
    // The default range is the whole of today, from 00:00:00 to 23:59:59.
    m_page.start->setDateTime(QDateTime(today, QTime(0, 0)));
    m_page.end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_page.perPage->setView(new QListView(m_page.perPage));
    m_page.perPage->clear();
    // The first choice, 16, is the starting page size.
    m_page.perPage->addItems({QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
    m_page.perPage->setCurrentIndex(0);
    m_page.pageEdit->setText(QStringLiteral("1"));
    m_page.pageEdit->setValidator(new QIntValidator(this));
    m_page.pageEdit->setMinimumWidth(40);
    // The paging bar is set up before the signals below are connected.
    UpdatePageInfo();
    // Connected once filled, so building the page loads nothing.
    connect(m_page.pageEdit, &QLineEdit::editingFinished, this, &FaceRecordPage::setCurrentPage);
    connect(m_page.perPage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FaceRecordPage::OnPerPageChanged);
}

int FaceRecordPage::PerPage() const
{
    // Text that is not a number would read as 0. The minimum of 1 keeps the page size from ever
    // being zero.
    return qMax(1, m_page.perPage->currentText().toInt());
}

int FaceRecordPage::PageInBox() const
{
    // toInt gives 0 for an empty or non-numeric box. QueryPage treats that as the first page.
    return m_page.pageEdit->text().toInt();
}

void FaceRecordPage::SetPageBox(int page)
{
    m_page.pageEdit->setText(QString::number(page));
}

void FaceRecordPage::ResetCondition()
{
    const QDate today = QDate::currentDate();
    // setDate changes only the date, so the start keeps whatever time of day it had.
    m_page.start->setDate(today);
    m_page.end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    SetPageBox(1);
    m_page.totalPages->setText(QStringLiteral("/1"));
}

void FaceRecordPage::ApplyPreset(TimePresets::Range range)
{
    QDateTime start = m_page.start->dateTime();
    QDateTime end = m_page.end->dateTime();
    TimePresets::Apply(range, QDate::currentDate(), start, end);
    m_page.start->setDateTime(start);
    m_page.end->setDateTime(end);
}

void FaceRecordPage::on_btnToday_clicked()
{
    ApplyPreset(TimePresets::Range::Today);
}

void FaceRecordPage::on_btnLast7Days_clicked()
{
    ApplyPreset(TimePresets::Range::Last7Days);
}

void FaceRecordPage::on_btnLast1Month_clicked()
{
    ApplyPreset(TimePresets::Range::Last30Days);
}

void FaceRecordPage::on_queryBtn_clicked()
{
    QueryRecords();
}

void FaceRecordPage::on_resetBtn_clicked()
{
    ResetCondition();
    QueryRecords();
}

void FaceRecordPage::QueryRecords()
{
    // The time order is checked only while the subclass reports its time filter as on; equal times
    // also fail the check.
    if (TimeFilterOn() && m_page.start->dateTime() >= m_page.end->dateTime()) {
        PopInfo::Show(0, tr("The start time should be earlier than the end time."));
        return;
    }
    if (m_searchFromFirstPage)
        SetPageBox(1);
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    // On failure the earlier records, count and saved condition stay as they were.
    if (const int rc = CServiceManager::GetInstance()->FaceAlarmQueryElement(cond, m_type, totalCount)) {
        faceRecordFailure(rc);
        return;
    }
    // The condition is saved only after a successful count, so OnTaskFinished recounts only
    // searches that succeeded.
    m_lastCond = cond;
    m_searched = true;
    QueryPage();
}

void FaceRecordPage::QueryPage()
{
    const int perPage = PerPage();
    // For example, at 24 per page with page 3 in the box, the offset is 24 × 2 = 48; page 0 also
    // gives offset 0.
    const int offset = perPage * qMax(0, PageInBox() - 1);
    std::list<CFaceAlarmLogInfo> list;
    if (const int rc = CServiceManager::GetInstance()->FaceAlarmGetElement(offset, perPage, m_type, list)) {
        faceRecordFailure(rc);
        return;
    }
    // The records are replaced only after a successful fetch, so a failure leaves the shown page
    // intact.
    recordList.clear();
    for (const CFaceAlarmLogInfo& record : list)
        recordList << record;
    if (m_page.frameDetail->isVisible()) {
        m_page.frameDetail->hide();
        // The grid takes the panel's room before the tiles are counted for its width.
        if (layout())
            layout()->activate();
    }
    m_page.frameDetail->hide();
    // The order matters: PageReceived sees the new recordList before the paging bar is updated and
    // the tiles are rebuilt.
    PageReceived(offset);
    UpdatePageInfo();
    ShowPictures();
}

void FaceRecordPage::UpdatePageInfo()
{
    totalPage = PageMath::PageCount(totalCount, PerPage());
    m_page.totalPages->setText(QStringLiteral("/%1").arg(totalPage));
    currentPage = PageInBox();
    // With a single page, home, prev, next and last are all disabled.
    m_page.home->setEnabled(currentPage != 1);
    m_page.prev->setEnabled(currentPage != 1);
    m_page.next->setEnabled(currentPage != totalPage);
    m_page.last->setEnabled(currentPage != totalPage);
}

void FaceRecordPage::setCurrentPage()
{
    // After clamping, the page loads only if it differs from the page shown by the last
    // UpdatePageInfo.
    SetPageBox(PageMath::ClampPage(m_page.pageEdit->text(), totalPage));
    if (PageInBox() != currentPage)
        QueryPage();
}

void FaceRecordPage::OnPerPageChanged(int)
{
    // A new page size starts from page 1, because the old page number may lie past the new last
    // page.
    SetPageBox(1);
    QueryPage();
}

void FaceRecordPage::on_homeBtn_clicked()
{
    SetPageBox(1);
    QueryPage();
}

void FaceRecordPage::on_prevBtn_clicked()
{
    const int page = PageInBox();
    // prev does nothing on page 1 or below, and next does nothing on the last page or beyond.
    if (page < 2)
        return;
    SetPageBox(page - 1);
    QueryPage();
}

void FaceRecordPage::on_nextBtn_clicked()
{
    const int page = PageInBox();
    if (page >= totalPage)
        return;
    SetPageBox(page + 1);
    QueryPage();
}

void FaceRecordPage::on_lastBtn_clicked()
{
    SetPageBox(totalPage);
    QueryPage();
}

void FaceRecordPage::on_exportBtn_clicked()
{
    const SaveTexts texts = ExportTexts();
    const QString path = PanePrompts::ChooseSaveFile(this, texts.caption, texts.name, texts.filter);
    if (path.isEmpty())
        return;
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    // A count of 1 from offset 0 is enough here, because only the total is needed; the export task
    // then fetches each record itself.
    cond.count = 1;
    cond.offset = 0;
    int count = 0;
    if (const int rc = CServiceManager::GetInstance()->FaceAlarmQueryElement(cond, m_type, count)) {
        faceRecordFailure(rc);
        return;
    }
    StartTask(MakeExport(path, count));
}

void FaceRecordPage::OnTaskFinished(int result, TaskThread* task)
{
    // Other tasks run through this widget are ignored here.
    if (!qobject_cast<FaceRecordExportThread*>(task))
        return;
    // The export's count replaced the page's result: count the page's search again, so that
    // paging goes on through the page's own records.
    if (m_searched) {
        int count = 0;
        if (CServiceManager::GetInstance()->FaceAlarmQueryElement(m_lastCond, m_type, count) == 0) {
            totalCount = count;
            UpdatePageInfo();
        }
    }
    if (result == 0)
        PanePrompts::Ask(2, tr("Export finished."));
    else if (result == FaceRecordExportThread::kOpenFailed)
        PopInfo::Show(0, tr("Failed to open file."));
    else
        faceRecordFailure(result);
}
