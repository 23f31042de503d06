/*
 * Alarm history search page. Filter controls are read into an AlarmHistoryFilter and turned into a
 * query condition; AlarmQueryElement returns the total count. AlarmGetElement then fetches one
 * page into m_pageRecords, which the model and delegate read through a pointer. The page edit's
 * text is the current page: its textChanged runs setCurrentPage and refreshBtnData, and code that
 * only corrects the text blocks that signal. Checked rows feed the detail dialog and the
 * acknowledge dialog. Export writes a CSV through RequestExport, stepped by a timer under a modal
 * progress dialog, and StopExport undoes every part of it.
 */
#include "alarm/alarmrecord_history.h"
#include "ui_alarmrecord_history.h"

#include "alarm/alarm_history_delegate.h"
#include "common/column_fit.h"
#include "alarm/alarm_history_model_ex.h"
#include "alarm/alarm_history_query.h"
#include "common/page_math.h"
#include "common/page_math.h"
#include "alarm/alarm_level_check.h"
#include "alarm/alarm_sub_type.h"
#include "alarm/alarmrecord_confirm_dlg.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_history_detail_dlg.h"
#include "alarm/request_export.h"

#include "base/svc.h"
#include "common/custom_check.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "common/progress_bar_dialog.h"
#include "common/txt_err_code.h"
#include "video/pane_prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIntValidator>
#include <QListView>
#include <QTimer>
#include <QTreeWidget>

namespace {
// Permission queried in resetView; the acknowledge button is enabled only when the query returns
// exactly 1.
const int kHistoryAckPermission = 31;
const int kHistoryRowHeight = 30;
const int kHistoryExportStepMs = 10;
// The type combo entry whose UserRole data equals this value is preselected.
const int kHistoryFirstGroup = 5000;
} // namespace

// Optional hook for choosing the export path; when empty, PanePrompts::ChooseSaveFile is used.
AlarmRecordHistory::SaveFileQuestion AlarmRecordHistory::s_saveFileQuestion;

