#pragma once

#include "svc_types.h"

#include <QMetaType>

// The numbers by which a network keyboard calls cameras and video walls up.

// Update kinds of the keyboard numbering's events, carried in CEventBean::lParam2.
constexpr long long NETKB_UPDATE_CAMERA = 2;        // the camera numbering changed
constexpr long long NETKB_UPDATE_WALL = 128;        // the wall numbering changed
constexpr long long NETKB_UPDATE_WALL_INFO = 32768; // a numbered wall was renamed or deleted
// Event type of the keyboard numbering's events (NetKBAttachDeviceUpdateEvent).
constexpr int EVT_NETKB_UPDATE = 85;

// Limits of the numbers.
constexpr int NETKB_CAMERA_NO_MAX = 99999999;
constexpr int NETKB_WALL_NO_MAX = 254;

// A numbered camera: the stream a call opens (0 main, 1 sub, 2 third).
struct CNetKBCameraInfo
{
    int keyboardNo = 0;
    int streamType = 0;
    CHN_ID cameraId = 0;

    bool operator==(const CNetKBCameraInfo& o) const
    {
        return keyboardNo == o.keyboardNo && streamType == o.streamType
               && cameraId == o.cameraId;
    }
};

// A numbered video wall.
struct CNetKBXWWallInfo
{
    long long wallId = -1;
    int keyboardNo = -1;
    int reserved32 = 0;

    bool operator==(const CNetKBXWWallInfo& o) const
    {
        return wallId == o.wallId && keyboardNo == o.keyboardNo && reserved32 == o.reserved32;
    }
};

// Records that travel in QVariants, queued signals and test data.
Q_DECLARE_METATYPE(CNetKBCameraInfo)
