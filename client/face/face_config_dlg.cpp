/*
 * Builds the dialog for adding or editing a face monitoring task. The constructor sets defaults,
 * loads the libraries of the given type and, for a real task id, shows the stored task. OK
 * validates the entries, collects the checked channels, then sends an add when m_isNew is set and
 * a modify otherwise. The dialog closes only when that call succeeds. The loaded status is kept in
 * m_status and written back unchanged.
 */
#include "face/face_config_dlg.h"
#include "ui_face_config_dlg.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common_util.h"
#include "face/face_config_chn_panel.h"
#include "face/face_task_rules.h"

#include <QListView>

namespace {

// This is the display format of both the start and end editors.
const char kTaskTimeFormat[] = "yyyy/MM/dd HH:mm:ss";

} // namespace

FaceConfigDlg::FaceConfigDlg(int taskId, int libType, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceConfigDlg)
    , m_taskId(taskId)
    , m_libType(libType)
{
    ui->setupUi(this);
    RenameForStyle();
    ui->oLibCombo->setView(new QListView(ui->oLibCombo));
    ui->oNameEdit->SetEditType(1, 20, 1);
    SetUpTimes();
    // The connection is made before the range and value are set, so the label already reads "90%"
    // when the dialog opens. setRange(1, 100) comes first so that 90 is inside the range.
    connect(ui->thresholdSlider, &QSlider::valueChanged, this, &FaceConfigDlg::setThreholdValue);
    ui->thresholdSlider->setRange(1, 100);
    ui->thresholdSlider->setValue(90);
    LoadLibraries();
    // A new task starts with no library chosen. That makes FirstProblem report a missing library
    // until the user picks one.
    ui->oLibCombo->setCurrentIndex(-1);
    ui->labelNote->setText(FaceTaskRules::ThresholdTip(libType));
    if (taskId == -1)
        return;
    // A real task id switches OK to the modify path.
    m_isNew = false;
    CFaceTaskInfo task;
    if (const int rc = Svc()->FaceGetTaskInfo(taskId, task))
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
    ShowTaskInfo(task);
}

FaceConfigDlg::~FaceConfigDlg()
{
    delete ui;
}

FaceConfigChnPanel* FaceConfigDlg::ChannelPanel() const
{
    return ui->olistPanel;
}

// Object names for the style sheet, after the form connected its slots by name.
void FaceConfigDlg::RenameForStyle()
{
    ui->thresholdSlider->setObjectName(QStringLiteral("sliderPublic"));
    ui->framedown->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    ui->label->setObjectName(QStringLiteral("SelectMonitorDevice"));
    ui->frameOkCancel->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->pushButton->setObjectName(QStringLiteral("Star"));
    ui->pushButton_2->setObjectName(QStringLiteral("Star"));
    ui->pushButton_3->setObjectName(QStringLiteral("Star"));
    ui->threhold_label->setObjectName(QStringLiteral("Percentage"));
    ui->label_4->setObjectName(QStringLiteral("BetweenTime"));
    ui->labelNote->setObjectName(QStringLiteral("TipText"));
    ui->label_2->setObjectName(QStringLiteral("TipText"));
}

