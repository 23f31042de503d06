#include "live/live_form.h"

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
