#pragma once

#include "base/page_form.h"
#include "playback/playback_right_panel.h"

#include <QHBoxLayout>

// The playback page, bound to the pane-grid screen it is built with. Until its subsystem is
// built it shows only the result lists at its right; it plays nothing yet, so it never goes
// full screen.
class PlayBackForm : public PageForm
{
    Q_OBJECT
public:
    PlayBackForm(int screen, QWidget* parent)
        : PageForm(parent)
        , nScreenId(screen)
        , pRightPanel(new PlaybackRightPanel(this))
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch(1);
        layout->addWidget(pRightPanel);
    }

    void initPage() override {}

    int nScreenId;
    PlaybackRightPanel* pRightPanel; // child
};
