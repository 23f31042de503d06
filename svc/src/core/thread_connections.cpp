#include "core/thread_connections.h"

#include <QAtomicInteger>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThreadStorage>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace omnilo::svc {

// What a thread leaves behind: its serial number and the connection sets to tell when it ends.
// Deleted by QThreadStorage in the thread itself as it ends, adopted threads included.
struct ThreadMark
{
    quint64 serial = 0;
    std::vector<std::weak_ptr<ThreadConnections>> owners;

    ~ThreadMark()
    {
        for (const auto& owner : owners) {
            if (const auto connections = owner.lock())
                connections->threadEnded(serial);
        }
    }
};

namespace {

QAtomicInteger<quint64> g_nextSerial{1};
QAtomicInt g_nextId{1};

// Never destroyed, so that a thread ending late still finds it.
QThreadStorage<ThreadMark*>& marks()
{
    static auto* storage = new QThreadStorage<ThreadMark*>;
    return *storage;
}

ThreadMark& currentMark()
{
    QThreadStorage<ThreadMark*>& storage = marks();
    if (!storage.hasLocalData()) {
        auto* mark = new ThreadMark;
        mark->serial = g_nextSerial.fetchAndAddRelaxed(1);
        storage.setLocalData(mark);
    }
    return *storage.localData();
}

// The mark outlives many stores of a test process: forget those that are gone.
void addOwner(ThreadMark& mark, const std::shared_ptr<ThreadConnections>& owner)
{
    auto& owners = mark.owners;
    owners.erase(
        std::remove_if(owners.begin(), owners.end(), [](const auto& o) { return o.expired(); }),
        owners.end());
    for (const auto& o : owners) {
        if (o.lock() == owner)
            return;
    }
    owners.push_back(owner);
}

} // namespace

std::shared_ptr<ThreadConnections> ThreadConnections::Create()
{
    return std::shared_ptr<ThreadConnections>(new ThreadConnections);
}

ThreadConnections::ThreadConnections()
    : m_id(g_nextId.fetchAndAddRelaxed(1))
{
}

ThreadConnections::~ThreadConnections()
{
    removeAll();
}

QSqlDatabase ThreadConnections::local(const QString& path)
{
    ThreadMark& mark = currentMark();
    QMutexLocker lock(&m_mutex);
    const auto found = m_connections.constFind(mark.serial);
    if (found != m_connections.constEnd())
        return QSqlDatabase::database(found->name, false);

    addOwner(mark, shared_from_this());
    const QString name = QStringLiteral("omnilo_store_%1_%2").arg(m_id).arg(mark.serial);
    m_connections.insert(mark.serial, Connection{name, {}});
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (db.open()) {
        QSqlQuery pragma(db);
        pragma.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
        // With the store's write-ahead log: a crash may lose the last commit, never the file.
        pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
        // Searches read pages straight from the mapped file, which every connection shares,
        // rather than copying each one through a small cache of their own.
        pragma.exec(QStringLiteral("PRAGMA mmap_size = 268435456"));
        // SQLite calls it for transactions that write only, before they end.
        const QVariant handle = db.driver()->handle();
        if (qstrcmp(handle.typeName(), "sqlite3*") == 0) {
            sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
            sqlite3_commit_hook(connection, &ThreadConnections::countCommit, this);
            // Also for rows a rollback takes back: a needless count is only a re-read.
            sqlite3_update_hook(connection, &ThreadConnections::countRowChange, this);
            m_checkpointer.watch(connection);
        }
    }
    return db;
}

int ThreadConnections::countCommit(void* connections)
{
    auto* self = static_cast<ThreadConnections*>(connections);
    // Every write ends in a commit, also a statement outside a transaction: refused here, it
    // is rolled back whichever path wrote it.
    if (self->m_refuseWrites)
        return 1;
    ++self->m_changes;
    return 0; // lets the commit go on
}

void ThreadConnections::countRowChange(void* connections, int, const char*, const char* table,
                                       long long)
{
    // SQLite skips the hook for a DELETE without WHERE (its truncation): the store never
    // empties these tables that way, and a new site closes the store first.
    if (!table)
        return;
    auto* self = static_cast<ThreadConnections*>(connections);
    if (qstrcmp(table, "usr") == 0 || qstrncmp(table, "user_", 5) == 0)
        ++self->m_userChanges;
    else if (qstrcmp(table, "device") == 0 || qstrcmp(table, "channel") == 0)
        ++self->m_deviceChanges;
    else if (qstrcmp(table, "face_member") == 0)
        ++self->m_faceMemberChanges;
    else if (qstrcmp(table, "config") == 0)
        ++self->m_configChanges;
}

QSqlQuery& ThreadConnections::prepared(const QString& path, const QString& sql)
{
    QSqlDatabase db = local(path);
    QMutexLocker lock(&m_mutex);
    QSqlQuery*& query = m_connections[currentMark().serial].prepared[sql];
    if (!query) {
        query = new QSqlQuery(db);
        query->setForwardOnly(true);
        query->prepare(sql);
    }
    return *query;
}

void ThreadConnections::removeAll()
{
    m_checkpointer.closeFile();
    QMutexLocker lock(&m_mutex);
    for (Connection& connection : m_connections)
        remove(connection);
    m_connections.clear();
    ++m_changes; // the next connection may open another file
    ++m_userChanges;
    ++m_deviceChanges;
    ++m_faceMemberChanges;
    ++m_configChanges;
}

void ThreadConnections::threadEnded(quint64 serial)
{
    QMutexLocker lock(&m_mutex);
    auto found = m_connections.find(serial);
    if (found == m_connections.end())
        return;
    remove(*found);
    m_connections.erase(found);
}

void ThreadConnections::remove(Connection& connection)
{
    qDeleteAll(connection.prepared);
    connection.prepared.clear();
    QSqlDatabase::removeDatabase(connection.name);
}

} // namespace omnilo::svc
