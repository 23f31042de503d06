#pragma once

#include "cloud/cloud_tick_list.h"

#include "device_records.h"

#include <QCoreApplication>
#include <QList>

#include <list>

class QWidget;

// The operations every cloud device list runs on its ticked devices, with their selection
// rules and messages.
class CloudListActions
{
    Q_DECLARE_TR_FUNCTIONS(CloudListActions)

public:
    // The single-device rule: "Please select a device." unless exactly one is ticked; null
    // also when no row has it.
    static const CDeviceBean* SingleDevice(const QList<CDeviceBean>& devices,
                                           const CloudTickList& ticks);
    // The several-devices rule: "Please select one or more devices." when none is ticked.
    static bool SeveralIds(const CloudTickList& ticks, std::list<DEV_ID>& ids);

    // Each returns true when the list should fetch its devices again.
    static bool Rename(QWidget* parent, const QList<CDeviceBean>& devices,
                       const CloudTickList& ticks);
    static bool Delete(const CloudTickList& ticks);
    static void Restart(const CloudTickList& ticks);
    static void RemoteConfig(const QList<CDeviceBean>& devices, const CloudTickList& ticks);
    static void Configure(const QList<CDeviceBean>& devices, const CloudTickList& ticks);
    // Adds a device to the account; true when one was added.
    static bool Add(QWidget* parent);

    // Tool bar buttons as wide as their icon and text under the style sheet's padding.
    static void FitToolButtons(QWidget* toolBar);

    static void Failure(const QString& text);
    static void FailureCode(int code);
};
