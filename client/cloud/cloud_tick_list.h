#pragma once

#include "device_records.h"

#include <QList>

#include <functional>

// The ticks of a cloud device list: device ids in ticking order, each at most once, and the
// rules every list of the family applies to them. Widget-free.
class CloudTickList
{
public:
    const QList<qint64>& ids() const { return m_ids; }
    bool contains(qint64 id) const { return m_ids.contains(id); }
    int size() const { return m_ids.size(); }
    void tick(qint64 id);
    void untick(qint64 id);
    void clear() { m_ids.clear(); }
    // The header press: every visible row ticked, unless every device was ticked (the sizes
    // are compared, not the contents), in which case none.
    void toggleAll(int deviceCount, const QList<qint64>& visibleIds);

    // The devices a time sync takes, in ticking order: those qualify says yes to.
    QList<qint64> syncChoice(const std::function<bool(qint64)>& qualifies) const;
    // The managed lists' limit: the managed count plus the ticked ids stays within limit.
    bool fitsManagedLimit(qint64 managedCount, int limit) const
    {
        return managedCount + m_ids.size() <= limit;
    }

private:
    QList<qint64> m_ids;
};

// The online set of the cloud lists.
inline bool IsCloudOnline(int status)
{
    return status == 0 || status == 2014 || status == 5095;
}
