/*
 * Wraps QApplication so that only one client runs per data folder. An InstanceGuard built from the
 * folder and the instance name reports whether another instance holds the name. Its knocked signal
 * arrives when a later start contacts this one, and newLocalConnection then brings the chosen
 * window to the front.
 */
#include "shell/single_application.h"

#include "shell/instance_guard.h"

#include "common_util.h"

#include <QWidget>

namespace {
QString ClientDataFolder()
{
    return QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str());
}
} // namespace

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_guard(new InstanceGuard(ClientDataFolder(), InstanceName(), this))
{
    // Every knock from the guard goes to newLocalConnection.
    connect(m_guard, &InstanceGuard::knocked, this, &SingleApplication::newLocalConnection);
}

bool SingleApplication::isRunning() const
{
    return m_guard->isRunning();
}

QString SingleApplication::serverName() const
{
    return m_guard->serverName();
}

QString SingleApplication::InstanceName()
{
    // A non-empty variable wins; an unset or empty one falls back to the name derived from the
    // data folder.
    const QString forced = qEnvironmentVariable("OMNILO_INSTANCE_NAME");
    if (!forced.isEmpty())
        return forced;
    return InstanceGuard::ServerNameFor(ClientDataFolder());
}

bool SingleApplication::isListening() const
{
    return m_guard->isListening();
}

void SingleApplication::newLocalConnection()
{
    // The QPointer turns null once the window is destroyed, so a knock after that does nothing.
    if (m_activationWindow) {
        // A minimized window is restored before it is raised, since raising alone would leave it
        // minimized.
        if (m_activationWindow->isMinimized())
            m_activationWindow->showNormal();
        m_activationWindow->raise();
        m_activationWindow->activateWindow();
    }
}
