/*
 * Runs the face library page: a black or white type switch, the FaceLibList of that type's
 * libraries, and one page of the library queried from it, shown either in the table model or as a
 * grid of photo tiles. Picking a library or a page calls Fetch, which replaces members with one
 * page from the service, updates the paging controls and redraws whichever view is shown. Tile
 * photos decode on worker threads through m_photos and go into their tiles as each result arrives.
 * Service events are copied in Update and handled on the UI thread in OnReportEvent, which queries
 * the shown library again unless an import has deferred refreshing.
 */
#include "face/face_libform.h"
#include "ui_face_libform.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/face_show_pictrue_wdt.h"
#include "common/narrow_columns.h"
#include "common/page_math.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "face/face_import_dlg.h"
#include "face/face_import_rows.h"
#include "face/face_lib_member_delegate.h"
#include "face/face_lib_memeber_model.h"
#include "face/face_libmemberdlg.h"
#include "video/pane_prompts.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QFile>
#include <QCheckBox>
#include <QHeaderView>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QIntValidator>
#include <QListView>
#include <QPixmap>
#include <QVector>
#include <QtConcurrent>

#include <algorithm>

namespace {

// Member i goes to tile row i / 8, column i % 8; ShowPhoto maps a result index back the same way.
const int kTilesPerRow = 8;
const QSize kTilePhotoSize(154, 186);

// The photo at tile size, decoded straight to that size (a JPEG decodes scaled, several
// times faster than whole); the load-failure picture for one that does not decode. Runs on
// a worker.
QImage TilePhoto(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setScaledSize(kTilePhotoSize);
    QImage photo = reader.read();
    if (photo.isNull())
        photo = QImage(QStringLiteral(":/pic/status/load_pic_fail_2.png"))
                    .scaled(kTilePhotoSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return photo;
}
// One width for each of the model's 12 columns, in column order.
const int kColumnWidths[] = {20, 100, 80, 120, 150, 150, 100, 100, 100, 100, 100, 150};

} // namespace

FaceLibForm::FaceLibForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceLibForm)
{
    ui->setupUi(this);
    SetUpForm();
    SetUpTable();
    RefreshColumns();
    refreshDeferred = false;
    // Loads type 0 and resets paging; refreshDeferred is cleared before this, so no import is
    // taken to be running.
    SetLibType(0);
    ui->btnTable->setCheckable(true);
    ui->btnPic->setCheckable(true);
    ui->btnTable->setChecked(true);
    ui->btnPic->setChecked(false);
    ui->tableWidget->hide();
    ui->AllChk->hide();
    Connect();
    // Attached only after Connect, so the queued report_event slot is connected before any event
    // can arrive.
    Svc()->AttachServiceEvent(this, EVT_GROUP_FACE_LIB);
}

FaceLibForm::~FaceLibForm()
{
    // ShowPhoto writes into ui->tableWidget, so pending decodes are cancelled and running ones
    // waited for before ui is deleted.
    m_photos.cancel();
    m_photos.waitForFinished();
    Svc()->DetachServiceEvent(this, EVT_GROUP_FACE_LIB);
    delete ui;
}

