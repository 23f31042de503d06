/*
 * Collects one share of an own cloud device (recipient, a permission from the device's offer,
 * expiry and description) and sends it to the service. setDevice must run before OK, since it
 * supplies the id, the whole name and the permission list; without it the id stays -1. The clock
 * behind Now is static and replaceable, and it feeds both the default expiry and the check that
 * the expiry lies ahead.
 */
#include "cloud/dev_cloud_share_info.h"
#include "ui_dev_cloud_share_info.h"

#include "base/svc.h"
#include "cloud/cloud_list_actions.h"
#include "cloud/cloud_share_form.h"
#include "common/custom_edit.h"
#include "common/text_fit.h"

#include <QListView>
#include <QPushButton>

namespace {
constexpr int kNameShown = 32;
constexpr int kSharedToMax = 64;
constexpr int kDescriptionMax = 30;
} // namespace

std::function<QDateTime()> DevCloudShareInfo::s_now;

void DevCloudShareInfo::SetClock(std::function<QDateTime()> now)
{
    s_now = std::move(now);
}

QDateTime DevCloudShareInfo::Now()
{
    // Falls back to the system time when no clock was set.
    return s_now ? s_now() : QDateTime::currentDateTime();
}

DevCloudShareInfo::DevCloudShareInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevCloudShareInfo)
{
    ui->setupUi(this);
    // The date edit's calendar has a "btnOk" of its own, made before the form's, and the
    // connection by name took that one: OK did nothing. The form's button is connected here.
    for (QPushButton* button : findChildren<QPushButton*>(QStringLiteral("btnOk")))
        disconnect(button, &QPushButton::clicked, this, &DevCloudShareInfo::on_btnOk_clicked);
    connect(ui->btnOk, &QPushButton::clicked, this, &DevCloudShareInfo::on_btnOk_clicked);
    ui->oNameEdit->setEnabled(false);
    ui->oNameEdit->setMaxLength(kNameShown);
    ui->oSharedToEdit->SetEditType(CustomEdit::Text, kSharedToMax, 1);
    ui->oDesc->SetLengthRange(kDescriptionMax, 0);
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // The connection above is by pointer, so renaming the OK button afterwards doesn't undo it.
    ui->btnOk->setObjectName(QStringLiteral("btnPublic"));
    TextFit::Install(this);
    ui->cbxUsers->setView(new QListView(ui->cbxUsers));
    ui->dateTimeEdit->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    // The clock is read once here, so a clock set after construction doesn't change this default.
    ui->dateTimeEdit->setDateTime(CloudShareForm::DefaultExpiry(Now()));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

DevCloudShareInfo::~DevCloudShareInfo()
{
    delete ui;
}

void DevCloudShareInfo::setDevice(const CDeviceBean* device)
{
    if (!device)
        return;
    m_deviceId = device->id;
    m_deviceName = QString::fromUtf8(device->name.c_str());
    ui->oNameEdit->setText(m_deviceName.left(kNameShown));
    ui->cbxUsers->addItems(CloudShareForm::PermissionItems(device->sharePermissions));
    ui->cbxUsers->setCurrentIndex(0);
}

void DevCloudShareInfo::on_btnOk_clicked()
{
    // Checks run in order: recipient, then permission, then expiry; the first failure is reported
    // and the dialog stays open.
    if (ui->oSharedToEdit->text().isEmpty()) {
        CloudListActions::Failure(tr("Please enter the username to share with."));
        return;
    }
    if (ui->cbxUsers->currentText().isEmpty()) {
        CloudListActions::Failure(tr("Please select the user rights."));
        return;
    }
    // Equal counts as expired: an expiry at exactly the current time is refused.
    if (Now() >= ui->dateTimeEdit->dateTime()) {
        CloudListActions::Failure(
            tr("The time when the sharing expires cannot be earlier than the current time."));
        return;
    }
    // The whole name goes, not the part the field shows.
    const CShareDevInfo share = CloudShareForm::Record(
        m_deviceName, ui->oSharedToEdit->text(), ui->cbxUsers->currentText(),
        ui->dateTimeEdit->dateTime(), ui->oDesc->text());
    // A nonzero code is reported and the dialog stays open for a correction; zero closes it
    // through accept.
    if (const int rc = Svc()->MyCloudShareDevice(m_deviceId, share))
        CloudListActions::FailureCode(rc);
    else
        accept();
}

void DevCloudShareInfo::on_btnCancel_clicked()
{
    reject();
}
