/*
 * Reads and writes per-channel configuration records (image, encode streams, OSD content and OSD
 * style) in the store as raw bytes. Every call first looks up the channel, checks the remote
 * configuration right on its device and checks that device and channel answer. Getters start from
 * defaults, so a channel never written reads as its defaults. Setters validate against defaults or
 * capabilities derived from the channel before writing. A successful image write also pushes the
 * channel's picture values to the open stream sessions through RefreshPictureSettings.
 */
#include "service_manager.h"

#include "core/op_args.h"
#include "core/svc_core.h"
#include "site/channel_settings.h"
#include "stream/channel_picture.h"
#include "stream/play_channel.h"
#include "stream/stream_engine.h"

#include <cstring>

namespace omnilo::svc {

namespace {

// This is the right id handed to requireDeviceRight for every configuration call here.
const int kRemoteConfigRight = 700;

// The channel, the remote configuration right on its device, and a device and channel
// that answer.
int reachCfgChannel(SvcCore& core, long long channel, CfgChannel& found)
{
    // The checks run in order, lookup, then right, then reachability, and the first nonzero code
    // is returned.
    if (const int rc = LookUpCfgChannel(core.store(), channel, found))
        return rc;
    if (const int rc = core.requireDeviceRight(kRemoteConfigRight, found.device))
        return rc;
    return CfgChannelReachable(found);
}

// The stored record, or `fallback` for a channel never written.
template<class Record>
int readCfg(SvcCore& core, long long channel, CfgColumn column, Record& out, const Record& fallback)
{
    // stored starts as the fallback, so a read that finds no record leaves the defaults. Only a
    // failed read, with ok false, is an error.
    Record stored = fallback;
    bool ok = true;
    ReadCfgRecord(core.store(), channel, column, &stored, int(sizeof stored), ok);
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // Records travel as their raw sizeof bytes, both here and in writeCfg, so Record must be a
    // plain type.
    std::memcpy(&out, &stored, sizeof out);
    return 0;
}

template<class Record>
int writeCfg(SvcCore& core, long long channel, CfgColumn column, const Record& record)
{
    return WriteCfgRecord(core.store(), channel, column,
                          QByteArray(reinterpret_cast<const char*>(&record), int(sizeof record)));
}

} // namespace

void RefreshPictureSettings(SvcCore& core, CHN_ID channel)
{
    PlayChannel found;
    // If the play channel cannot be found, the sessions keep their current values.
    if (LookUpPlayChannel(core.store(), channel, found) == 0)
        core.streams().setPictureSettings(channel, found.brightness, found.contrast,
                                          found.saturation);
}

} // namespace omnilo::svc

using namespace omnilo::svc;

int CServiceManager::DevGetImageInfo(long long channel, CImageBean& info)
{
    SVC_ENTER("DevGetImageInfo", channel);
    CfgChannel found;
    if (const int rc = reachCfgChannel(*m_core, channel, found))
        return rc;
    CImageBean fallback;
    // The defaults fill the fallback in case the channel has no stored image record.
    DefaultImage(fallback);
    return readCfg(*m_core, channel, CfgColumn::Image, info, fallback);
}

int CServiceManager::DevSetImageInfo(long long channel, CImageBean& info)
{
    SVC_ENTER("DevSetImageInfo", channel, info.brightness, info.saturation, info.contrast,
              info.sharpness, info.denoise2D, info.denoise3D, info.mode);
    CfgChannel found;
    if (const int rc = reachCfgChannel(*m_core, channel, found))
        return rc;
    // An invalid record is rejected before anything is written.
    if (const int rc = CheckImage(info))
        return rc;
    const int rc = writeCfg(*m_core, channel, CfgColumn::Image, info);
    if (rc == 0)
        RefreshPictureSettings(*m_core, channel);
    return rc;
}

int CServiceManager::DecGetEncodeCapability(long long channel, tagVideoCapabilityInfo& caps)
{
    SVC_ENTER("DecGetEncodeCapability", channel);
    CfgChannel found;
    if (const int rc = reachCfgChannel(*m_core, channel, found))
        return rc;
    // The capability is derived from the channel itself, not from a stored record.
    ChannelEncodeCapability(found, caps);
    return 0;
}

