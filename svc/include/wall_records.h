#pragma once

#include "svc_types.h"

#include <QMetaType>
#include <QRect>

#include <list>
#include <map>
#include <string>

// A video wall's id; -1 means no wall.
using WALL_ID = long long;

// Kinds of video wall.
enum tagVideoWallType {
    WALL_KIND_DC = 0,     // screens bound to outputs of DC decoders
    WALL_KIND_DX = 1,     // driven by one ADU
    WALL_KIND_DECARD = 2, // screens bound to outputs of decoding cards
};

// One screen of a wall is this many wall units wide and high.
constexpr int WALL_UNITS_PER_SCREEN = 10080;

// The decoding output bound to a screen.
struct CVideoWallBindInfo
{
    CHN_ID chnId = 0;

    bool operator==(const CVideoWallBindInfo& o) const { return chnId == o.chnId; }
};

// One wall: a grid of screens driven by one decoding device. Maps are keyed by screen number,
// row by row from 1 (row × columns + column + 1).
struct CVideoWallInfo
{
    WALL_ID wallId = -1;
    int kind = WALL_KIND_DC;
    DEV_ID decoderId = 0; // the ADU of a DX wall; 0 for the other kinds
    long long reserved64 = 0;
    int reserved32 = 0;
    std::string name; // UTF-8
    int columns = 0;
    int rows = 0;
    int videoFmt = 27; // output format of one screen (0 to 26; 27 none)
    std::map<long long, CVideoWallBindInfo> bindMap;
    std::map<long long, int> outputModeMap; // screens whose output runs another format
    // When set, the last column and the last row have pixel sizes of their own.
    int irregularEdge = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int lastColWidth = 0;
    int lastRowHeight = 0;

    bool operator==(const CVideoWallInfo& o) const
    {
        return wallId == o.wallId && kind == o.kind && decoderId == o.decoderId &&
               reserved64 == o.reserved64 && reserved32 == o.reserved32 && name == o.name &&
               columns == o.columns && rows == o.rows && videoFmt == o.videoFmt &&
               bindMap == o.bindMap && outputModeMap == o.outputModeMap &&
               irregularEdge == o.irregularEdge && screenWidth == o.screenWidth &&
               screenHeight == o.screenHeight && lastColWidth == o.lastColWidth &&
               lastRowHeight == o.lastRowHeight;
    }
};

// The limits of an ADU, or of the decoder behind a wall.
struct CADUCapability
{
    int maxWallNum = 0; // walls the ADU can carry
    int maxRows = 0;
    int maxColumns = 0;
    int ledSupport = 0;
    std::list<int> outputFormats;
    int freeWnd = 0; // windows are free: the wall definition neither splices nor saves them
    // How a drawn window opens: 0 not at all, 1 on the one screen under its corner, 2 widened
    // to whole screens (spliced), 3 placed freely.
    int wndMode = 0;
    int ledMaxLines = 0;
    int ledTextLimit = 0; // bytes; a third of it in characters
    int maxSceneNum = 0;
    int maxPaneNum = 0;
    int minWndWidth = 0; // output pixels; 0 no minimum
    int minWndHeight = 0;
    int maxLedNum = 0;
    int overlap = 0;
    int splitMode = 0;  // 0 no split, 1 windows of at most one screen, else every window
    int wndControl = 0; // lock, maximise, raise, lower and move windows
    // Where a window's pane layouts come from: 1 the wall's decoder, 0 the list below.
    int layoutSource = 1;
    std::list<int> layouts; // the capability's own pane layouts (VIDEO_LAYOUT_E)

    bool operator==(const CADUCapability& o) const
    {
        return maxWallNum == o.maxWallNum && maxRows == o.maxRows && maxColumns == o.maxColumns &&
               ledSupport == o.ledSupport && outputFormats == o.outputFormats &&
               freeWnd == o.freeWnd && wndMode == o.wndMode && ledMaxLines == o.ledMaxLines &&
               ledTextLimit == o.ledTextLimit && maxSceneNum == o.maxSceneNum &&
               maxPaneNum == o.maxPaneNum && minWndWidth == o.minWndWidth &&
               minWndHeight == o.minWndHeight && maxLedNum == o.maxLedNum && overlap == o.overlap &&
               splitMode == o.splitMode && wndControl == o.wndControl &&
               layoutSource == o.layoutSource && layouts == o.layouts;
    }
};

// Play states of a wall pane.
enum WallPaneState {
    WALL_PANE_IDLE = 0,
    WALL_PANE_LIVE = 2,
    WALL_PANE_PLAYBACK = 4,
    WALL_PANE_ALARM_LIVE = 10,
};

