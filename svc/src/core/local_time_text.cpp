/*
 * Converts seconds to local broken-down time with the reentrant localtime_r and prints it with
 * snprintf.
 */
#include "core/local_time_text.h"

#include <cstdio>
#include <ctime>

namespace omnilo::svc {

std::string LocalTimeText(long long seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm))
        return std::string();
    char text[80];
    // tm_year counts from 1900 and tm_mon from zero.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

} // namespace omnilo::svc
