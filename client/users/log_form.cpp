/*
 * Runs the operation log page. It reads the condition widgets into LogConditions, queries the
 * service with that filter plus the user-level restriction, and shows the matches one page at a
 * time through LogModel. A query only stores the match count in paging; LoadPage then fetches the
 * current page's rows into logList, which the model displays. The page buttons, the page edit and
 * the size box move paging and reload. A purge event resets the conditions and queries again, and
 * export runs as a task whose result is reported in OnTaskFinished.
 */
#include "users/log_form.h"
#include "ui_log_form.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "users/log_detail_info_dlg.h"
#include "users/log_export.h"
#include "users/log_model.h"
#include "video/pane_prompts.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QListView>

LogForm::LogForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::LogForm)
    , model(nullptr)
{
    ui->setupUi(this);
    ui->startTimeEdit->setDisplayFormat(QStringLiteral("yyyy/MM/ dd hh:mm"));
    ui->endTimeEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd hh:mm"));

    setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->logTopFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->queryBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->resetBtn->setObjectName(QStringLiteral("btnFour"));
    ui->line->setObjectName(QStringLiteral("HorLine"));
    ui->firstPageBtn->setObjectName(QStringLiteral("FirstPage"));
    ui->prevBtn->setObjectName(QStringLiteral("PrevPage"));
    ui->nextBtn->setObjectName(QStringLiteral("NextPage"));
    ui->lastBtn->setObjectName(QStringLiteral("LastPage"));
    ui->refeshBtn->setObjectName(QStringLiteral("IconToolBtn_Refresh"));

    ui->detailInfoBtn->SetIcons(QStringLiteral(":/pic/button/detail_normal.png"), QString(),
                                QString());
    ui->exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    for (QComboBox* box : {ui->cbxOper, ui->cbxResult, ui->cbxSubject, ui->cbxPage})
        box->setView(new QListView(box));
    ui->editUser->SetEditType(1, 32, 0);
    ui->editDevName->SetEditType(1, 32, 0);
    ConnectConditions();

    // Conditions are filled before the first query. The model is built over logList, which
    // LoadPage refills.
    InitConditions();
    model = new LogModel(ui->logTableView, &logList, nullptr);
    ui->logTableView->setModel(model);
    ui->logTableView->setColumnWidth(0, 200);
    // A double click opens the same details dialog as the button, for the table's current row.
    connect(ui->logTableView, &QTableView::doubleClicked, this, &LogForm::readTableData_slot);
    connect(ui->logTableView, &QTableView::entered, this, &LogForm::mouseEnterLogView);
    connect(ui->pageEdit, &QLineEdit::editingFinished, this, &LogForm::setCurrentPage);
    // Queued, so OnReportEvent runs on this form's thread whichever thread calls Update.
    connect(this, &LogForm::report_event, this, &LogForm::OnReportEvent, Qt::QueuedConnection);

    // The first query does not report an offline user.
    QueryLog(QString(), true);
    // Picks the second size, 20 rows per page.
    ui->cbxPage->setCurrentIndex(1);
    ui->logTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->pageEdit->setValidator(new QIntValidator(ui->pageEdit));
    Svc()->AttachServiceEvent(this, EVT_GROUP_LOG);
}

LogForm::~LogForm()
{
    Svc()->DetachServiceEvent(this, EVT_GROUP_LOG);
    delete ui;
    delete model;
}

QString LogForm::LogTypeText(int type)
{
    switch (type) {
    case 0: return tr("Login/Logout");
    case 1: return tr("Configuration");
    case 2: return tr("Operation");
    default: return QString();
    }
}

QString LogForm::LogModuleText(int module)
{
    switch (module) {
    case 0: return tr("Video Playing");
    case 1: return tr("Device Management");
    case 2: return tr("Storage");
    case 3: return tr("Alarm");
    case 4: return tr("User Management");
    case 5: return tr("System Configuration");
    case 6: return tr("Log Management");
    case 7: return tr("Login/Logout");
    case 8: return tr("PTZ");
    case 9: return tr("Video Wall");
    case 10: return tr("E-map");
    default: return QString();
    }
}

