#include "shell/instance_guard.h"

#include "base/sys_log.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <unistd.h>

namespace {
const int kConnectTimeoutMs = 500;
const int kKnockTimeoutMs = 1000;
const char kLockFileName[] = "client.lock";
} // namespace

InstanceGuard::InstanceGuard(const QString& dataFolder, const QString& serverName, QObject* parent)
    : QObject(parent)
    , m_serverName(serverName)
{
    QDir().mkpath(dataFolder);
    m_lock = std::make_unique<QLockFile>(QDir(dataFolder).filePath(QLatin1String(kLockFileName)));
    // A lock left by a client that crashed is taken over: its process no longer exists.
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            m_running = true;
            Knock();
            return;
        }
        OMNILO_LOG(4, QStringLiteral("cannot lock the data folder %1 (error %2)")
                          .arg(dataFolder)
                          .arg(int(m_lock->error())));
    }
    Listen();
}

InstanceGuard::~InstanceGuard() = default;

QString InstanceGuard::ServerNameFor(const QString& dataFolder)
{
    const QByteArray key =
        QDir(dataFolder).absolutePath().toUtf8() + '\n' + QByteArray::number(uint(getuid()));
    const QString name = QStringLiteral("omnilo-")
                         + QString::fromLatin1(
                             QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(name);
    return name; // in the temp folder; the user id in the hash keeps users apart
}

bool InstanceGuard::isListening() const
{
    return m_server && m_server->isListening();
}

void InstanceGuard::Listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            socket->waitForReadyRead(kKnockTimeoutMs);
            delete socket;
            emit knocked();
        }
    });
    if (m_server->listen(m_serverName))
        return;
    // We hold the folder's lock, so whatever has the name is left over or not ours.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName))
        OMNILO_LOG(4, QStringLiteral("cannot listen on %1: %2; a second start cannot wake this one")
                          .arg(m_serverName, m_server->errorString()));
}

void InstanceGuard::Knock() const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName, QIODevice::ReadWrite);
    // No service log here: this process ends without touching the folder the first one holds.
    if (!socket.waitForConnected(kConnectTimeoutMs))
        qWarning().noquote() << "the running client did not answer on" << m_serverName;
}
