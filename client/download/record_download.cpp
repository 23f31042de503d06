/*
 * Builds the playback page's download dialog from the records, tags and locks passed in, shows
 * only the tabs the playback kind allows, and turns the ticked rows of the visible tab into
 * download items. Four checkable buttons in one button group act as tabs. OnChangeType maps the
 * checked one to a page of the stacked widget, and OnDownBtnClicked reads the same checked state
 * to choose which table to collect from. The time tab holds editable rows, each with its own
 * delete button. The dialog closes with accept only when DownloadStart reports that starting
 * succeeded.
 */
#include "download/record_download.h"
#include "ui_record_download.h"

#include "download/download_start.h"
#include "download/download_tables.h"

#include "base/sys_log.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"

#include "service_manager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QHBoxLayout>

namespace {

const char* const kDateTimeFormat = "yyyy/MM/dd HH:mm:ss";

// Makes a calendar-popup editor for one time-tab cell, showing the given epoch seconds as local
// time in the dialog's format; the object name lets the style sheet style it.
QDateTimeEdit* TimeEdit(N_TIME_T seconds)
{
    auto* edit = new QDateTimeEdit(QDateTime::fromSecsSinceEpoch(seconds));
    edit->setDisplayFormat(QLatin1String(kDateTimeFormat));
    edit->setCalendarPopup(true);
    edit->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    return edit;
}

} // namespace

// The initialisers take the channel, record type and range from the clip, so the time tab's first
// row and every added row start with the clip's range.
RecordDownload::RecordDownload(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& records,
                               CRecordBean& clip, std::map<CHN_ID, RECORDTAG_LIST>& tags,
                               std::map<CHN_ID, RECORDLOCK_LIST>& locks, int playbackType,
                               QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::RecordDownload)
    , m_kinds(new QButtonGroup(this))
    , m_records(records)
    , m_tags(tags)
    , m_locks(locks)
    , m_channel(clip.chnId)
    , m_recordType(clip.recordType)
    , m_begin(clip.beginTime)
    , m_end(clip.endTime)
{
    ui->setupUi(this);
    // All four kind buttons join one group, so checking one unchecks the others, and the group can
    // later be walked to style and connect them.
    for (QPushButton* kind : {ui->pushButton_File, ui->pushButton_Time, ui->pushButton_Tag,
                              ui->pushButton_Lock}) {
        kind->setCheckable(true);
        m_kinds->addButton(kind);
    }
    ui->label->hide();
    ui->label_diskSpace->hide();
    ApplySearchKind(playbackType);
    for (QFrame* frame : {ui->frame_Btn, ui->frame_File, ui->frame_Time})
        frame->setFrameShape(QFrame::NoFrame);
    ui->btn_DownLoad->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QAbstractButton* kind : m_kinds->buttons())
        kind->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->btn_Add->SetIcons(QStringLiteral(":/pic/button/add_normal.png"),
                          QStringLiteral(":/pic/button/add_active.png"), QString());
    connect(ui->btn_Add, &QPushButton::clicked, this, &RecordDownload::OnAddTimeRow);
    connect(ui->btn_DownLoad, &QPushButton::clicked, this, &RecordDownload::OnDownBtnClicked);
    for (QAbstractButton* kind : m_kinds->buttons())
        connect(kind, &QAbstractButton::clicked, this, &RecordDownload::OnChangeType);
    LoadDownloadSpeed();
}

RecordDownload::~RecordDownload()
{
    delete ui;
}

