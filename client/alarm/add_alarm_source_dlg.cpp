/*
 * Dialog with a camera tab and a device tab that returns the ticked ids. OK refuses an empty
 * choice, and GetSelectedIds merges both tabs without duplicates.
 */
#include "alarm/add_alarm_source_dlg.h"

#include "ui_add_alarm_source_dlg.h"

#include "common/pop_info.h"

#include <QTabWidget>

// Static because FilterLinkDevice is a static function with no dialog to read from; each
// constructor overwrites it, so the filter uses the ids of the dialog built last.
QList<qlonglong> AddAlarmSourceDlg::s_existingIds;

AddAlarmSourceDlg::AddAlarmSourceDlg(QList<qlonglong>& existing, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AddAlarmSourceDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(ui->oGroupPanel, tr("Camera"));
    tabs->addTab(ui->oDevicePanel, tr("Device"));
    tabs->setCurrentIndex(0);
    ui->verticalLayout->addWidget(tabs);
    // Must be set before the panels below build their trees with FilterLinkDevice.
    s_existingIds = existing;
    ui->btnOk->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->oGroupPanel->SetExcludedCameras(existing);
    ui->oGroupPanel->SetTreeModeAndFilter(true, false, false, false, &FilterLinkDevice);
    ui->oDevicePanel->SetTreeModeAndFilter(true, false, false, false, &FilterLinkDevice);
}

AddAlarmSourceDlg::~AddAlarmSourceDlg()
{
    delete ui;
}

bool AddAlarmSourceDlg::FilterLinkDevice(const CDeviceBean& device)
{
    // Device types 2 and 36868 are never offered, nor offline devices, nor ids already in the
    // table.
    if (device.deviceType == 2 || device.deviceType == 36868)
        return false;
    if (!IsOnlineState(device.status))
        return false;
    return !s_existingIds.contains(device.id);
}

void AddAlarmSourceDlg::on_btnOk_clicked()
{
    QList<qlonglong> cameras;
    QList<qlonglong> devices;
    ui->oGroupPanel->GetCheckedChannels(cameras, false);
    ui->oDevicePanel->GetCheckedDevices(devices, false);
    // OK with nothing ticked shows a message and keeps the dialog open.
    if (cameras.isEmpty() && devices.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Please select at least one record."), "", -1, ""));
        return;
    }
    accept();
}

void AddAlarmSourceDlg::on_btnCancel_clicked()
{
    reject();
}

void AddAlarmSourceDlg::GetSelectedIds(QList<qlonglong>& out)
{
    out.clear();
    QList<qlonglong> ids;
    // A ticked camera stands for itself: the library reads its own record.
    ui->oGroupPanel->GetCheckedChannels(ids, false);
    QList<qlonglong> devices;
    ui->oDevicePanel->GetCheckedDevices(devices, false);
    // Cameras come first, then devices; a repeated id keeps only its first position.
    ids += devices;
    for (qlonglong id : qAsConst(ids)) {
        if (!out.contains(id))
            out.append(id);
    }
}
