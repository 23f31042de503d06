#pragma once

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace omnilo::svc {

// Copies the store's write-ahead log back into the file on a thread of its own. SQLite would
// do it inside the commit that crosses the log's limit, with a sync of the file, on whichever
// thread wrote: often the UI thread. The copy is passive: it never waits for a reader or a
// writer, and what it cannot copy yet waits for the next request.
class WalCheckpointer
{
public:
    // Frames in the log from which a commit asks for a copy, as SQLite's own default.
    static const int kFrames = 1000;

    WalCheckpointer() = default;
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Makes the connection's commits ask for a copy once its log holds kFrames frames.
    void watch(sqlite3* connection);
    // Forgets what was asked and waits for the copy under way: the file may go next.
    void closeFile();
    // Copies done since the checkpointer was made.
    int done() const { return m_done.load(); }
    // Keeps copies from starting while it is held, and waits for the one under way: a
    // checkpoint that truncates the log fails while another connection copies.
    std::unique_lock<std::mutex> holdCopies() { return std::unique_lock<std::mutex>(m_busy); }

private:
    static int walHook(void* self, sqlite3* connection, const char* db, int frames);
    void request(const QByteArray& path);
    void run();
    void copy(const QByteArray& path, quint64 generation);

    std::mutex m_mutex; // guards what follows, up to m_busy
    std::condition_variable m_wake;
    std::thread m_thread;
    QByteArray m_wanted; // the file of the copy asked for; empty when none waits
    quint64 m_generation = 0; // grows with each closeFile()
    bool m_stop = false;
    std::mutex m_busy; // held while a copy is under way
    std::atomic<int> m_done{0};
};

} // namespace omnilo::svc
