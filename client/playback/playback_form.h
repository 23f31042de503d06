#pragma once

#include "base/page_form.h"

// The playback page, bound to the pane-grid screen it is built with. Empty until its
// subsystem is built; it plays nothing yet, so it never goes full screen.
class PlayBackForm : public PageForm
{
    Q_OBJECT
public:
    PlayBackForm(int screen, QWidget* parent)
        : PageForm(parent)
        , nScreenId(screen)
    {
    }

    void initPage() override {}

    int nScreenId;
};
