/*
 * Runs an SMTP server for tests on a background thread that takes one connection at a time and
 * passes it to serve, which answers each command line by line and stores every finished letter.
 * The letter list and the refused list are shared with letters and refuseRecipient under one
 * mutex, while the port, the connection count and the stop and release flags are atomics.
 */
#include "smtp_sink.h"

#include <QTcpServer>
#include <QTcpSocket>

SmtpSink::SmtpSink(Mode mode)
    : m_mode(mode)
{
    // ready lives on the constructor's stack; the wait below keeps it alive until the thread sets
    // it, and the thread never touches it afterwards.
    std::atomic<bool> ready{false};
    m_thread = std::thread([this, &ready] {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        m_port = server.serverPort();
        ready = true;
        while (!m_stop) {
            // Waiting in 50 ms turns lets the loop notice m_stop soon after the destructor sets
            // it.
            if (!server.waitForNewConnection(50))
                continue;
            QTcpSocket* socket = server.nextPendingConnection();
            ++m_connections;
            serve(*socket);
            socket->disconnectFromHost();
            delete socket;
        }
    });
    while (!ready)
        std::this_thread::yield();
}

SmtpSink::~SmtpSink()
{
    m_stop = true;
    // Setting m_released too ends a Hang connection, which otherwise waits only on its client, so
    // join cannot block on it.
    m_released = true;
    m_thread.join();
}

std::vector<SmtpSink::Letter> SmtpSink::letters() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_letters;
}

void SmtpSink::refuseRecipient(const QString& address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refused << address;
}

int SmtpSink::ClosedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    // The port was free a moment ago and has no listener once this returns.
    const int port = server.serverPort();
    server.close();
    return port;
}

namespace {

bool readSmtpLine(QTcpSocket& socket, QByteArray& line, const std::atomic<bool>& stop)
{
    while (!socket.canReadLine()) {
        if (stop || socket.state() != QAbstractSocket::ConnectedState)
            return false;
        socket.waitForReadyRead(50);
    }
    line = socket.readLine();
    // canReadLine guarantees a newline, so this drops either CRLF or a bare LF.
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    return true;
}

void replySmtp(QTcpSocket& socket, const QByteArray& text)
{
    socket.write(text + "\r\n");
    socket.waitForBytesWritten(1000);
}

} // namespace

void SmtpSink::serve(QTcpSocket& socket)
{
    // A hanging sink never greets, so the client waits for the 220 until release, the destructor
    // or its own disconnect.
    if (m_mode == Mode::Hang) {
        while (!m_released && socket.state() == QAbstractSocket::ConnectedState)
            socket.waitForReadyRead(50);
        return;
    }
    replySmtp(socket, "220 sink ready");
    Letter letter;
    QByteArray line;
    while (readSmtpLine(socket, line, m_stop)) {
        // Only the first four characters pick the command, in any case; commands not matched
        // below, such as RSET, get a plain 250.
        const QByteArray verb = line.left(4).toUpper();
        if (verb == "EHLO" || verb == "HELO") {
            replySmtp(socket, "250-sink\r\n250 AUTH PLAIN");
        } else if (verb == "AUTH") {
            if (m_mode == Mode::RefuseAuth) {
                replySmtp(socket, "535 authentication failed");
            } else {
                // Without an initial response the credentials follow on a line of their own.
                if (line.split(' ').size() < 3) {
                    replySmtp(socket, "334 ");
                    if (!readSmtpLine(socket, line, m_stop))
                        return;
                }
                replySmtp(socket, "235 ok");
            }
        } else if (verb == "MAIL") {
            letter = Letter();
            letter.from = line.mid(line.indexOf(':') + 1).trimmed();
            replySmtp(socket, "250 ok");
        } else if (verb == "RCPT") {
            const QString recipient = QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
            bool refused = m_mode == Mode::RefuseRecipients;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                QString bare = recipient;
                // The refused list is matched without angle brackets, so "<a@b>" meets a refused
                // "a@b", while recipients keeps the brackets.
                bare.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
                refused = refused || m_refused.contains(bare);
            }
            if (refused) {
                replySmtp(socket, "550 no such user");
            } else {
                letter.recipients << recipient;
                replySmtp(socket, "250 ok");
            }
        } else if (verb == "DATA") {
            replySmtp(socket, "354 go on");
            QByteArray data;
            while (readSmtpLine(socket, line, m_stop) && line != ".")
                data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
            const int split = data.indexOf("\r\n\r\n");
            for (const QByteArray& header : data.left(split).split('\n')) {
                if (header.startsWith("Subject: "))
                    letter.subject = header.mid(9).trimmed();
            }
            // The body is everything after the first blank line, decoded from base64.
            letter.body = QByteArray::fromBase64(data.mid(split + 4));
            letter.at = std::chrono::steady_clock::now();
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_letters.push_back(letter);
            }
            replySmtp(socket, "250 queued");
        } else if (verb == "QUIT") {
            replySmtp(socket, "221 bye");
            return;
        } else {
            replySmtp(socket, "250 ok");
        }
    }
}
