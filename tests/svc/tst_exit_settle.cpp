// A program that ends without CleanupService: the application object's end waits for the
// alarms and operation-log entries still on their way into the store, so none is being
// written while the process winds down (after Qt has dropped its connections), and the
// screen thread is no longer running.
#include "service_manager.h"
#include "svc_test_control.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The operation log's writer reports entries it could not store, or lost at its stop.
bool OperationLogRefused()
{
    for (const SvcTest::LogLine& line : SvcTest::LogLines()) {
        if (line.text.find("operation-log") != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    constexpr int kAlarms = 400;
    {
        QCoreApplication app(argc, argv);
        if (!SvcTest::ResetStore(SvcTest::Site::Demo)) {
            std::fprintf(stderr, "FAIL: no store\n");
            return 1;
        }
        if (CServiceManager::GetInstance()->StartupService() != 0) {
            std::fprintf(stderr, "FAIL: startup\n");
            return 1;
        }
        if (!SvcTest::ScreenPowerRunning()) {
            std::fprintf(stderr, "FAIL: the screen clock did not start\n");
            return 1;
        }
        for (int i = 0; i < kAlarms; ++i) {
            CAlarmBean alarm;
            alarm.alarmType = 501;
            alarm.sourceId = (3LL << 32) | 2;
            alarm.sourceName = "Gate";
            alarm.alarmTime = "2024-05-01 08:00:00";
            alarm.level = 2;
            SvcTest::InjectAlarm(alarm);
        }
        // Left on their way: the writer still has them when the application ends.
        SvcTest::PostOperationLog(3000, 7);
    }
    const long long pending = SvcTest::PendingAlarms();
    if (pending != 0) {
        std::fprintf(stderr, "FAIL: %lld alarms still on their way after the application ended\n",
                     pending);
        return 1;
    }
    if (OperationLogRefused()) {
        std::fprintf(stderr, "FAIL: operation-log entries were refused or lost at the end\n");
        return 1;
    }
    if (SvcTest::ScreenPowerRunning()) {
        std::fprintf(stderr, "FAIL: the screen thread outlived the application\n");
        return 1;
    }
    std::printf("PASS: every alarm settled when the application ended\n");
    return 0;
}
