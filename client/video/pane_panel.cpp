#include "video/pane_panel.h"

PanePanel ChoosePanePanel(const PanePanelInputs& in)
{
    if (in.playType != 0)
        return PanePanel::Label;
    // An idle live pane says why its play failed (a refused or impossible play).
    if (in.live && !in.errorTextEmpty)
        return PanePanel::Label;
    if (in.live || !in.hasChannel)
        return PanePanel::NoVideo;
    if (!in.errorTextEmpty)
        return PanePanel::Label;
    return in.dayEmpty ? PanePanel::NoVideoText : PanePanel::Resume;
}