// Sets up the tabs for a playback kind: 0 offers files and a time range, 100 only tags, 200 only
// locks, and 1000 or 3000 only files. The file table's columns are set for every kind, but an
// unknown kind returns before any button is checked or any page chosen.
void RecordDownload::ApplySearchKind(int kind)
{
    InitFileTable();
    QPushButton* on = nullptr;
    int page = 0;
    switch (kind) {
    case 0:
        FillFileTable();
        InitTimeTable();
        ui->pushButton_Tag->hide();
        ui->pushButton_Lock->hide();
        // A pane without a channel has no time range to offer.
        if (m_channel == -1)
            ui->pushButton_Time->hide();
        on = ui->pushButton_File;
        break;
    case 100:
        InitTagTable();
        ui->pushButton_File->hide();
        ui->pushButton_Time->hide();
        ui->pushButton_Lock->hide();
        on = ui->pushButton_Tag;
        page = 2;
        break;
    case 200:
        InitLockTable();
        ui->pushButton_File->hide();
        ui->pushButton_Time->hide();
        ui->pushButton_Tag->hide();
        on = ui->pushButton_Lock;
        page = 3;
        break;
    case 1000:
    case 3000:
        FillFileTable();
        ui->pushButton_Tag->hide();
        ui->pushButton_Time->hide();
        ui->pushButton_Lock->hide();
        on = ui->pushButton_File;
        break;
    default:
        return;
    }
    on->setChecked(true);
    ui->stackedWidget->setCurrentIndex(page);
}

void RecordDownload::InitFileTable()
{
    DownloadTables::SetUpColumns(ui->FileTableWdt,
                                 {QStringLiteral("√"), tr("Video Channel"), tr("Start Time"),
                                  tr("End Time"), tr("Total Length"), tr("Recording Type"),
                                  tr("Source")},
                                 {20, 180, 140, 140, 120, 120, 100});
}

void RecordDownload::InitTimeTable()
{
    DownloadTables::SetUpColumns(ui->TimeTableWdt,
                                 {QStringLiteral("√"), tr("Start Time"), tr("End Time"),
                                  tr("Operation")},
                                 {20, 200, 200, -1});
    AddTimeRow(m_begin, m_end);
}

void RecordDownload::InitTagTable()
{
    DownloadTables::SetUpColumns(ui->TagTableWdt,
                                 {QStringLiteral("√"), tr("Channel Name"), tr("Tag Name"),
                                  tr("Tag Time"), tr("Start Before(s)"), tr("Stop After(s)")},
                                 {20, 180, 180, 150, 150, -1});
    FillTagTable();
}

void RecordDownload::InitLockTable()
{
    DownloadTables::SetUpColumns(ui->LockTableWdt,
                                 {QStringLiteral("√"), tr("Channel Name"), tr("Start Time"),
                                  tr("End Time"), tr("Total Length"), tr("Description")},
                                 {20, 180, 140, 140, 150, 100});
    FillLockTable();
}

void RecordDownload::FillFileTable()
{
    // Lists every record of every channel and every source in one table; each channel's display
    // name is looked up once and shared by its rows.
    for (auto channel = m_records.cbegin(); channel != m_records.cend(); ++channel) {
        const QString name = DownloadTables::ChannelName(channel.key());
        for (const RECORD_LIST& list : channel.value()) {
            for (const CRecordBean& record : list)
                DownloadTables::AddFileRow(ui->FileTableWdt, record, name, true);
        }
    }
}

void RecordDownload::FillTagTable()
{
    DownloadTables::FillTagRows(ui->TagTableWdt, m_tags);
}

void RecordDownload::FillLockTable()
{
    DownloadTables::FillLockRows(ui->LockTableWdt, m_locks);
}

// Appends a row with a tick box, a start editor, an end editor and a delete button. The button
// sits in a holder widget with a centring layout so it stays in the middle of its cell.
void RecordDownload::AddTimeRow(N_TIME_T begin, N_TIME_T end)
{
    QTableWidget* table = ui->TimeTableWdt;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setCellWidget(row, 0, new QCheckBox);
    table->setCellWidget(row, 1, TimeEdit(begin));
    table->setCellWidget(row, 2, TimeEdit(end));
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* remove = new QPushButton;
    remove->setObjectName(QStringLiteral("IconOperatorBtn_Del"));
    layout->addWidget(remove, 0, Qt::AlignCenter);
    // Every row's delete button shares one slot, which finds the row from the button's position
    // rather than a stored index, since rows shift as others are removed.
    connect(remove, &QPushButton::clicked, this, &RecordDownload::OnBtnTimeloadItemDel);
    table->setCellWidget(row, 3, holder);
}

