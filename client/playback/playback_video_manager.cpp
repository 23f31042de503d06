/*
 * Playback pane grid that ignores pane double clicks while smart search is on and otherwise hands
 * them to the base grid.
 */
#include "playback/playback_video_manager.h"

PlaybackVideoManager::PlaybackVideoManager(QWidget* parent)
    : VideoManager(parent)
{
}

void PlaybackVideoManager::OnDoubleClickPane(int pane)
{
    if (m_smartSearch)
        return;
    VideoManager::OnDoubleClickPane(pane);
}
