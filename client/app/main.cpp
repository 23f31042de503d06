#include "service_manager.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return 1;
    const int rc = svc->StartupService();
    QTextStream(stdout) << "Omnilo: the service library "
                        << (rc == 0 ? "started" : "failed to start")
                        << "; the main window is not built yet.\n";
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}
