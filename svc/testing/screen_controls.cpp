// Test controls of the walls' screen power.
#include "svc_test_control.h"

#include "control_core.h"
#include "wall/screen_power.h"

#include <QTime>

using namespace omnilo::svc;

namespace SvcTest {

void BindScreenPort(unsigned int portId, const std::string& path)
{
    core().screenPower().bindPort(portId, QString::fromStdString(path));
}

bool EndScreenDelay(long long wallId)
{
    return core().screenPower().endDelayNow(wallId);
}

void RunScreenDaily(const std::string& time)
{
    // The text must be "hh:mm". Other text gives an invalid QTime, which is passed on as is.
    core().screenPower().runDaily(
        QTime::fromString(QString::fromStdString(time), QStringLiteral("hh:mm")));
}

int ScreenPowerState(long long wallId)
{
    return core().screenPower().powerState(wallId);
}

bool ScreenPowerRunning()
{
    return core().screenPowerRunning();
}

// Converts the optional delay to milliseconds for ScreenPowerRest and converts its result back. A
// missing delay goes in as nullopt, and a missing result comes back as nullopt.
std::optional<long long> ScreenPowerRestMs(std::optional<long long> toDelayMs, bool clock,
                                           int msecsOfDay)
{
    std::optional<std::chrono::milliseconds> delay;
    if (toDelayMs)
        delay = std::chrono::milliseconds(*toDelayMs);
    const auto rest = ScreenPowerRest(delay, clock, msecsOfDay);
    return rest ? std::optional<long long>(rest->count()) : std::nullopt;
}

} // namespace SvcTest
