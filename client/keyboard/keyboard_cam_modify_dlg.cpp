/*
 * Edits one entry of the camera table. SetCameraInfo fills in the number, the camera's current
 * name from the library and the streams its device offers, and keeps the numbers of all entries.
 * OK requires a number that no other entry holds, then emits the edited entry through
 * sendCurrentCamInfo and accepts.
 */
#include "keyboard/keyboard_cam_modify_dlg.h"
#include "ui_keyboard_cam_modify_dlg.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "keyboard/keyboard_dialogs.h"
#include "keyboard/keyboard_streams.h"

#include <QListView>

KeyboardCamModifyDlg::KeyboardCamModifyDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::KeyboardCamModifyDlg)
{
    ui->setupUi(this);
    ui->keyboardCode->SetNumberRange(NETKB_CAMERA_NO_MAX, 1, nullptr);
    KeyboardDialogs::Dress(this, tr("Edit Item"), ui->btnOK, ui->btnCancel);
    ui->camName->setObjectName(QStringLiteral("editPublic"));
    ui->cbxStreamType->setView(new QListView(ui->cbxStreamType));
}

KeyboardCamModifyDlg::~KeyboardCamModifyDlg()
{
    delete ui;
}

void KeyboardCamModifyDlg::SetCameraInfo(const CNetKBCameraInfo& camera, const QList<int>& numbers)
{
    ui->keyboardCode->setText(QString::number(camera.keyboardNo));
    m_cameraId = camera.cameraId;
    CCameraBean record;
    Svc()->GroupGetCamera(camera.cameraId, record);
    ui->camName->setText(QString::fromUtf8(record.name.c_str()));
    m_numbers = numbers;
    m_oldNumber = camera.keyboardNo;
    int count = 0;
    // The number of streams the camera's device offers, which decides how many stream items the
    // combo lists; it stays 0 if the call does not set it.
    Svc()->DevGetMaxStreamNum(DevIdOfChannel(camera.cameraId), &count);
    ui->cbxStreamType->clear();
    ui->cbxStreamType->addItems(KeyboardStreams::Items(count));
    // A stream the device no longer offers opens as the main stream.
    if (camera.streamType >= 0 && camera.streamType < ui->cbxStreamType->count())
        ui->cbxStreamType->setCurrentIndex(camera.streamType);
}

void KeyboardCamModifyDlg::on_btnOK_clicked()
{
    const QString text = ui->keyboardCode->text();
    if (text.isEmpty()) {
        PopInfo::Show(1, tr("Please enter a keyboard number."));
        return;
    }
    const int number = text.toInt();
    // The list includes this entry's own number, so without the m_oldNumber test an unchanged
    // number would be refused. For example, with old number 5 and numbers {3, 5}, entering 5
    // passes and entering 3 is refused.
    if (number != m_oldNumber && m_numbers.contains(number)) {
        PopInfo::Show(1, tr("The keyboard number already exists. Please try again."));
        return;
    }
    CNetKBCameraInfo result;
    result.keyboardNo = number;
    // The combo's index is taken as the stream type, matching how SetCameraInfo selects the item
    // by stream type.
    result.streamType = ui->cbxStreamType->currentIndex();
    result.cameraId = m_cameraId;
    emit sendCurrentCamInfo(result);
    accept();
}

void KeyboardCamModifyDlg::on_btnCancel_clicked()
{
    reject();
}