int CServiceManager::DevGetEncodeInfo(long long channel, tagVideoStreamInfoList& streams)
{
    SVC_ENTER("DevGetEncodeInfo", channel);
    CfgChannel found;
    if (const int rc = reachCfgChannel(*m_core, channel, found))
        return rc;
    tagVideoStreamInfoList fallback;
    // The default stream list depends on the channel found, unlike the image defaults.
    DefaultStreams(found, fallback);
    return readCfg(*m_core, channel, CfgColumn::Streams, streams, fallback);
}

int CServiceManager::DevSetEncodeInfo(long long channel, tagVideoStreamInfoList& streams)
{
    SVC_ENTER("DevSetEncodeInfo", channel, streams.count);
    CfgChannel found;
    if (const int rc = reachCfgChannel(*m_core, channel, found))
        return rc;
    tagVideoCapabilityInfo caps;
    // Streams are validated against the capability of this same channel before they are stored.
    ChannelEncodeCapability(found, caps);
    if (const int rc = CheckStreams(caps, streams))
        return rc;
    return writeCfg(*m_core, channel, CfgColumn::Streams, streams);
}

int CServiceManager::DecGetOsdCapability(long long channel, tagOsdCapabilities& caps)
{
    SVC_ENTER("DecGetOsdCapability", channel);
    CfgChannel found;
    if (const int rc = reachCfgChannel(*m_core, channel, found))
        return rc;
    ChannelOsdCapability(found, caps);
    return 0;
}

int CServiceManager::DevGetOsdContentInfo(long long channel, tagOsdContent& content)
{
    SVC_ENTER("DevGetOsdContentInfo", channel);
    CfgChannel found;
    if (const int rc = reachCfgChannel(*m_core, channel, found))
        return rc;
    tagOsdContent fallback;
    DefaultOsdContent(found, fallback);
    return readCfg(*m_core, channel, CfgColumn::OsdContent, content, fallback);
}

int CServiceManager::DevSetOsdContentInfo(long long channel, tagOsdContent& content)
{
    SVC_ENTER("DevSetOsdContentInfo", channel, content.nAreaNum);
    CfgChannel found;
    if (const int rc = reachCfgChannel(*m_core, channel, found))
        return rc;
    tagOsdCapabilities caps;
    // OSD content and OSD style are both checked against the channel's OSD capability.
    ChannelOsdCapability(found, caps);
    if (const int rc = CheckOsdContent(caps, content))
        return rc;
    return writeCfg(*m_core, channel, CfgColumn::OsdContent, content);
}

int CServiceManager::DevGetOsdContentStyleInfo(long long channel, tagOsdContentStyle& style)
{
    SVC_ENTER("DevGetOsdContentStyleInfo", channel);
    CfgChannel found;
    if (const int rc = reachCfgChannel(*m_core, channel, found))
        return rc;
    tagOsdContentStyle fallback;
    DefaultOsdStyle(fallback);
    return readCfg(*m_core, channel, CfgColumn::OsdStyle, style, fallback);
}

int CServiceManager::DevSetOsdContentStyleInfo(long long channel, tagOsdContentStyle& style)
{
    SVC_ENTER("DevSetOsdContentStyleInfo", channel, style.nFontSize, style.nDateFormat,
              style.nTimeFormat);
    CfgChannel found;
    if (const int rc = reachCfgChannel(*m_core, channel, found))
        return rc;
    tagOsdCapabilities caps;
    ChannelOsdCapability(found, caps);
    if (const int rc = CheckOsdStyle(caps, style))
        return rc;
    return writeCfg(*m_core, channel, CfgColumn::OsdStyle, style);
}

int CServiceManager::AvSetOSDAreaRect(N_HWND handle, COSDArea* areas)
{
    SVC_ENTER("AvSetOSDAreaRect", handle);
    // Only the handle is checked; areas go to the stream engine as given.
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    m_core->streams().setOsdAreas(handle, areas);
    return 0;
}
