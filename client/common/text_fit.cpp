/*
 * Widens labels and buttons whose text would not fit their maximum width, once a watched window is
 * shown. Install attaches a filter object to the window; eventFilter reacts to the window's Show
 * event by calling Widen, which can also be called directly. Widen pins each widget's minimum and
 * maximum width to the width its size hint asks for.
 */
#include "common/text_fit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QWidget>

void TextFit::Install(QWidget* window)
{
    // The filter object takes the window as its QObject parent, so it is deleted with the window
    // and the caller needs no pointer to it.
    new TextFit(window);
}

TextFit::TextFit(QWidget* window)
    : QObject(window)
{
    window->installEventFilter(this);
}

int TextFit::Widen(QWidget* window)
{
    int widened = 0;
    const auto fit = [&widened](QWidget* widget, bool hasText) {
        if (!hasText || widget->isHidden())
            return;
        // Polishing first applies the style sheet's font, so that sizeHint measures the text as it
        // will be drawn.
        widget->ensurePolished();
        const int needed = widget->sizeHint().width();
        // Widgets that already fit are left alone. For example, with a maximum of 80 and a hint of
        // 96, both bounds become 96.
        if (needed <= widget->maximumWidth())
            return;
        widget->setMaximumWidth(needed);
        widget->setMinimumWidth(needed);
        ++widened;
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A word-wrapped label wraps instead; a picture is no caption.
        if (!label->wordWrap())
            fit(label, !label->text().isEmpty());
    }
    // QAbstractButton also covers check boxes and radio buttons.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        fit(button, !button->text().isEmpty());
    return widened;
}

bool TextFit::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed only on the window, so the watched object is the window, and this
    // runs at every show.
    if (event->type() == QEvent::Show && watched->isWidgetType())
        Widen(static_cast<QWidget*>(watched));
    // The base filter returns false, so the Show event still reaches the window.
    return QObject::eventFilter(watched, event);
}