AlarmRecordHistory::AlarmRecordHistory(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordHistory)
    , m_model(nullptr)
    , m_delegate(nullptr)
    , m_exporter(new RequestExport)
    , m_selectAll(nullptr)
{
    ui->setupUi(this);
    ui->timeCheckBox->setText(tr("Start Time"));
    ui->alarmStatusCheckBox->setText(tr("Alarm Status"));
    ui->devNameCheckBox->setText(tr("Alarm Source"));
    ui->alarmTypeCheckBox->setText(tr("Alarm Type"));
    ui->configUserCheckBox->setText(tr("Acknowledged By"));
    ui->subTypeCheck->setText(tr("Alarm Sub Type"));
    ui->queryBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->resetBtn->setObjectName(QStringLiteral("btnFour"));
    ui->btnSubType->setObjectName(QStringLiteral("btnIcon"));
    ui->homeBtn->setObjectName(QStringLiteral("FirstPage"));
    ui->prevBtn->setObjectName(QStringLiteral("PrevPage"));
    ui->nextBtn->setObjectName(QStringLiteral("NextPage"));
    ui->lastBtn->setObjectName(QStringLiteral("LastPage"));
    ui->btnDivider->setObjectName(QStringLiteral("btnRightPanelCtrlLight"));
    ui->startDateTimeEdit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->endDateTimeEdit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->devNameEdit->SetEditType(CustomEdit::Text, 64, 0);
    // The validator limits typing to integers; ClampPage still normalises whatever text arrives.
    ui->pageEdit->setValidator(new QIntValidator(ui->pageEdit));
    ui->configUserCombo->setView(new QListView(ui->configUserCombo));
    ui->historyDetailInfoBtn->SetIcons(QStringLiteral(":/pic/button/detail_normal.png"),
                                       QString(), QString());
    ui->historyConfirmBtn->SetIcons(QStringLiteral(":/pic/button/acknowledge_normal.png"),
                                    QString(), QString());
    ui->exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    for (QPushButton* button : {static_cast<QPushButton*>(ui->historyDetailInfoBtn),
                                static_cast<QPushButton*>(ui->historyConfirmBtn),
                                static_cast<QPushButton*>(ui->exportBtn)}) {
        button->setIconSize(QSize(24, 24));
        button->setStyleSheet(QStringLiteral("text-align: left;"));
    }

    // SetupTable must run before the connects below, because it creates m_model, which several of
    // them use as sender or receiver. SetupLevelChecks likewise creates m_selectAll, which
    // clearConditions and ReadFilter dereference.
    initControls();
    SetupTable();
    QTreeWidget* types = ui->alarmTypeCombo->tree();
    // Starting at -1 leaves no type selected if no entry matches; ReadFilter then reads typeData
    // as -1.
    ui->alarmTypeCombo->setCurrentIndex(-1);
    for (int i = 0; i < types->topLevelItemCount(); ++i) {
        if (types->topLevelItem(i)->data(0, Qt::UserRole).toLongLong() == kHistoryFirstGroup) {
            ui->alarmTypeCombo->setCurrentIndex(i);
            break;
        }
    }
    SetupLevelChecks();

    connect(ui->queryBtn, &QPushButton::clicked, this, &AlarmRecordHistory::queryBtn_slot);
    connect(ui->resetBtn, &QPushButton::clicked, this, &AlarmRecordHistory::resetBtn_slot);
    connect(ui->timeCheckBox, qOverload<>(&CustomCheck::clicked), this,
            &AlarmRecordHistory::setTimeEnableed_slot);
    connect(ui->devNameCheckBox, qOverload<>(&CustomCheck::clicked), this,
            &AlarmRecordHistory::setDevName_slot);
    connect(ui->alarmTypeCheckBox, qOverload<>(&CustomCheck::clicked), this,
            &AlarmRecordHistory::setALarmType_slot);
    connect(ui->alarmStatusCheckBox, qOverload<>(&CustomCheck::clicked), this,
            &AlarmRecordHistory::setAlarmStatus_slot);
    connect(ui->configUserCheckBox, qOverload<>(&CustomCheck::clicked), this,
            &AlarmRecordHistory::setConfigUser_slot);
    connect(ui->subTypeCheck, qOverload<>(&CustomCheck::clicked), this,
            &AlarmRecordHistory::setAlarmSubType_slot);
    connect(ui->btnSubType, &QPushButton::clicked, this, &AlarmRecordHistory::subTypeBtn_slot);
    connect(ui->historyDetailInfoBtn, &QPushButton::clicked, this,
            &AlarmRecordHistory::historyDetailBtn_slot);
    connect(ui->historyConfirmBtn, &QPushButton::clicked, this,
            &AlarmRecordHistory::historyConfirmBtn_slot);
    connect(ui->exportBtn, &QPushButton::clicked, this, &AlarmRecordHistory::exportFileBtn_slot);
    connect(ui->homeBtn, &QPushButton::clicked, this, &AlarmRecordHistory::homBtnClicked);
    connect(ui->prevBtn, &QPushButton::clicked, this, &AlarmRecordHistory::prevBtnClicked);
    connect(ui->nextBtn, &QPushButton::clicked, this, &AlarmRecordHistory::nextBtnClicked);
    connect(ui->lastBtn, &QPushButton::clicked, this, &AlarmRecordHistory::lastBtnClicked);
    // This connection is what loads a page whenever the page text changes.
    connect(ui->pageEdit, &QLineEdit::textChanged, this, &AlarmRecordHistory::setCurrentPage);
    connect(ui->perPageNumberCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AlarmRecordHistory::perPageChangedResetBtn_slot);

    AlarmRecordHistoryViewEx* view = ui->hitoryTableView;
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmRecordHistory::onHistoryViewHeaderClicked);
    connect(view, &QTableView::doubleClicked, this, &AlarmRecordHistory::doubleClickedHistory_slot);
    connect(view, &QTableView::entered, this, &AlarmRecordHistory::mouseEnterHitoryTableView);
    // The view's info requests are answered by the model, which also relays picture requests to
    // the link action panel.
    connect(view, &AlarmRecordHistoryViewEx::getAlarmInfoSignal, m_model,
            &ALarmHistoryModelEx::getAlarmInfoSlot);
    connect(m_model, &ALarmHistoryModelEx::openPictureSignal, ui->oLinkAction,
            &AlarmRecordLinkAction::openPictureSignal);
    connect(ui->oLinkAction, &AlarmRecordLinkAction::openPictureResultSignal, m_model,
            &ALarmHistoryModelEx::openPictureResultSlot);
    connect(this, &AlarmRecordHistory::ResetCtrlSignal, ui->oLinkAction,
            &AlarmRecordLinkAction::ResetCtrlSignal);

    // Nothing shows the sub types, the picture panel or the preview yet.
    ui->subTypeCheck->hide();
    ui->btnSubType->hide();
    ui->frmDivider->hide();
    ui->frmLink->hide();
    ui->oLinkAction->hide();
    view->hideColumn(ALarmHistoryModelEx::HColPreview);
}

