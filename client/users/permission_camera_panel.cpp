/*
 * Builds the camera tree used for editing rights. For each device it lists every video channel,
 * drops channels the offered predicate rejects or whose device has type 36870 or 36871, and gives
 * logic groups no channels. SetOffered replaces the predicate and rebuilds the tree.
 */
#include "users/permission_camera_panel.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"

namespace {

const unsigned int kEveryChannel = 0xFFFFFFFFu;

} // namespace

PermissionCameraPanel::PermissionCameraPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    SetTreeMode(false, false, false, false);
    // Ticking a node also emits sel_changed.
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    SetShowCounts(false);
}

void PermissionCameraPanel::SetOffered(const std::function<bool(qint64)>& offered)
{
    m_offered = offered;
    ReloadTree(false);
}

void PermissionCameraPanel::GetChannelList(DEV_ID device, std::list<CChannelBean>& out)
{
    // A non-zero result is shown to the operator as an error message.
    if (const int rc = Svc()->DevGetChannelList(device, CHN_VIDEO, kEveryChannel, out))
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
}

bool PermissionCameraPanel::FilterChannel(const CChannelBean& channel, QStringList& overlays)
{
    // The offered predicate is checked first. An empty predicate accepts every channel.
    if (m_offered && !m_offered(channel.id))
        return false;
    // The channel's device: every camera of a cloud device is left out, not its first alone.
    const int type = deviceTypeOf(DevIdOfChannel(channel.id));
    if (type == 36870 || type == 36871)
        return false;
    return LogicDevicePanel::FilterChannel(channel, overlays);
}

void PermissionCameraPanel::GetLogicChannelList(qlonglong, std::list<CChannelBean>& out)
{
    // Logic groups always come back empty.
    out.clear();
}
