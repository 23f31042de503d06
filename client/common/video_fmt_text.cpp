/*
 * Maps a decoder output format code to its display text by indexing a fixed table, and logs any
 * code outside the table through the service manager's system log.
 */
#include "video_fmt_text.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QThread>

namespace {
const char* const kVideoFmtTexts[] = {
    "720*486/30Hz",          "720*576/25Hz",          "1024*768/60Hz",
    "1280*720/24Hz",         "1280*720/25Hz",         "1280*720/30Hz",
    "1280*720/50Hz",         "1280*720/60Hz",         "1280*1024/60Hz",
    "1360*768/60Hz",         "1400*1050/60Hz",        "1440*900/60Hz",
    "1600*1200/60Hz",        "1920*1080/24Hz(1080P)", "1920*1080/25Hz(1080P)",
    "1920*1080/30Hz(1080P)", "1920*1080/48Hz(1080I)", "1920*1080/50Hz(1080I)",
    "1920*1080/50Hz(1080P)", "1920*1080/60Hz(1080I)", "1920*1080/60Hz(1080P)",
    "1920*1200/60Hz",        "2048*1536/60Hz",        "2560*1600/60Hz",
    "2560*1440/60Hz",        "3840*2160/30Hz",        "3840*2160/60Hz",
};
// The count is derived from the table, so adding a text widens the valid range; with 27 entries,
// codes 0 to 26 are valid.
constexpr int kVideoFmtCount = int(sizeof(kVideoFmtTexts) / sizeof(kVideoFmtTexts[0]));
} // namespace

QString videoFmtText(int code)
{
    // Code 0 gives "720*486/30Hz"; -1 or 27 falls through to the log entry and an empty text.
    if (code >= 0 && code < kVideoFmtCount)
        return QString::fromLatin1(kVideoFmtTexts[code]);
    CServiceManager::GetInstance()->SysLog(QCoreApplication::applicationPid(),
                                           QThread::currentThreadId(),
                                           3,
                                           "video_fmt_text",
                                           __LINE__,
                                           QStringLiteral("Invalid video fmt [%1]").arg(code));
    return QString();
}
