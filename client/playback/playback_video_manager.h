#pragma once

#include "video/video_manager.h"

// The pane grid of the playback page. While smart search draws on pane 0 a double click
// must not maximise a pane.
class PlaybackVideoManager : public VideoManager
{
    Q_OBJECT
public:
    explicit PlaybackVideoManager(QWidget* parent = nullptr);

    void setSmartSearch(bool on) { m_smartSearch = on; }
    bool smartSearch() const { return m_smartSearch; }

public slots:
    // Hides the base slot of the same name, which the panes reach by name.
    void OnDoubleClickPane(int pane);

private:
    bool m_smartSearch = false;
};
