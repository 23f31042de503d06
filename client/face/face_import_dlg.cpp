/*
 * Runs a CSV member import for one library on a worker object moved to its own thread, and shows
 * its progress and refused rows. The UI reaches the worker through queued signals; only the stop
 * signal is direct, so it gets through while the worker is busy. Each refused row arrives as a
 * heap CFaceInfo that the receiving slot shows and deletes. m_idle is false from upload until
 * progress reaches 100, and RefreshLater reports the busy and refresh state to listeners. The
 * destructor handles whatever the worker queued before its thread ended.
 */
#include "face/face_import_dlg.h"
#include "ui_face_import_dlg.h"

#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common_util.h"
#include "face/face_libform.h"
#include "face/import_background.h"
#include "video/pane_prompts.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QThread>

namespace {

// Widths of the first six columns; the seventh, the error text, stretches.
const int kFailedColumnWidths[] = {100, 70, 100, 90, 90, 120};

} // namespace

FaceImportDlg::FaceImportDlg(int nLibId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceImportDlg)
    , m_libId(nLibId)
    , m_thread(new QThread)
    , m_worker(new ImportBackground)
{
    ui->setupUi(this);
    RenameForStyle();
    TxtErrCode::GetInstance(); // made here, so the worker only reads it
    // Moved before the thread starts, so from the first signal onward its queued slots run on that
    // thread.
    m_worker->moveToThread(m_thread);
    m_thread->start();
    ui->horizontalScrollBar->setRange(0, 100);
    ui->oProgress->hide();
    SetUpTable();
    Connect();
}

FaceImportDlg::~FaceImportDlg()
{
    // A close by other means during an import still stops the worker and reports not busy, here
    // without asking for a refresh.
    if (!m_idle) {
        emit SigStopImport();
        emit RefreshLater(false, false);
    }
    // The worker is shut down and its thread joined before either is deleted, so no slot can still
    // be running on the worker when it is freed.
    m_worker->Shutdown();
    m_thread->quit();
    m_thread->wait();
    // Rows the worker sent before it ended still wait in the queue: free them.
    m_closing = true;
    // Delivers the queued slot calls now. With m_closing set they only free rows and acknowledge
    // progress.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_thread;
    delete m_worker;
    delete ui;
}

// Object names for the style sheet, after the form connected its slots by name.
void FaceImportDlg::RenameForStyle()
{
    ui->label_2->setObjectName(QStringLiteral("TipText"));
    ui->btnUpload->setObjectName(QStringLiteral("btnFirst"));
    ui->lineEdit->setObjectName(QStringLiteral("Edit"));
    ui->btnDownload->setObjectName(QStringLiteral("CommandBrowseBtn"));
    ui->horizontalScrollBar->setObjectName(QStringLiteral("UploadProcessBar"));
    ui->btnClose->setObjectName(QStringLiteral("btnCancel"));
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
}

void FaceImportDlg::SetUpTable()
{
    QTableWidget* table = ui->tableWidget;
    // Six member fields and one column for the reason the row was refused.
    table->setColumnCount(7);
    table->setHorizontalHeaderLabels({tr("Name"),
                                      tr("Gender"),
                                      tr("Date of Birth"),
                                      tr("Native Place"),
                                      tr("ID Type"),
                                      tr("ID No."),
                                      tr("Error Info")});
    for (int column = 0; column < 6; ++column)
        table->setColumnWidth(column, kFailedColumnWidths[column]);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(25);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setMouseTracking(true);
}

void FaceImportDlg::Connect()
{
    // Needed so the queued show_error_msg overload can carry CFaceInfo* across threads.
    qRegisterMetaType<CFaceInfo*>("CFaceInfo*");
    connect(m_worker,
            qOverload<QString>(&ImportBackground::show_error_msg),
            this,
            qOverload<QString>(&FaceImportDlg::OnShowImportMsg),
            Qt::QueuedConnection);
    connect(m_worker,
            qOverload<CFaceInfo*, QString>(&ImportBackground::show_error_msg),
            this,
            qOverload<CFaceInfo*, QString>(&FaceImportDlg::OnShowImportMsg),
            Qt::QueuedConnection);
    // Queued: the worker waits for ProgressShown, or for a stop, never for the UI thread.
    connect(m_worker,
            &ImportBackground::set_progress,
            this,
            &FaceImportDlg::OnSetProgress,
            Qt::QueuedConnection);
    connect(this,
            &FaceImportDlg::import_file,
            m_worker,
            &ImportBackground::OnImportFile,
            Qt::QueuedConnection);
    // Direct: OnStopImport runs at once on the UI thread. A queued call would wait until the
    // worker thread's current slot, the import itself, returned.
    connect(this,
            &FaceImportDlg::SigStopImport,
            m_worker,
            &ImportBackground::OnStopImport,
            Qt::DirectConnection);
    connect(ui->btnDownload, &QPushButton::clicked, this, &FaceImportDlg::download_template);
}

