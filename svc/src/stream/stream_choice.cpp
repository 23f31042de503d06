/*
 * Maps stream numbers to picture sizes and names, and picks the stream a play request gets.
 */
#include "stream/stream_choice.h"

#include "play_records.h"

#include <algorithm>

namespace omnilo::svc {

namespace {
const int kAutoMainWidth = 640;
} // namespace

QSize StreamSize(int stream)
{
    switch (stream) {
    case STREAM_SUB:
        return QSize(704, 576);
    case STREAM_THIRD:
        return QSize(352, 288);
    default:
        // Main and any unknown number share the main size.
        return QSize(1280, 720);
    }
}

int ChooseStream(int requested, int areaWidth, int streamCount)
{
    int stream = requested;
    if (requested == STREAM_AUTO)
        stream = areaWidth >= kAutoMainWidth ? STREAM_MAIN : STREAM_SUB;
    else if (requested != STREAM_MAIN && requested != STREAM_SUB && requested != STREAM_THIRD)
        return -1;
    // The stream number is capped at streamCount - 1: with two streams the result is at most 1,
    // and a count of 0 or less acts as one stream, giving 0.
    return std::min(stream, std::max(streamCount, 1) - 1);
}

QString StreamName(int stream)
{
    switch (stream) {
    case STREAM_SUB:
        return QStringLiteral("Sub");
    case STREAM_THIRD:
        return QStringLiteral("Third");
    default:
        return QStringLiteral("Main");
    }
}

} // namespace omnilo::svc