void LogForm::ConnectConditions()
{
    // Ticking a condition enables its input. The time box drives both time edits.
    const auto drive = [this](QCheckBox* box, QWidget* input) {
        connect(box, &QCheckBox::toggled, input, &QWidget::setEnabled);
    };
    drive(ui->userCheckBox, ui->editUser);
    drive(ui->subjectCheckBox, ui->cbxSubject);
    drive(ui->devNameCheckBox, ui->editDevName);
    drive(ui->OpCheckBox, ui->cbxOper);
    drive(ui->ResultCheckBox, ui->cbxResult);
    drive(ui->timeCheckBox, ui->startTimeEdit);
    drive(ui->timeCheckBox, ui->endTimeEdit);
}

void LogForm::InitConditions()
{
    for (int type = 0; type <= 2; ++type)
        ui->cbxSubject->addItem(LogTypeText(type), type);
    for (int module = 0; module <= 10; ++module)
        ui->cbxOper->addItem(LogModuleText(module), module);
    // The result box stores 1 for success and 0 for failure, and only 1 reads back as succeeded.
    ui->cbxResult->addItem(tr("Succeeded"), 1);
    ui->cbxResult->addItem(tr("Failed"), 0);
    for (int size : {10, 20, 30})
        ui->cbxPage->addItem(QString::number(size), size);
    ui->cbxPage->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    ui->startTimeEdit->setDateTime(QDateTime(today, QTime(0, 0)));
    // The default range runs from today's midnight to the next midnight.
    ui->endTimeEdit->setDateTime(QDateTime(today.addDays(1), QTime(0, 0)));
}

LogConditions LogForm::ReadConditions() const
{
    LogConditions c;
    // A ticked box with no selection (index -1) does not filter.
    c.typeOn = ui->subjectCheckBox->isChecked() && ui->cbxSubject->currentIndex() >= 0;
    c.type = ui->cbxSubject->currentData().toInt();
    c.moduleOn = ui->OpCheckBox->isChecked() && ui->cbxOper->currentIndex() >= 0;
    c.module = ui->cbxOper->currentData().toInt();
    c.userOn = ui->userCheckBox->isChecked();
    c.user = ui->editUser->text();
    c.resultOn = ui->ResultCheckBox->isChecked() && ui->cbxResult->currentIndex() >= 0;
    c.succeeded = ui->cbxResult->currentData().toInt() == 1;
    c.devNameOn = ui->devNameCheckBox->isChecked();
    c.devName = ui->editDevName->text();
    c.timeOn = ui->timeCheckBox->isChecked();
    c.start = ui->startTimeEdit->dateTime();
    c.end = ui->endTimeEdit->dateTime();
    return c;
}

void LogForm::ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, "", -1, ""));
}

void LogForm::on_queryBtn_clicked()
{
    const LogConditions c = ReadConditions();
    // Equal times are refused too. With the time box unticked, the times are not checked.
    if (c.timeOn && c.start >= c.end) {
        ShowFailure(tr("The start time should be earlier than the end time."));
        return;
    }
    QueryLog(c.Text());
}

void LogForm::QueryLog(const QString& text, bool quiet)
{
    CUserBean me;
    Svc()->SessionQueryUserInfo(me);
    std::list<CUserBean> users;
    // Only level 1 needs the user list, for the IN list of WithLevel. Other levels pass an empty
    // list.
    if (me.userLevel == 1)
        Svc()->UserQueryElement(users);
    const QByteArray condition = LogConditions::WithLevel(text, me, users).toUtf8();
    unsigned int total = 0;
    const int rc = Svc()->LogQueryElement(condition.constData(), &total);
    if (rc != 0) {
        // A quiet query stays silent only about an offline user. On any failure the old total and
        // rows stay on screen.
        if (!(quiet && rc == SVC_ERR_USER_OFFLINE))
            ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    paging.SetTotal(total);
    on_cbxPage_currentIndexChanged(ui->cbxPage->currentIndex());
}

void LogForm::on_cbxPage_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    // The size comes from item data, so index 1 gives 20.
    paging.SetPageSize(ui->cbxPage->itemData(index).toInt());
    LoadPage();
}