void FaceImportDlg::on_btnBrowse_clicked()
{
    const QString file =
        PanePrompts::ChooseFile(this, tr("Select File"), QString(), tr("Import File(*.csv)"));
    if (file.isEmpty())
        return;
    ui->lineEdit->setText(
        QString::fromStdString(CCommonUtil::ConvertFolderPath(file.toUtf8().toStdString())));
}

void FaceImportDlg::on_btnUpload_clicked()
{
    const QString file = ui->lineEdit->text();
    if (file.isEmpty()) {
        PanePrompts::Ask(2, tr("Please select the file to import."));
        return;
    }
    // Rows refused by an earlier import are cleared. Browse and upload stay disabled until
    // progress 100 enables them again.
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    ui->btnBrowse->setEnabled(false);
    ui->btnUpload->setEnabled(false);
    ui->horizontalScrollBar->setValue(0);
    ui->oProgress->show();
    // Set before anything is sent to the worker, so a close during the import asks first.
    m_idle = false;
    emit RefreshLater(true, true);
    // Queued to the worker thread, so this returns at once while the import runs there.
    emit import_file(m_libId, file);
}

void FaceImportDlg::on_btnClose_clicked()
{
    if (!m_idle) {
        if (PanePrompts::Ask(1, tr("Closing the page will stop face data import. Continue?")) != 1)
            return;
        // The import may have ended while the question was open.
        if (!m_idle) {
            emit SigStopImport();
            // A user-confirmed close reports not busy and does ask for a refresh, unlike the
            // destructor's call.
            emit RefreshLater(false, true);
        }
    }
    reject();
}

void FaceImportDlg::OnCloseWindow()
{
    on_btnClose_clicked();
}

void FaceImportDlg::OnShowImportMsg(QString strErrMsg)
{
    // While the destructor runs, messages are dropped.
    if (m_closing)
        return;
    PopInfo::Show(0, strErrMsg);
}

void FaceImportDlg::OnShowImportMsg(CFaceInfo* pFaceInfo, QString strError)
{
    // A null row is logged and ignored.
    if (!pFaceInfo) {
        OMNILO_LOG(4, QStringLiteral("pFaceInfo is null"));
        return;
    }
    if (m_closing) {
        // While closing, the row is freed without being shown.
        delete pFaceInfo;
        return;
    }
    const CFaceInfo& m = *pFaceInfo;
    const auto text = [](const std::string& s) {
        return QString::fromUtf8(s.c_str(), int(s.size()));
    };
    // Cells follow the table's column order. The place cell joins country, province and city with
    // single spaces, so country "X", an empty province and city "Y" give "X  Y".
    const QStringList cells{
        text(m.strName),
        FaceLibForm::getGenderText(m.nGender != 0),
        text(m.strBirth),
        QStringLiteral("%1 %2 %3").arg(text(m.strCountry), text(m.strProvince), text(m.strCity)),
        FaceLibForm::getIdTypeText(m.nIdType),
        text(m.strIdNo),
        strError};
    QTableWidget* table = ui->tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    // The slot owns the row and frees it once its text is copied into the table.
    delete pFaceInfo;
}

void FaceImportDlg::OnSetProgress(int nProgress)
{
    if (!m_closing) {
        ui->horizontalScrollBar->setValue(nProgress);
        // Only 100 ends the import here: the dialog becomes idle, the buttons work again and
        // listeners are told to refresh.
        if (nProgress == 100) {
            ui->oProgress->hide();
            ui->btnBrowse->setEnabled(true);
            ui->btnUpload->setEnabled(true);
            m_idle = true;
            emit RefreshLater(false, true);
        }
    }
    // Acknowledged in every case, including while closing, because the worker waits for this
    // before it goes on.
    m_worker->ProgressShown();
}
