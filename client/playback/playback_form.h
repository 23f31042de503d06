#pragma once

#include "base/page_form.h"
#include "svc_types.h"

#include <QList>

// The playback page, bound to the pane-grid screen it is built with. Empty until its
// subsystem is built; it plays nothing yet, so it never goes full screen. It keeps the
// channels a host ticked until the page is reset.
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
    void onPageClosed() override { m_checked.clear(); }

    void setCheckedChannels(QList<CHN_ID>& channels) { m_checked = channels; }
    const QList<CHN_ID>& checkedChannels() const { return m_checked; }

    int nScreenId;

private:
    QList<CHN_ID> m_checked;
};
