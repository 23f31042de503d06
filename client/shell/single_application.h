#pragma once

#include <QApplication>
#include <QPointer>

class QLocalServer;

// The application object of the one running instance. While it is built it knocks at the
// local socket named after the executable: an answer means another instance runs;
// otherwise it listens there itself.
class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int& argc, char** argv);

    bool isRunning() const { return m_running; }
    QString serverName() const { return m_serverName; }
    // The window a knock brings to the front; none by default.
    void setActivationWindow(QWidget* window) { m_activationWindow = window; }
    bool isListening() const;

    // The socket name: the executable's file name, unless OMNILO_INSTANCE_NAME names another
    // (tests running side by side).
    static QString InstanceName();

public slots:
    void newLocalConnection();

private:
    void CheckInstance();

    QPointer<QWidget> m_activationWindow; // not owned
    bool m_running = false;
    QLocalServer* m_server = nullptr; // child
    QString m_serverName;
};