void RecordDownload::OnAddTimeRow()
{
    AddTimeRow(m_begin, m_end);
}

void RecordDownload::OnBtnTimeloadItemDel()
{
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button || !button->parentWidget())
        return;
    // The layout makes the holder the button's parent, and the holder's geometry is in the table's
    // viewport coordinates, so its top-left corner lands in the row it sits in.
    const QModelIndex at = ui->TimeTableWdt->indexAt(button->parentWidget()->frameGeometry().topLeft());
    if (at.row() >= 0)
        ui->TimeTableWdt->removeRow(at.row());
}

// Lock is the fallback page: when neither file, time nor tag is checked, page 3 is shown.
void RecordDownload::OnChangeType()
{
    int page = 3;
    if (ui->pushButton_File->isChecked())
        page = 0;
    else if (ui->pushButton_Time->isChecked())
        page = 1;
    else if (ui->pushButton_Tag->isChecked())
        page = 2;
    ui->stackedWidget->setCurrentIndex(page);
}

void RecordDownload::LoadDownloadSpeed()
{
    // The instant option stays hidden in this dialog but is still handed on, so the shared loader
    // can set it.
    ui->radio_instant->hide();
    DownloadStart::LoadDownloadSpeed(m_recordParam, ui->radio_low, ui->radio_high,
                                     ui->radio_instant);
}

void RecordDownload::OnDownBtnClicked()
{
    const int speed = DownloadStart::ChosenSpeed(ui->radio_low, ui->radio_instant);
    QList<DownloadRules::DownloadItem> items;
    if (ui->pushButton_File->isChecked()) {
        items = DownloadTables::CheckedItems(
            ui->FileTableWdt, false, [](const QTableWidget* t, int row, DownloadRules::DownloadItem& item) {
                return DownloadTables::FileItemOf(t, row, 0, true, item);
            });
    } else if (ui->pushButton_Time->isChecked()) {
        QTableWidget* table = ui->TimeTableWdt;
        // Rows are read in table order. The first row with a missing editor, or with a start not
        // before its end, stops the loop, and the rows gathered before it are still passed on.
        for (int row = 0; row < table->rowCount(); ++row) {
            if (!ui->TimeTableWdt->IsRowChecked(row))
                continue;
            const auto* from = qobject_cast<QDateTimeEdit*>(table->cellWidget(row, 1));
            const auto* to = qobject_cast<QDateTimeEdit*>(table->cellWidget(row, 2));
            if (!from || !to) {
                OMNILO_LOG(4, QStringLiteral("pDateTime is null"));
                break;
            }
            // Editor times become epoch seconds. A row from 10:00:00 to 10:00:00 on the same day
            // gives start equal to end and is refused.
            const int start = int(from->dateTime().toSecsSinceEpoch());
            const int end = int(to->dateTime().toSecsSinceEpoch());
            if (start >= end) {
                PopInfo::GetInstance()->ShowMsg(PopMsg(
                    1, tr("The start time should be earlier than the end time."), "", -1, ""));
                break;
            }
            // Time rows always download from the device, for the dialog's own channel and record
            // type.
            items << DownloadRules::DownloadItem{m_channel, REC_SRC_DEVICE, m_recordType, start, end};
        }
    } else {
        const bool tags = ui->pushButton_Tag->isChecked();
        items = DownloadTables::CheckedItems(
            tags ? ui->TagTableWdt : ui->LockTableWdt, false,
            [tags](const QTableWidget* t, int row, DownloadRules::DownloadItem& item) {
                return tags ? DownloadTables::TagItemOf(t, row, REC_SRC_CENTER, item)
                            : DownloadTables::LockItemOf(t, row, REC_SRC_CENTER, item);
            });
    }
    // The dialog stays open unless starting and saving succeeds.
    if (DownloadStart::StartAndSave(items, speed, m_recordParam))
        accept();
}

void RecordDownload::on_btnCancel_clicked()
{
    reject();
}
