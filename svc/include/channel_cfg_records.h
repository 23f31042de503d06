#pragma once

// The settings of one video channel as the device keeps them: image, encoding streams and
// on-screen display. Fixed layouts shared with the client; fields the client does not read
// travel through unchanged.
#include <QRect>
#include <QString>

#include <cstdint>

struct CImageBean
{
    int32_t brightness = 0;
    int32_t saturation = 0;
    int32_t contrast = 0;
    int32_t sharpness = 0;
    int32_t denoise2D = 0;
    int32_t denoise3D = 0;
    int32_t mode = 0; // 0 normal, 1 vertical flip, 2 horizontal flip, 3 180°, 4 and 5 90°
};
static_assert(sizeof(CImageBean) == 28, "CImageBean is shared by layout");

enum { VIDEO_STREAM_MAX = 16, VIDEO_RESOLUTION_MAX = 32 };

struct tagVideoStreamInfo
{
    uint32_t enabled;
    int32_t streamType; // 0 main, 1 sub, 2 third
    int32_t variant;    // a main record is the shown one only while this is 0
    int32_t reserved;
    uint32_t encodeFormat; // 0 MJPEG, 1 H.264, 2 H.265
    uint32_t width;
    uint32_t height;
    uint32_t bitRate; // Kbps
    uint32_t bitRateType; // 0 CBR, 1 VBR
    uint32_t frameRate;
    uint32_t gop; // 0 IP, 1 IBP, 2 IBBP, 3 I
    uint32_t iFrameInterval;
    int32_t quality; // 1 to 9
    uint32_t smoothing; // 1 to 9
    uint32_t smartCodec; // 0 off, 1 basic, 2 advanced
};
static_assert(sizeof(tagVideoStreamInfo) == 60, "tagVideoStreamInfo is shared by layout");

struct tagVideoStreamInfoList
{
    uint32_t count;
    tagVideoStreamInfo streams[VIDEO_STREAM_MAX];
};
static_assert(sizeof(tagVideoStreamInfoList) == 964, "tagVideoStreamInfoList is shared by layout");

struct tagVideoResolution
{
    uint32_t width;
    uint32_t height;
    uint32_t reserved[3];
};
static_assert(sizeof(tagVideoResolution) == 20, "tagVideoResolution is shared by layout");

struct tagVideoStreamCapability
{
    int32_t streamType;
    uint32_t resolutionCount;
    uint32_t reserved8;
    uint32_t maxFrameRate;      // H.264 and H.265; 0 not given
    uint32_t maxMjpegFrameRate; // 0 not given
    uint32_t reserved20[16];
    tagVideoResolution resolutions[VIDEO_RESOLUTION_MAX];
    uint32_t smartCodecSupport; // 0 none, 1 only off, 2 off and both modes
    uint32_t reserved728[7];
};
static_assert(sizeof(tagVideoStreamCapability) == 756, "tagVideoStreamCapability is shared by layout");

struct tagVideoCapabilityInfo
{
    uint32_t reserved0[3];
    uint32_t formatCount;
    int32_t formats[5];
    uint32_t gopCount;
    int32_t gops[8];
    uint32_t reserved72[45];
    uint32_t streamCount;
    tagVideoStreamCapability streamCaps[VIDEO_STREAM_MAX];
};
static_assert(sizeof(tagVideoCapabilityInfo) == 12352, "tagVideoCapabilityInfo is shared by layout");

enum { OSD_AREA_MAX = 32, OSD_ITEM_MAX = 8, OSD_TEXT_SIZE = 68 };

struct tagOsdCapabilities
{
    int32_t bSupport;
    int32_t bFontSize;
    int32_t reserved8;
    uint32_t nAreaNum;
    uint32_t nContentNum;
    int32_t bContent;
    uint32_t nContentTypeNum;
    uint32_t nTimeFormatNum;
    uint32_t nDateFormatNum;
    int32_t nDateFormatList[15];
    int32_t nTimeFormatList[7];
    int32_t nContentTypeList[26];
};
static_assert(sizeof(tagOsdCapabilities) == 228, "tagOsdCapabilities is shared by layout");

struct tagOsdContentStyle
{
    int32_t reserved0;
    int32_t nFontSize; // 0 X-large to 3 small
    int32_t reserved8;
    int32_t nDateFormat;
    int32_t nTimeFormat;
    int32_t nAlign[8]; // 0 left, 1 right
    int32_t reserved52;
};
static_assert(sizeof(tagOsdContentStyle) == 56, "tagOsdContentStyle is shared by layout");

struct tagOsdItem
{
    int32_t nType; // 0 an empty slot, 1 free text
    char szText[OSD_TEXT_SIZE]; // UTF-8
};
static_assert(sizeof(tagOsdItem) == 72, "tagOsdItem is shared by layout");

struct tagOsdAreaContent
{
    int32_t bEnable;
    int32_t nAreaAttr;
    uint32_t nItemNum;
    int32_t nPosX; // 0 to 9999
    int32_t nPosY;
    tagOsdItem stItem[OSD_ITEM_MAX];
};
static_assert(sizeof(tagOsdAreaContent) == 596, "tagOsdAreaContent is shared by layout");

struct tagOsdContent
{
    uint32_t nAreaNum;
    tagOsdAreaContent stArea[OSD_AREA_MAX];
};
static_assert(sizeof(tagOsdContent) == 19076, "tagOsdContent is shared by layout");

// One overlay area that the library draws over a handle's picture; AvSetOSDAreaRect takes
// eight of them.
struct COSDArea
{
    QRect rcArea;     // widget pixels; only its top-left corner is set by the client
    QString strText;
    int32_t nShow = 0;
    long long nTextLen = 0; // bytes of strText in the local 8-bit encoding
};
static_assert(sizeof(COSDArea) == 40, "COSDArea is shared by layout");
