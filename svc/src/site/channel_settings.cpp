/*
 * Builds the default encode, OSD and image settings for a camera channel and checks client
 * settings against capability tables derived only from the device type. Each setting is stored as
 * a raw byte record in one column of channel_cfg. A caller finds the channel with LookUpCfgChannel
 * and takes capabilities from ChannelEncodeCapability or ChannelOsdCapability. It then validates
 * with the Check functions and stores with WriteCfgRecord. ReadCfgRecord treats a record whose
 * byte count differs from the struct size as absent. SeedChannelSettings uses the same builders to
 * write sample records through a bare database handle.
 */
#include "site/channel_settings.h"

#include "core/store.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "device_records.h"
#include "svc_errors.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <vector>
#include <utility>

namespace omnilo::svc {

namespace {

// Encode format codes as the formats lists and stream records carry them; checkStream compares
// encodeFormat with kFormatMjpeg to choose between the two frame-rate ceilings.
enum { kFormatMjpeg = 0, kFormatH264 = 1, kFormatH265 = 2 };
// The one device type given a single stream, both in capabilities and in DefaultStreams.
const int kThermalType = 1024;
// Ceilings checkStream uses when a stream capability leaves its own at 0: the camera sub stream is
// built with an MJPEG ceiling of 0, so an MJPEG sub stream is held to 5 fps.
const int kFallbackCeiling = 30;
const int kFallbackMjpegCeiling = 5;

using CfgSize = std::pair<uint32_t, uint32_t>;

// The named sizes, then two that have no name of their own.
const std::initializer_list<CfgSize> kCameraMainSizes = {
    {352, 288},   {704, 288},   {720, 576},   {1280, 720},  {1280, 960},
    {1280, 1024}, {1600, 1200}, {1920, 1080}, {2048, 1560}, {2592, 2048},
    {3840, 2160}, {2048, 1536}, {720, 1280}};
const std::initializer_list<CfgSize> kCameraSubSizes = {{704, 576}, {720, 576}, {704, 288}, {352, 288}};
const std::initializer_list<CfgSize> kThirdSizes = {{352, 288}, {704, 288}};
// fillStreamCap copies these lists in order and stops at VIDEO_RESOLUTION_MAX, so any entries past
// that limit would be dropped silently.
const std::initializer_list<CfgSize> kRecorderMainSizes = {
    {1920, 1080}, {1280, 720}, {720, 576}, {704, 576}, {352, 288}};
const std::initializer_list<CfgSize> kRecorderSubSizes = {{704, 576}, {352, 288}};
const std::initializer_list<CfgSize> kThermalSizes = {{1280, 720}, {720, 576}, {352, 288}};

// Types 1 and 36868 get two H.264/H.265 streams with no MJPEG and no GOP list, and an OSD without
// font size.
bool isRecorderFamily(int deviceType)
{
    return deviceType == 1 || deviceType == 36868;
}

// Types 2 and 36868 get the date-and-time plus name layout in DefaultOsdContent; 36868 is in both
// families.
bool isSingleChannelType(int deviceType)
{
    return deviceType == 2 || deviceType == 36868;
}

// The stream count DefaultStreams fills: 1 for kThermalType, 2 for the recorder family, 3
// otherwise. It must stay within the three rows of DefaultStreams' table.
int streamCountOf(int deviceType)
{
    if (deviceType == kThermalType)
        return 1;
    return isRecorderFamily(deviceType) ? 2 : 3;
}

// Appends sizes after any already at cap.resolutionCount; callers zero caps first, so the list
// starts at 0.
void fillStreamCap(tagVideoStreamCapability& cap, int type, std::initializer_list<CfgSize> sizes,
                   uint32_t ceiling, uint32_t mjpegCeiling, uint32_t smart)
{
    cap.streamType = type;
    cap.maxFrameRate = ceiling;
    cap.maxMjpegFrameRate = mjpegCeiling;
    cap.smartCodecSupport = smart;
    for (const CfgSize& size : sizes) {
        if (cap.resolutionCount >= VIDEO_RESOLUTION_MAX)
            break;
        cap.resolutions[cap.resolutionCount].width = size.first;
        cap.resolutions[cap.resolutionCount].height = size.second;
        ++cap.resolutionCount;
    }
}

// Matches on streamType, not on position; streamCount is clamped to VIDEO_STREAM_MAX so the loop
// stays inside streamCaps.
const tagVideoStreamCapability* capOfStream(const tagVideoCapabilityInfo& caps, int type)
{
    const uint32_t count = std::min<uint32_t>(caps.streamCount, VIDEO_STREAM_MAX);
    for (uint32_t i = 0; i < count; ++i) {
        if (caps.streamCaps[i].streamType == type)
            return &caps.streamCaps[i];
    }
    return nullptr;
}

// room is the array's capacity: only the first min(count, room) entries are searched, and a count
// of 0 finds nothing.
bool listHolds(const int32_t* list, uint32_t count, uint32_t room, int value)
{
    const uint32_t used = std::min(count, room);
    return std::find(list, list + used, value) != list + used;
}

// A size is offered when the device lists it, or lists one of the same pixel count (the
// client names sizes by pixel count and sends the name's size).
bool sizeOffered(const tagVideoStreamCapability& cap, uint32_t width, uint32_t height)
{
    const uint32_t count = std::min<uint32_t>(cap.resolutionCount, VIDEO_RESOLUTION_MAX);
    // The product is taken in 64 bits. Example: 960x960 and 1280x720 both have 921600 pixels, so a
    // 960x960 request passes wherever 1280x720 is listed.
    const quint64 pixels = quint64(width) * height;
    for (uint32_t i = 0; i < count; ++i) {
        const tagVideoResolution& r = cap.resolutions[i];
        if ((r.width == width && r.height == height) || quint64(r.width) * r.height == pixels)
            return true;
    }
    return false;
}

// Checks in a fixed order and returns the first failure. Fixed ranges and the frame rate give
// SVC_ERR_INVALID_PARAM. Format, size, GOP and smart-codec choices outside the capability give
// SVC_ERR_ENCODE_NOT_SUPPORTED.
int checkStream(const tagVideoCapabilityInfo& caps, const tagVideoStreamCapability& cap,
                const tagVideoStreamInfo& s)
{
    if (s.enabled > 1 || s.bitRateType > 1 || s.bitRate < 128 || s.bitRate > 16384
        || s.iFrameInterval < 5 || s.iFrameInterval > 250 || s.quality < 1 || s.quality > 9
        || s.smoothing < 1 || s.smoothing > 9 || s.smartCodec > 2)
        return SVC_ERR_INVALID_PARAM;
    // Only the first 5 slots of formats are searched.
    if (!listHolds(caps.formats, caps.formatCount, 5, int(s.encodeFormat)))
        return SVC_ERR_ENCODE_NOT_SUPPORTED;
    // Example: a camera main stream in H.264 has ceiling 30, so frameRate 31 fails, while in MJPEG
    // the ceiling is 5.
    uint32_t ceiling = s.encodeFormat == kFormatMjpeg ? cap.maxMjpegFrameRate : cap.maxFrameRate;
    if (ceiling == 0)
        ceiling = s.encodeFormat == kFormatMjpeg ? kFallbackMjpegCeiling : kFallbackCeiling;
    if (s.frameRate < 1 || s.frameRate > ceiling)
        return SVC_ERR_INVALID_PARAM;
    if (!sizeOffered(cap, s.width, s.height))
        return SVC_ERR_ENCODE_NOT_SUPPORTED;
    // With no GOP list only gop 0 is accepted; recorder capabilities have gopCount 0, so any
    // nonzero gop fails there.
    const bool gopOffered = caps.gopCount == 0 ? s.gop == 0
                                               : listHolds(caps.gops, caps.gopCount, 8, int(s.gop));
    if (!gopOffered)
        return SVC_ERR_ENCODE_NOT_SUPPORTED;
    // A smartCodecSupport of 2 or more allows smartCodec 0 to 2; anything less allows only 0.
    // Example: the camera sub stream, built with support 1, accepts only 0.
    const uint32_t smartChoices = cap.smartCodecSupport >= 2 ? 3 : 1;
    if (s.smartCodec >= smartChoices)
        return SVC_ERR_ENCODE_NOT_SUPPORTED;
    return 0;
}

// The name is spliced into the SQL text, so it must stay a real column name; a value outside the
// enum falls back to image.
const char* columnName(CfgColumn column)
{
    switch (column) {
    case CfgColumn::Image:
        return "image";
    case CfgColumn::Streams:
        return "streams";
    case CfgColumn::OsdContent:
        return "osd_content";
    case CfgColumn::OsdStyle:
        return "osd_style";
    }
    return "image";
}

// Copies the struct's bytes as they lie in memory, the form ReadCfgRecord expects back at the same
// size.
QByteArray bytesOf(const void* record, int size)
{
    return QByteArray(static_cast<const char*>(record), size);
}

} // namespace

// Only a channel of chn_type 0 whose device row exists is found. Any other channel reads as
// SVC_ERR_CAMERA_NOT_EXIST, like an absent id. found is written only when a row matches.
int LookUpCfgChannel(Store& store, CHN_ID id, CfgChannel& found)
{
    bool any = false;
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT c.dev_id, d.dev_type, d.state, c.state, c.people_count, c.name"
                       " FROM channel c JOIN device d ON d.id = c.dev_id"
                       " WHERE c.id = ? AND c.chn_type = 0"),
        {id}, [&](const QSqlQuery& q) {
            any = true;
            found.id = id;
            found.device = q.value(0).toLongLong();
            found.deviceType = q.value(1).toInt();
            found.deviceState = q.value(2).toInt();
            found.channelState = q.value(3).toInt();
            found.peopleCount = q.value(4).toInt();
            found.name = q.value(5).toString().toStdString();
        });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    return any ? 0 : SVC_ERR_CAMERA_NOT_EXIST;
}

