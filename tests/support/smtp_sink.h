#pragma once

#include <QByteArray>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

class QTcpSocket;

// A tiny SMTP server on 127.0.0.1, on a thread of its own, that keeps the letters it takes.
// It can refuse the login, all recipients or named ones, or hang after accepting a
// connection.
class SmtpSink
{
public:
    enum class Mode { Accept, RefuseAuth, RefuseRecipients, Hang };

    struct Letter
    {
        QByteArray from;
        QStringList recipients;
        QByteArray subject;  // as the header carries it
        QByteArray body;     // decoded
        std::chrono::steady_clock::time_point at;
    };

    explicit SmtpSink(Mode mode = Mode::Accept);
    ~SmtpSink();

    int port() const { return m_port; }
    std::vector<Letter> letters() const;
    int connections() const { return m_connections; }
    // Refuses this one recipient (550) from now on, taking the others.
    void refuseRecipient(const QString& address);
    // Lets a hanging connection go (it is closed).
    void release() { m_released = true; }

    // A port on 127.0.0.1 where nothing listens.
    static int ClosedPort();

private:
    void run();
    void serve(QTcpSocket& socket);

    Mode m_mode;
    std::atomic<int> m_port{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_released{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    std::vector<Letter> m_letters;
    QStringList m_refused;
    std::thread m_thread;
};