// One pane of a wall window.
struct CVideoWallSceneSubWndInfo
{
    int paneIndex = 0;
    CHN_ID chnId = 0;
    int chnType = 0;
    int stream = 255; // 0 main, 1 sub, 2 third, 255 automatic
    int playState = WALL_PANE_IDLE;
    unsigned int taskId = 0;
    int preset = 0;

    bool operator==(const CVideoWallSceneSubWndInfo& o) const
    {
        return paneIndex == o.paneIndex && chnId == o.chnId && chnType == o.chnType &&
               stream == o.stream && playState == o.playState && taskId == o.taskId &&
               preset == o.preset;
    }
};

// One window of a scene, as the client writes it. The area is in wall units.
struct CVideoWallSceneWndInfo
{
    int wndId = 0;
    int marker = 0; // the window kind; on walls other than DC, nonzero ones are not shown
    int wndNo = 0;
    int locked = 0;
    std::string name; // UTF-8
    int layout = 0;   // VIDEO_LAYOUT_E
    int layer = 0;    // a greater layer lies above
    QRect area;
    long long output = 0; // the bound output of a one-screen window, else the decoder id
    int fullScreen = 0;

    bool operator==(const CVideoWallSceneWndInfo& o) const
    {
        return wndId == o.wndId && marker == o.marker && wndNo == o.wndNo && locked == o.locked &&
               name == o.name && layout == o.layout && layer == o.layer && area == o.area &&
               output == o.output && fullScreen == o.fullScreen;
    }
};

// A window as the library returns it, with its sequence and panes.
struct CVideoWallSceneWndBean : CVideoWallSceneWndInfo
{
    long long seqId = 0; // above 0 while a sequence runs in the window
    int seqPaused = 0;
    std::map<int, CVideoWallSceneSubWndInfo> panes; // by pane index

    bool operator==(const CVideoWallSceneWndBean& o) const
    {
        return CVideoWallSceneWndInfo::operator==(o) && seqId == o.seqId &&
               seqPaused == o.seqPaused && panes == o.panes;
    }
};

// Font sizes of an LED text window: "1x" to "7x", or chosen for the area.
enum LED_FONT_SIZE_E {
    LED_FONT_1X = 0,
    LED_FONT_2X = 1,
    LED_FONT_3X = 2,
    LED_FONT_4X = 3,
    LED_FONT_5X = 4,
    LED_FONT_6X = 5,
    LED_FONT_7X = 6,
    LED_FONT_AUTO = 7,
};

struct CVideoWallFontInfo
{
    int font = 0; // 0 to 2 the Chinese fonts, 3 Arial
    LED_FONT_SIZE_E fontSize = LED_FONT_1X;
    LED_FONT_SIZE_E autoSize = LED_FONT_1X; // what "Auto" comes to for the area
    int fontColor = 0xffffff; // 0xRRGGBB
    int spacing = 1;          // 1 to 5
    int hAlign = 0;           // 0 left, 1 centre, 2 right
    int vAlign = 0;           // 0 top, 1 centre, 2 bottom
    int moveMode = 0;         // 0 static, 1 right to left, 2 left to right, 3 up, 4 down
    int moveSpeed = 1;        // 1 to 10

    bool operator==(const CVideoWallFontInfo& o) const
    {
        return font == o.font && fontSize == o.fontSize && autoSize == o.autoSize &&
               fontColor == o.fontColor &&
               spacing == o.spacing && hAlign == o.hAlign && vAlign == o.vAlign &&
               moveMode == o.moveMode && moveSpeed == o.moveSpeed;
    }
};

// One LED text window; the area in wall units.
struct CVideoWallLEDBean
{
    COMMON_ID ledId = -1; // -1 before it is saved
    int enable = 1;
    int saveFlag = 0; // set to 1 on every save
    QRect area;
    int backColor = 0;    // 0xRRGGBB
    int transparency = 0; // percent, 0 opaque
    CVideoWallFontInfo fontInfo;
    std::string text; // UTF-8, lines separated by carriage returns

    bool operator==(const CVideoWallLEDBean& o) const
    {
        return ledId == o.ledId && enable == o.enable && saveFlag == o.saveFlag && area == o.area &&
               backColor == o.backColor && transparency == o.transparency &&
               fontInfo == o.fontInfo && text == o.text;
    }
};

// The current scene of a wall as a whole.
struct CVideoWallScene
{
    long long id = -1; // an alarm-to-wall task's id; -1 for a wall's own scene
    WALL_ID wallId = -1;
    std::string name;      // UTF-8
    std::string remarks;   // UTF-8
    long long groupId = 0; // the scene in the wall-wide sequence calls
    int groupSeqRunning = 0;
    long long groupSeqId = 0;
    std::list<CVideoWallLEDBean> leds;
    std::list<CVideoWallSceneWndBean> wnds;