// Object names for the style sheet are set after the form connected its slots by name.
void FaceLibForm::SetUpForm()
{
    ui->oLeftPanel->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    ui->oBlackBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->oWhiteBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->oTitle->setObjectName(QStringLiteral("CustomAttributes"));
    ui->btnImport->setObjectName(QStringLiteral("btnIcon"));
    ui->frameRightB->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->homeBtn->setObjectName(QStringLiteral("FirstPage"));
    ui->prevBtn->setObjectName(QStringLiteral("PrevPage"));
    ui->nextBtn->setObjectName(QStringLiteral("NextPage"));
    ui->lastBtn->setObjectName(QStringLiteral("LastPage"));
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
                         QStringLiteral(":/pic/button/del_active.png"),
                         QString());
    ui->btnDownload->SetIcons(QStringLiteral(":/pic/button/download.png"), QString(), QString());
    ui->oTitle->setCheckable(true);
    ui->oBlackBtn->setCheckable(true);
    ui->oWhiteBtn->setCheckable(true);
    typeButtons = new QButtonGroup(this);
    // Exclusive, so only one of the black and white buttons is checked.
    typeButtons->setExclusive(true);
    typeButtons->addButton(ui->oBlackBtn);
    typeButtons->addButton(ui->oWhiteBtn);
    ui->oBlackBtn->setChecked(true);
    ui->perPageNumberCombo->setView(new QListView(ui->perPageNumberCombo));
    // PageSize reads the current text, so these entries are the page sizes; the largest matches
    // the view's kMaxRows of 32.
    ui->perPageNumberCombo->addItems(
        {QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
    // Only integers are accepted here; OnCurrentPageChanged then clamps them into 1 to pageCount.
    ui->pageEdit->setValidator(new QIntValidator(ui->pageEdit));
    ui->pageEdit->setMinimumWidth(40);
}

void FaceLibForm::SetUpTable()
{
    m_model = new FaceLibMemeberModel(ui->tableView, &members, this);
    ui->tableView->setModel(m_model);
    ui->tableView->SetCheckable(true);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    // The delegate gets the view so it can store each row's Operation rectangle there.
    ui->tableView->setItemDelegate(new FaceLibMemberDelegate(ui->tableView, this));
    for (int column = 0; column < FaceLibMemeberModel::kColumnCount; ++column)
        SetColumnWidth(ui->tableView, column, kColumnWidths[column]);
}

void FaceLibForm::Connect()
{
    connect(ui->tableView, &QAbstractItemView::entered, this, &FaceLibForm::mouseEnterEncView);
    // Every header section press reaches OnCheckAll, which acts only on column 0.
    connect(ui->tableView->horizontalHeader(),
            &QHeaderView::sectionPressed,
            this,
            &FaceLibForm::OnCheckAll);
    connect(ui->tableView, &FaceLibMemberViewEx::signalEdit, this, &FaceLibForm::OnEditMember);
    connect(ui->tableView, &FaceLibMemberViewEx::signalDel, this, &FaceLibForm::OnDelMember);
    connect(ui->oLibList, &FaceLibList::query_lib, this, &FaceLibForm::OnQueryLib);
    connect(ui->oTitle, &QPushButton::toggled, this, &FaceLibForm::OnoTitleclicked);
    connect(ui->AllChk, &QCheckBox::clicked, this, &FaceLibForm::OnAllChkChanged);
    connect(ui->pageEdit, &QLineEdit::editingFinished, this, &FaceLibForm::OnCurrentPageChanged);
    qRegisterMetaType<CEventBean*>("CEventBean*");
    connect(
        this, &FaceLibForm::report_event, this, &FaceLibForm::OnReportEvent, Qt::QueuedConnection);
    // resultReadyAt gives the result's index in the photos vector, which is also the member's
    // index on the page.
    connect(&m_photos, &QFutureWatcherBase::resultReadyAt, this, &FaceLibForm::ShowPhoto);
}

QString FaceLibForm::getLibTypeText(int type)
{
    if (type == FACE_LIB_BLACK)
        return tr("Blacklist");
    if (type == FACE_LIB_WHITE)
        return tr("Whitelist");
    // Any other type is logged and gets an empty text.
    OMNILO_LOG(3, QStringLiteral("Invalid face type [%1]").arg(type));
    return QString();
}

QString FaceLibForm::getTemplateColTitle(int column)
{
    return FaceImportRows::ColumnTitle(column);
}

QString FaceLibForm::getGenderText(bool male)
{
    return male ? tr("Male") : tr("Female");
}

QString FaceLibForm::getIdTypeText(int idType)
{
    switch (idType) {
    case 0:
        return tr("ID");
    case 1:
        return tr("Passport");
    case 2:
        return tr("Driver's License");
    case 3:
        return tr("Other");
    default:
        OMNILO_LOG(3, QStringLiteral("Invalid ID type [%1]").arg(idType));
        return tr("Other");
    }
}

int FaceLibForm::PageSize() const
{
    return ui->perPageNumberCombo->currentText().toInt();
}

int FaceLibForm::PageBoxValue() const
{
    return ui->pageEdit->text().toInt();
}

void FaceLibForm::SetPageBox(int page)
{
    ui->pageEdit->setText(QStringLiteral("%1").arg(page));
}

void FaceLibForm::OnQueryLib(int id)
{
    // A new library always starts on page 1; -1 means no library, so the page is emptied without
    // asking the service.
    SetPageBox(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
    libraryId = id;
    totalCount = 0;
    if (id == -1) {
        members.clear();
        UpdatePageState();
        ShowMembers();
        return;
    }
    Fetch(0);
}

void FaceLibForm::QueryPage()
{
    // Page size 24 on page 3 gives offset 24 × 2 = 48.
    Fetch(PageSize() * (PageBoxValue() - 1));
}

void FaceLibForm::Fetch(int offset)
{
    CFaceMemberQueryCond cond;
    cond.nPageSize = PageSize();
    cond.nOffset = offset;
    std::list<CFaceInfo> found;
    // The service fills totalCount and found; on a nonzero result the members stay as they were
    // and only the error text is shown.
    if (const int rc = Svc()->FaceQueryLib(libraryId, cond, totalCount, found)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    members = QList<CFaceInfo>(found.begin(), found.end());
    UpdatePageState();
    ShowMembers();
}

void FaceLibForm::UpdatePageState()
{
    pageCount = PageMath::PageCount(totalCount, PageSize());
    ui->totalNumberLable->setText(QStringLiteral("/%1").arg(pageCount));
    // currentPage is taken from the page box, so the box must already show the fetched page: on
    // page 1 home and previous are disabled, on the last page next and last are.
    currentPage = PageBoxValue();
    ui->homeBtn->setEnabled(currentPage != 1);
    ui->prevBtn->setEnabled(currentPage != 1);
    ui->nextBtn->setEnabled(currentPage != pageCount);
    ui->lastBtn->setEnabled(currentPage != pageCount);
}

void FaceLibForm::SetLibType(int type)
{
    libraryType = type;
    // The form's state is reset before the list loads the new type's libraries.
    members.clear();
    totalCount = 0;
    pageCount = 1;
    currentPage = 1;
    libraryId = -1;
    ui->oLibList->SetLibType(type);
    ui->AllChk->setChecked(false);
    ui->perPageNumberCombo->setCurrentIndex(0);
    SetPageBox(1);
    ui->totalNumberLable->setText(QStringLiteral("/1"));
    UpdatePageState();
    ShowMembers();
}

void FaceLibForm::RefreshColumns()
{
    std::list<CCustomProperty> props;
    Svc()->GetAllCustomProperty(props);
    // Columns change only when the service returns exactly kFaceCustomPropertyCount attributes;
    // otherwise the headers and hidden columns stay as they were.
    if (props.size() != size_t(kFaceCustomPropertyCount))
        return;
    QStringList headers{QStringLiteral("√"),
                        tr("Name"),
                        tr("Gender"),
                        tr("Date of Birth"),
                        tr("Native Place"),
                        tr("ID No.")};
    for (const CCustomProperty& p : props)
        headers << QString::fromUtf8(p.strName.c_str());
    headers << tr("Operation");
    for (const CCustomProperty& p : props) {
        // Attribute nIndex 1 maps to column 6; an index outside columns 6 to 10 is logged and its
        // column visibility is left alone, though its name is still in the headers.
        const int column = int(p.nIndex) + 5;
        if (column >= FaceLibMemeberModel::kFirstAttributeColumn &&
            column < FaceLibMemeberModel::kOperationColumn)
            ui->tableView->setColumnHidden(column, p.bEnable == 0);
        else
            OMNILO_LOG(3, QStringLiteral("Invalid face custom attribute [%1]").arg(p.nIndex));
    }
    m_model->SetHeaders(headers);
    m_model->Refresh();
}

void FaceLibForm::FillPictureView()
{
    PicTableWidget* grid = ui->tableWidget;
    // One layout and paint for the whole page instead of one a tile.
    grid->setUpdatesEnabled(false);
    // No clear(): its model reset would delete every tile. Unmarks the current tile.
    grid->selectionModel()->clear();
    ui->AllChk->setChecked(false);
    grid->setColumnCount(kTilesPerRow);
    // Rounds up: 17 members need 3 rows of 8.
    const int rows = (members.size() + kTilesPerRow - 1) / kTilesPerRow;
    grid->setRowCount(rows); // rows dropped take their tiles along
    QVector<QByteArray> photos;
    photos.reserve(members.size());
    // The tiles of the last page show this one's members: making them again costs more than
    // the page's texts.
    for (int i = 0; i < rows * kTilesPerRow; ++i) {
        const int row = i / kTilesPerRow;
        const int column = i % kTilesPerRow;
        // A tile left in this cell by an earlier page is refilled instead of being created again.
        auto* tile = qobject_cast<FaceShowPictrueWdt*>(grid->cellWidget(row, column));
        if (i >= members.size()) {
            if (tile) {
                tile->hide(); // deleted later
                grid->removeCellWidget(row, column);
            }
            continue;
        }
        const CFaceInfo& m = members.at(i);
        const QStringList texts{QString::fromUtf8(m.strName.c_str()),
                                QString::fromUtf8(m.strIdNo.c_str())};
        // Photos are collected in member order, so worker result i belongs to tile i.
        photos << m.byLibPic;
        if (tile) {
            // A blank picture stands until the worker delivers the decoded photo.
            tile->refill(static_cast<int>(m.nId), {QPixmap()}, texts);
            continue;
        }
        tile = new FaceShowPictrueWdt(static_cast<int>(m.nId), true, grid);
        tile->setContent({QPixmap()}, texts);
        grid->setCellWidget(row, column, tile);
        // Connected only when the tile is created, so a refilled tile is not connected twice.
        connect(tile,
                &FaceShowPictrueWdt::checkStateChanged,
                this,
                &FaceLibForm::OnPicCheckStateChanged);
    }
    // Each cell as large as the largest tile of its row and of its column.
    QVector<int> heights(grid->rowCount(), 0);
    QVector<int> widths(grid->columnCount(), 0);
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (const QWidget* tile = grid->cellWidget(row, column)) {
                heights[row] = std::max(heights[row], tile->height());
                widths[column] = std::max(widths[column], tile->width());
            }
        }
    }
    for (int row = 0; row < heights.size(); ++row)
        grid->setRowHeight(row, heights[row]);
    for (int column = 0; column < widths.size(); ++column) {
        // A column without any tile keeps its width.
        if (widths[column] > 0)
            grid->setColumnWidth(column, widths[column]);
    }
    // A page of photos takes longer to decode than a turn of the UI thread may: each shows
    // as its worker has it. A page shown before drops what the last one still had coming.
    grid->setUpdatesEnabled(true);
    m_photos.cancel();
    m_photos.setFuture(QtConcurrent::mapped(photos, TilePhoto));
}

void FaceLibForm::ShowPhoto(int index)
{
    // The tile may be gone after a smaller page; the cast then gives null and the photo is
    // dropped.
    const QImage photo = m_photos.resultAt(index);
    if (auto* tile = qobject_cast<FaceShowPictrueWdt*>(
            ui->tableWidget->cellWidget(index / kTilesPerRow, index % kTilesPerRow)))
        tile->setPicture(0, QPixmap::fromImage(photo));
}

void FaceLibForm::ShowMembers()
{
    if (ui->btnPic->isChecked()) {
        FillPictureView();
        return;
    }
    // The table starts each page with no checks.
    m_model->CheckedIds().clear();
    m_model->Refresh();
}

void FaceLibForm::ResetPage()
{
    // Back to the black list, then the attribute panel and the columns are reloaded.
    ui->oBlackBtn->setChecked(true);
    SetLibType(0);
    ui->oProperty->Refresh();
    RefreshColumns();
}

void FaceLibForm::on_oBlackBtn_clicked()
{
    // Clicking the type already shown reloads nothing.
    if (libraryType != 0)
        SetLibType(0);
}

void FaceLibForm::on_oWhiteBtn_clicked()
{
    if (libraryType != 1)
        SetLibType(1);
}

void FaceLibForm::on_btnTable_clicked()
{
    ui->btnTable->setChecked(true);
    ui->btnPic->setChecked(false);
    ui->tableView->show();
    ui->tableWidget->hide();
    ui->AllChk->hide();
    // Switching to the table also clears its checks.
    m_model->CheckedIds().clear();
    m_model->Refresh();
}

void FaceLibForm::on_btnPic_clicked()
{
    ui->btnPic->setChecked(true);
    ui->btnTable->setChecked(false);
    ui->tableWidget->show();
    ui->AllChk->show();
    ui->tableView->hide();
    FillPictureView();
}

void FaceLibForm::on_perPageNumberCombo_activated(int index)
{
    Q_UNUSED(index)
    SetPageBox(1);
    // Without a queried library only the page box is reset.
    if (libraryId != -1)
        QueryPage();
}

void FaceLibForm::on_homeBtn_clicked()
{
    SetPageBox(1);
    QueryPage();
}

void FaceLibForm::on_prevBtn_clicked()
{
    const int page = PageBoxValue();
    // Page 1 or an empty box has no previous page.
    if (page < 2)
        return;
    SetPageBox(page - 1);
    QueryPage();
}

void FaceLibForm::on_nextBtn_clicked()
{
    const int page = PageBoxValue();
    if (page >= pageCount)
        return;
    SetPageBox(page + 1);
    QueryPage();
}

void FaceLibForm::on_lastBtn_clicked()
{
    SetPageBox(pageCount);
    QueryPage();
}

void FaceLibForm::OnCurrentPageChanged()
{
    const int page = PageMath::ClampPage(ui->pageEdit->text(), pageCount);
    SetPageBox(page);
    // Queried only when the clamped page differs from the one shown and a library is queried.
    if (page != currentPage && libraryId != -1)
        QueryPage();
}

void FaceLibForm::OnoTitleclicked(bool checked)
{
    ui->oProperty->setVisible(checked);
}

void FaceLibForm::OnAllChkChanged()
{
    ui->tableWidget->SetAllChecked(ui->AllChk->isChecked());
}

void FaceLibForm::OnPicCheckStateChanged()
{
    ui->AllChk->setChecked(ui->tableWidget->IsAllChecked());
}

void FaceLibForm::OnCheckAll(int column)
{
    if (column == 0)
        m_model->CheckAll();
}

void FaceLibForm::mouseEnterEncView(QModelIndex index)
{
    m_model->SetHoverRow(index.row());
}

bool FaceLibForm::RefusedInUse()
{
    // A nonzero answer means a monitoring task uses the library: the user is told and the caller
    // stops.
    if (Svc()->isFaceLibMonitor(libraryId) == 0)
        return false;
    PanePrompts::Ask(2, tr("This face library is in use and cannot be edited."));
    return true;
}

void FaceLibForm::on_btnDel_clicked()
{
    if (RefusedInUse())
        return;
    QList<int> ids;
    // The ids come from whichever view is shown: the tiles' checks or the model's checked ids.
    if (ui->btnPic->isChecked())
        ui->tableWidget->GetCheckedIds(ids);
    else
        ids = m_model->CheckedIds();
    if (ids.isEmpty()) {
        PopInfo::Show(0, tr("Please select at least one image."));
        return;
    }
    std::list<CBatchTaskResult> items;
    for (int id : ids)
        items.push_back({id, 0});
    if (PanePrompts::Ask(1, tr("Do you want to delete it?")) != 1)
        return;
    DeleteMembers(items, false);
}

void FaceLibForm::OnEditMember(int row)
{
    if (row < 0 || row >= members.size() || RefusedInUse())
        return;
    // The dialog gets the row's member; this form does not query the library again here.
    FaceLibMemberDlg dlg(libraryId, members.at(row), this);
    dlg.exec();
}

void FaceLibForm::OnDelMember(int row)
{
    if (row < 0 || row >= members.size() || RefusedInUse())
        return;
    if (PanePrompts::Ask(1, tr("Do you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> items{{members.at(row).nId, 0}};
    DeleteMembers(items, true);
}

// A refused item is reported too: the library may keep a member it was asked to delete.
void FaceLibForm::DeleteMembers(std::list<CBatchTaskResult>& items, bool oneRow)
{
    if (const int rc = Svc()->FaceDelete(libraryId, items)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // A batch shows every item's result; a single row shows an error only when its item was
    // refused.
    if (!oneRow)
        PopInfo::GetInstance()->ShowBatchResult(items, false);
    else if (!items.empty() && items.front().m_nResult)
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(items.front().m_nResult));
}

void FaceLibForm::on_btnDownload_clicked()
{
    const QString file = PanePrompts::ChooseSaveFile(
        this, tr("Download Template"), QStringLiteral("Template"), tr("Template File(*.csv)"));
    if (file.isEmpty())
        return;
    std::list<CCustomProperty> props;
    Svc()->GetAllCustomProperty(props);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        PopInfo::Show(0, tr("Failed to open file."));
        return;
    }
    const QByteArray header = FaceImportRows::HeaderLine(props);
    // Counts as written only when every byte was written and the flush succeeded.
    const bool written = out.write(header) == header.size() && out.flush();
    out.close();
    if (!written) {
        PopInfo::Show(0, tr("Failed to write file."));
        return;
    }
    PopInfo::Show(1, tr("Template downloaded successfully."));
}

void FaceLibForm::on_btnImport_clicked()
{
    if (libraryId == -1) {
        PopInfo::Show(1, tr("Please select a library."));
        return;
    }
    if (RefusedInUse())
        return;
    FaceImportDlg dlg(libraryId, this);
    // The import dialog's template request runs this form's own download.
    connect(&dlg, &FaceImportDlg::download_template, this, &FaceLibForm::on_btnDownload_clicked);
    connect(&dlg, &FaceImportDlg::RefreshLater, this, &FaceLibForm::OnRefreshLater);
    dlg.exec();
}

void FaceLibForm::OnRefreshLater(bool busy, bool refresh)
{
    // While busy, OnReportEvent skips its queries; when the import ends with refresh set, the
    // library is queried again once.
    refreshDeferred = busy;
    if (!busy && refresh)
        OnQueryLib(libraryId);
}

void FaceLibForm::Update(CEventBean* event)
{
    if (!event)
        return;
    if (event->eventType == EVT_FACE_PROPERTY_CHANGED ||
        (event->eventType == EVT_FACE_MEMBERS_CHANGED && event->lParam2 != 0)) {
        auto* copy = new CEventBean(*event);
        m_pending.Add(copy);
        emit report_event(copy);
    }
}

void FaceLibForm::OnReportEvent(CEventBean* event)
{
    if (!event || !m_pending.Take(event))
        return;
    if (event->eventType == EVT_FACE_PROPERTY_CHANGED) {
        RefreshColumns();
    } else if (event->eventType == EVT_FACE_MEMBERS_CHANGED) {
        // faceLibIds lists the changed libraries; the shown one is queried again at most once per
        // event.
        for (long long lib : event->faceLibIds) {
            if (lib == static_cast<long long>(libraryId)) {
                if (!refreshDeferred)
                    OnQueryLib(libraryId);
                break;
            }
        }
    }
    delete event;
}
