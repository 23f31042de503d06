#include "core/wal_checkpointer.h"

#include <sqlite3.h>

namespace omnilo::svc {

WalCheckpointer::~WalCheckpointer()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void WalCheckpointer::watch(sqlite3* connection)
{
    // Takes the place of SQLite's automatic copy on this connection.
    sqlite3_wal_hook(connection, &WalCheckpointer::walHook, this);
}

// Called by SQLite after each commit, in the committing thread: it only asks.
int WalCheckpointer::walHook(void* self, sqlite3* connection, const char* db, int frames)
{
    if (frames >= kFrames) {
        if (const char* file = sqlite3_db_filename(connection, db))
            static_cast<WalCheckpointer*>(self)->request(QByteArray(file));
    }
    return SQLITE_OK;
}

void WalCheckpointer::request(const QByteArray& path)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop || path.isEmpty())
            return;
        m_wanted = path;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void WalCheckpointer::closeFile()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wanted.clear();
        ++m_generation;
    }
    // A copy that began before stays on the file it opened; it ends before this returns.
    std::lock_guard<std::mutex> busy(m_busy);
}

void WalCheckpointer::run()
{
    for (;;) {
        QByteArray path;
        quint64 generation = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_wanted.isEmpty(); });
            if (m_stop)
                return;
            path.swap(m_wanted);
            generation = m_generation;
        }
        copy(path, generation);
    }
}

// A connection of its own for each copy: copies are rare, and none is left open on a file
// that the store closes or removes.
void WalCheckpointer::copy(const QByteArray& path, quint64 generation)
{
    std::lock_guard<std::mutex> busy(m_busy);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (generation != m_generation)
            return; // the file was closed since it was asked
    }
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(path.constData(), &connection, SQLITE_OPEN_READWRITE, nullptr)
        == SQLITE_OK) {
        // Closing it must not copy again, nor take the log away from the store.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                      nullptr)
            == SQLITE_OK)
            ++m_done;
    }
    sqlite3_close_v2(connection);
}

} // namespace omnilo::svc
