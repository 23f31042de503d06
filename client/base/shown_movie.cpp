/*
 * Ties a label's movie to the label's visibility through an event filter that starts the movie on
 * show and stops it on hide.
 */
#include "base/shown_movie.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>

ShownMovie::ShownMovie(QLabel* label)
    : QObject(label)
{
    label->installEventFilter(this);
}

void ShownMovie::Attach(QLabel* label, QMovie* movie)
{
    // One filter per label: a second Attach reuses the existing child and only swaps the movie.
    auto* shown = label->findChild<ShownMovie*>(QString(), Qt::FindDirectChildrenOnly);
    if (!shown)
        shown = new ShownMovie(label);
    shown->m_movie = movie;
    label->setMovie(movie);
    shown->follow(label->isVisible());
}

void ShownMovie::follow(bool shown)
{
    // The QPointer turns null once the movie is deleted, so a deleted movie is skipped.
    if (!m_movie)
        return;
    if (shown && m_movie->state() != QMovie::Running)
        m_movie->start();
    else if (!shown && m_movie->state() != QMovie::NotRunning)
        m_movie->stop();
}

bool ShownMovie::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        follow(true);
    else if (event->type() == QEvent::Hide)
        follow(false);
    // Events are passed on, never consumed.
    return QObject::eventFilter(watched, event);
}
