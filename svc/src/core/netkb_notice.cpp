/*
 * Posts a network-keyboard update event carrying the change kind in lParam2 to the NetKB topic; a
 * stopped dispatcher drops it.
 */
#include "core/netkb_notice.h"

#include "core/dispatcher.h"
#include "event_records.h"
#include "netkb_records.h"

#include <memory>

namespace omnilo::svc {

void RaiseNetKBUpdate(Dispatcher& dispatcher, long long kind)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_NETKB_UPDATE;
    event->lParam2 = kind;
    dispatcher.post(Dispatcher::TopicNetKB, event);
}

} // namespace omnilo::svc
