#pragma once

#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QString>

#include "core/wal_checkpointer.h"

#include <atomic>
#include <memory>

class QSqlQuery;

namespace omnilo::svc {

struct ThreadMark;

// The store's SQLite connections, one a thread. A connection is named by a serial number its
// thread gets once, never by the thread object's address, so a thread that starts where an
// ended one stood never inherits its connection. A connection is removed as its thread ends,
// or with all the others when the store closes.
class ThreadConnections : public std::enable_shared_from_this<ThreadConnections>
{
public:
    static std::shared_ptr<ThreadConnections> Create();
    ~ThreadConnections();
    ThreadConnections(const ThreadConnections&) = delete;
    ThreadConnections& operator=(const ThreadConnections&) = delete;

    // The calling thread's connection to the file, opened on first use.
    QSqlDatabase local(const QString& path);
    // A query of the calling thread's connection, prepared once and kept while the
    // connection lives.
    QSqlQuery& prepared(const QString& path, const QString& sql);
    void removeAll();
    // Grows with every commit that writes, through any of the connections, and as they are
    // all removed.
    quint64 changes() const { return m_changes.load(); }
    // Grows with every row written to the users' tables ("usr", "user_..."), and as the
    // connections are all removed: what is resolved from a user's rights stays while it stays.
    quint64 userChanges() const { return m_userChanges.load(); }
    // The same for the devices' and channels' tables ("device", "channel"): the site's
    // lists stay while it stays, whatever else is written (logins, the operation log).
    quint64 deviceChanges() const { return m_deviceChanges.load(); }
    // The same for the face library members' table ("face_member").
    quint64 faceMemberChanges() const { return m_faceMemberChanges.load(); }
    // The same for the configuration records' table ("config").
    quint64 configChanges() const { return m_configChanges.load(); }
    // Copies of the write-ahead log into the file done off the writing threads.
    int checkpoints() const { return m_checkpointer.done(); }
    std::unique_lock<std::mutex> holdCopies() { return m_checkpointer.holdCopies(); }
    // Every commit that writes fails, through any of the connections, as on a full disk.
    void refuseWrites(bool refuse) { m_refuseWrites = refuse; }
    bool writesRefused() const { return m_refuseWrites.load(); }

private:
    friend struct ThreadMark;

    struct Connection
    {
        QString name;
        QHash<QString, QSqlQuery*> prepared; // by text; owned
    };

    ThreadConnections();
    void threadEnded(quint64 serial);
    static void remove(Connection& connection);
    static int countCommit(void* connections);
    static void countRowChange(void* connections, int, const char*, const char* table,
                               long long);

    const int m_id;
    QMutex m_mutex;                           // guards m_connections
    QHash<quint64, Connection> m_connections; // by thread serial
    std::atomic<quint64> m_changes{0};
    std::atomic<quint64> m_userChanges{0};
    std::atomic<quint64> m_deviceChanges{0};
    std::atomic<quint64> m_faceMemberChanges{0};
    std::atomic<quint64> m_configChanges{0};
    std::atomic<bool> m_refuseWrites{false};
    WalCheckpointer m_checkpointer; // outlives the connections that call it
};

} // namespace omnilo::svc
