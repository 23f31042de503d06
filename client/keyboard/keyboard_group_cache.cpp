/*
 * Holds the device groups read from the library as a shared, read-only list. Device-tree change
 * events arrive on the library's thread, mark the list stale and queue a single OnChanged on the
 * UI thread. While read-ahead is on, Prefetch starts a read on a pool thread, and OnReadFinished
 * takes its result. Read hands out the groups read ahead while they are still fresh, and otherwise
 * reads synchronously on the caller's thread.
 */
#include "keyboard/keyboard_group_cache.h"

#include "base/svc.h"

#include <QtConcurrent>

namespace {
const int kDeviceGroups = 1;
} // namespace

KeyboardGroupCache::KeyboardGroupCache(QObject* parent)
    : QObject(parent)
{
    connect(&m_reading, &QFutureWatcher<Result>::finished, this, &KeyboardGroupCache::OnReadFinished);
    // Without the event subscription the cache is never trusted: Read reads every time and
    // Prefetch does nothing.
    m_attached = Svc()->AttachServiceEvent(this, EVT_GROUP_DEVICE) == 0;
}

KeyboardGroupCache::~KeyboardGroupCache()
{
    if (m_attached)
        Svc()->DetachServiceEvent(this, EVT_GROUP_DEVICE);
    // Waits for any read still running, so its pool thread finishes before the object is
    // destroyed.
    m_reading.waitForFinished();
}

void KeyboardGroupCache::Update(CEventBean* event)
{
    if (!event || event->eventType != EVT_DEVICE_TREE_CHANGED)
        return;
    m_stale.store(true);
    // A burst of changes is one call.
    if (!m_changeQueued.exchange(true))
        QMetaObject::invokeMethod(this, &KeyboardGroupCache::OnChanged, Qt::QueuedConnection);
}

void KeyboardGroupCache::OnChanged()
{
    m_changeQueued.store(false);
    if (m_readAhead)
        Prefetch();
}

void KeyboardGroupCache::SetReadAhead(bool on)
{
    m_readAhead = on;
    if (on)
        Prefetch();
}

KeyboardGroupCache::Result KeyboardGroupCache::ReadGroups()
{
    auto groups = std::make_shared<std::list<CGroupBean>>();
    Result result;
    result.code = Svc()->GroupQueryElement(*groups, kDeviceGroups);
    if (result.code == 0)
        result.groups = groups;
    return result;
}

void KeyboardGroupCache::Prefetch()
{
    // Without events nothing says when the groups change: the picker reads at each opening.
    if (!m_attached || m_reading.isRunning())
        return;
    if (m_groups && !m_stale.load())
        return;
    // Cleared before the read starts, so an event that arrives during the read sets it again and
    // OnReadFinished reads once more.
    m_stale.store(false);
    m_reading.setFuture(QtConcurrent::run(&KeyboardGroupCache::ReadGroups));
}

bool KeyboardGroupCache::TakeRead()
{
    const QFuture<Result> future = m_reading.future();
    if (future.resultCount() == 0 && !future.isRunning())
        return false; // none ran, or its result was taken
    // result() blocks while the read is still running, so a Read during a read ahead waits for it
    // to finish.
    const Result result = future.result();
    m_reading.setFuture(QFuture<Result>());
    // A failed read keeps nothing; the next opening reads and shows the failure.
    m_groups = result.code == 0 ? result.groups : Groups();
    return true;
}

void KeyboardGroupCache::OnReadFinished()
{
    if (!TakeRead())
        return;
    // Changed while it read: read again.
    if (m_readAhead && m_stale.load() && m_groups)
        Prefetch();
}

int KeyboardGroupCache::Read(Groups& out)
{
    TakeRead();
    // exchange clears the stale mark as this read begins; a failed read sets it back so the next
    // Read tries again.
    const bool stale = m_stale.exchange(false);
    if (m_groups && m_attached && !stale) {
        out = m_groups;
        return 0;
    }
    const Result result = ReadGroups();
    // A failed read carries no groups, so the cache also drops what it held before.
    m_groups = result.groups;
    out = m_groups;
    if (result.code != 0)
        m_stale.store(true);
    return result.code;
}