// The device is checked first, so an offline device reports SVC_ERR_DEVICE_OFFLINE whatever the
// channel's state; channel state 0 alone counts as online.
int CfgChannelReachable(const CfgChannel& channel)
{
    if (!IsOnlineState(channel.deviceState))
        return SVC_ERR_DEVICE_OFFLINE;
    return channel.channelState == 0 ? 0 : SVC_ERR_CAMERA_OFFLINE;
}

// Zeroes caps and fills it from the device type alone. The recorder family returns early.
// kThermalType gets one stream with the GOP list. Every other type gets three streams.
void ChannelEncodeCapability(const CfgChannel& channel, tagVideoCapabilityInfo& caps)
{
    std::memset(&caps, 0, sizeof caps);
    const int type = channel.deviceType;
    if (isRecorderFamily(type)) {
        // Recorder streams keep the zeroed gopCount, so checkStream accepts only gop 0 for them.
        caps.formatCount = 2;
        caps.formats[0] = kFormatH264;
        caps.formats[1] = kFormatH265;
        caps.streamCount = 2;
        fillStreamCap(caps.streamCaps[0], 0, kRecorderMainSizes, 25, 0, 2);
        fillStreamCap(caps.streamCaps[1], 1, kRecorderSubSizes, 25, 0, 0);
        return;
    }
    caps.formatCount = 3;
    caps.formats[0] = kFormatH264;
    caps.formats[1] = kFormatH265;
    caps.formats[2] = kFormatMjpeg;
    caps.gopCount = 2;
    caps.gops[0] = 0;
    caps.gops[1] = 1;
    if (type == kThermalType) {
        caps.streamCount = 1;
        fillStreamCap(caps.streamCaps[0], 0, kThermalSizes, 25, 5, 0);
        return;
    }
    caps.streamCount = 3;
    fillStreamCap(caps.streamCaps[0], 0, kCameraMainSizes, 30, 5, 2);
    fillStreamCap(caps.streamCaps[1], 1, kCameraSubSizes, 25, 0, 1);
    fillStreamCap(caps.streamCaps[2], 2, kThirdSizes, 25, 0, 0);
}

