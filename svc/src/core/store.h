#pragma once

#include <QMutex>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <memory>

class QSqlQuery;

namespace omnilo::svc {

class ConfigCopies;
class ThreadConnections;

// The site's store: one SQLite file in the data folder, reached through one connection
// per thread. Every use holds the store's lock, so operations are serialised.
class Store
{
public:
    enum Seed { DemoSite, Fixture };

    Store();
    ~Store();

    // Opens the file in the data folder: a new one is created and seeded, one of an older
    // version migrated. 0, or the code of the failure with its cause in error(); a file of
    // a newer version is refused untouched.
    int open();
    void close();
    bool isOpen() const;
    // Drops the file and seeds it again.
    bool reset(Seed seed);
    // Opens again the file the data folder holds now, of this program's version (test
    // controls put a site's files back).
    bool reopen(Seed seed);
    QString error() const;

    QMutex& mutex() { return m_mutex; }
    // The calling thread's connection, kept for the thread's life; the caller holds
    // mutex(). Invalid while the store is not open, so that nothing reads or writes a file
    // that was refused.
    QSqlDatabase db();
    QString path() const { return m_path; }
    int seedCount() const;
    // A query of the calling thread's connection, prepared once and kept for the
    // connection's life; the caller holds mutex(), binds every value before each exec and
    // calls finish() when done.
    QSqlQuery& prepared(const QString& sql);
    // Grows with every commit that writes and every close: what was read under the lock at
    // one count is still what the file holds while the count stays.
    quint64 changes() const;
    // The same for the rows of the users' tables only (and every close).
    quint64 userChanges() const;
    // The same for the rows of the device and channel tables only (and every close).
    quint64 deviceChanges() const;
    // The same for the rows of the face library members' table only (and every close).
    quint64 faceMemberChanges() const;
    // The same for the configuration records' table only (and every close).
    quint64 configChanges() const;
    // What ReadConfig read, kept with a lock of its own.
    ConfigCopies& configCopies() { return *m_configCopies; }
    // Copies of the write-ahead log into the file, done off the writing threads.
    int checkpoints() const;
    // A store that refuses every write, as a read-only or full disk does (test controls):
    // every commit that writes fails, whichever path wrote.
    void refuseWrites(bool refuse);
    bool writesRefused() const;

private:
    int openFile();
    int readVersion(int& version);
    int start(int version, Seed seed);
    int initialise(QSqlDatabase& conn, int version, Seed seed);
    int fail(int code, const QString& cause);

    mutable QMutex m_mutex{QMutex::Recursive};
    QString m_path;
    QString m_error;
    std::atomic<bool> m_open{false};
    bool m_opening = false; // db() serves open() and reset() before m_open
    std::shared_ptr<ThreadConnections> m_connections;
    std::unique_ptr<ConfigCopies> m_configCopies;
};

// What a copy of some of the store's rows was read at: the copy is current while the
// store's count of changes stays, by default of every change, or the count given of the
// tables the copy reads. Used under the store's lock.
class StoreReading
{
public:
    using Count = quint64 (Store::*)() const;
    explicit StoreReading(Count count = &Store::changes) : m_count(count) {}

    // The count this copy follows, now.
    quint64 count(const Store& store) const { return (store.*m_count)(); }
    bool current(const Store& store) const { return m_changes == count(store) + 1; }
    // Whether the copy was read at that count().
    bool currentAt(quint64 changes) const { return m_changes == changes + 1; }
    // The copy was read now.
    void taken(const Store& store) { m_changes = count(store) + 1; } // never 0, unread
    // Reads the copy again with read() when the store changed since: 0, or read()'s failure.
    template<class Read>
    int refresh(const Store& store, Read read)
    {
        if (current(store))
            return 0;
        if (const int rc = read())
            return rc;
        taken(store);
        return 0;
    }

private:
    Count m_count;
    quint64 m_changes = 0;
};

} // namespace omnilo::svc