void LogForm::LoadPage()
{
    // Cleared first, so each exit leaves the table showing the new page or nothing.
    logList.clear();
    if (paging.Total() == 0) {
        ui->pageLabel->setText(paging.Label());
        ui->pageEdit->setText(QStringLiteral("1"));
        // Guarded, because the model does not exist until the constructor has filled the
        // conditions.
        if (model)
            model->Refresh();
        return;
    }
    std::list<CLogBean> logs;
    // Fetches only the current page, starting at paging's start offset.
    const int rc = Svc()->LogGetElement(paging.Start(), unsigned(paging.PageSize()), logs);
    if (rc != 0) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        if (model)
            model->Refresh();
        return;
    }
    for (const CLogBean& log : logs)
        logList.append(log);
    // The edit is rewritten only when its number differs from the page.
    if (ui->pageEdit->text().toUInt() != unsigned(paging.Page()))
        ui->pageEdit->setText(QString::number(paging.Page()));
    ui->pageLabel->setText(paging.Label());
    if (model)
        model->Refresh();
}

void LogForm::on_firstPageBtn_clicked()
{
    // Each move reloads only when paging returns true.
    if (paging.First())
        LoadPage();
}

void LogForm::on_prevBtn_clicked()
{
    if (paging.Prev())
        LoadPage();
}

void LogForm::on_nextBtn_clicked()
{
    if (paging.Next())
        LoadPage();
}

void LogForm::on_lastBtn_clicked()
{
    if (paging.Last())
        LoadPage();
}

void LogForm::on_refeshBtn_clicked()
{
    // Reloads the current page without a new query, so the total stays as it was.
    LoadPage();
}

void LogForm::setCurrentPage()
{
    // The typed text goes to paging, and the edit then shows the page paging settled on.
    paging.Typed(ui->pageEdit->text());
    ui->pageEdit->setText(QString::number(paging.Page()));
    LoadPage();
}

void LogForm::mouseEnterLogView(const QModelIndex& index)
{
    model->SetHoverRow(index.row());
}

void LogForm::on_resetBtn_clicked()
{
    // Unticking disables each input through ConnectConditions. The query then runs with only the
    // level restriction.
    for (QCheckBox* box : {ui->userCheckBox, ui->subjectCheckBox, ui->devNameCheckBox,
                           ui->OpCheckBox, ui->ResultCheckBox, ui->timeCheckBox})
        box->setChecked(false);
    on_queryBtn_clicked();
}

void LogForm::initPage()
{
    on_queryBtn_clicked();
}

void LogForm::Update(CEventBean* event)
{
    // Only the type crosses to the UI thread.
    if (event && event->eventType == EVT_LOG_PURGED)
        emit report_event(event->eventType);
}

void LogForm::OnReportEvent(int type)
{
    // On a purge event, the conditions are reset and the log is queried again.
    if (type == EVT_LOG_PURGED)
        on_resetBtn_clicked();
}

void LogForm::on_detailInfoBtn_clicked()
{
    const QModelIndex current = ui->logTableView->currentIndex();
    // A row beyond logList counts as no selection.
    if (!current.isValid() || current.row() >= logList.size()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a record."), "", -1, ""));
        return;
    }
    const int row = current.row();
    LogDetailInfoDlg dlg(this);
    // Columns 0, 1 and 2 are passed as the time, user and description.
    dlg.SetLogInfo(model->index(row, 0).data().toString(), model->index(row, 1).data().toString(),
                   model->index(row, 2).data().toString());
    dlg.exec();
}

void LogForm::readTableData_slot(const QModelIndex& /*index*/)
{
    on_detailInfoBtn_clicked();
}

void LogForm::on_exportBtn_clicked()
{
    // A press while IsBusy is ignored.
    if (IsBusy())
        return;
    const QString path = PanePrompts::ChooseSaveFile(this, tr("Export Log"),
                                                     QStringLiteral("Log File"),
                                                     QStringLiteral("log (*.csv)"));
    if (path.isEmpty())
        return;
    StartTask(new LogExportTask(path));
}

void LogForm::OnTaskFinished(int result, TaskThread* task)
{
    // Results of other task types are ignored here.
    if (!dynamic_cast<LogExportTask*>(task))
        return;
    if (result == 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Logs exported successfully."), "", -1, ""));
    else if (result == LogExport::kOpenFailed)
        ShowFailure(tr("Failed to open file."));
    else if (result == LogExport::kWriteFailed)
        ShowFailure(tr("Failed to export logs."));
    else
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(result));
}
