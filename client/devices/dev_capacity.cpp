/*
 * Counts the managed devices of a kind and checks an offer against the limit. Example: max 64 with
 * 60 managed leaves 4 places; offering 5 shows the "Up to" text and gives -1, while offering 3
 * gives 4.
 */
#include "devices/dev_capacity.h"

#include "base/svc.h"
#include "common/pop_info.h"

int DevCapacity::FreeFor(tagDeviceType kind, int max, int offered, const QString& fullText)
{
    std::list<long long> ids;
    Svc()->DevGetDeviceList(kind, ids);
    const int count = static_cast<int>(ids.size());
    if (count >= max) {
        PopInfo::Show(1, fullText);
        return -1;
    }
    const int free = max - count;
    if (offered > free) {
        PopInfo::Show(1, UpToText(max, free));
        return -1;
    }
    return free;
}

QString DevCapacity::UpToText(int max, int free)
{
    return tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment "
              "again.")
        .arg(max)
        .arg(free);
}
