/*
 * Shows the celebration animation as an overlay that starts hidden, replays from its first frame
 * at each show and hides on any click.
 */
#include "base/celebrate.h"

#include <QLabel>
#include <QMovie>

Celebrate::Celebrate()
    : WaitWidget(false)
{
    SetAnimation(QStringLiteral(":/pic/gif/celebrate.gif"));
    hide();
}

void Celebrate::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    label()->move(0, 0);
    movie()->stop();
    movie()->jumpToFrame(0);
    movie()->start();
}

void Celebrate::mousePressEvent(QMouseEvent*)
{
    hide();
}
