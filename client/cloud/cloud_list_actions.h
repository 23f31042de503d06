#pragma once

#include "cloud/cloud_list_model.h"

#include "device_records.h"

#include <QCoreApplication>
#include <QList>

#include <list>

class CloudTimeSyncThread;
class QAction;
class QWidget;

// How many devices the client manages, own and shared together.
constexpr int kManagedCloudDeviceLimit = 64;

// The operations every cloud device list runs on its ticked devices, with their selection
// rules and messages.
class CloudListActions
{
    Q_DECLARE_TR_FUNCTIONS(CloudListActions)

public:
    // The single-device rule: "Please select a device." unless exactly one is ticked; null
    // also when no row has it.
    static const CDeviceBean* SingleDevice(const CloudListModel& model);
    // The several-devices rule: "Please select one or more devices." when none is ticked.
    static bool SeveralIds(const CloudTickList& ticks, std::list<DEV_ID>& ids);

    // Each returns true when the list should fetch its devices again.
    static bool Rename(QWidget* parent, const CloudListModel& model);
    static bool Delete(const CloudTickList& ticks);
    static void Restart(const CloudTickList& ticks);
    static void RemoteConfig(const CloudListModel& model);
    static void Configure(const CloudListModel& model);
    // Starts the time sync of the ticked devices that take it (the ticks are emptied).
    static void TimeSync(CloudTickList& ticks, CloudTimeSyncThread* thread);
    // "Time sync completed." only when every device synced.
    static void TimeSyncReport(const QList<int>& results);
    // "Add Manage": the ticked ids when they fit the managed limit with managedCount.
    static bool ManageIds(const CloudTickList& ticks, qint64 managedCount, std::list<DEV_ID>& ids);
    // The managed lists' menu, for a current row whose status is online.
    static void ContextMenu(const CloudListModel& model, int row, QAction* config,
                            QAction* restart);
    // Shares the single ticked own device; true when it was shared.
    static bool Share(QWidget* parent, const CloudListModel& model);
    // The account's sharing records.
    static void ShareRecords(QWidget* parent);
    // Adds a device to the account; true when one was added.
    static bool Add(QWidget* parent);

    // Tool bar buttons as wide as their icon and text under the style sheet's padding.
    static void FitToolButtons(QWidget* toolBar);

    static void Failure(const QString& text);
    static void FailureCode(int code);
};
