#pragma once

#include "svc_types.h"

#include <QByteArray>
#include <QMetaType>

#include <list>
#include <map>
#include <string>

// The storage a recording comes from. Searches take a bit mask of these. Of int, so that
// the "no storage" value 65535 some callers pass stays a value of the type.
enum tagRecordSrc : int {
    REC_SRC_NONE = 0,
    REC_SRC_CENTER = 1,
    REC_SRC_DEVICE = 2,
    REC_SRC_BACKUP = 4,
    REC_SRC_LOCAL = 8, // the client's own recordings on this computer
};
using RECORD_SRC_E = tagRecordSrc;

// Record types of searches and plays; the event and analysis kinds 1-4 and 10-17 pass
// through unchanged.
enum tagRecordType {
    REC_TYPE_ALARM = 1,
    REC_TYPE_SMART = 5,  // motion search
    REC_TYPE_NORMAL = 18,
};

// How fast a recording download runs.
enum tagDownloadSpeed : int {
    DOWNLOAD_SPEED_NORMAL = 0,
    DOWNLOAD_SPEED_HIGH = 1,
    DOWNLOAD_SPEED_TOP = 2,
};

// One recording of a channel.
struct CRecordBean
{
    CHN_ID chnId = 0;
    N_TIME_T beginTime = 0;
    N_TIME_T endTime = 0;
    int recordSrc = REC_SRC_NONE; // tagRecordSrc
    int recordType = REC_TYPE_NORMAL;

    // Whether the recording covers the time (both ends included).
    bool IsInRange(int time) const { return time >= beginTime && time <= endTime; }

    bool operator==(const CRecordBean& o) const
    {
        return chnId == o.chnId && beginTime == o.beginTime && endTime == o.endTime
               && recordSrc == o.recordSrc && recordType == o.recordType;
    }
};
using RECORD_LIST = std::list<CRecordBean>;

// The request of AvRecordPlay: a channel's recordings within a window, played from a time.
struct CVideoRecordParam
{
    CHN_ID channel = 0;
    N_TIME_T windowBegin = 0;
    N_TIME_T windowEnd = 0;
    N_TIME_T playTime = 0;
    RECORD_LIST recordList;          // empty: the whole window counts as recorded
    int recordSrc = REC_SRC_CENTER;  // tagRecordSrc
    int recordType = REC_TYPE_NORMAL;
    int smartPlay = 0;               // 1 plays a smart-search result
};

// Day states of CRecMonthResult.
enum RecDayState {
    REC_DAY_NONE = 0,
    REC_DAY_ALARM = 1,  // the day holds alarm recordings
    REC_DAY_NORMAL = 2, // the day holds recordings, none of them alarm recordings
};

// A month query: on which days of a month the channels have recordings in one storage.
struct CRecMonthInfo
{
    std::list<CHN_ID> chnIds;
    tagRecordSrc recordSrc = REC_SRC_NONE;
    int year = 0;
    int month = 0;     // 1 to 12
    int requester = 0; // the asker's own value, carried back in the result
};

// The answer to a month query.
struct CRecMonthResult
{
    static constexpr int kDays = 32;

    int reserved = 0;         // carried along, never read
    int dayStatus[kDays] = {}; // dayStatus[0] belongs to day 1; RecDayState values
    std::list<CHN_ID> chnIds;
    tagRecordSrc recordSrc = REC_SRC_NONE;
    int year = 0;
    int month = 0;
    int requester = 0;

    // The state of a day of the month (1 to 31); 0 for any other day.
    int DayStatus(int day) const { return day >= 1 && day <= kDays ? dayStatus[day - 1] : 0; }
};

// A stored picture (snapshot) that a picture search found.
struct CSnapBean
{
    unsigned int chnIdLow = 0;  // the device part of the channel id
    unsigned int chnIdHigh = 0; // the channel index
    N_TIME_T snapTime = 0;
    std::string picPath; // UTF-8

    CHN_ID channelId() const
    {
        return static_cast<CHN_ID>((static_cast<unsigned long long>(chnIdHigh) << 32) | chnIdLow);
    }

    bool operator==(const CSnapBean& o) const
    {
        return chnIdLow == o.chnIdLow && chnIdHigh == o.chnIdHigh && snapTime == o.snapTime
               && picPath == o.picPath;
    }
};
using SNAP_LIST = std::list<CSnapBean>;

// A search request: channels, storage, record type and a time window.
struct CSearchRecordInfo
{
    std::list<CHN_ID> chnIds;
    int recordSrc = REC_SRC_NONE; // tagRecordSrc
    int recordType = REC_TYPE_NORMAL;
    N_TIME_T beginTime = 0;
    N_TIME_T endTime = 0;
};

// A named point in time of a channel's recordings.
struct CPlaybackTagInfo
{
    CHN_ID chnId = 0;
    std::string tagId; // given by the library when the tag is stored; empty before
    N_TIME_T tagTime = 0;
    std::string tagName; // UTF-8

    bool operator==(const CPlaybackTagInfo& o) const
    {
        return chnId == o.chnId && tagId == o.tagId && tagTime == o.tagTime
               && tagName == o.tagName;
    }
};
using RECORDTAG_LIST = std::list<CPlaybackTagInfo>;

// A span of a channel's recordings kept from being overwritten.
struct CPlaybackLockInfo
{
    CHN_ID chnId = 0;
    int recordSrc = REC_SRC_CENTER; // tagRecordSrc
    std::string lockId;             // given by the library when the lock is stored
    N_TIME_T beginTime = 0;
    N_TIME_T endTime = 0;
    std::string remarks; // UTF-8

    bool operator==(const CPlaybackLockInfo& o) const
    {
        return chnId == o.chnId && recordSrc == o.recordSrc && lockId == o.lockId
               && beginTime == o.beginTime && endTime == o.endTime && remarks == o.remarks;
    }
};
using RECORDLOCK_LIST = std::list<CPlaybackLockInfo>;

// The cells of a smart (motion) search area: 18 rows of 22, row after row; non-zero marked.
using N_BOOL = int;
constexpr int kSmartGridColumns = 22;
constexpr int kSmartGridRows = 18;

// One decoded picture of a handle in I420: Y rows of `width` bytes, U and V rows of
// (width + 1) / 2 bytes, one chroma row for two picture rows.
struct CVideoData
{
    int valid = 0; // non-zero when the record holds a picture
    int width = 0;
    int height = 0;
    QByteArray y;
    QByteArray u;
    QByteArray v;
};

// Records that travel in QVariants, queued signals and test data.
Q_DECLARE_METATYPE(RECORD_LIST)
