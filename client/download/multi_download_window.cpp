/*
 * Runs the multi-channel recording download dialog. The user checks video channels in the group
 * tree or favourites, picks a time range and searches. The search runs as a SearchRecordThread
 * started with StartTask, and OnTaskFinished copies its files, tags and locks into m_files, m_tags
 * and m_locks and fills the three result tables and their filter combos. The filter combos hide
 * rows, and the download button turns either the searched range or the checked visible rows of the
 * current tab into DownloadItems for DownloadStart::StartAndSave. m_accepted carries the capped
 * channel selection between check changes, and m_recordSource holds the storage every request and
 * item uses.
 */
#include "download/multi_download_window.h"
#include "ui_multi_download_window.h"

#include "download/download_rules.h"
#include "download/download_start.h"
#include "download/download_tables.h"
#include "download/search_record_thread.h"

#include "base/sys_log.h"
#include "common/custom_calendar.h"
#include "common/custom_date_time_edit.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/txt_rc.h"
#include "tree/channel_collect_dialog.h"

#include "service_manager.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QListView>

namespace {

// Used both to write the searched range into the line edits and to parse it back for a "By Time"
// download, so the writing and the reading stay in step.
const char* const kLineTimeFormat = "yyyy/MM/dd hh:mm:ss";
// The favourites' use code of this window.
const int kMultiDownloadUse = 4;
const int kVideoChannelNode = 8;

void ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text, "", -1, ""));
}

} // namespace

MultiDownloadWindow::MultiDownloadWindow(QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::MultiDownloadWindow)
    , m_sources(new QButtonGroup(this))
{
    ui->setupUi(this);
    SetUpForm();
}

MultiDownloadWindow::~MultiDownloadWindow()
{
    delete ui;
}

// Order matters at the end: the last block partly undoes the tab and source set-up made above,
// leaving only the first two tabs and the device source.
void MultiDownloadWindow::SetUpForm()
{
    ui->widgetTitle->SetTitle(tr("Recording Download"));
    ui->widgetTitle->HideMaxButton();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, ui->btnCancel, &QAbstractButton::click);
    ui->label_5->hide();
    ui->label_diskSpace->hide();
    SetUpTables();

    // The group is exclusive by default, so checking one source button unchecks the other.
    m_recordSource = REC_SRC_CENTER;
    for (QPushButton* source : {ui->btnCenterRecord, ui->btnDeviceRecord}) {
        source->setCheckable(true);
        m_sources->addButton(source);
        source->setObjectName(QStringLiteral("CustomTabBtn2"));
    }
    ui->btnCenterRecord->setChecked(true);

    ui->oCollect->SetUseType(kMultiDownloadUse);
    ui->oCollect->SetCheckable(true);
    ui->oCollect->SetDragEnable(false, false, false);

    for (QWidget* panel : {static_cast<QWidget*>(ui->leftFrame), ui->oLeftPanel,
                           static_cast<QWidget*>(ui->rightFrame), ui->oRightPanel})
        panel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnSearch->setObjectName(QStringLiteral("btnPublic"));
    for (CustomDateTimeEdit* edit : {ui->oStartTime, ui->oEndTime}) {
        edit->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
        // The pop-up's time row sets the search times with the mouse.
        edit->SetCalendarMode(CustomCalendar::ModeDateTime);
        edit->SetTimeFormat(0);
    }
    ui->btnGroup->setObjectName(QStringLiteral("btnChannel"));
    ui->btnGroup->setToolTip(tr("Video Channel"));
    ui->btnCollect->setObjectName(QStringLiteral("btnCollect"));
    ui->btnCollect->setToolTip(tr("Favorites"));
    ui->channel_collect->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnDownLoad->setObjectName(QStringLiteral("btnOk"));

    // Each button is tied to the page it brings up in stackedWidget; Init runs only after both
    // buttons are added.
    ui->btnGroup->panel = ui->oGroupPanel;
    ui->btnGroup->parentPanel = ui->stackedWidget;
    ui->btnCollect->panel = ui->oCollect;
    ui->btnCollect->parentPanel = ui->stackedWidget;
    for (PanelCtrlBtn* button : {ui->btnGroup, ui->btnCollect}) {
        button->setCheckable(true);
        ui->channel_collect->AddButton(button);
    }
    ui->channel_collect->Init();

    // Each combo takes ownership of its new list view.
    for (QComboBox* combo : {ui->cbxChnName, ui->cbxVideoType, ui->cbxTagChnName,
                             ui->cbxLockChnName})
        combo->setView(new QListView);

    // Only the date is replaced with today; each edit keeps its time of day.
    const QDate today = QDate::currentDate();
    ui->oStartTime->setDateTime(QDateTime(today, ui->oStartTime->time()));
    ui->oEndTime->setDateTime(QDateTime(today, ui->oEndTime->time()));
    ShowTimeLines(false);

    m_accepted.clear();
    ui->stackedWidget->setCurrentWidget(ui->oGroupPanel);
    LoadDownloadSpeed();

    connect(ui->oGroupPanel, &DevicePanel::open_collect_dialog, this,
            &MultiDownloadWindow::OnOpenCollectDialog);
    connect(ui->oGroupPanel, &DevicePanel::del_collect_chn, ui->oCollect,
            &CollectPanel::OnDeleteOneChn);
    connect(ui->oGroupPanel, &DevicePanel::check_changed, this,
            &MultiDownloadWindow::OnChnSelChanged);
    connect(ui->cbxChnName, QOverload<int>::of(&QComboBox::activated), this,
            &MultiDownloadWindow::OnNameAndTypeFilter);
    connect(ui->cbxVideoType, QOverload<int>::of(&QComboBox::activated), this,
            &MultiDownloadWindow::OnNameAndTypeFilter);
    connect(ui->cbxTagChnName, QOverload<int>::of(&QComboBox::activated), this,
            &MultiDownloadWindow::OnTagChnNameFilter);
    connect(ui->cbxLockChnName, QOverload<int>::of(&QComboBox::activated), this,
            &MultiDownloadWindow::OnLockChnNameFilter);

    // Only "By Time" and "By File" are offered; every search reads the device storage.
    ui->tabWidget->removeTab(3);
    ui->tabWidget->removeTab(2);
    ui->tab_tag->hide();
    ui->tab_lock->hide();
    ui->SearchType->hide();
    // Overrides the centre source set above: searches and downloads use device storage unless
    // SwitchSource changes it.
    m_recordSource = REC_SRC_DEVICE;
    ui->btnCollect->hide();
    ui->radio_instant->hide();
}

