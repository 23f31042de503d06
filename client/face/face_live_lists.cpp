/*
 * Builds the blacklist and whitelist list entries of one face alarm, each with the alarm's time
 * turned into local time text; the page's list rules then file these entries.
 */
#include "face/face_live_lists.h"

#include "common_util.h"

namespace FaceLiveLists {

CFaceBalckAlarmInfo BlackEntry(const CFaceAlarmLogInfo& alarm)
{
    CFaceBalckAlarmInfo entry;
    entry.nId = alarm.nId;
    entry.nChnId = alarm.nChnId;
    entry.nSimilarity = alarm.nSimilarity;
    entry.strName = alarm.faceInfo.strName;
    entry.strTime = CCommonUtil::GetLocalTimeString(alarm.nTime);
    entry.strIdNo = alarm.faceInfo.strIdNo;
    entry.strAlarmSrc = alarm.strAlarmSrc;
    return entry;
}

// Only id, channel, time and source are carried: name, ID number and similarity keep the entry
// type's defaults.
CFaceWhiteAlarmInfo WhiteEntry(const CFaceAlarmLogInfo& alarm)
{
    CFaceWhiteAlarmInfo entry;
    entry.nId = alarm.nId;
    entry.nChnId = alarm.nChnId;
    entry.strTime = CCommonUtil::GetLocalTimeString(alarm.nTime);
    entry.strAlarmSrc = alarm.strAlarmSrc;
    return entry;
}

} // namespace FaceLiveLists
