#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One client per data folder: a lock file in the folder decides, a local server named after
// the user and the folder lets a second start wake the first. A second start never runs,
// also when the server name is taken by a stray file or another user's socket.
class InstanceGuard : public QObject
{
    Q_OBJECT
public:
    InstanceGuard(const QString& dataFolder, const QString& serverName, QObject* parent = nullptr);
    ~InstanceGuard() override;

    // True when another client holds the data folder: this one must end.
    bool isRunning() const { return m_running; }
    bool isListening() const;
    QString serverName() const { return m_serverName; }

    // A name private to this user and data folder: in XDG_RUNTIME_DIR when there is one.
    static QString ServerNameFor(const QString& dataFolder);

signals:
    void knocked();

private:
    void Listen();
    void Knock() const;

    QString m_serverName;
    bool m_running = false;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr; // child
};
