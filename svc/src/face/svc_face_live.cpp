// Smart subscriptions of the client's panes and the details of face alarms.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/svc_core.h"
#include "face/face_live.h"

using namespace omnilo::svc;

namespace {

// Only the face and vehicle kinds are accepted; each call below that takes a kind checks it here
// before reaching the subscription store.
bool smartKindValid(int kind)
{
    return kind == SMART_SUBSCRIBE_FACE || kind == SMART_SUBSCRIBE_VEHICLE;
}

} // namespace

int CServiceManager::SmartSubscribe(int kind, CHN_ID channel, N_HWND handle)
{
    SVC_ENTER("SmartSubscribe", kind, channel, handle);
    // Captures show what the camera sees: only a user who may watch it live subscribes.
    if (!smartKindValid(kind) || handle == 0
        || m_core->refusedOnChannel(kLiveViewRight, channel) != 0)
        return 0;
    // Gives 1 only when the store accepts the subscription; an invalid kind, a zero handle or a
    // refused live-view right gives 0 without touching the store.
    return m_core->smartSubscriptions().subscribe(kind, channel, handle) ? 1 : 0;
}

int CServiceManager::SmartUnsubscribe(int kind, N_HWND handle)
{
    SVC_ENTER("SmartUnsubscribe", kind, handle);
    if (!smartKindValid(kind))
        return 0;
    return m_core->smartSubscriptions().unsubscribe(kind, handle) ? 1 : 0;
}

int CServiceManager::SmartSubscribeGetList(int kind, std::list<long long>& channels)
{
    SVC_ENTER("SmartSubscribeGetList", kind);
    if (!smartKindValid(kind))
        return SVC_ERR_INVALID_PARAM;
    // Replaces the caller's list whole instead of appending to it.
    channels = m_core->smartSubscriptions().channels(kind);
    return 0;
}

int CServiceManager::SmartSubscribeClear()
{
    SVC_ENTER("SmartSubscribeClear");
    // Drops the subscriptions of every kind at once, with no kind check and no session check.
    m_core->smartSubscriptions().clear();
    return 0;
}

int CServiceManager::SmartSubscribeClear(int kind)
{
    SVC_ENTER("SmartSubscribeClear", kind);
    if (!smartKindValid(kind))
        return SVC_ERR_INVALID_PARAM;
    m_core->smartSubscriptions().clear(kind);
    return 0;
}

int CServiceManager::FaceGetAlarmDetial(long long id, int type, CFaceAlarmLogInfo& info)
{
    SVC_ENTER("FaceGetAlarmDetial", id, type);
    // An offline session is refused before any lookup is made.
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    CFaceAlarmLogInfo found;
    if (m_core->faceLive().alarmDetail(id, type, found) != 0)
        return SVC_ERR_NOT_FOUND;
    // The right can only be checked after the lookup, because it is checked on the alarm's own
    // channel; on any refusal the caller's info is left untouched.
    if (const int rc = m_core->requireChannelRight(kLiveViewRight, found.nChnId))
        return rc;
    info = found;
    return 0;
}
