/*
 * Registers with Qt's meta-type system the types the video panes send through queued connections,
 * once per process. Register wraps the whole set in std::call_once, so each pane can call it from
 * its constructor. Alias names such as CHN_ID and N_TIME_T are registered as names of qlonglong
 * and int, while the record types and their pointers go through RegisterAs under their normalised
 * spelling.
 */
#include "video/video_meta_types.h"
#include "video/fisheye_modes.h"

#include "video/playback_types.h"

#include "service_manager.h"

#include <QList>
#include <QMetaType>

#include <mutex>

namespace VideoMetaTypes {

namespace {

// The name is normalised first, so it matches the spelling moc writes into queued signal
// signatures; "CPlaybackTagInfo *" becomes "CPlaybackTagInfo*".
template<typename T> void RegisterAs(const char* name)
{
    qRegisterMetaType<T>(QMetaObject::normalizedType(name).constData());
}

// The records and containers of searches, tags, locks and frames, by value and by the
// pointers that hand them over between a pane's worker and its controller.
void RegisterRecordTypes()
{
    RegisterAs<CRecordBean>("CRecordBean");
    RegisterAs<CPlaybackTagInfo>("CPlaybackTagInfo");
    RegisterAs<CPlaybackLockInfo>("CPlaybackLockInfo");
    RegisterAs<CSearchRecordInfo>("CSearchRecordInfo");
    RegisterAs<CVideoData>("CVideoData");
    RegisterAs<RECORD_LIST>("RECORD_LIST");
    RegisterAs<RECORDTAG_LIST>("RECORDTAG_LIST");
    RegisterAs<RECORDLOCK_LIST>("RECORDLOCK_LIST");
    RegisterAs<CPlaybackTagInfo*>("CPlaybackTagInfo*");
    RegisterAs<CPlaybackLockInfo*>("CPlaybackLockInfo*");
    RegisterAs<CSearchRecordInfo*>("CSearchRecordInfo*");
    RegisterAs<CRecMonthInfo*>("CRecMonthInfo*");
    RegisterAs<CRecMonthResult*>("CRecMonthResult*");
    RegisterAs<RECORDTAG_LIST*>("RECORDTAG_LIST*");
    RegisterAs<RECORDLOCK_LIST*>("RECORDLOCK_LIST*");
    RegisterAs<N_BOOL*>("N_BOOL*");
    RegisterAs<QList<CHN_ID>*>("QList<CHN_ID>*");
    RegisterAs<DAY_RECORD_MAP*>("DAY_RECORD_MAP*");
    RegisterAs<ALARM_RECORD_MAP*>("ALARM_RECORD_MAP*");
    RegisterAs<CHN_RECORD_MAP*>("CHN_RECORD_MAP*");
    RegisterAs<CHN_SNAP_MAP*>("CHN_SNAP_MAP*");
    RegisterAs<CHN_TAG_MAP*>("CHN_TAG_MAP*");
    RegisterAs<CHN_LOCK_MAP*>("CHN_LOCK_MAP*");
    RegisterAs<SMART_RESULT*>("SMART_RESULT*");
}

} // namespace

void Register()
{
    static std::once_flag once;
    // call_once makes a concurrent first call wait until the one registration has finished.
    std::call_once(once, [] {
        qRegisterMetaType<N_HWND>("N_HWND");
        // Registers the typedef name as an alias of qlonglong, so queued signals declared with
        // CHN_ID find a registered type.
        qRegisterMetaType<qlonglong>("CHN_ID");
        qRegisterMetaType<int>("N_TIME_T");
        qRegisterMetaType<CEventBean*>("CEventBean*");
        qRegisterMetaType<RECORD_LIST*>("RECORD_LIST*");
        qRegisterMetaType<CRecordBean*>("CRecordBean*");
        qRegisterMetaType<RECORD_SRC_E>("RECORD_SRC_E");
        qRegisterMetaType<VIDEO_PLAY_TYPE_E>("VIDEO_PLAY_TYPE_E");
        qRegisterMetaType<FISHEYE_FIX_MODE_E>("FISHEYE_FIX_MODE_E");
        qRegisterMetaType<FISHEYE_PTZ_MODE_E>("FISHEYE_PTZ_MODE_E");
        RegisterRecordTypes();
    });
}

} // namespace VideoMetaTypes
