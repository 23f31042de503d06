#pragma once

#include <QApplication>
#include <QPointer>

class InstanceGuard;

// The application object of the one running client per data folder (InstanceGuard): a second
// start wakes the first and ends.
class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int& argc, char** argv);

    bool isRunning() const;
    QString serverName() const;
    // The window a knock brings to the front; none by default.
    void setActivationWindow(QWidget* window) { m_activationWindow = window; }
    bool isListening() const;

    // The socket name: private to the user and the data folder, unless OMNILO_INSTANCE_NAME
    // names another (tests running side by side).
    static QString InstanceName();

public slots:
    void newLocalConnection();

private:
    QPointer<QWidget> m_activationWindow; // not owned
    InstanceGuard* m_guard = nullptr;     // child
};
