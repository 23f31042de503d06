/*
 * Draws a translucent dark layer with a looping animation centred on it, laid over an owner
 * widget. The overlay starts as a hidden frameless dialog. SetOwner reparents it under the owner
 * and installs it as the owner's event filter, and CoverOwner sizes it to the owner and raises it.
 * While it is visible, the filter swallows the owner's close requests and follows the owner's
 * resizes, centring the animation label again each time.
 */
#include "base/wait_widget.h"

#include "base/shown_movie.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QResizeEvent>

namespace {
const char kSmallAnimation[] = ":/pic/gif/loading_s.gif";
const char kLargeAnimation[] = ":/pic/gif/loading.gif";
} // namespace

WaitWidget::WaitWidget(bool small)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_label(new QLabel(this))
    , m_small(small)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(0, 0, 0, 0);
    m_label->setContentsMargins(0, 0, 0, 0);
    SetAnimation(QLatin1String(small ? kSmallAnimation : kLargeAnimation));
    hide();
}

// The old movie is deleted only after the label has been given the new one.
void WaitWidget::SetAnimation(const QString& file)
{
    QMovie* old = m_movie;
    m_movie = new QMovie(file, QByteArray(), this);
    ShownMovie::Attach(m_label, m_movie);
    delete old;
}

void WaitWidget::SetOwner(QWidget* owner)
{
    if (m_owner)
        m_owner->removeEventFilter(this);
    setParent(owner); // from a window to a child of the owner
    m_owner = owner;
    if (owner)
        owner->installEventFilter(this);
}

void WaitWidget::CoverOwner()
{
    if (m_owner)
        setGeometry(0, 0, m_owner->width(), m_owner->height());
    show();
    raise();
}

void WaitWidget::CenterLabel()
{
    // The label's top-left is placed a fixed offset up and left of the centre. For example, a
    // 400x300 overlay with the large animation puts the label at (150, 100).
    const int half = m_small ? 30 : 50;
    m_label->move(width() / 2 - half, height() / 2 - half);
}

void WaitWidget::showEvent(QShowEvent* event)
{
    CenterLabel();
    QWidget::showEvent(event);
}

void WaitWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

void WaitWidget::keyPressEvent(QKeyEvent* event)
{
    event->ignore(); // goes on to the owner
}

bool WaitWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Events of other objects, and all owner events while the overlay is hidden, pass through
    // untouched.
    if (watched != m_owner || !isVisible())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Resize) {
        setGeometry(0, 0, m_owner->width(), m_owner->height());
        CenterLabel();
    }
    return QWidget::eventFilter(watched, event);
}