AlarmRecordHistory::~AlarmRecordHistory()
{
    // The export is torn down first, so its timer and file are gone before the exporter is
    // deleted.
    StopExport();
    delete m_exporter;
    delete m_model;
    delete ui;
}

void AlarmRecordHistory::SetSaveFileQuestion(SaveFileQuestion question)
{
    s_saveFileQuestion = std::move(question);
}

void AlarmRecordHistory::initControls()
{
    ui->alarmStatusCombo->setView(new QListView(ui->alarmStatusCombo));
    // Item data 0 means not acknowledged and 1 means acknowledged; ReadFilter passes it on as the
    // state.
    ui->alarmStatusCombo->addItem(AlarmRecordForm::AckStateText(false), 0);
    ui->alarmStatusCombo->addItem(AlarmRecordForm::AckStateText(true), 1);
    ui->alarmStatusCombo->setCurrentIndex(-1);
    m_pageCount = 1;
    m_totalCount = 0;
    const QString format = QStringLiteral("yyyy/MM/dd HH:mm:ss");
    ui->startDateTimeEdit->setDisplayFormat(format);
    ui->endDateTimeEdit->setDisplayFormat(format);
    const QDate today = QDate::currentDate();
    // The default search window is today, from 00:00:00 to 23:59:59.
    ui->startDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->endDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ui->perPageNumberCombo->setView(new QListView(ui->perPageNumberCombo));
    // PerPage parses the current text, so these entries must stay plain numbers.
    ui->perPageNumberCombo->addItems({QStringLiteral("20"), QStringLiteral("30"),
                                      QStringLiteral("50")});
    ui->perPageNumberCombo->setCurrentIndex(0);
}

void AlarmRecordHistory::SetupTable()
{
    AlarmRecordHistoryViewEx* view = ui->hitoryTableView;
    // The model and the delegate keep a pointer to m_pageRecords and read it in place, so every
    // change to the list is followed by m_model->Refresh().
    m_model = new ALarmHistoryModelEx(view, &m_pageRecords);
    view->setModel(m_model);
    m_delegate = new AlarmHistoryDelegate(this, view, &m_pageRecords);
    view->setItemDelegate(m_delegate);
    // Widths for columns 0 to 8; the preview column gets its own width below.
    const int widths[] = {20, 150, 150, 150, 100, 100, 100, 120, 120};
    for (int column = 0; column < 9; ++column)
        SetColumnWidth(view, column, widths[column]);
    SetColumnWidth(view, ALarmHistoryModelEx::HColPreview, 20);
    view->hideColumn(ALarmHistoryModelEx::HColRemarksHidden);
    // Columns 6, 7, 8 and 10 share the remaining width.
    for (int column : {6, 7, 8, 10})
        view->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    view->verticalHeader()->setDefaultSectionSize(kHistoryRowHeight);
    ColumnFit::Install(view, {ALarmHistoryModelEx::HColTime, ALarmHistoryModelEx::HColSource,
                              ALarmHistoryModelEx::HColType, ALarmHistoryModelEx::HColAckTime});
}

