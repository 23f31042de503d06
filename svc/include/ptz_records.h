#pragma once

#include <QMetaType>

#include <list>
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
    PTZ_CMD_FOCUS_STOP = 513,
    PTZ_CMD_FOCUS_FAR = 514,
    PTZ_CMD_FOCUS_NEAR = 516,
    PTZ_CMD_WIPER_ON = 2561,
    PTZ_CMD_WIPER_OFF = 2562,
    PTZ_CMD_LIGHT_ON = 2817,
    PTZ_CMD_LIGHT_OFF = 2818,
    PTZ_CMD_HEATER_ON = 3073,
    PTZ_CMD_HEATER_OFF = 3074,
    PTZ_CMD_INFRARED_ON = 3329,
    PTZ_CMD_INFRARED_OFF = 3330,
    PTZ_CMD_SNOW_ON = 4865,
    PTZ_CMD_SNOW_OFF = 4866,
};

// One point of a patrol route: its place in the route from 0, the dwell in seconds, the
// speed the camera moves there at, and the preset it goes to.
struct CTrackBean
{
    int m_nIndex = 0;
    int m_nDwell = 0;
    int m_nSpeed = 5;
    int m_nPresetNo = 0;
    int m_nReserved = 0;

    bool operator==(const CTrackBean& o) const
    {
        return m_nIndex == o.m_nIndex && m_nDwell == o.m_nDwell && m_nSpeed == o.m_nSpeed
               && m_nPresetNo == o.m_nPresetNo && m_nReserved == o.m_nReserved;
    }
};

// A patrol route of a PTZ camera; the recorded track is listed as route 0.
struct CCruiseBean
{
    int m_nId = 0;
    std::string m_strName; // UTF-8
    std::list<CTrackBean> m_tracks;

    bool operator==(const CCruiseBean& o) const
    {
        return m_nId == o.m_nId && m_strName == o.m_strName && m_tracks == o.m_tracks;
    }
};

// The recorded track of a PTZ camera, the camera's one recorded patrol.
struct CTrackCruiseBean
{
    int m_nId = 0;
    std::string m_strName;
};

// The patrol state of a channel: a track being recorded, a patrol running and its number
// (0 the recorded track).
struct CCruiseStatus
{
    int m_nRecording = 0;
    int m_nRunning = 0;
    int m_nCruiseNo = 0;

    bool operator==(const CCruiseStatus& o) const
    {
        return m_nRecording == o.m_nRecording && m_nRunning == o.m_nRunning
               && m_nCruiseNo == o.m_nCruiseNo;
    }
};

// The automatic guard of a PTZ camera: after idle seconds without control the camera goes
// to a preset (mode 0, target the preset), runs a route (1, the route) or the recorded
// track (2, target 16).
struct CWatchBean
{
    int m_nEnable = 0;
    int m_nMode = 0;
    int m_nTarget = 0;
    int m_nIdleTime = 0;

    bool operator==(const CWatchBean& o) const
    {
        return m_nEnable == o.m_nEnable && m_nMode == o.m_nMode && m_nTarget == o.m_nTarget
               && m_nIdleTime == o.m_nIdleTime;
    }
};

// The cruise of a PTZ camera (PtzGetCruiseStatus): the same state as CCruiseStatus.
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

// Records that travel in QVariants, queued signals and test data.
Q_DECLARE_METATYPE(CResourceBean)