// Offers 4 areas and fixed date and time format lists; the recorder family gets no font size
// choice.
void ChannelOsdCapability(const CfgChannel& channel, tagOsdCapabilities& caps)
{
    std::memset(&caps, 0, sizeof caps);
    caps.bSupport = 1;
    caps.bFontSize = isRecorderFamily(channel.deviceType) ? 0 : 1;
    caps.nAreaNum = 4;
    caps.nContentNum = 6;
    caps.bContent = 1;
    const int dates[] = {0, 1, 100, 101, 106, 107};
    const int times[] = {0, 1, 2, 5};
    caps.nDateFormatNum = std::size(dates);
    std::copy(std::begin(dates), std::end(dates), caps.nDateFormatList);
    caps.nTimeFormatNum = std::size(times);
    std::copy(std::begin(times), std::end(times), caps.nTimeFormatList);
    std::vector<int> contents = {1, 2, 12, 16, 17, 6, 7};
    // Type 14 goes in fourth place, before 16, only when the channel has a people count, giving 8
    // content types instead of 7.
    if (channel.peopleCount)
        contents.insert(contents.begin() + 3, 14);
    caps.nContentTypeNum = uint32_t(contents.size());
    std::copy(contents.begin(), contents.end(), caps.nContentTypeList);
}

