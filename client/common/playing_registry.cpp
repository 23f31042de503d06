/*
 * Keeps, for each page kind, which pane handles play which channel, and emits changed only when a
 * call alters a map. Add and Remove edit a page's map in place. Map and IsPlaying read a copy
 * through QMap::value.
 */
#include "common/playing_registry.h"

PlayingRegistry* PlayingRegistry::Instance()
{
    static PlayingRegistry registry;
    return &registry;
}

std::optional<PlayingPage> PlayingRegistry::PageOfScreen(int screenId)
{
    switch (screenId) {
    case 0:
    case 2:
    case 3:
    case 4:
        return PlayingPage::Live;
    case 7:
        return PlayingPage::Passenger;
    case 9:
        return PlayingPage::Face;
    case 11:
        return PlayingPage::Vehicle;
    default:
        return std::nullopt;
    }
}

void PlayingRegistry::Add(PlayingPage page, CHN_ID channel, N_HWND handle)
{
    QList<N_HWND>& handles = m_maps[page][channel];
    // Checking first makes a repeated Add of the same pair change nothing and emit nothing.
    if (handles.contains(handle))
        return;
    handles.append(handle);
    emit changed(page);
}

void PlayingRegistry::Remove(PlayingPage page, N_HWND handle)
{
    auto& map = m_maps[page];
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it->contains(handle))
            continue;
        // Return follows the erase, so the invalidated iterator is never advanced. Dropping an
        // emptied channel keeps IsPlaying false once its last handle is gone.
        it->removeAll(handle);
        if (it->isEmpty())
            map.erase(it);
        emit changed(page);
        return;
    }
}

QMap<CHN_ID, QList<N_HWND>> PlayingRegistry::Map(PlayingPage page) const
{
    return m_maps.value(page);
}

bool PlayingRegistry::IsPlaying(PlayingPage page, CHN_ID channel) const
{
    return m_maps.value(page).contains(channel);
}
