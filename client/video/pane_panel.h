#pragma once

// Which of the three children of a pane's picture area shows: the label (with the error
// text, possibly empty), the no-video picture or the "Resume" button.
enum class PanePanel {
    Label,
    NoVideo,
    Resume,
    NoVideoText, // the label, reading "No Video": a playback day without recordings
};

struct PanePanelInputs
{
    int playType = 0;
    bool live = true;
    bool hasChannel = false; // the playback controller has a channel
    bool errorTextEmpty = true;
    bool dayEmpty = true; // the played day has no recordings
};

PanePanel ChoosePanePanel(const PanePanelInputs& in);