// Resets every field, then sets the four picture levels to 128, inside the 0 to 255 range
// CheckImage accepts, and both noise filters to 64.
void DefaultImage(CImageBean& image)
{
    image = CImageBean();
    image.brightness = 128;
    image.saturation = 128;
    image.contrast = 128;
    image.sharpness = 128;
    image.denoise2D = 64;
    image.denoise3D = 64;
}

// Builds streamCountOf(type) enabled H.264 streams at 25 fps, stream i taking row i of the table.
// Example: the recorder family gets main 1280x720 at 2560 and sub 704x576 at 512, both listed in
// its capabilities.
void DefaultStreams(const CfgChannel& channel, tagVideoStreamInfoList& streams)
{
    std::memset(&streams, 0, sizeof streams);
    // The stream engine's pictures: main 1280x720, sub 704x576, third 352x288.
    const struct {
        uint32_t width, height, bitRate;
    } kinds[] = {{1280, 720, 2560}, {704, 576, 512}, {352, 288, 256}};
    streams.count = uint32_t(streamCountOf(channel.deviceType));
    for (uint32_t i = 0; i < streams.count; ++i) {
        tagVideoStreamInfo& s = streams.streams[i];
        s.enabled = 1;
        s.streamType = int32_t(i);
        s.encodeFormat = kFormatH264;
        s.width = kinds[i].width;
        s.height = kinds[i].height;
        s.bitRate = kinds[i].bitRate;
        s.bitRateType = 0;
        s.frameRate = 25;
        s.gop = 0;
        s.iFrameInterval = 50;
        s.quality = 5;
        s.smoothing = 5;
        s.smartCodec = 0;
    }
}

