#pragma once

// Which indicators a pane's status strip shows and how wide it is; kept apart from the
// widget so that the numbers can be checked directly.
namespace StripLayout {

constexpr int kItemSize = 16;

struct Flags
{
    bool localRecording = false;
    bool centralRecording = false;
    bool paused = false;
    bool instantPlayback = false;
    bool twoWayAudio = false;

    bool Any() const
    {
        return localRecording || centralRecording || paused || instantPlayback || twoWayAudio;
    }
};

struct Items
{
    bool recording = false; // local and central recording share it
    bool paused = false;
    bool close = false;
    bool instantPlayback = false;
    bool twoWayAudio = false;

    int Count() const
    {
        return int(recording) + int(paused) + int(close) + int(instantPlayback) + int(twoWayAudio);
    }
};

// The close button is offered while the pointer is over the pane.
Items Visible(const Flags& flags, bool hover);
// 16 px an item; 1 px when none shows (the strip is hidden then).
int Width(int itemCount);

} // namespace StripLayout
