// A program that ends without CleanupService: the application object's end waits for the
// alarms still on their way into the store, so none is being written while the process
// winds down, and the screen thread is no longer running.
#include "service_manager.h"
#include "svc_test_control.h"

#include <QCoreApplication>

#include <cstdio>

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
    }
    const long long pending = SvcTest::PendingAlarms();
    if (pending != 0) {
        std::fprintf(stderr, "FAIL: %lld alarms still on their way after the application ended\n",
                     pending);
        return 1;
    }
    if (SvcTest::ScreenPowerRunning()) {
        std::fprintf(stderr, "FAIL: the screen thread outlived the application\n");
        return 1;
    }
    std::printf("PASS: every alarm settled when the application ended\n");
    return 0;
}