void MultiDownloadWindow::SetUpTables()
{
    // The check column gets width 20; in the tag table the last width, -1, leaves the stretched
    // stop-after column unset.
    DownloadTables::SetUpColumns(ui->FileTableWdt,
                                 {QStringLiteral("√"), tr("Channel Name"), tr("Start Time"),
                                  tr("End Time"), tr("Total Length"), tr("Recording Type")},
                                 {20, 180, 140, 140, 100, 100});
    DownloadTables::SetUpColumns(ui->TagTableWdt,
                                 {QStringLiteral("√"), tr("Channel Name"), tr("Tag Name"),
                                  tr("Tag Time"), tr("Start Before(s)"), tr("Stop After(s)")},
                                 {20, 180, 180, 150, 100, -1});
    DownloadTables::SetUpColumns(ui->LockTableWdt,
                                 {QStringLiteral("√"), tr("Channel Name"), tr("Start Time"),
                                  tr("End Time"), tr("Total Length"), tr("Description")},
                                 {20, 180, 140, 140, 100, 100});
}

void MultiDownloadWindow::LoadDownloadSpeed()
{
    DownloadStart::LoadDownloadSpeed(m_recordParam, ui->radio_low, ui->radio_high,
                                     ui->radio_instant);
}

void MultiDownloadWindow::ShowTimeLines(bool shown)
{
    for (QWidget* line : {static_cast<QWidget*>(ui->lab_startTime), static_cast<QWidget*>(ui->lineEdit_start),
                          static_cast<QWidget*>(ui->lab_endTime), static_cast<QWidget*>(ui->lineEdit_end)})
        line->setVisible(shown);
}

void MultiDownloadWindow::OnChnSelChanged()
{
    QList<CHN_ID> checked;
    ui->oGroupPanel->GetCheckedChannels(checked, false);
    bool over = false;
    // MergeSelection combines the accepted channels with the current checks and reports through
    // over whether the cap was passed. The merged list is kept either way. Only when over is set
    // does the user get a notice and the tree get its checks reset to the kept list, so an extra
    // check is undone on screen.
    const QList<CHN_ID> merged = DownloadRules::MergeSelection(m_accepted, checked, &over);
    if (!over) {
        m_accepted = merged;
        return;
    }
    ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(DownloadRules::kMaxChannels));
    m_accepted = merged;
    ui->oGroupPanel->SetCheckedIds(m_accepted, kVideoChannelNode, false);
}

