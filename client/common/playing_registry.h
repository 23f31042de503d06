#pragma once

#include "svc_types.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <optional>

// The pages that mark in their channel trees which channels their panes play.
enum class PlayingPage {
    Live,      // the live view pages, screens 0, 2, 3 and 4
    Passenger, // the passenger-flow real-time page, screen 7
    Face,      // the face live page, screen 9
    Vehicle,   // the vehicle live page, screen 11
};

// The process-wide maps, one a page kind, from a channel to the pane handles that play it.
// The panes write them on every play-status refresh; the pages read them when they draw
// their trees and hear of each change through changed(). UI thread only.
class PlayingRegistry : public QObject
{
    Q_OBJECT
public:
    static PlayingRegistry* Instance();

    // The page kind whose map the panes of a screen write; none for other screens.
    static std::optional<PlayingPage> PageOfScreen(int screenId);

    // Records the handle under the channel; a pair already recorded changes nothing.
    void Add(PlayingPage page, CHN_ID channel, N_HWND handle);
    // Takes the handle out of the first channel (in ascending order) that lists it, dropping
    // the channel when its list empties; a handle no channel lists changes nothing.
    void Remove(PlayingPage page, N_HWND handle);

    QMap<CHN_ID, QList<N_HWND>> Map(PlayingPage page) const;
    bool IsPlaying(PlayingPage page, CHN_ID channel) const;

signals:
    // Emitted after every change of the page's map, never for a call that changed nothing.
    void changed(PlayingPage page);

private:
    PlayingRegistry() = default;

    QMap<PlayingPage, QMap<CHN_ID, QList<N_HWND>>> m_maps;
};