    bool operator==(const CVideoWallScene& o) const
    {
        return id == o.id && wallId == o.wallId && name == o.name && remarks == o.remarks &&
               groupId == o.groupId && groupSeqRunning == o.groupSeqRunning &&
               groupSeqId == o.groupSeqId && leds == o.leds && wnds == o.wnds;
    }
};

// One entry of a wall's scene list; an id of 0 or less is a current scene never saved. As
// the summary of an alarm-to-wall task, sceneId is the task id.
struct CVideoWallSceneInfo
{
    long long sceneId = 0;
    WALL_ID wallId = -1;
    std::string name;    // UTF-8
    std::string remarks; // UTF-8

    bool operator==(const CVideoWallSceneInfo& o) const
    {
        return sceneId == o.sceneId && wallId == o.wallId && name == o.name && remarks == o.remarks;
    }
};

// A live play on a wall pane.
struct CVideoWallLiveParam
{
    WALL_ID wallId = -1;
    int wndId = 0;
    int paneIndex = 0;
    CHN_ID chnId = 0;
    int stream = 255;
    int taskId = 0;
    int playKind = 0; // 10 linked by an alarm, 11 a signal source or a channel of type 8
    int chnType = 0;  // 0 a camera, 8 a signal source
};

// A playback of a recording on a wall pane; the library writes the task id.
struct CVideoWallPlaybackParam
{
    WALL_ID wallId = -1;
    int wndId = 0;
    int paneIndex = 0;
    CHN_ID chnId = 0;
    N_TIME_T beginTime = 0;
    N_TIME_T endTime = 0;
    int recordType = 18;
    int recordSrc = 0; // tagRecordSrc
    unsigned int taskId = 0;
};

// How the decoder decodes one pane; -1 in a number means the decoder gave no value.
struct CVideoWallWndDeCodeInfo
{
    long long reserved = 0;
    int wndId = -1;
    int splitId = -1;
    int taskId = -1;
    int sourcePort = -1;
    std::string encodeDevice;  // UTF-8
    std::string streamSource;  // UTF-8
    std::string encodeChannel; // UTF-8
    std::string decodeDevice;  // UTF-8
    std::string audio;
    std::string video;
    std::string streamType;
    int frameRate = -1;
    int resWidth = -1;
    int resHeight = -1;
    int streamStatus = 0; // 0 idle, 1 decoding, 4 decoder offline, 5 beyond its capacity
    float packetLossRate = -1;
};

// A stop of one wall pane's decoding, or of its window's sequence.
struct CVideoWallStopParam
{
    WALL_ID wallId = -1;
    int wndId = 0;
    int paneIndex = 0;
    int seqFlag = 0; // 1 stops the window's sequence
};

// The window an alarm takes over.
struct CXWWndIniInfo
{
    WALL_ID wallId = -1;
    long long wndId = -1;
    int paneLayout = 0;

    bool operator==(const CXWWndIniInfo& o) const
    {
        return wallId == o.wallId && wndId == o.wndId && paneLayout == o.paneLayout;
    }
};

// One serial port a wall can drive its screens through.
struct CVideoWallComCfgInfo
{
    unsigned int portId = 0;

    bool operator==(const CVideoWallComCfgInfo& o) const { return portId == o.portId; }
};

// Protocols of the screens' serial line.
enum tagScreenCtrlProtocol {
    SCREEN_PROTOCOL_UA = 0,
    SCREEN_PROTOCOL_UA_A = 1,
    SCREEN_PROTOCOL_MODBUS = 2,
};

// How a wall's screens are driven.
struct CVideoWallScreenCtrlInfo
{
    int protocol = SCREEN_PROTOCOL_UA;
    unsigned int portId = 0; // 0 none
    int address = 1;         // the screens' address on the line

    bool operator==(const CVideoWallScreenCtrlInfo& o) const
    {
        return protocol == o.protocol && portId == o.portId && address == o.address;
    }
};

// Daily automatic switching; times "hh:mm:ss" (UTF-8), kept only for an enabled entry.
struct CVideoWallTimingSwitchInfo
{
    int onEnable = 0;
    int offEnable = 0;
    std::string onTime;
    std::string offTime;

    bool operator==(const CVideoWallTimingSwitchInfo& o) const
    {
        return onEnable == o.onEnable && offEnable == o.offEnable && onTime == o.onTime &&
               offTime == o.offTime;
    }
};

// A switch-off after a delay.
struct CVideoWallDelaySwitchInfo
{
    int flag = 0;
    int delay = 0; // minutes, 1 to 720
};

enum tagScreenSwitchType {
    SCREEN_SWITCH_ON = 0,
    SCREEN_SWITCH_OFF = 1,
};

// Records that travel in QVariants, queued signals and test data.
Q_DECLARE_METATYPE(CVideoWallInfo)
Q_DECLARE_METATYPE(CVideoWallSceneSubWndInfo)
