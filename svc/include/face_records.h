#pragma once

#include <QByteArray>

#include <list>
#include <map>
#include <string>

// The face module's records. Texts are UTF-8; picture file names are in the local 8-bit
// encoding; pictures are encoded image files. Ids are 64-bit.

// Library type, also the list kind of an alarm.
enum tagFaceLibType : int {
    FACE_LIB_BLACK = 0,
    FACE_LIB_WHITE = 1,
};

// Kind of stored face record.
enum tagFaceRecordType : int {
    FACE_RECORD_PASS = 0,
    FACE_RECORD_ALARM = 1,
};

// Kind of smart subscription.
enum tagSmartSubscribeInfo : int {
    SMART_SUBSCRIBE_FACE = 0,
    SMART_SUBSCRIBE_VEHICLE = 1,
};

// The library keeps exactly this many custom attributes, indexes 1 to kFaceCustomPropertyCount.
constexpr int kFaceCustomPropertyCount = 5;
// At most this many libraries of both types together.
constexpr int kFaceLibLimit = 64;
// At most this many members in one library.
constexpr int kFaceMemberLimit = 100000;
// At most this many monitoring tasks of both types together.
constexpr int kFaceTaskLimit = 32;
// A task name holds 1 to this many characters.
constexpr int kFaceTaskNameMax = 20;
// A library name holds 1 to this many characters.
constexpr int kFaceLibNameMax = 20;
// Each text of a member (name, birth, native place, ID number, attribute values) holds at
// most this many characters.
constexpr int kFaceMemberTextMax = 64;
// The smallest photo, in pixels each way, that the comparison can use.
constexpr int kFacePhotoMinSide = 32;

// A face library. A record not yet stored has an id of 0.
struct CFaceLibInfo
{
    long long nId = 0;
    tagFaceLibType nType = FACE_LIB_BLACK;
    std::string strName;

    bool operator==(const CFaceLibInfo& o) const
    {
        return nId == o.nId && nType == o.nType && strName == o.strName;
    }
};

// A member of a face library.
struct CFaceInfo
{
    long long nId = 0;
    std::string strName;
    int nGender = 1;          // non-zero male
    std::string strBirth;     // "yyyy/M/d" as the member dialog writes it
    std::string strCountry;
    std::string strProvince;
    std::string strCity;
    int nIdType = 0;          // 0 ID card, 1 passport, 2 driver's licence, 3 other
    std::string strIdNo;
    std::string strLibPicName; // local 8-bit: the name the photo came with
    QByteArray byLibPic;
    std::map<long long, std::string> mapCustomProperty; // attribute index 1 to 5 -> value

    bool operator==(const CFaceInfo& o) const
    {
        return nId == o.nId && strName == o.strName && nGender == o.nGender
               && strBirth == o.strBirth && strCountry == o.strCountry
               && strProvince == o.strProvince && strCity == o.strCity && nIdType == o.nIdType
               && strIdNo == o.strIdNo && strLibPicName == o.strLibPicName
               && byLibPic == o.byLibPic && mapCustomProperty == o.mapCustomProperty;
    }
};

// A custom attribute definition.
struct CCustomProperty
{
    long long nIndex = 0; // 1 to 5
    int bEnable = 1;
    std::string strName;

    bool operator==(const CCustomProperty& o) const
    {
        return nIndex == o.nIndex && bEnable == o.bEnable && strName == o.strName;
    }
};

// One page of a library's members.
struct CFaceMemberQueryCond
{
    int nPageSize = 16;
    int nOffset = 0;
};

// A face monitoring task: one library compared on a set of cameras.
struct CFaceTaskInfo
{
    long long nId = -1;
    int nStatus = 1; // 1 enabled
    long long nLibId = 0;
    tagFaceLibType nLibType = FACE_LIB_BLACK;
    std::string strName;
    std::string strRemark;
    int nThreshold = 80; // percent
    std::list<long long> listChnId;
    int nBeginTime = 0;
    int nEndTime = 0;

    bool operator==(const CFaceTaskInfo& o) const
    {
        return nId == o.nId && nStatus == o.nStatus && nLibId == o.nLibId
               && nLibType == o.nLibType && strName == o.strName && strRemark == o.strRemark
               && nThreshold == o.nThreshold && listChnId == o.listChnId
               && nBeginTime == o.nBeginTime && nEndTime == o.nEndTime;
    }
};

// A face capture: the payload of face capture events. The face rectangle is two corners in
// ten-thousandths of the scene picture.
struct CFaceSnapLogInfo
{
    long long nId = 0;
    int nTime = 0;
    std::string strAlarmSrc;
    std::string strSnapPicName;
    QByteArray bySnapPic;
    std::string strFacePicName;
    QByteArray byFacePic;
    int nFaceLeft = 0;
    int nFaceTop = 0;
    int nFaceRight = 0;
    int nFaceBottom = 0;

    bool operator==(const CFaceSnapLogInfo& o) const
    {
        return nId == o.nId && nTime == o.nTime && strAlarmSrc == o.strAlarmSrc
               && strSnapPicName == o.strSnapPicName && bySnapPic == o.bySnapPic
               && strFacePicName == o.strFacePicName && byFacePic == o.byFacePic
               && nFaceLeft == o.nFaceLeft && nFaceTop == o.nFaceTop
               && nFaceRight == o.nFaceRight && nFaceBottom == o.nFaceBottom;
    }
};

// A stored face alarm or pass-through capture; the payload of face alarm events.
struct CFaceAlarmLogInfo
{
    long long nId = 0;
    int nTime = 0;
    tagFaceLibType nLibType = FACE_LIB_BLACK;
    long long nChnId = 0;
    std::string strAlarmSrc;
    unsigned int nSimilarity = 0;
    std::string strSnapPicName;
    QByteArray bySnapPic;
    std::string strFacePicName;
    QByteArray byFacePic;
    int nFaceLeft = 0;
    int nFaceTop = 0;
    int nFaceRight = 0;
    int nFaceBottom = 0;
    CFaceInfo faceInfo; // the matched member

    bool operator==(const CFaceAlarmLogInfo& o) const
    {
        return nId == o.nId && nTime == o.nTime && nLibType == o.nLibType && nChnId == o.nChnId
               && strAlarmSrc == o.strAlarmSrc && nSimilarity == o.nSimilarity
               && strSnapPicName == o.strSnapPicName && bySnapPic == o.bySnapPic
               && strFacePicName == o.strFacePicName && byFacePic == o.byFacePic
               && nFaceLeft == o.nFaceLeft && nFaceTop == o.nFaceTop
               && nFaceRight == o.nFaceRight && nFaceBottom == o.nFaceBottom
               && faceInfo == o.faceInfo;
    }
};

// An entry of the live page's blacklist alarm list.
struct CFaceBalckAlarmInfo
{
    long long nId = 0;
    long long nChnId = 0;
    unsigned int nSimilarity = 0;
    std::string strName;
    std::string strTime;
    std::string strIdNo;
    std::string strAlarmSrc;
};

// An entry of the live page's whitelist alarm list.
struct CFaceWhiteAlarmInfo
{
    long long nId = 0;
    long long nChnId = 0;
    std::string strTime;
    std::string strAlarmSrc;
};
