/*
 * Implements the dialog that adds encoders in three modes: one device by address, one by domain,
 * or every address in an IP range. Each add first checks the input, then builds a model record
 * from the login and port fields. A single device is added at once and closes the dialog, while a
 * range is added by a task and the dialog closes in OnTaskFinished. The typed login is saved after
 * each add attempt and reloaded when the dialog opens.
 */
#include "devices/dev_encode_info.h"
#include "ui_dev_encode_info.h"

#include "base/svc.h"
#include "common/custom_edit.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "devices/dev_add_thread.h"
#include "common/dev_batch_result.h"
#include "devices/dev_capacity.h"
#include "devices/dev_select_group_dlg.h"
#include "devices/dev_settings.h"

#include <QKeyEvent>

namespace {
const char kEncoderLoginGroup[] = "EncoderUserInfo";
}

DevEncodeInfo::DevEncodeInfo(QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::DevEncodeInfo)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("EncodePanelTitle"));
    ui->widgetTitle->SetTitle(tr("Device Info"));
    ui->widgetTitle->HideMaxButton();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->oDevNameEdit->SetEditType(CustomEdit::Text, 64, 1);
    ui->oUserEdit->SetEditType(CustomEdit::Identifier, 32, 1);
    ui->oPasswordEdit->SetEditType(CustomEdit::Password, 32, 0);
    ui->oPortEdit->SetNumberRange(65535, 1, nullptr);
    ui->addBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->btnAddToGroup->setObjectName(QStringLiteral("btnFour"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnFour"));
    connect(ui->addBtn, &QPushButton::clicked, this, &DevEncodeInfo::OnAddToDefault);
    connect(ui->btnAddToGroup, &QPushButton::clicked, this, &DevEncodeInfo::OnAddToGroup);
    // The title bar's close goes through the Cancel button, so both paths end in the same slot.
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, ui->oCancelBtn, &QAbstractButton::click);
    ui->oSingle->setChecked(true);
    // Starts in single mode; ApplyMode also sets m_single, which CheckInput and AddDevices read.
    on_oSingle_clicked();
    LoadUserInfo();
}

DevEncodeInfo::~DevEncodeInfo()
{
    delete ui;
}

void DevEncodeInfo::ApplyMode(bool single, bool ddns)
{
    m_single = single;
    ui->oDevNameLabel->setVisible(single);
    ui->oDevNameEdit->setVisible(single);
    ui->lblAddr->setVisible(single);
    ui->oDevAddr->setVisible(single);
    // The domain mode reuses the single-device fields, relabels the address and hides the port.
    if (single)
        ui->lblAddr->setText(ddns ? tr("Domain") : tr("IP/Domain"));
    ui->lblStartIP->setVisible(!single);
    ui->oIpStart->setVisible(!single);
    ui->lblEndIP->setVisible(!single);
    ui->oIpEnd->setVisible(!single);
    ui->label_2->setVisible(!ddns);
    ui->oPortEdit->setVisible(!ddns);
}

void DevEncodeInfo::on_oSingle_clicked()
{
    ApplyMode(true, false);
}

void DevEncodeInfo::on_oMultiple_clicked()
{
    ApplyMode(false, false);
}

void DevEncodeInfo::on_oDdns_clicked()
{
    ApplyMode(true, true);
}

void DevEncodeInfo::LoadUserInfo()
{
    QString user;
    QString password;
    DevSettings::ReadLogin(QLatin1String(kEncoderLoginGroup), user, password);
    ui->oUserEdit->setText(user);
    ui->oPasswordEdit->setText(password);
    // The port is reset to 80 each time; only the user and password are remembered.
    ui->oPortEdit->setText(QStringLiteral("80"));
}

void DevEncodeInfo::SaveUserInfo()
{
    DevSettings::WriteLogin(QLatin1String(kEncoderLoginGroup), ui->oUserEdit->text(),
                            ui->oPasswordEdit->text());
}

bool DevEncodeInfo::CheckInput()
{
    QString failure;
    // The rules are checked in order and only the first failure is shown; the range checks apply
    // only in range mode.
    if (m_single && ui->oDevNameEdit->text().isEmpty())
        failure = tr("The device name cannot be empty.");
    else if (m_single && ui->oDevAddr->text().isEmpty())
        failure = tr("The IP/domain cannot be empty.");
    else if (!m_single && !ui->oIpStart->IsValidIp())
        failure = tr("Start IP is not a valid host address.");
    else if (!m_single && !ui->oIpEnd->IsValidIp())
        failure = tr("End IP is not a valid host address.");
    else if (!m_single && ui->oIpStart->GetIpValue() > ui->oIpEnd->GetIpValue())
        failure = tr("Start IP should be less than end IP.");
    else if (ui->oUserEdit->text().isEmpty())
        failure = tr("Please enter the username.");
    if (failure.isEmpty())
        return true;
    PopInfo::Show(1, failure);
    return false;
}

