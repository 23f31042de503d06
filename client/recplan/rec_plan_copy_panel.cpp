/*
 * Builds the Copy To tree from logic groups, keeping only online channels whose owner key matches
 * the first source device. The source list is one function-local static shared by every panel and
 * read again for each channel filtered.
 */
#include "recplan/rec_plan_copy_panel.h"

#include "service_manager.h"

namespace {
QList<qlonglong>& sourceDevices()
{
    static QList<qlonglong> devices;
    return devices;
}
} // namespace

RecPlanCopyPanel::RecPlanCopyPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetShowCounts(false);
    SetTreeMode(true, false, false, false);
}

void RecPlanCopyPanel::SetSourceDevices(const QList<qlonglong>& devices)
{
    sourceDevices() = devices;
}

QList<qlonglong> RecPlanCopyPanel::SourceDevices()
{
    return sourceDevices();
}

bool RecPlanCopyPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    const QList<qlonglong>& sources = sourceDevices();
    // With no source set, every channel is filtered out.
    if (sources.isEmpty())
        return false;
    // A source that cannot be read keeps the record's own owner key.
    CDeviceBean source;
    // The source device is fetched anew for each channel tested.
    CServiceManager::GetInstance()->DevGetElement(sources.first(), source);
    if (!IsOnlineState(channel.state) || channel.ownerKey != source.ownerKey)
        return false;
    return DevicePanel::FilterChannel(channel, overlays);
}

void RecPlanCopyPanel::GetLogicChannelList(qlonglong groupId, std::list<CChannelBean>& out)
{
    if (const int rc = CServiceManager::GetInstance()->DevGetLogicChannelList(
            groupId, CHN_VIDEO, CHN_CAP_RECORD_PLAN, out)) {
        ShowError(rc);
        // A failed request leaves no partial list behind.
        out.clear();
    }
}
