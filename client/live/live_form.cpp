#include "live/live_form.h"

#include "video/playing_registry.h"
#include "video/video_manager.h"

#include <QVBoxLayout>

LiveForm::LiveForm(int screen, QWidget* parent)
    : PageForm(parent)
    , nScreenId(screen)
    , m_grid(new VideoManager(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_grid);
    m_grid->Init(screen, true, 0);
}

void LiveForm::GetCurView(CViewBean& view)
{
    view = m_view;
}

void LiveForm::OnPlayView(CViewBean& view)
{
    m_view = view;
}

void LiveForm::RecoverHistory(std::list<CHN_ID>& ids)
{
    emit recover_history(ids);
}

void LiveForm::addPlayingWnd(CHN_ID channel, N_HWND window)
{
    PlayingRegistry::Instance()->Add(PlayingPage::Live, channel, window);
}

void LiveForm::removePlayingWnd(N_HWND window)
{
    PlayingRegistry::Instance()->Remove(PlayingPage::Live, window);
}