QList<CDeviceBean> DevEncodeInfo::RangeRecords(const CDeviceBean& model, quint32 start,
                                               quint32 end, int room)
{
    QList<CDeviceBean> records;
    // 64-bit so that a range ending at the top address stops.
    for (quint64 address = start; address <= end && records.size() < room; ++address) {
        CDeviceBean record = model;
        record.address = IpAddress::IpValueToString(static_cast<quint32>(address));
        record.name = record.address;
        records.append(record);
    }
    return records;
}

void DevEncodeInfo::AddOneDevice(CDeviceBean& device, long long groupId)
{
    if (const int rc = Svc()->DevAddElement(device, groupId))
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
}

bool DevEncodeInfo::AddDevices(long long groupId)
{
    CDeviceBean model;
    model.id = -1;
    model.userName = ui->oUserEdit->text().toUtf8().toStdString();
    model.password = ui->oPasswordEdit->text().toUtf8().toStdString();
    model.port = ui->oPortEdit->text().toInt();
    model.deviceClass = 0;
    model.deviceType = -1;
    std::list<long long> ids;
    Svc()->DevGetDeviceList(DEV_KIND_ENCODE, ids);
    const int count = static_cast<int>(ids.size());
    // The return value says whether the dialog may close. It is true only on the single path, even
    // when the limit refuses the add.
    if (m_single) {
        model.name = ui->oDevNameEdit->text().toUtf8().toStdString();
        model.address = ui->oDevAddr->text().toUtf8().toStdString();
        // The fields are cleared before the limit check, so a refused add still empties them.
        ui->oDevNameEdit->clear();
        ui->oDevAddr->clear();
        model.addressMode = ui->oDdns->isChecked() ? 2 : 1;
        if (count >= kMaxEncoders) {
            PopInfo::Show(1, tr("The number of encoding devices reached the upper limit."));
            return true;
        }
        AddOneDevice(model, groupId);
        return true;
    }
    const quint32 start = ui->oIpStart->GetIpValue();
    const quint32 end = ui->oIpEnd->GetIpValue();
    // Computed in 64 bits. CheckInput has already rejected a start above the end, so need is at
    // least 1.
    const qint64 need = qint64(end) - qint64(start) + 1;
    // With 60 listed and a range of 10, need 10 exceeds the room of 4, and the message is built
    // from 64 and 4. At 64 listed any range fails here, so the next check only catches a count
    // above 64.
    if (count <= kMaxEncoders && need > kMaxEncoders - count) {
        PopInfo::Show(1, DevCapacity::UpToText(kMaxEncoders, kMaxEncoders - count));
        return false;
    }
    if (count >= kMaxEncoders) {
        PopInfo::Show(1, tr("The number of encoding devices reached the upper limit."));
        return false;
    }
    QList<CDeviceBean> records = RangeRecords(model, start, end, kMaxEncoders - count);
    // The room is used both to build the list and as the task's cap; the dialog stays open until
    // OnTaskFinished accepts it.
    StartTask(new DevAddThread(records, groupId, kMaxEncoders - count));
    return false;
}

void DevEncodeInfo::AddAndSave(long long groupId)
{
    const bool close = AddDevices(groupId);
    // The login is saved whatever the add's outcome, and range mode never closes the dialog here.
    SaveUserInfo();
    if (close && m_single)
        accept();
}

void DevEncodeInfo::OnAddToDefault()
{
    if (CheckInput())
        AddAndSave(-1);
}

void DevEncodeInfo::OnAddToGroup()
{
    if (!CheckInput())
        return;
    DevSelectGroupDlg picker(this);
    if (picker.exec() != 1)
        return;
    // The group id is read from the picker only after it is accepted; a cancelled picker adds
    // nothing.
    AddAndSave(picker.m_lGroupId);
}

void DevEncodeInfo::on_oCancelBtn_clicked()
{
    close();
}

void DevEncodeInfo::keyPressEvent(QKeyEvent* event)
{
    // Only the keypad's Enter adds; Return and Escape neither add nor close.
    if (event->key() == Qt::Key_Enter)
        OnAddToDefault();
}

void DevEncodeInfo::OnTaskFinished(int result, TaskThread* task)
{
    const auto* add = qobject_cast<DevAddThread*>(task);
    if (add && result > 0)
        PopInfo::Show(0, DevBatchResult::Text(add->Succeeded(), result));
    // The dialog closes after any add task, including one that reports failures.
    accept();
}
