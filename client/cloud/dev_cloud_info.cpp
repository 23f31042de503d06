/*
 * Adds a cloud device or renames one. SetDevice chooses the mode before the dialog is shown. Add
 * mode fills a default record with the entered name and register code. Rename mode copies the
 * given record, shows its cloud alias and hides the code field. OK validates the input and then
 * calls DevAddElement or MyCloudRenameDevice; an error keeps the dialog open with its text, and
 * success accepts.
 */
#include "cloud/dev_cloud_info.h"
#include "ui_dev_cloud_info.h"

#include "base/svc.h"
#include "common/custom_check.h"
#include "common/custom_edit.h"
#include "common/pop_info.h"
#include "common/text_fit.h"
#include "common/txt_err_code.h"

namespace {
constexpr int kCloudInfoNameMax = 64;
constexpr int kCloudJoinDeviceType = 36867;
} // namespace

DevCloudInfo::DevCloudInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevCloudInfo)
{
    ui->setupUi(this);
    ui->oNameEdit->SetEditType(CustomEdit::Text, kCloudInfoNameMax, 1);
    ui->oRegNumEdit->SetEditType(CustomEdit::Free, 0, 0);
    ui->syncCloud->setChecked(true);
    ui->syncCloud->setText(tr("Sync to Cloud"));
    ui->oAddOk->setObjectName(QStringLiteral("btnPublic"));
    ui->oAddCancel->setObjectName(QStringLiteral("btnCancel"));
    TextFit::Install(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

DevCloudInfo::~DevCloudInfo()
{
    delete ui;
}

void DevCloudInfo::SetDevice(const CDeviceBean* device)
{
    // Only a null pointer selects add mode. Otherwise the record is copied, so the caller's
    // pointer need not outlive the dialog.
    m_addMode = device == nullptr;
    if (m_addMode) {
        ui->oAddOk->setText(tr("Add"));
        ui->syncCloud->hide();
        return;
    }
    m_device = *device;
    // The name shown is the library's alias for the id, not the record's own name field.
    ui->oNameEdit->setText(QString::fromUtf8(Svc()->MyCloudGetAlias(device->id).c_str()));
    ui->oRegNumEdit->setText(QString::fromUtf8(device->registerCode.c_str()));
    ui->oMediaPortLabel->hide();
    ui->oRegNumEdit->hide();
}

void DevCloudInfo::on_oAddOk_clicked()
{
    const QString name = ui->oNameEdit->text();
    if (name.isEmpty()) {
        PopInfo::Show(0, tr("The device name cannot be empty."));
        return;
    }
    // The limit is counted in UTF-16 units: 63 pass and 64 are refused.
    if (name.size() >= kCloudInfoNameMax) {
        PopInfo::Show(0, tr("The device name too long."));
        return;
    }
    // In rename mode the hidden code edit still holds the code from SetDevice, so this check only
    // fails when the record's code is empty.
    const QString code = ui->oRegNumEdit->text();
    if (code.isEmpty()) {
        PopInfo::Show(0, tr("Please enter the register code."));
        return;
    }
    // The class and type are set in both modes, but a rename passes only the id, the name and the
    // sync flag.
    m_device.deviceClass = 0;
    m_device.deviceType = kCloudJoinDeviceType;
    m_device.name = name.toUtf8().toStdString();
    m_device.registerCode = code.toUtf8().toStdString();
    const int rc = m_addMode ? Svc()->DevAddElement(m_device, -1)
                             : Svc()->MyCloudRenameDevice(m_device.id, m_device.name.c_str(),
                                                          ui->syncCloud->isChecked() ? 1 : 0);
    if (rc) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void DevCloudInfo::on_oAddCancel_clicked()
{
    reject();
}
