#pragma once

#include "base/page_form.h"
#include "playback/playback_right_panel.h"
#include "svc_types.h"

#include <QHBoxLayout>
#include <QList>

// The playback page, bound to the pane-grid screen it is built with. Until its subsystem is
// built it shows only the result lists at its right; it plays nothing yet, so it never goes
// full screen. It keeps the channels a host ticked until the page is reset.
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
    void onPageClosed() override { m_checked.clear(); }

    void setCheckedChannels(QList<CHN_ID>& channels) { m_checked = channels; }
    const QList<CHN_ID>& checkedChannels() const { return m_checked; }

    int nScreenId;
    PlaybackRightPanel* pRightPanel; // child

private:
    QList<CHN_ID> m_checked;
};
