#pragma once

#include "channel_cfg_records.h"
#include "svc_types.h"

#include <QByteArray>
#include <QSqlDatabase>

#include <string>

namespace omnilo::svc {

class Store;

// A video channel whose settings are read or written, with what decides its defaults.
struct CfgChannel
{
    CHN_ID id = 0;
    DEV_ID device = 0;
    int deviceType = 0;
    int deviceState = 0;
    int channelState = 0;
    int peopleCount = 0;
    std::string name; // UTF-8
};

// 0; 2019 for an id that is no video channel; 1001 when the store fails.
int LookUpCfgChannel(Store& store, CHN_ID id, CfgChannel& found);
// 2005 the device is offline, 2020 the channel (any state but 0), else 0.
int CfgChannelReachable(const CfgChannel& channel);

// What the channel offers, by its device's type.
void ChannelEncodeCapability(const CfgChannel& channel, tagVideoCapabilityInfo& caps);
void ChannelOsdCapability(const CfgChannel& channel, tagOsdCapabilities& caps);

// What an unwritten channel reads.
void DefaultImage(CImageBean& image);
void DefaultStreams(const CfgChannel& channel, tagVideoStreamInfoList& streams);
void DefaultOsdContent(const CfgChannel& channel, tagOsdContent& content);
void DefaultOsdStyle(tagOsdContentStyle& style);

// The checks of a set, made on the whole record before anything is stored: 0, 2 for a
// value out of range, 2025 for a choice the channel does not offer.
int CheckImage(const CImageBean& image);
int CheckStreams(const tagVideoCapabilityInfo& caps, const tagVideoStreamInfoList& streams);
int CheckOsdContent(const tagOsdCapabilities& caps, const tagOsdContent& content);
int CheckOsdStyle(const tagOsdCapabilities& caps, const tagOsdContentStyle& style);

// The columns of table channel_cfg, one record each.
enum class CfgColumn { Image, Streams, OsdContent, OsdStyle };
// Fills `record` (of `size` bytes) from the stored column; false leaves it untouched when
// nothing of that size is stored. `ok` turns false when the store fails.
bool ReadCfgRecord(Store& store, CHN_ID id, CfgColumn column, void* record, int size, bool& ok);
// Stores the record whole: 0, or 1001.
int WriteCfgRecord(Store& store, CHN_ID id, CfgColumn column, const QByteArray& bytes);
// The same inside an open connection (seeding, test controls).
bool WriteCfgRecord(QSqlDatabase& db, CHN_ID id, CfgColumn column, const QByteArray& bytes);

// Copies UTF-8 text into a zero-terminated field, cut at a character boundary.
void CopyCfgText(char* field, int size, const std::string& text);

// The demo site's stored settings: a disabled sub stream, a main stream alone, a hidden
// second main record, a frame rate above its ceiling, OSD of both families.
bool SeedChannelSettings(QSqlDatabase& db);

} // namespace omnilo::svc
