#pragma once

#include "device_records.h"

// A device another account shares with the cloud account: the library's whole record, and
// the share part the shared lists read (the owner and the end of the share).
struct CloudShareDevItem
{
    CDeviceBean device;
    CShareDevInfo share;

    static CloudShareDevItem From(const CDeviceBean& device)
    {
        CloudShareDevItem item;
        item.device = device;
        item.share.sharedTo = device.owner;
        item.share.expiry = static_cast<std::uint32_t>(device.expiry);
        return item;
    }
};
