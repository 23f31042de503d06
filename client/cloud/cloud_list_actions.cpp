/*
 * Runs the tool-bar operations of the cloud device lists as static helpers. Each checks the tick
 * selection, asks for confirmation where needed, calls the service library, and shows failures as
 * popups with the library's error text. Single-device actions go through SingleDevice and the
 * model's singleRow; multi-device ones go through SeveralIds. Time sync hands the chosen ids to a
 * worker thread, and its per-device results are reported afterwards through TimeSyncReport.
 */
#include "cloud/cloud_list_actions.h"

#include "base/svc.h"
#include "cloud/cloud_time_sync_thread.h"
#include "cloud/dev_cloud_info.h"
#include "cloud/dev_cloud_share_info.h"
#include "cloud/dev_cloud_share_list.h"
#include "common/dev_batch_result.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "devcfg/c_dev_encode_cfg.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

void CloudListActions::FitToolButtons(QWidget* toolBar)
{
    for (QPushButton* button : toolBar->findChildren<QPushButton*>()) {
        // The style sheet's font, not the one before the first show.
        button->ensurePolished();
        // Example: text 60 px wide and a 16 px icon give a minimum width of 90 px.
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

const CDeviceBean* CloudListActions::SingleDevice(const CloudListModel& model)
{
    bool oneTicked = false;
    // This separates two cases: not exactly one device ticked, which gets the message, and a
    // ticked device missing from the list, which returns null silently.
    const int row = model.singleRow(oneTicked);
    if (!oneTicked) {
        Failure(tr("Please select a device."));
        return nullptr;
    }
    return row < 0 ? nullptr : &model.deviceAt(row);
}

bool CloudListActions::SeveralIds(const CloudTickList& ticks, std::list<DEV_ID>& ids)
{
    if (ticks.size() == 0) {
        Failure(tr("Please select one or more devices."));
        return false;
    }
    // The ids are copied in ticking order.
    ids.assign(ticks.ids().cbegin(), ticks.ids().cend());
    return true;
}

bool CloudListActions::Rename(QWidget* parent, const CloudListModel& model)
{
    const CDeviceBean* device = SingleDevice(model);
    if (!device)
        return false;
    DevCloudInfo dialog(parent);
    dialog.SetDevice(device);
    // Only an accepted dialog (result 1) asks the list to fetch again; the same holds for Add and
    // Share.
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
    // A nonzero library code is shown as its error text, and the list is not fetched again.
    if (const int rc = Svc()->DevDelElements(ids)) {
        FailureCode(rc);
        return false;
    }
    return true;
}

void CloudListActions::Restart(const CloudTickList& ticks)
{
    // Restart accepts exactly one ticked device, even though it passes a list of ids to the
    // library.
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

void CloudListActions::RemoteConfig(const CloudListModel& model)
{
    if (const CDeviceBean* device = SingleDevice(model))
        Svc()->DevGotoRemoteConfig(device->id, 0);
}

void CloudListActions::Configure(const CloudListModel& model)
{
    const CDeviceBean* device = SingleDevice(model);
    if (!device)
        return;
    if (!IsCloudOnline(device->status)) {
        Failure(tr("The device is offline."));
        return;
    }
    // The dialog is given its own copy of the record, not a pointer into the model's list.
    const CDeviceBean copy = *device;
    CDevEncodeCfg dialog(nullptr);
    dialog.setDevice(copy);
    dialog.exec();
}

void CloudListActions::TimeSync(CloudTickList& ticks, CloudTimeSyncThread* thread)
{
    if (ticks.size() == 0) {
        Failure(tr("Please select one or more devices."));
        return;
    }
    // A second sync is refused while the thread still runs, so its device list is not replaced
    // mid-run.
    if (thread->isRunning()) {
        Failure(tr("Time sync is in progress."));
        return;
    }
    // The predicate accepts a device only when the library returns its record, its channel carries
    // the time-sync right, and its status is online.
    const QList<qint64> chosen = ticks.syncChoice([](qint64 id) {
        CDeviceBean device;
        if (Svc()->DevGetElement(id, device) != 0)
            return false;
        CChannelBean channel;
        Svc()->GetChnInfo(static_cast<quint32>(id), channel);
        return (channel.capFlags & CHN_RIGHT_TIME_SYNC) && IsCloudOnline(device.status);
    });
    if (!chosen.isEmpty()
        && MyMessagBox::ShowMessage(1, tr("The device time will sync with your PC. Continue?"))
               == 1) {
        thread->SetDevList(chosen);
        thread->start(QThread::InheritPriority);
    }
    // The ticks are cleared whether or not the sync started, including when no device qualified or
    // the operator declined.
    ticks.clear();
}

void CloudListActions::TimeSyncReport(const QList<int>& results)
{
    // Example: results {0, 3, 0} count one failure, so DevBatchResult gets 2 successes and 1
    // failure.
    const int failed = static_cast<int>(
        std::count_if(results.cbegin(), results.cend(), [](int rc) { return rc != 0; }));
    if (failed == 0)
        PopInfo::Show(1, tr("Time sync completed."));
    else
        PopInfo::Show(0, DevBatchResult::Text(results.size() - failed, failed));
}

bool CloudListActions::ManageIds(const CloudTickList& ticks, qint64 managedCount,
                                 std::list<DEV_ID>& ids)
{
    if (!SeveralIds(ticks, ids))
        return false;
    // The tick list's check is given the current managed count and the 64-device limit.
    if (!ticks.fitsManagedLimit(managedCount, kManagedCloudDeviceLimit)) {
        PopInfo::Show(1, tr("The number of managed cloud devices reached the upper limit."));
        return false;
    }
    return true;
}

void CloudListActions::ContextMenu(const CloudListModel& model, int row, QAction* config,
                                   QAction* restart)
{
    // No menu is shown for an out-of-range row, such as -1 when no row is current, or for an
    // offline device.
    if (row < 0 || row >= model.deviceCount() || !IsCloudOnline(model.deviceAt(row).status))
        return;
    QMenu menu;
    menu.addAction(config);
    menu.addAction(restart);
    menu.exec(QCursor::pos());
}

bool CloudListActions::Share(QWidget* parent, const CloudListModel& model)
{
    const CDeviceBean* device = SingleDevice(model);
    if (!device)
        return false;
    DevCloudShareInfo dialog(parent);
    dialog.setDevice(device);
    return dialog.exec() == 1;
}

void CloudListActions::ShareRecords(QWidget* parent)
{
    DevCloudShareList dialog(parent);
    dialog.exec();
}
