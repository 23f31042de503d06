#pragma once

#include "device_records.h"

#include <QList>
#include <QtGlobal>

#include <functional>
#include <list>

class QModelIndex;
class TreeModel;

// Decides which devices the alarm source panels accept beyond their own rules; null
// accepts every device.
using AlarmDeviceFilter = std::function<bool(const CDeviceBean&)>;

// Filters for the panels' callers; no panel installs one by default.
bool IsDeviceAlarmCapable(const CDeviceBean& device);
bool IsCameraAlarmCapable(int channelIndex, const CDeviceBean& device);

// What the device and the camera panel share.
namespace AlarmSourceRules {

// Cloud devices whose cameras carry the cloud mark and that are never alarm capable.
bool IsCloudDeviceType(int deviceType);
// Whether the record GetChnInfo gives for id has the capability bit; a failed call leaves
// the record empty, so the bit is missing.
bool HasCapability(qlonglong id, int bit);
// The id a left click on index reports: the node's id for nodeType, -1 for other nodes.
// False when nothing is to be reported.
bool ClickedSource(TreeModel* model, const QModelIndex& index, int nodeType, qlonglong& id);
// Appends the id of every node of nodeType, depth first, hidden or not, checked or not.
void AppendIds(const TreeModel* model, int nodeType, std::list<qlonglong>& out);
// The checked ids of nodeType, each once, in tree order, without the source.
QList<qlonglong> CheckedIdsWithout(const TreeModel* model, int nodeType, qlonglong source);

} // namespace AlarmSourceRules