void AlarmRecordHistory::SetupLevelChecks()
{
    // The Select All box is created here rather than in the form, ahead of the five level boxes,
    // and is laid out first.
    m_selectAll = new CustomCheck(this);
    m_selectAll->setText(tr("Select All"));
    connect(m_selectAll, qOverload<>(&CustomCheck::clicked), this,
            &AlarmRecordHistory::OnSelectLevelAll);
    ui->oAlarmLevelLayout->addWidget(m_selectAll);
    for (int level = 0; level <= 4; ++level) {
        auto* check = new AlarmLevelCheck(level, this);
        connect(check, &AlarmLevelCheck::clicked, this, &AlarmRecordHistory::OnSelectLevel);
        ui->oAlarmLevelLayout->addWidget(check);
        m_levelChecks.append(check);
    }
    // The page starts with all five levels checked.
    m_selectAll->setChecked(true);
    OnSelectLevelAll();
}

void AlarmRecordHistory::resetView()
{
    clearConditions();
    m_pageRecords.clear();
    m_model->Refresh();
    // A new login exports nothing of the search before it.
    m_hasLastSearch = false;
    // Acknowledging is re-enabled or disabled for the user of the new login.
    ui->historyConfirmBtn->setEnabled(Svc()->SessionQueryUserPermission(kHistoryAckPermission)
                                      == 1);
    emit ResetCtrlSignal();
}

void AlarmRecordHistory::clearConditions()
{
    // Each box is unchecked and then its slot is called directly, so the matching control ends up
    // disabled.
    for (CustomCheck* check : {ui->devNameCheckBox, ui->alarmTypeCheckBox, ui->alarmStatusCheckBox,
                               ui->timeCheckBox, ui->subTypeCheck, ui->configUserCheckBox})
        check->setChecked(false);
    setDevName_slot();
    setALarmType_slot();
    setAlarmStatus_slot();
    setTimeEnableed_slot();
    setAlarmSubType_slot();
    setConfigUser_slot();
    m_selectAll->setChecked(true);
    OnSelectLevelAll();
}

void AlarmRecordHistory::queryBtn_slot()
{
    // A new search starts again from page 1.
    doQuery(true);
}

void AlarmRecordHistory::resetBtn_slot()
{
    clearConditions();
    doQuery(true);
}

void AlarmRecordHistory::addDataToHistory_slot()
{
    // Reloads after an acknowledgement but keeps the page being viewed.
    doQuery(false);
}

void AlarmRecordHistory::setTimeEnableed_slot()
{
    const bool on = ui->timeCheckBox->isChecked();
    ui->startDateTimeEdit->setEnabled(on);
    ui->endDateTimeEdit->setEnabled(on);
}

void AlarmRecordHistory::setDevName_slot()
{
    ui->devNameEdit->setEnabled(ui->devNameCheckBox->isChecked());
}

void AlarmRecordHistory::setALarmType_slot()
{
    ui->alarmTypeCombo->setEnabled(ui->alarmTypeCheckBox->isChecked());
}

void AlarmRecordHistory::setAlarmStatus_slot()
{
    ui->alarmStatusCombo->setEnabled(ui->alarmStatusCheckBox->isChecked());
}

void AlarmRecordHistory::setConfigUser_slot()
{
    ui->configUserCombo->setEnabled(ui->configUserCheckBox->isChecked());
}

void AlarmRecordHistory::setAlarmSubType_slot()
{
    ui->btnSubType->setEnabled(ui->subTypeCheck->isChecked());
}

