#include "video/video_meta_types.h"

#include "service_manager.h"

#include <QMetaType>

#include <mutex>

namespace VideoMetaTypes {

void Register()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<N_HWND>("N_HWND");
        qRegisterMetaType<qlonglong>("CHN_ID");
        qRegisterMetaType<int>("N_TIME_T");
        qRegisterMetaType<CEventBean*>("CEventBean*");
        qRegisterMetaType<RECORD_LIST*>("RECORD_LIST*");
        qRegisterMetaType<CRecordBean*>("CRecordBean*");
        qRegisterMetaType<RECORD_SRC_E>("RECORD_SRC_E");
        qRegisterMetaType<VIDEO_PLAY_TYPE_E>("VIDEO_PLAY_TYPE_E");
    });
}

} // namespace VideoMetaTypes