void MultiDownloadWindow::on_btnSearch_clicked()
{
    QList<CHN_ID> channels;
    // The group tree is read when it is shown or is the current page; otherwise the favourites are
    // read.
    if (ui->oGroupPanel->isVisible() || ui->stackedWidget->currentWidget() == ui->oGroupPanel)
        ui->oGroupPanel->GetCheckedChannels(channels, false);
    else
        ui->oCollect->GetCheckedChannels(channels, false);
    if (channels.size() > DownloadRules::kMaxChannels) {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(DownloadRules::kMaxChannels));
        // The first kMaxChannels channels, in the panel's order, are kept, and the search goes on
        // after the notice.
        channels = channels.mid(0, DownloadRules::kMaxChannels);
    }
    if (channels.isEmpty()) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    // Epoch seconds are narrowed to int, the same width the requests and items use.
    const int start = int(ui->oStartTime->dateTime().toSecsSinceEpoch());
    const int end = int(ui->oEndTime->dateTime().toSecsSinceEpoch());
    switch (DownloadRules::CheckSearchRange(start, end)) {
    case DownloadRules::Range::NotEarlier:
        ShowInfo(tr("The start time should be earlier than the end time."));
        return;
    case DownloadRules::Range::TooLong:
        ShowInfo(tr("The search time should not exceed one week."));
        return;
    case DownloadRules::Range::Ok:
        break;
    }
    // Old rows, combos and time lines are cleared before the new search starts, so the results of
    // two searches never mix.
    ClearResults();
    QList<CRecordBean> requests;
    for (CHN_ID channel : qAsConst(channels)) {
        CRecordBean request;
        request.chnId = channel;
        request.beginTime = start;
        request.endTime = end;
        request.recordSrc = m_recordSource;
        // 18 is also the data of the type combo's "All" entry; it is sent unchanged for every
        // channel.
        request.recordType = 18;
        requests << request;
    }
    StartTask(new SearchRecordThread(requests));
}

void MultiDownloadWindow::ClearResults()
{
    m_files.clear();
    m_tags.clear();
    m_locks.clear();
    ShowTimeLines(false);
    for (QTableWidget* table : {static_cast<QTableWidget*>(ui->FileTableWdt),
                                static_cast<QTableWidget*>(ui->TagTableWdt),
                                static_cast<QTableWidget*>(ui->LockTableWdt)})
        table->setRowCount(0);
    for (QComboBox* combo : {ui->cbxChnName, ui->cbxVideoType, ui->cbxTagChnName,
                             ui->cbxLockChnName})
        combo->clear();
}

void MultiDownloadWindow::OnTaskFinished(int, TaskThread* task)
{
    // Other task kinds are ignored.
    auto* search = qobject_cast<SearchRecordThread*>(task);
    if (!search)
        return;
    if (search->found == 1) {
        ShowTimeLines(true);
        // The range written here is what a later "By Time" download reads, not the date-time
        // edits, so changing the edits after a search has no effect on that download.
        ui->lineEdit_start->setText(ui->oStartTime->dateTime().toString(QLatin1String(kLineTimeFormat)));
        ui->lineEdit_end->setText(ui->oEndTime->dateTime().toString(QLatin1String(kLineTimeFormat)));
        ui->lineEdit_start->setFocusPolicy(Qt::NoFocus);
        ui->lineEdit_end->setFocusPolicy(Qt::NoFocus);
    } else {
        ShowInfo(tr("No recording."));
    }
    // Results are copied and the pages filled even when nothing was found, which leaves empty
    // tables and combos.
    m_files = search->files;
    m_tags = search->tags;
    m_locks = search->locks;
    FillFilePage();
    FillTagPage();
    FillLockPage();
    ui->oGroupPanel->UncheckAll();
    ui->oCollect->UncheckAll();
    // The unchecked panels hold nothing: an old selection must not come back on the next
    // big check.
    m_accepted.clear();
}

