// The device status window's queries: devices with their cameras, recording and disks.
#include "service_manager.h"

#include "core/op_args.h"
#include "site/channel_index.h"
#include "site/site_rows.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

bool isRecorder(int deviceType)
{
    return deviceType == 1 || deviceType == 36869;
}

} // namespace

int CServiceManager::DevGetAllDevAndCameraMap(std::map<long long, std::list<CCameraInfo>>& devices)
{
    SVC_ENTER("DevGetAllDevAndCameraMap");
    std::map<long long, std::list<CCameraInfo>> found;
    // A camera's code is its name, unique on the site. The site as the trees read it.
    std::list<CCameraInfo>* cameras = nullptr;
    if (m_core->channelIndex().eachChannel(
            m_core->store(), CHN_VIDEO,
            [&](long long deviceId) { cameras = &found[deviceId]; },
            [&](const CChannelBean& channel) {
                CCameraInfo camera;
                camera.name = channel.name;
                camera.code = camera.name;
                camera.status = IsOnlineState(channel.state) ? 1 : 0;
                cameras->push_back(std::move(camera));
            }))
        return SVC_ERR_DB_OPERATE;
    devices.swap(found);
    return 0;
}

int CServiceManager::AvIsRecording(const std::string& code, long long now, int& recording)
{
    SVC_ENTER("AvIsRecording", code, now);
    int value = 0;
    if (!SelectRows(m_core->store(),
                    QStringLiteral("SELECT recording FROM recording_state WHERE code = ?"),
                    {QString::fromUtf8(code.c_str())},
                    [&value](const QSqlQuery& q) { value = q.value(0).toInt(); }))
        return SVC_ERR_DB_OPERATE;
    recording = value;
    return 0;
}

int CServiceManager::DevGetDiskStatus(long long deviceId, CDiskListInfo& disks)
{
    SVC_ENTER("DevGetDiskStatus", deviceId);
    CDeviceBean device;
    if (const int rc = DevGetElement(deviceId, device))
        return rc;
    if (!isRecorder(device.deviceType))
        return SVC_ERR_NOT_SUPPORTED;
    if (!IsOnlineState(device.status))
        return SVC_ERR_DEVICE_OFFLINE;
    // Two disks of 1 TB (decimal), one running and one waiting to be formatted.
    CDiskListInfo info;
    info.state = 2;
    info.totalSize = 2000000;
    info.usedSize = 500000;
    info.disks = {{1, 0, 0, 3}, {2, 0, 0, 1}};
    disks = info;
    return 0;
}
