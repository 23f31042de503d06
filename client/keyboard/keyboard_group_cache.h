#pragma once

#include "device_records.h"
#include "event_records.h"
#include "observer.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <list>
#include <memory>

// The device groups with their cameras, as the keyboard's camera picker offers them: read from
// the library once, and again only after it reports a change of the device tree, so that
// opening the picker does not read the whole site each time. While the page that opens the
// picker shows, the groups are read ahead on a pool thread.
class KeyboardGroupCache : public QObject, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    using Groups = std::shared_ptr<const std::list<CGroupBean>>;

    explicit KeyboardGroupCache(QObject* parent = nullptr);
    ~KeyboardGroupCache() override;

    // Called on the library's thread: marks the groups read so far as old and, reading ahead,
    // asks for a new read on the UI thread.
    void Update(CEventBean* event) override;

    // While on, the groups are read ahead: now, and after each change.
    void SetReadAhead(bool on);
    // The groups: those read ahead (waiting for a read that runs), else read now when none
    // were read or the tree changed since. The code of a failed read, which keeps nothing.
    int Read(Groups& out);

private:
    struct Result
    {
        int code = 0;
        Groups groups;
    };
    static Result ReadGroups();
    // Reads the groups on a pool thread unless they are fresh or a read runs.
    void Prefetch();
    void OnChanged();
    // Takes the result of the read ahead; false when none had run.
    bool TakeRead();
    void OnReadFinished();

    // Set before a read begins, so that a change during the read makes the next one read.
    std::atomic_bool m_stale{true};
    std::atomic_bool m_changeQueued{false};
    bool m_readAhead = false;
    Groups m_groups; // UI thread only
    QFutureWatcher<Result> m_reading;
    bool m_attached = false;
};