// Puts the four areas at fixed positions on the 0 to 9999 grid CheckOsdContent accepts, then
// enables areas by family.
void DefaultOsdContent(const CfgChannel& channel, tagOsdContent& content)
{
    std::memset(&content, 0, sizeof content);
    content.nAreaNum = 4;
    const int positions[4][2] = {{300, 300}, {300, 9000}, {6500, 9000}, {6500, 300}};
    for (int a = 0; a < 4; ++a) {
        content.stArea[a].nItemNum = 2;
        content.stArea[a].nPosX = positions[a][0];
        content.stArea[a].nPosY = positions[a][1];
    }
    // This family enables area 0 with date and time and area 1 with the name. Each area keeps
    // nItemNum 2, with its second item empty.
    if (isSingleChannelType(channel.deviceType)) {
        content.stArea[0].bEnable = 1;
        content.stArea[0].stItem[0].nType = 2; // date and time
        content.stArea[1].bEnable = 1;
        content.stArea[1].stItem[0].nType = 12; // name
        return;
    }
    // The second family's fixed areas: the camera name, the time, the people count.
    content.stArea[0].bEnable = 1;
    content.stArea[0].nItemNum = 1;
    content.stArea[0].stItem[0].nType = 12;
    CopyCfgText(content.stArea[0].stItem[0].szText, OSD_TEXT_SIZE, channel.name);
    content.stArea[1].bEnable = 1;
    content.stArea[1].nItemNum = 1;
    content.stArea[1].stItem[0].nType = 2;
    // The people-count item is placed in area 2, but that area's bEnable stays 0 from the memset.
    if (channel.peopleCount) {
        content.stArea[2].nItemNum = 1;
        content.stArea[2].stItem[0].nType = 14;
    }
}

// Font size 2 lies inside the 0 to 3 range CheckOsdStyle allows.
void DefaultOsdStyle(tagOsdContentStyle& style)
{
    std::memset(&style, 0, sizeof style);
    style.nFontSize = 2;
}

// All six levels must be 0 to 255 and mode 0 to 5; the first value out of range fails the whole
// record.
int CheckImage(const CImageBean& image)
{
    for (int32_t value : {image.brightness, image.saturation, image.contrast, image.sharpness,
                          image.denoise2D, image.denoise3D}) {
        if (value < 0 || value > 255)
            return SVC_ERR_INVALID_PARAM;
    }
    return image.mode >= 0 && image.mode <= 5 ? 0 : SVC_ERR_INVALID_PARAM;
}

int CheckStreams(const tagVideoCapabilityInfo& caps, const tagVideoStreamInfoList& streams)
{
    // A list of no streams would switch off every stream the camera has.
    if (streams.count > VIDEO_STREAM_MAX || (streams.count == 0 && caps.streamCount > 0))
        return SVC_ERR_INVALID_PARAM;
    // A stream is checked against the capability of its streamType, not its index; the first
    // failing stream decides the result.
    for (uint32_t i = 0; i < streams.count; ++i) {
        const tagVideoStreamInfo& s = streams.streams[i];
        // A record of a stream the channel does not have is kept as sent.
        const tagVideoStreamCapability* cap = capOfStream(caps, s.streamType);
        if (!cap)
            continue;
        if (const int rc = checkStream(caps, *cap, s))
            return rc;
    }
    return 0;
}

int CheckOsdContent(const tagOsdCapabilities& caps, const tagOsdContent& content)
{
    if (content.nAreaNum > std::min<uint32_t>(caps.nAreaNum, OSD_AREA_MAX))
        return SVC_ERR_INVALID_PARAM;
    // Areas past nAreaNum are not checked. Within an area, every slot up to OSD_ITEM_MAX is
    // scanned, and an item of type 0 counts as empty.
    for (uint32_t a = 0; a < content.nAreaNum; ++a) {
        const tagOsdAreaContent& area = content.stArea[a];
        if (area.nItemNum > OSD_ITEM_MAX || area.nPosX < 0 || area.nPosX > 9999
            || area.nPosY < 0 || area.nPosY > 9999 || area.bEnable < 0 || area.bEnable > 1)
            return SVC_ERR_INVALID_PARAM;
        for (uint32_t i = 0; i < OSD_ITEM_MAX; ++i) {
            const tagOsdItem& item = area.stItem[i];
            if (item.nType == 0)
                continue;
            // A used slot at or past nItemNum fails, so items must sit inside the declared count.
            if (i >= area.nItemNum)
                return SVC_ERR_INVALID_PARAM;
            // The text must end in a zero within OSD_TEXT_SIZE bytes.
            if (::strnlen(item.szText, OSD_TEXT_SIZE) == OSD_TEXT_SIZE)
                return SVC_ERR_INVALID_PARAM;
            // The type is looked for in at most the first 26 entries of the offered list.
            if (!listHolds(caps.nContentTypeList, caps.nContentTypeNum, 26, item.nType))
                return SVC_ERR_ENCODE_NOT_SUPPORTED;
        }
    }
    return 0;
}

