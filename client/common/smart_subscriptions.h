#pragma once

#include "play_records.h"
#include "svc_types.h"

#include <QList>

// The smart-event subscriptions of the live pages' panes (faces, plates).
namespace SmartSubscriptions {

// Follows a pane's play status: live play subscribes its channel for the kind, nothing playing
// drops the pane's subscription, other play types change nothing. True when the library
// reported a change; the kind's subscribed channels are then read anew into channels.
bool FollowPane(int kind, VIDEO_PLAY_TYPE_E type, CHN_ID channel, N_HWND wnd,
                QList<qint64>& channels);

} // namespace SmartSubscriptions