// With no files, the combos stay empty as ClearResults left them. m_files is walked in key order,
// and each channel gets one name lookup, all its rows and one combo entry (findData skips
// repeats). The type combo lists only the types 0 and 1 actually found, each once, after an "All"
// entry carrying 18. Both combos then select their "All" entry.
void MultiDownloadWindow::FillFilePage()
{
    if (m_files.isEmpty())
        return;
    ui->cbxChnName->addItem(tr("All"), 0);
    ui->cbxVideoType->addItem(tr("All"), 18);
    for (auto channel = m_files.cbegin(); channel != m_files.cend(); ++channel) {
        const QString name = DownloadTables::ChannelName(channel.key());
        for (const CRecordBean& record : channel.value()) {
            DownloadTables::AddFileRow(ui->FileTableWdt, record, name, false);
            if ((record.recordType == 0 || record.recordType == 1)
                && ui->cbxVideoType->findData(record.recordType) < 0)
                ui->cbxVideoType->addItem(TxtRc::GetRecordTypeText(record.recordType),
                                          record.recordType);
        }
        if (ui->cbxChnName->findData(qlonglong(channel.key())) < 0)
            ui->cbxChnName->addItem(name, qlonglong(channel.key()));
    }
    ui->cbxChnName->setCurrentIndex(ui->cbxChnName->findData(0));
    ui->cbxVideoType->setCurrentIndex(ui->cbxVideoType->findData(18));
}

// "All" carries 0 and is added first, so index 0 selects it; an empty channel list leaves the
// combo empty.
void MultiDownloadWindow::FillChannelCombo(QComboBox* combo,
                                           const QList<QPair<CHN_ID, QString>>& channels)
{
    if (channels.isEmpty())
        return;
    combo->addItem(tr("All"), 0);
    for (const auto& channel : channels)
        combo->addItem(channel.second, qlonglong(channel.first));
    combo->setCurrentIndex(0);
}

void MultiDownloadWindow::FillTagPage()
{
    FillChannelCombo(ui->cbxTagChnName, DownloadTables::FillTagRows(ui->TagTableWdt, m_tags));
}

void MultiDownloadWindow::FillLockPage()
{
    FillChannelCombo(ui->cbxLockChnName, DownloadTables::FillLockRows(ui->LockTableWdt, m_locks));
}

// Runs when either combo changes and reads both, so the shown rows always follow the pair. A row
// lacking a channel or type item is judged with empty text.
void MultiDownloadWindow::OnNameAndTypeFilter(int)
{
    const int type = ui->cbxVideoType->currentData().toInt();
    const qint64 channel = ui->cbxChnName->currentData().toLongLong();
    const QString channelText = ui->cbxChnName->currentText();
    QTableWidget* table = ui->FileTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString rowChannel = table->item(row, 1) ? table->item(row, 1)->text() : QString();
        const QString rowType = table->item(row, 5) ? table->item(row, 5)->text() : QString();
        table->setRowHidden(row, !DownloadRules::FileRowVisible(rowChannel, rowType, channel,
                                                                 channelText, type));
    }
}

// Rows are matched on the channel's shown name, not its id. An entry with data 0 ("All") shows
// every row, and any other entry hides rows whose column-1 text differs. Index -1, as from a
// cleared combo, is logged and leaves the rows as they are.
void MultiDownloadWindow::FilterByChannel(QTableWidget* table, QComboBox* combo, int index)
{
    if (index < 0) {
        OMNILO_LOG(3, QStringLiteral("Invalid index"));
        return;
    }
    const qint64 channel = combo->itemData(index).toLongLong();
    const QString text = combo->itemText(index);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString rowChannel = table->item(row, 1) ? table->item(row, 1)->text() : QString();
        table->setRowHidden(row, channel != 0 && rowChannel != text);
    }
}

void MultiDownloadWindow::OnTagChnNameFilter(int index)
{
    FilterByChannel(ui->TagTableWdt, ui->cbxTagChnName, index);
}

void MultiDownloadWindow::OnLockChnNameFilter(int index)
{
    FilterByChannel(ui->LockTableWdt, ui->cbxLockChnName, index);
}

void MultiDownloadWindow::on_btnCenterRecord_clicked()
{
    SwitchSource(REC_SRC_CENTER);
}

void MultiDownloadWindow::on_btnDeviceRecord_clicked()
{
    SwitchSource(REC_SRC_DEVICE);
}

