/*
 * Decides the broadcast form's channel list and row texts without touching widgets. MergeTicked
 * takes the ticks as they are up to 128. Beyond that, it keeps the current list, appends ticked
 * ids it lacks until the list reaches 128, and asks for the tree to be ticked again.
 */
#include "audio/broadcast_rules.h"

#include "audio/broadcast_form.h"
#include "common/txt_err_code.h"

#include "device_records.h"

namespace BroadcastRules {

Merge MergeTicked(const QList<qlonglong>& current, const QList<qlonglong>& ticked)
{
    Merge m;
    if (ticked.size() <= kMaxChannels) {
        m.list = ticked;
        return m;
    }
    // Example: with 120 current ids and 130 ticked, being those 120 plus 10 others, 8 others are
    // appended; at the next id the list holds 128 and limitHit is set. A current list already at
    // 128 sets limitHit at the first id.
    m.list = current;
    m.retick = true;
    for (qlonglong id : ticked) {
        if (m.list.size() >= kMaxChannels) {
            m.limitHit = true;
            break;
        }
        if (!m.list.contains(id))
            m.list.append(id);
    }
    return m;
}

QString TypeText(int audioKind)
{
    return audioKind != 0 ? BroadcastForm::tr("IPC") : BroadcastForm::tr("NVR");
}

QString StatusText(bool broadcastInUse, int result)
{
    if (!broadcastInUse)
        return QString();
    // A member with a non-zero result shows its error text instead of the in-use text.
    if (result != 0)
        return TxtErrCode::GetInstance()->GetErrTextNoStop(result);
    return BroadcastForm::tr("Broadcast in use");
}

bool AudioShownOn(bool broadcastInUse, int result, int capFlags)
{
    return broadcastInUse && result == 0 && (capFlags & CHN_CAP_BROADCAST_VOICE) != 0;
}

} // namespace BroadcastRules
