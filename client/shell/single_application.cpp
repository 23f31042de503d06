#include "shell/single_application.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {
const int kConnectTimeoutMs = 500;
const int kKnockTimeoutMs = 1000;
} // namespace

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_serverName(InstanceName())
{
    CheckInstance();
}

QString SingleApplication::InstanceName()
{
    const QString forced = qEnvironmentVariable("OMNILO_INSTANCE_NAME");
    if (!forced.isEmpty())
        return forced;
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void SingleApplication::CheckInstance()
{
    m_running = false;
    {
        QLocalSocket socket;
        socket.connectToServer(m_serverName, QIODevice::ReadWrite);
        if (socket.waitForConnected(kConnectTimeoutMs)) {
            m_running = true; // the knock is all: nothing is written
            return;
        }
    }
    m_server = new QLocalServer(this);
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplication::newLocalConnection);
    if (!m_server->listen(m_serverName) &&
        m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // A name left behind by an instance that did not end cleanly.
        QLocalServer::removeServer(m_serverName);
        m_server->listen(m_serverName);
    }
}

bool SingleApplication::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleApplication::newLocalConnection()
{
    QLocalSocket* socket = m_server->nextPendingConnection();
    if (!socket)
        return;
    socket->waitForReadyRead(kKnockTimeoutMs);
    delete socket;
    if (m_activationWindow)
        m_activationWindow->activateWindow();
}
