/*
 * Picks the strip's indicators from a pane's flags and hover state, and sizes the strip at 16
 * pixels per shown item.
 */
#include "video/strip_layout.h"

namespace StripLayout {

Items Visible(const Flags& flags, bool hover)
{
    Items items;
    items.recording = flags.localRecording || flags.centralRecording;
    items.paused = flags.paused;
    items.close = hover;
    items.instantPlayback = flags.instantPlayback;
    items.twoWayAudio = flags.twoWayAudio;
    return items;
}

int Width(int itemCount)
{
    // The width is never 0: with no item it is 1.
    return itemCount > 0 ? kItemSize * itemCount : 1;
}

} // namespace StripLayout