void AlarmRecordHistory::OnSelectLevelAll()
{
    // Select All is pushed down to every level box. OnSelectLevel then recomputes it from them, so
    // the two stay consistent.
    const bool on = m_selectAll->isChecked();
    for (AlarmLevelCheck* check : qAsConst(m_levelChecks))
        check->setChecked(on);
    OnSelectLevel();
}

void AlarmRecordHistory::OnSelectLevel()
{
    // Select All ends up checked only if every level box is checked; unchecking any one level
    // clears it.
    bool all = true;
    for (AlarmLevelCheck* check : qAsConst(m_levelChecks))
        all = all && check->isChecked();
    m_selectAll->setChecked(all);
}

void AlarmRecordHistory::ReadFilter(AlarmHistoryFilter& f)
{
    f.sourceOn = ui->devNameCheckBox->isChecked();
    f.source = ui->devNameEdit->text();
    f.typeOn = ui->alarmTypeCheckBox->isChecked();
    // With no type chosen, the type value is -1.
    f.typeData = ui->alarmTypeCombo->currentIndex() < 0
                     ? -1
                     : ui->alarmTypeCombo->currentData(Qt::UserRole).toLongLong();
    // Values at or above kFirstGroupData denote a type group, whose member types are fetched from
    // the library.
    if (f.typeOn && f.typeData >= AlarmHistoryQuery::kFirstGroupData) {
        std::list<long long> types;
        Svc()->GetAlarmType(static_cast<int>(f.typeData), types);
        f.groupTypes = QList<long long>(types.begin(), types.end());
    }
    f.subTypeOn = ui->subTypeCheck->isChecked();
    f.subTypes = m_subTypes;
    f.stateOn = ui->alarmStatusCheckBox->isChecked();
    // With no state chosen, the state value is -1.
    f.state = ui->alarmStatusCombo->currentIndex() < 0
                  ? -1
                  : ui->alarmStatusCombo->currentData().toInt();
    f.allLevels = m_selectAll->isChecked();
    f.levels.clear();
    for (AlarmLevelCheck* check : qAsConst(m_levelChecks)) {
        if (check->isChecked())
            f.levels.append(check->level);
    }
    f.timeOn = ui->timeCheckBox->isChecked();
    f.start = ui->startDateTimeEdit->dateTime();
    f.end = ui->endDateTimeEdit->dateTime();
    f.userOn = ui->configUserCheckBox->isChecked();
    f.user = ui->configUserCombo->currentIndex() < 0 ? QString()
                                                     : ui->configUserCombo->currentText();
}

void AlarmRecordHistory::buildQueryCond(int count, CAlarmQueryCond& cond)
{
    AlarmHistoryFilter filter;
    ReadFilter(filter);
    // The condition is built for PerPage() rows per page.
    cond = AlarmHistoryQuery::BuildCond(filter, count);
}

int AlarmRecordHistory::PerPage() const
{
    // Non-numeric text converts to 0.
    return ui->perPageNumberCombo->currentText().toInt();
}

int AlarmRecordHistory::CurrentPage() const
{
    return ui->pageEdit->text().toInt();
}