// Today as a calendar day, from its local 00:00:00 to its 23:59:59.
void FaceConfigDlg::SetUpTimes()
{
    const QDate today = QDate::currentDate();
    for (QDateTimeEdit* edit : {ui->dateTimeEdit_start, ui->dateTimeEdit_end}) {
        edit->setDisplayFormat(QLatin1String(kTaskTimeFormat));
        edit->setCalendarPopup(true);
    }
    // End is the last second of today, so the default period covers the whole day.
    ui->dateTimeEdit_start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->dateTimeEdit_end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void FaceConfigDlg::LoadLibraries()
{
    std::list<CFaceLibInfo> libs;
    Svc()->FaceGetLib(m_libType, libs);
    ui->oLibCombo->clear();
    for (const CFaceLibInfo& lib : libs) {
        // Only libraries whose type matches the dialog's type are listed. Each item carries the
        // library id as qlonglong, which ShowTaskInfo searches for and OK reads back.
        if (lib.nType != m_libType)
            continue;
        ui->oLibCombo->addItem(QString::fromUtf8(lib.strName.c_str(), int(lib.strName.size())),
                               QVariant::fromValue<qlonglong>(lib.nId));
    }
}

void FaceConfigDlg::ShowTaskInfo(const CFaceTaskInfo& task)
{
    ui->oNameEdit->setText(QString::fromUtf8(task.strName.c_str(), int(task.strName.size())));
    // findData gives -1 when the task's library is not in the list, which leaves no library
    // selected.
    ui->oLibCombo->setCurrentIndex(
        ui->oLibCombo->findData(QVariant::fromValue<qlonglong>(task.nLibId)));
    // Converts epoch seconds to a local time string, then parses it with the "yyyy-MM-dd hh:mm:ss"
    // pattern. A string in any other shape gives an invalid date-time.
    const auto toEdit = [](int seconds) {
        return QDateTime::fromString(
            QString::fromStdString(CCommonUtil::GetLocalTimeString(N_TIME_T(seconds))),
            QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    };
    ui->dateTimeEdit_start->setDateTime(toEdit(task.nBeginTime));
    ui->dateTimeEdit_end->setDateTime(toEdit(task.nEndTime));
    ui->thresholdSlider->setValue(task.nThreshold);
    ui->discript_textEdit->setPlainText(
        QString::fromUtf8(task.strRemark.c_str(), int(task.strRemark.size())));
    QList<qlonglong> ids;
    for (long long id : task.listChnId)
        ids << id;
    ui->olistPanel->SetCheckedIds(ids, 8, true);
    // The status is not editable here. It is kept only to be sent back with the task.
    m_status = task.nStatus;
}

void FaceConfigDlg::setThreholdValue(int lValue)
{
    ui->threhold_label->setText(QStringLiteral("%1%").arg(lValue));
}

void FaceConfigDlg::on_btnOk_clicked()
{
    const QDateTime begin = ui->dateTimeEdit_start->dateTime();
    const QDateTime end = ui->dateTimeEdit_end->dateTime();
    // FirstProblem checks the name, whether a library is chosen, and the begin and end times. Only
    // the first problem it finds is shown.
    const FaceTaskRules::Problem problem = FaceTaskRules::FirstProblem(
        ui->oNameEdit->text(), ui->oLibCombo->currentIndex() >= 0, begin, end);
    if (problem != FaceTaskRules::None) {
        PopInfo::Show(0, FaceTaskRules::Text(problem));
        return;
    }
    QList<qlonglong> channels;
    // When no checked channels are returned, OK stops without saving.
    if (!ui->olistPanel->GetCheckedChannels(channels, true))
        return;
    CFaceTaskInfo task;
    task.nId = m_taskId;
    task.nThreshold = ui->thresholdSlider->value();
    task.nLibType = tagFaceLibType(m_libType);
    task.nStatus = m_status;
    task.nLibId = ui->oLibCombo->currentData().toLongLong();
    for (qlonglong id : channels)
        task.listChnId.push_back(id);
    // Epoch seconds are cut to int, matching the task's time fields.
    task.nBeginTime = int(begin.toSecsSinceEpoch());
    task.nEndTime = int(end.toSecsSinceEpoch());
    task.strName = ui->oNameEdit->text().toUtf8().toStdString();
    task.strRemark = ui->discript_textEdit->toPlainText().toUtf8().toStdString();
    // On failure the dialog stays open with the user's entries intact.
    const int rc = m_isNew ? Svc()->FaceAddTaskInfo(task) : Svc()->FaceModifyTaskInfo(task);
    if (rc) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void FaceConfigDlg::on_btnCancel_clicked()
{
    reject();
}
