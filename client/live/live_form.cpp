#include "live/live_form.h"

#include "video/playing_registry.h"

LiveForm::LiveForm(int screen, QWidget* parent)
    : PageForm(parent)
    , nScreenId(screen)
{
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