void AlarmRecordHistory::doQuery(bool resetPage)
{
    // Equal start and end times are rejected as well, since the check is >=.
    if (ui->timeCheckBox->isChecked()
        && ui->startDateTimeEdit->dateTime() >= ui->endDateTimeEdit->dateTime()) {
        PopInfo::Show(0, tr("The start time should be earlier than the end time."));
        return;
    }
    if (resetPage) {
        // The signal is blocked so that writing "1" does not fetch a page before the new count
        // exists.
        const QSignalBlocker block(ui->pageEdit);
        ui->pageEdit->setText(QStringLiteral("1"));
        emit ResetCtrlSignal();
    }
    // Checks and shown rows are cleared before querying, so a failed query leaves an empty table
    // rather than stale rows.
    m_model->m_checkIds.clear();
    m_pageRecords.clear();
    m_model->Refresh();
    CAlarmQueryCond cond;
    buildQueryCond(PerPage(), cond);
    // On success m_totalCount holds the match count. A failure also disables export until the next
    // successful search.
    if (const int rc = Svc()->AlarmQueryElement(cond, m_totalCount)) {
        m_hasLastSearch = false;
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_hasLastSearch = true;
    refreshBtnData();
}

void AlarmRecordHistory::refreshBtnData()
{
    const int perPage = PerPage();
    m_pageCount = PageMath::PageCount(m_totalCount, perPage);
    // A re-count can leave fewer pages than the box shows: it moves to the page shown.
    const int page = PageMath::ClampPage(ui->pageEdit->text(), m_pageCount);
    if (ui->pageEdit->text() != QString::number(page)) {
        const QSignalBlocker block(ui->pageEdit);
        ui->pageEdit->setText(QString::number(page));
    }
    // First and previous are only useful away from page 1.
    ui->homeBtn->setEnabled(page != 1);
    ui->prevBtn->setEnabled(page != 1);
    ui->totalNumberLable->setText(QStringLiteral("/%1").arg(m_pageCount));
    // Because the test is >=, a single page, or a clamped page, disables next and last.
    const bool last = page >= m_pageCount;
    ui->nextBtn->setEnabled(!last);
    ui->lastBtn->setEnabled(!last);
    int start = 0;
    int count = 0;
    // PageSpan gives the first row and the row count of the page to fetch.
    PageMath::PageSpan(m_totalCount, perPage, page, start, count);
    std::list<CAlarmBean> alarms;
    // On failure the error text pops and m_pageRecords keeps whatever it held before.
    if (const int rc = Svc()->AlarmGetElement(start, static_cast<unsigned int>(count), alarms)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_pageRecords = QList<CAlarmBean>(alarms.begin(), alarms.end());
    m_model->Refresh();
}

void AlarmRecordHistory::ShowPage(int page)
{
    // Setting the text shows the page through setCurrentPage.
    const QString text = QString::number(page);
    // Setting identical text emits no textChanged, so the page is refreshed directly.
    if (ui->pageEdit->text() == text)
        refreshBtnData();
    else
        ui->pageEdit->setText(text);
}

void AlarmRecordHistory::setCurrentPage(const QString& text)
{
    const int page = PageMath::ClampPage(text, m_pageCount);
    const QString shown = QString::number(page);
    // The clamped text is written back with signals blocked, so refreshBtnData runs only once for
    // this change.
    if (text != shown) {
        const QSignalBlocker block(ui->pageEdit);
        ui->pageEdit->setText(shown);
    }
    refreshBtnData();
}

void AlarmRecordHistory::perPageChangedResetBtn_slot(int)
{
    // The pages are cut anew from the last count.
    m_pageCount = PageMath::PageCount(m_totalCount, PerPage());
    ShowPage(1);
}

void AlarmRecordHistory::homBtnClicked()
{
    ShowPage(1);
}

void AlarmRecordHistory::prevBtnClicked()
{
    // The current page is read back from the edit's text.
    const int page = CurrentPage();
    if (page >= 2)
        ShowPage(page - 1);
}

void AlarmRecordHistory::nextBtnClicked()
{
    const int page = CurrentPage();
    // Next does nothing on the last page.
    if (page < m_pageCount)
        ShowPage(page + 1);
}

void AlarmRecordHistory::lastBtnClicked()
{
    ShowPage(m_pageCount);
}

void AlarmRecordHistory::onHistoryViewHeaderClicked(int column)
{
    // Pressing the check column header toggles the checks of all rows.
    if (column == ALarmHistoryModelEx::HColCheck)
        m_model->toggleAllChecks();
}

void AlarmRecordHistory::mouseEnterHitoryTableView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void AlarmRecordHistory::on_btnDivider_clicked()
{
    // The divider button ends up checked while the link panel is hidden.
    const bool shown = ui->frmLink->isVisible();
    ui->frmLink->setVisible(!shown);
    ui->btnDivider->setChecked(shown);
}

void AlarmRecordHistory::playRecordBtn_slot()
{
}

void AlarmRecordHistory::subTypeBtn_slot()
{
    // The sub types change only when the dialog is accepted.
    AlarmSubType dlg(nullptr);
    dlg.SetSelected(m_subTypes);
    if (dlg.exec() == QDialog::Accepted)
        dlg.GetSelected(m_subTypes);
}

void AlarmRecordHistory::historyDetailBtn_slot()
{
    // Only the first checked id is used, and it must be on the current page; otherwise the user is
    // asked to select one.
    const QList<qint64>& checks = m_model->m_checkIds;
    if (!checks.isEmpty()) {
        for (const CAlarmBean& alarm : qAsConst(m_pageRecords)) {
            if (alarm.alarmId == checks.first()) {
                const CAlarmBean copy = alarm;
                ALarmRecordHistoryDetailInfoDlg dlg(copy, this);
                dlg.exec();
                return;
            }
        }
    }
    PopInfo::Show(1, tr("Please select one record."));
}

void AlarmRecordHistory::doubleClickedHistory_slot(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_pageRecords.size())
        return;
    const CAlarmBean copy = m_pageRecords.at(index.row());
    // A double-click replaces the checked set with just this row before opening its details.
    m_model->m_checkIds = {copy.alarmId};
    m_model->Refresh();
    ALarmRecordHistoryDetailInfoDlg dlg(copy, this);
    dlg.exec();
}

void AlarmRecordHistory::historyConfirmBtn_slot()
{
    // This is a copy, because doQuery later clears m_model->m_checkIds.
    const QList<qint64> checks = m_model->m_checkIds;
    if (checks.isEmpty()) {
        PopInfo::Show(1, tr("Please select at least one record."));
        return;
    }
    // An alarm counts as acknowledged by its state: one acknowledged without a remark is not
    // sent again.
    QList<bool> acknowledged;
    std::list<long long> ids;
    for (const CAlarmBean& alarm : qAsConst(m_pageRecords)) {
        if (!checks.contains(alarm.alarmId))
            continue;
        // The flags follow the page order of the checked rows. For example, if checked rows 2 and
        // 5 are shown and row 5 is already acknowledged, the flag list is false, true and the
        // message below names record No. 2.
        acknowledged.append(alarm.state != 0);
        if (alarm.state == 0)
            ids.push_back(alarm.alarmId);
    }
    // When every checked alarm is already acknowledged, no dialog opens.
    if (ids.empty()) {
        PopInfo::Show(1, tr("The selected alarm record(s) have been acknowledged."));
        return;
    }
    AlarmRecordConfirmDlg dlg(nullptr);
    dlg.SetAlarmIds(ids);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // A successful acknowledgement reloads the page in place, then reports each checked record
    // that was already acknowledged.
    doQuery(false);
    for (int i = 0; i < acknowledged.size(); ++i) {
        if (acknowledged.at(i)) {
            PopInfo::Show(1, tr("Failed to acknowledge alarm (the No. %1 alarm record has been "
                                "acknowledged).")
                                 .arg(i + 1));
        }
    }
}

void AlarmRecordHistory::exportFileBtn_slot()
{
    // Export needs a successful last search with at least one match and no export in progress; a
    // non-null m_exportTimer marks a running export.
    if (!m_hasLastSearch || m_totalCount <= 0 || m_exportTimer)
        return;
    const SaveFileQuestion ask =
        s_saveFileQuestion ? s_saveFileQuestion : SaveFileQuestion(PanePrompts::ChooseSaveFile);
    const QString path = ask(this, tr("Export Alarm"), QStringLiteral("Alarm File"),
                             QStringLiteral("Alarm(*.csv)"));
    if (path.isEmpty())
        return;
    // The file is created on the heap because it must outlive this call while the timer writes to
    // it.
    auto* file = new QFile(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        delete file;
        PopInfo::Show(0, tr("Failed to open file."));
        return;
    }
    const QByteArray title = RequestExport::TitleLine();
    // The title line is written first; a short write deletes the file object and aborts.
    if (file->write(title) != title.size()) {
        delete file;
        PopInfo::Show(1, tr("Failed to export alarm record(s)."));
        return;
    }
    // From here the file belongs to m_exportFile, and StopExport closes and deletes it.
    m_exportFile = file;
    m_exporter->Start(m_totalCount, file);
    // Connected anew on each export; StopExport removes it again, so the connection is never
    // duplicated.
    connect(m_exporter, &RequestExport::records, m_exporter, &RequestExport::OnExport);

    auto* progress = new ProgressBarDialog(this, m_totalCount);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    m_progress = progress;
    connect(m_exporter, &RequestExport::update_progress, progress,
            &ProgressBarDialog::OnChangeProgress, Qt::QueuedConnection);
    connect(this, &AlarmRecordHistory::export_finished, progress, &ProgressBarDialog::OnFinish);
    // Both isSucceed overloads and the dialog's close all end in IsExportSucceed. Its guard lets
    // only the first of them take effect.
    connect(m_exporter, qOverload<bool, const QString&>(&RequestExport::isSucceed), this,
            &AlarmRecordHistory::IsExportSucceed, Qt::QueuedConnection);
    connect(m_exporter, qOverload<bool>(&RequestExport::isSucceed), this,
            [this](bool ok) { IsExportSucceed(ok); }, Qt::QueuedConnection);
    connect(progress, &ProgressBarDialog::close_dialog, this,
            [this](bool ok) { IsExportSucceed(ok); }, Qt::QueuedConnection);

    // Each tick asks the exporter for the next batch; the pointer also serves as the running flag.
    m_exportTimer = new QTimer(this);
    connect(m_exportTimer, &QTimer::timeout, m_exporter, &RequestExport::OnRequest);
    m_exportTimer->start(kHistoryExportStepMs);
    // exec() blocks here, but its event loop keeps the timer and the queued signals running.
    progress->exec();
}

void AlarmRecordHistory::IsExportSucceed(bool ok, const QString& path)
{
    // Only the first end of an export counts.
    if (!m_exportTimer)
        return;
    // On success the dialog is finished, and the message carries the folder and the file path in
    // native form.
    if (ok) {
        emit export_finished();
        const QString shown = QDir::toNativeSeparators(path);
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(2, tr("Alarm record(s) exported successfully.") + QLatin1Char('\n') + shown,
                   QFileInfo(path).absolutePath().toUtf8().toStdString(), -1,
                   shown.toUtf8().toStdString()));
    } else {
        PopInfo::Show(1, tr("Failed to export alarm record(s)."));
    }
    // The export is torn down before the dialog is closed, so that closing cannot call back into
    // this method.
    StopExport();
    // A failed batch or write leaves nothing to wait for; the connections are gone, so
    // closing asks nothing more.
    if (m_progress && m_progress->isVisible())
        m_progress->reject();
}

void AlarmRecordHistory::StopExport()
{
    // Every link the export made is removed: exporter to page, the exporter's own records link,
    // and both directions with the progress dialog.
    disconnect(m_exporter, nullptr, this, nullptr);
    disconnect(m_exporter, &RequestExport::records, m_exporter, &RequestExport::OnExport);
    if (m_progress) {
        disconnect(m_progress, nullptr, this, nullptr);
        disconnect(this, &AlarmRecordHistory::export_finished, m_progress, nullptr);
    }
    // Deleting the timer stops the ticks and clears the running flag.
    delete m_exportTimer;
    m_exportTimer = nullptr;
    // The file is closed and deleted, and the pointer reset, so that a second call does nothing.
    if (m_exportFile)
        m_exportFile->close();
    delete m_exportFile;
    m_exportFile = nullptr;
}
