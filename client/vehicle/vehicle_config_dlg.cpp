/*
 * Runs the add-or-edit dialog for one vehicle monitoring task. The constructor builds the form and
 * fills the province and cause lists. When editing, it also reads the task from the library and
 * copies it into the widgets through FillForm. LoadPhoto reads or decodes photos off the UI
 * thread, and a generation counter lets only the latest request reach ShowPhoto or UseChosenPhoto;
 * photoData holds the bytes a save sends. on_btnOK_clicked validates through VehicleTaskRules,
 * builds the record on top of the one read, and closes only when the add or modify call returns
 * zero.
 */
#include "vehicle/vehicle_config_dlg.h"

#include "ui_vehicle_config_dlg.h"

#include "base/svc.h"
#include "common/off_ui_thread.h"
#include "common/operator_file.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common_util.h"
#include "vehicle/clicked_label.h"
#include "vehicle/vehicle_photo.h"
#include "vehicle/vehicle_pic_frame.h"
#include "vehicle/vehicle_task_rules.h"
#include "video/pane_prompts.h"

#include <QListView>
#include <QRegExpValidator>

namespace {

const int kPlateNumberMax = 7;

QString editorText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

std::string editorUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Goes through the shared local-time text and parses it with "yyyy-MM-dd hh:mm:ss"; text in any
// other form yields an invalid QDateTime.
QDateTime editorTime(int32_t seconds)
{
    return QDateTime::fromString(
        QString::fromStdString(CCommonUtil::GetLocalTimeString(N_TIME_T(seconds))),
        QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void showEditorFailure(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace

VehicleConfigDlg::VehicleConfigDlg(int taskId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::VehicleConfigDlg)
    , taskId(taskId)
{
    ui->setupUi(this);
    // FillCauses also fills the provinces, so both combo boxes hold their items before their
    // indexes are set to 0 below.
    FillCauses();
    // Parented to the dialog but kept out of any layout until ShowPhoto. Its width is fixed to the
    // photo width, so the framed picture does not resize the grid.
    picLabel = new ClickedLabel(this);
    picLabel->setMinimumWidth(VehiclePicFrame::kPhotoWidth);
    picLabel->setMaximumWidth(VehiclePicFrame::kPhotoWidth);
    picLabel->hide();
    RenameForStyle();
    SetUpTimes();
    ui->oNameEdit->SetEditType(1, 20, 1);
    ui->PlateNumEdit->setMaxLength(kPlateNumberMax);
    // Accepts one uppercase letter, then up to six digits or uppercase letters: at most 7
    // characters, matching kPlateNumberMax. The province comes from PlateNumBox, not from this
    // text.
    ui->PlateNumEdit->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("^[A-Z][0-9A-Z]{0,6}$"), Qt::CaseSensitive), ui->PlateNumEdit));
    ui->PlateNumBox->setCurrentIndex(0);
    ui->reasonBox->setCurrentIndex(0);
    ui->labelPic->hide();
    ui->widget->setText(tr("Image size up to 2M."));
    connect(ui->widget, &MapPicAdd::pressAddPic, this, &VehicleConfigDlg::OnBrowsePicture);
    connect(picLabel, &ClickedLabel::Clicked, this, &VehicleConfigDlg::OnBrowsePicture);
    ui->widget->show();
    if (taskId == -1) {
        addMode = true;
        setWindowTitle(tr("Add Monitoring Task"));
        return;
    }
    addMode = false;
    // A failed read shows the library's error text; the form is still filled from m_read.
    if (const int rc = Svc()->VehicleGetTaskInfo(taskId, m_read))
        showEditorFailure(rc);
    FillForm(m_read);
    setWindowTitle(tr("Edit Monitoring Task"));
}

VehicleConfigDlg::~VehicleConfigDlg()
{
    delete ui;
}

// Object names for the style sheet, after the form connected its slots by name.
void VehicleConfigDlg::RenameForStyle()
{
    ui->frameOkCancel->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    for (QPushButton* star : {ui->pushButton, ui->pushButton_2, ui->pushButton_3, ui->pushButton_4})
        star->setObjectName(QStringLiteral("Star"));
    ui->label_5->setObjectName(QStringLiteral("BetweenTime"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->reasonBox->setView(new QListView(ui->reasonBox));
    ui->PlateNumBox->setView(new QListView(ui->PlateNumBox));
}

// Today as a calendar day, from its local 00:00:00 to its 23:59:59.
void VehicleConfigDlg::SetUpTimes()
{
    for (CustomDateTimeEdit* edit : {ui->dateTimeEdit_start, ui->dateTimeEdit_end}) {
        edit->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
        edit->SetPopupAbove(false);
        edit->SetCalendarMode(2);
        edit->SetTimeFormat(0);
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->setCalendarPopup(true);
    }
    const QDate today = QDate::currentDate();
    ui->dateTimeEdit_start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->dateTimeEdit_end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void VehicleConfigDlg::FillProvinces()
{
    std::list<std::string> provinces;
    if (const int rc = Svc()->VehicleGetPlateProvince(provinces))
        showEditorFailure(rc);
    for (const std::string& province : provinces)
        ui->PlateNumBox->addItem(editorText(province));
}

void VehicleConfigDlg::FillCauses()
{
    FillProvinces();
    const struct
    {
        int code;
        const char* text;
    } causes[] = {{0, QT_TR_NOOP("Robbed Vehicle")},
                  {1, QT_TR_NOOP("Stolen Vehicle")},
                  {2, QT_TR_NOOP("Suspect Vehicle")},
                  {3, QT_TR_NOOP("Traffic Violation")},
                  {4, QT_TR_NOOP("Emergency Control")}};
    for (const auto& cause : causes)
        ui->reasonBox->addItem(tr(cause.text), cause.code);
}

void VehicleConfigDlg::FillForm(const CVehicleTaskInfo& task)
{
    ui->oNameEdit->setText(editorText(task.name));
    ui->dateTimeEdit_start->setDateTime(editorTime(task.startTime));
    ui->dateTimeEdit_end->setDateTime(editorTime(task.endTime));
    ui->discript_textEdit->setPlainText(editorText(task.remarks));
    // The cause items were added in code order 0 to 4, so the stored code is also the combo index.
    ui->reasonBox->setCurrentIndex(task.cause);
    // An empty plate skips only its split: the photo and the state below still count.
    const VehicleTaskRules::Plate plate = VehicleTaskRules::SplitPlate(editorText(task.plateNo));
    if (!plate.province.isEmpty()) {
        SelectProvince(plate.province);
        ui->PlateNumEdit->setText(plate.number);
    }
    // A stored photo that does not decode keeps its bytes for the save.
    photoData = task.photo;
    ShowTile();
    if (!photoData.isEmpty()) {
        const QByteArray stored = photoData;
        // The bytes are copied into the lambda because photoData can change before the worker
        // finishes. A picture that does not decode leaves the add-picture tile shown.
        LoadPhoto([stored] { return VehiclePhoto::Decode(stored); },
                  [this](const VehiclePhoto& photo) {
                      if (!photo.shown.isNull())
                          ShowPhoto(photo.shown);
                  });
    }
    taskState = task.state;
}

void VehicleConfigDlg::SelectProvince(const QString& province)
{
    QComboBox* box = ui->PlateNumBox;
    int index = box->findText(province, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        box->addItem(province);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

void VehicleConfigDlg::LoadPhoto(const std::function<VehiclePhoto()>& load,
                                 const std::function<void(const VehiclePhoto&)>& use)
{
    // Only the latest photo asked for is shown.
    const int generation = ++m_photoGeneration;
    RunOffUiThread<VehiclePhoto>(this, load, [this, generation, use](const VehiclePhoto& photo) {
        if (generation == m_photoGeneration)
            use(photo);
    });
}

void VehicleConfigDlg::ShowPhoto(const QImage& image)
{
    picLabel->setPixmap(
        VehiclePicFrame::Framed(QPixmap::fromImage(image), VehiclePicFrame::kPhotoWidth));
    // Row 4, column 3 of the grid is the photo's cell, and the add-picture tile is hidden while
    // the label shows.
    ui->gridLayout->addWidget(picLabel, 4, 3);
    picLabel->show();
    ui->widget->hide();
}

void VehicleConfigDlg::ShowTile()
{
    // Taking the label out of the layout and clearing its pixmap lets ShowPhoto add it again
    // without an old picture.
    ui->gridLayout->removeWidget(picLabel);
    picLabel->hide();
    picLabel->clear();
    ui->widget->show();
}

void VehicleConfigDlg::on_btnCancel_clicked()
{
    reject();
}

void VehicleConfigDlg::OnBrowsePicture()
{
    const QString path = PanePrompts::ChooseFile(this,
                                                 tr("Choose Vehicle Photo"),
                                                 QString(),
                                                 QStringLiteral("config picture file(*.jpg *.png *.bmp)"));
    if (path.isEmpty())
        return;
    LoadPhoto([path] { return VehiclePhoto::Read(path); },
              [this](const VehiclePhoto& photo) { UseChosenPhoto(photo); });
}

void VehicleConfigDlg::UseChosenPhoto(const VehiclePhoto& photo)
{
    // Each rejected file keeps the current photo and photoData; only Unreadable is dropped without
    // a message.
    switch (photo.problem) {
    case VehiclePhoto::NotRegular: PopInfo::Show(0, OperatorFile::NotRegularText()); return;
    case VehiclePhoto::TooLarge:
        PopInfo::Show(0, tr("Oversize file. Please use image under 2 M."));
        return;
    case VehiclePhoto::TooManyPixels:
        PopInfo::Show(
            0, tr("The picture is too large. Please use an image of at most 64 megapixels."));
        return;
    case VehiclePhoto::Unreadable: return;
    case VehiclePhoto::Fine: break;
    }
    if (!photo.shown.isNull()) {
        photoData = photo.bytes;
        ShowPhoto(photo.shown);
        return;
    }
    // Not a picture: no photo, and an empty label that still takes a click.
    photoData.clear();
    ShowPhoto(QImage());
}

void VehicleConfigDlg::on_btnOK_clicked()
{
    const QDateTime start = ui->dateTimeEdit_start->dateTime();
    const QDateTime end = ui->dateTimeEdit_end->dateTime();
    // The first failing rule, if any, is shown, and the dialog stays open.
    const VehicleTaskRules::Problem problem = VehicleTaskRules::FirstProblem(
        ui->oNameEdit->text(), ui->PlateNumEdit->text(), ui->reasonBox->currentIndex(), start, end);
    if (problem != VehicleTaskRules::None) {
        PopInfo::Show(0, VehicleTaskRules::Text(problem));
        return;
    }
    CVehicleTaskInfo task = addMode ? CVehicleTaskInfo() : m_read;
    task.id = taskId;
    task.state = taskState;
    // Seconds are truncated to 32 bits, since the record's time fields are int32_t.
    task.startTime = int32_t(start.toSecsSinceEpoch());
    task.endTime = int32_t(end.toSecsSinceEpoch());
    task.name = editorUtf8(ui->oNameEdit->text());
    task.remarks = editorUtf8(ui->discript_textEdit->toPlainText());
    // The item data is the code FillCauses stored, not the combo index; VehicleTaskRules maps it
    // to the stored cause.
    task.cause = VehicleTaskRules::ToCauseCode(ui->reasonBox->currentData().toInt());
    // The plate is stored whole: the province item's text followed by the typed number. FillForm
    // later splits it again through SplitPlate.
    task.plateNo = editorUtf8(ui->PlateNumBox->currentText()) + editorUtf8(ui->PlateNumEdit->text());
    task.photo = photoData;
    const int rc = addMode ? Svc()->VehicleAddTaskInfo(task) : Svc()->VehicleModifyTaskInfo(task);
    // A nonzero result keeps the dialog open with the library's error text, so the user can change
    // the form and retry.
    if (rc) {
        showEditorFailure(rc);
        return;
    }
    accept();
}
