#include "cloud/cloud_list_actions.h"

#include "base/svc.h"
#include "cloud/dev_cloud_info.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "devcfg/c_dev_encode_cfg.h"

#include <QPushButton>

void CloudListActions::FitToolButtons(QWidget* toolBar)
{
    for (QPushButton* button : toolBar->findChildren<QPushButton*>()) {
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        button->setMinimumWidth(text + button->iconSize().width() + 14);
    }
}

void CloudListActions::Failure(const QString& text)
{
    PopInfo::Show(0, text);
}

void CloudListActions::FailureCode(int code)
{
    Failure(TxtErrCode::GetInstance()->GetErrText(code));
}

const CDeviceBean* CloudListActions::SingleDevice(const QList<CDeviceBean>& devices,
                                                  const CloudTickList& ticks)
{
    bool oneTicked = false;
    const int row = ticks.singleRow(devices, oneTicked);
    if (!oneTicked) {
        Failure(tr("Please select a device."));
        return nullptr;
    }
    return row < 0 ? nullptr : &devices.at(row);
}

bool CloudListActions::SeveralIds(const CloudTickList& ticks, std::list<DEV_ID>& ids)
{
    if (ticks.size() == 0) {
        Failure(tr("Please select one or more devices."));
        return false;
    }
    ids.assign(ticks.ids().cbegin(), ticks.ids().cend());
    return true;
}

bool CloudListActions::Rename(QWidget* parent, const QList<CDeviceBean>& devices,
                              const CloudTickList& ticks)
{
    const CDeviceBean* device = SingleDevice(devices, ticks);
    if (!device)
        return false;
    DevCloudInfo dialog(parent);
    dialog.SetDevice(device);
    return dialog.exec() == 1;
}

bool CloudListActions::Add(QWidget* parent)
{
    DevCloudInfo dialog(parent);
    dialog.SetDevice(nullptr);
    return dialog.exec() == 1;
}

bool CloudListActions::Delete(const CloudTickList& ticks)
{
    std::list<DEV_ID> ids;
    if (!SeveralIds(ticks, ids))
        return false;
    if (MyMessagBox::ShowMessage(1, tr("Deleting the device may affect existing services. Continue?"))
        != 1)
        return false;
    if (const int rc = Svc()->DevDelElements(ids)) {
        FailureCode(rc);
        return false;
    }
    return true;
}

void CloudListActions::Restart(const CloudTickList& ticks)
{
    if (ticks.size() != 1) {
        Failure(tr("Please select a device."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Do you want to restart the device now?")) != 1)
        return;
    const std::list<long long> ids(ticks.ids().cbegin(), ticks.ids().cend());
    if (const int rc = Svc()->DevRebootSystem(ids))
        FailureCode(rc);
}

void CloudListActions::RemoteConfig(const QList<CDeviceBean>& devices, const CloudTickList& ticks)
{
    if (const CDeviceBean* device = SingleDevice(devices, ticks))
        Svc()->DevGotoRemoteConfig(device->id, 0);
}

void CloudListActions::Configure(const QList<CDeviceBean>& devices, const CloudTickList& ticks)
{
    const CDeviceBean* device = SingleDevice(devices, ticks);
    if (!device)
        return;
    if (!IsCloudOnline(device->status)) {
        Failure(tr("The device is offline."));
        return;
    }
    const CDeviceBean copy = *device;
    CDevEncodeCfg dialog(nullptr);
    dialog.setDevice(copy);
    dialog.exec();
}
