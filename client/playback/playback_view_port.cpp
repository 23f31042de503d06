/*
 * Keeps one process-wide factory for the saved-views panel and builds views through it. When the
 * factory gives no selected-view callback, Create fills in one that returns -1.
 */
#include "playback/playback_view_port.h"

namespace {

PlaybackViewPort::Factory& PlaybackViewFactory()
{
    static PlaybackViewPort::Factory factory;
    return factory;
}

} // namespace

void PlaybackViewPort::SetFactory(Factory factory)
{
    PlaybackViewFactory() = std::move(factory);
}

PlaybackViewPort::Views PlaybackViewPort::Create(QWidget* container)
{
    Views views;
    if (PlaybackViewFactory())
        views = PlaybackViewFactory()(container);
    if (!views.selectedView)
        views.selectedView = [] { return qint64(-1); };
    return views;
}