// Each alignment must be 0 or 1. Font size is checked only when the capabilities offer it, so the
// recorder family passes any value. Date and time formats are searched in at most 15 and 7
// entries.
int CheckOsdStyle(const tagOsdCapabilities& caps, const tagOsdContentStyle& style)
{
    for (int32_t align : style.nAlign) {
        if (align < 0 || align > 1)
            return SVC_ERR_INVALID_PARAM;
    }
    if (caps.bFontSize && (style.nFontSize < 0 || style.nFontSize > 3))
        return SVC_ERR_INVALID_PARAM;
    if (!listHolds(caps.nDateFormatList, caps.nDateFormatNum, 15, style.nDateFormat)
        || !listHolds(caps.nTimeFormatList, caps.nTimeFormatNum, 7, style.nTimeFormat))
        return SVC_ERR_ENCODE_NOT_SUPPORTED;
    return 0;
}

// Returns true only when a row exists and its blob is exactly size bytes. ok separates a failed
// query from a missing or wrongly sized record; both of those return false with ok true.
bool ReadCfgRecord(Store& store, CHN_ID id, CfgColumn column, void* record, int size, bool& ok)
{
    QByteArray stored;
    ok = SelectRows(store,
                    QStringLiteral("SELECT %1 FROM channel_cfg WHERE chn_id = ?")
                        .arg(QLatin1String(columnName(column))),
                    {id}, [&stored](const QSqlQuery& q) { stored = q.value(0).toByteArray(); });
    if (!ok || stored.size() != size)
        return false;
    std::memcpy(record, stored.constData(), size_t(size));
    return true;
}

// Inserts the row if absent, then sets the one column, both through WriteInTransaction; the other
// columns of an existing row keep their values.
int WriteCfgRecord(Store& store, CHN_ID id, CfgColumn column, const QByteArray& bytes)
{
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        return RunStatement(q, QStringLiteral("INSERT OR IGNORE INTO channel_cfg(chn_id) VALUES(?)"),
                            {id})
               && RunStatement(q,
                               QStringLiteral("UPDATE channel_cfg SET %1 = ? WHERE chn_id = ?")
                                   .arg(QLatin1String(columnName(column))),
                               {bytes, id});
    });
}

// The same two statements on a bare database handle with no transaction of its own;
// SeedChannelSettings uses it.
bool WriteCfgRecord(QSqlDatabase& db, CHN_ID id, CfgColumn column, const QByteArray& bytes)
{
    QSqlQuery q(db);
    return RunStatement(q, QStringLiteral("INSERT OR IGNORE INTO channel_cfg(chn_id) VALUES(?)"),
                        {id})
           && RunStatement(q,
                           QStringLiteral("UPDATE channel_cfg SET %1 = ? WHERE chn_id = ?")
                               .arg(QLatin1String(columnName(column))),
                           {bytes, id});
}

