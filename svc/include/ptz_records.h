#pragma once

#include <string>

// A numbered, named resource of a device: a PTZ preset (number 1 to 255), an alarm input or
// an alarm output.
struct CResourceBean
{
    long long m_nNo = 0;
    std::string m_strName; // UTF-8

    bool operator==(const CResourceBean& o) const
    {
        return m_nNo == o.m_nNo && m_strName == o.m_strName;
    }
};

// PTZ commands (PtzSetCommand); the PTZ panel's buttons send the same codes.
enum tagPtzCmd {
    PTZ_CMD_ZOOM_IN = 770,
    PTZ_CMD_ZOOM_OUT = 772,
    PTZ_CMD_UP = 1026,
    PTZ_CMD_DOWN = 1028,
    PTZ_CMD_RIGHT = 1282,
    PTZ_CMD_LEFT = 1284,
    PTZ_CMD_LEFT_UP = 1794,
    PTZ_CMD_LEFT_DOWN = 1796,
    PTZ_CMD_RIGHT_UP = 2050,
    PTZ_CMD_RIGHT_DOWN = 2052,
    PTZ_CMD_STOP = 2312,
    PTZ_CMD_ZOOM_STOP = 2313,
};

// The cruise of a PTZ camera (PtzGetCruiseStatus).
struct CIpcCruiseStatus
{
    int cruiseNo = 0;
    int cruiseState = 0; // 0 no cruise runs

    bool operator==(const CIpcCruiseStatus& o) const
    {
        return cruiseNo == o.cruiseNo && cruiseState == o.cruiseState;
    }
};

// A rectangle drawn on a picture for 3D positioning (AvAreaZoom), in video-area pixels.
struct CZoomAreaBean
{
    int centerX = 0;
    int centerY = 0;
    int width = 0;
    int height = 0;
    int areaWidth = 0;
    int areaHeight = 0;

    bool operator==(const CZoomAreaBean& o) const
    {
        return centerX == o.centerX && centerY == o.centerY && width == o.width &&
               height == o.height && areaWidth == o.areaWidth && areaHeight == o.areaHeight;
    }
};

// How a fisheye camera is mounted, and how its picture is dewarped (AvSetFishEyePtzFixMode).
enum tagFisheyePlayerfFixMode {
    FISHEYE_FIX_CEILING = 0,
    FISHEYE_FIX_TABLE = 1,
    FISHEYE_FIX_WALL = 2,
};
// The circular picture as it is, or a dewarped view (5 and 6 have no use).
enum tagFisheyePlayerPtzMode {
    FISHEYE_PTZ_ORIGINAL = 0,
    FISHEYE_PTZ_180 = 1,
    FISHEYE_PTZ_360_1PTZ = 2,
    FISHEYE_PTZ_360_6PTZ = 3,
    FISHEYE_PTZ_FISH_3PTZ = 4,
    FISHEYE_PTZ_FISH_4PTZ = 7,
    FISHEYE_PTZ_FISH_8PTZ = 8,
    FISHEYE_PTZ_PANORAMA = 9,
    FISHEYE_PTZ_PANORAMA_3PTZ = 10,
    FISHEYE_PTZ_PANORAMA_4PTZ = 11,
    FISHEYE_PTZ_PANORAMA_8PTZ = 12,
};

// What the pointer does in a fisheye view (AvFishEyeOnMouseEvent).
enum tagFisheyeMouseMoveMode {
    FISHEYE_MOUSE_MOVE = 0,
    FISHEYE_MOUSE_PRESS = 1,
    FISHEYE_MOUSE_RELEASE = 2,
    FISHEYE_MOUSE_WHEEL = 3,
};