// Choosing the current source again does nothing. If the user declines, the exclusive group has
// already moved the check, so the button of the kept source is checked again. If the user agrees,
// the results are cleared because they came from the other storage.
void MultiDownloadWindow::SwitchSource(int source)
{
    if (m_recordSource == source)
        return;
    if (MyMessagBox::ShowMessage(
            1, tr("Switching the source will clear current search results. Continue?"))
        != 1) {
        (m_recordSource == REC_SRC_CENTER ? ui->btnCenterRecord : ui->btnDeviceRecord)
            ->setChecked(true);
        return;
    }
    m_recordSource = source;
    ClearResults();
}

void MultiDownloadWindow::on_btnDownLoad_clicked()
{
    const int speed = DownloadStart::ChosenSpeed(ui->radio_low, ui->radio_instant);
    const QString title = ui->tabWidget->tabText(ui->tabWidget->currentIndex());
    // The mode comes from the tab title because removed tabs make indexes unreliable. Index 0
    // starts as mode 1 and any other index as 0, then a matching title overrides it; an unknown
    // title is logged and keeps that starting guess. Example: the tab titled "By File" gives mode
    // 0 whatever its index.
    int mode = ui->tabWidget->currentIndex() == 0 ? 1 : 0;
    if (title == tr("By File"))
        mode = 0;
    else if (title == tr("By Time"))
        mode = 1;
    else if (title == tr("By Tag"))
        mode = 2;
    else if (title == tr("By Lock"))
        mode = 3;
    else
        OMNILO_LOG(3, QStringLiteral("Invalid download model string [%1]").arg(title));

    QList<DownloadRules::DownloadItem> items;
    if (mode == 1) {
        // Hidden time lines mean no search has found anything since the last clear.
        if (ui->lineEdit_start->isHidden() || ui->lineEdit_end->isHidden()) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please search first."), "", -1, ""));
            return;
        }
        const QString format = QLatin1String(kLineTimeFormat);
        const int start = int(QDateTime::fromString(ui->lineEdit_start->text(), format).toSecsSinceEpoch());
        const int end = int(QDateTime::fromString(ui->lineEdit_end->text(), format).toSecsSinceEpoch());
        if (start >= end) {
            ShowInfo(tr("The start time should be earlier than the end time."));
            return;
        }
        // One item per channel that returned files, each spanning the whole searched range.
        for (CHN_ID channel : m_files.keys())
            items << DownloadRules::DownloadItem{channel, m_recordSource, 18, start, end};
    } else {
        // Indexed by mode; slot 1 is null because "By Time" never reaches here. Hidden rows are
        // skipped, so only the rows the filters show are downloaded.
        CustomTableWdt* tables[] = {ui->FileTableWdt, nullptr, ui->TagTableWdt, ui->LockTableWdt};
        const int source = m_recordSource;
        items = DownloadTables::CheckedItems(
            tables[mode], true,
            [mode, source](const QTableWidget* t, int row, DownloadRules::DownloadItem& item) {
                // File rows are written without a source column, so the window's source is used.
                if (mode == 0)
                    return DownloadTables::FileItemOf(t, row, source, false, item);
                return mode == 2 ? DownloadTables::TagItemOf(t, row, source, item)
                                 : DownloadTables::LockItemOf(t, row, source, item);
            });
    }
    // "By Time" has told its own failures: with a search done it always has items.
    if (!DownloadStart::StartAndSave(items, speed, m_recordParam))
        return;
    // Reached only after a successful start: every row is unchecked and the dialog closes. On
    // failure the checks and the dialog stay as they were.
    for (CustomTableWdt* table : {ui->FileTableWdt, ui->TagTableWdt, ui->LockTableWdt}) {
        for (int row = table->rowCount() - 1; row >= 0; --row)
            table->SetRowChecked(row, false);
    }
    accept();
}

void MultiDownloadWindow::on_btnCancel_clicked()
{
    reject();
}

void MultiDownloadWindow::OnOpenCollectDialog(CHN_ID channel)
{
    // Opened modally with this window's favourites use code.
    ChannelCollectDialog dialog(channel, kMultiDownloadUse, this);
    dialog.exec();
}

void MultiDownloadWindow::OnHideShowCollectPanel(bool visible)
{
    ui->btnCollect->setVisible(visible);
}

void MultiDownloadWindow::OnShowColFlag(bool show)
{
    // Passed straight to the group tree.
    ui->oGroupPanel->OnShowColFlag(show);
}
