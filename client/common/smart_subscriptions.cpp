/*
 * Changes a pane's smart-event subscription through the service, and refreshes the caller's
 * channel list from the service only when the service reports a change.
 */
#include "common/smart_subscriptions.h"

#include "base/svc.h"

namespace SmartSubscriptions {

bool FollowPane(int kind, VIDEO_PLAY_TYPE_E type, CHN_ID channel, N_HWND wnd,
                QList<qint64>& channels)
{
    int changed = 0;
    // Play types are compared as numbers: 2 subscribes the channel for the pane, 0 drops the
    // pane's subscription.
    if (int(type) == 2)
        changed = Svc()->SmartSubscribe(kind, channel, wnd);
    else if (int(type) == 0)
        changed = Svc()->SmartUnsubscribe(kind, wnd);
    // A zero result, or any other play type, leaves channels as it was.
    if (changed == 0)
        return false;
    std::list<long long> list;
    Svc()->SmartSubscribeGetList(kind, list);
    channels = QList<qint64>(list.begin(), list.end());
    return true;
}

} // namespace SmartSubscriptions
