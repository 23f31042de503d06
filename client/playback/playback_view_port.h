#pragma once

#include <QtGlobal>

#include <functional>

class QWidget;

// The saved views beside the playback page, a panel the live page builds: the page asks
// the factory set here for it, in its playback form, inside its own container. The panel
// emits play_view(CViewBean&) when a view is to be searched.
class PlaybackViewPort
{
public:
    struct Views
    {
        QWidget* widget = nullptr;                 // owned by the container
        std::function<qint64()> selectedView;      // -1 when none is selected
    };
    using Factory = std::function<Views(QWidget* container)>;
    static void SetFactory(Factory factory);
    // Without a factory: no panel and never a selected view.
    static Views Create(QWidget* container);
};