// Zero-fills the field and copies at most size - 1 bytes, so a zero always follows. Example: size
// 8, with "abcde" followed by a 3-byte character at bytes 5 to 7. Length starts at 7 and backs off
// over bytes 7 and 6 to the lead byte at 5, copying "abcde".
void CopyCfgText(char* field, int size, const std::string& text)
{
    std::memset(field, 0, size_t(size));
    size_t length = std::min(text.size(), size_t(size - 1));
    // Never end inside a multi-byte character: back off over its continuation bytes.
    if (length < text.size()) {
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(field, text.data(), length);
}

// Writes sample records, each built by a Default function and then altered. It returns false at
// the first failed write or name query, and earlier writes stay in place.
bool SeedChannelSettings(QSqlDatabase& db)
{
    // NVR-08 Upgrade (a recorder, device 12): its second camera's sub stream is off, its
    // third runs above its ceiling.
    CfgChannel recorder;
    recorder.deviceType = 1;
    tagVideoStreamInfoList streams;
    DefaultStreams(recorder, streams);
    streams.streams[1].enabled = 0;
    if (!WriteCfgRecord(db, MakeChannelId(12, 1), CfgColumn::Streams, bytesOf(&streams, sizeof streams)))
        return false;
    DefaultStreams(recorder, streams);
    streams.streams[0].frameRate = 50;
    if (!WriteCfgRecord(db, MakeChannelId(12, 2), CfgColumn::Streams, bytesOf(&streams, sizeof streams)))
        return false;
    // EC Encoder (device 18): its second camera sends a main stream alone.
    CfgChannel camera;
    camera.deviceType = 16;
    DefaultStreams(camera, streams);
    streams.count = 1;
    if (!WriteCfgRecord(db, MakeChannelId(18, 1), CfgColumn::Streams, bytesOf(&streams, sizeof streams)))
        return false;
    // Its first camera keeps a second main record the configuration never shows.
    DefaultStreams(camera, streams);
    streams.streams[3] = streams.streams[0];
    streams.streams[3].variant = 1;
    streams.streams[3].width = 1920;
    streams.streams[3].height = 1080;
    streams.streams[3].bitRate = 4096;
    streams.count = 4;
    if (!WriteCfgRecord(db, MakeChannelId(18, 0), CfgColumn::Streams, bytesOf(&streams, sizeof streams)))
        return false;
    // OSD of the first family (Cloud NVR, device 25) and of the second (NVR-08's first camera).
    CfgChannel cloudNvr;
    cloudNvr.deviceType = 36868;
    tagOsdContent content;
    DefaultOsdContent(cloudNvr, content);
    content.stArea[2].bEnable = 1;
    content.stArea[2].stItem[0].nType = 1;
    CopyCfgText(content.stArea[2].stItem[0].szText, OSD_TEXT_SIZE, "云录像机 Cloud");
    if (!WriteCfgRecord(db, MakeChannelId(25, 0), CfgColumn::OsdContent, bytesOf(&content, sizeof content)))
        return false;
    QSqlQuery name(db);
    // The camera's name is read from the channel table so that the name area carries it; with no
    // row the name stays empty.
    if (!RunStatement(name, QStringLiteral("SELECT name FROM channel WHERE id = ?"), {MakeChannelId(12, 0)}))
        return false;
    if (name.next())
        recorder.name = name.value(0).toString().toStdString();
    DefaultOsdContent(recorder, content);
    content.stArea[3].bEnable = 1;
    content.stArea[3].stItem[0].nType = 1;
    CopyCfgText(content.stArea[3].stItem[0].szText, OSD_TEXT_SIZE, "Loading bay 装卸区");
    if (!WriteCfgRecord(db, MakeChannelId(12, 0), CfgColumn::OsdContent, bytesOf(&content, sizeof content)))
        return false;
    CImageBean image;
    DefaultImage(image);
    image.brightness = 150;
    image.mode = 2;
    return WriteCfgRecord(db, MakeChannelId(12, 0), CfgColumn::Image, bytesOf(&image, sizeof image));
}

} // namespace omnilo::svc
