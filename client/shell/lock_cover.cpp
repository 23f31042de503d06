/*
 * Records the windows it hides so that Uncover can show them again; Forget drops the record.
 */
#include "shell/lock_cover.h"

#include <QApplication>

void LockCover::Cover(const QWidget* keep)
{
    m_covering = true;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        // Invisible windows are not recorded, so Uncover never shows a window that was hidden
        // before the lock.
        if (w == keep || !w->isVisible() || w->windowType() == Qt::Desktop)
            continue;
        // Pop-ups and tool tips close for good; they are not brought back.
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip) {
            w->close();
            continue;
        }
        // The QPointer lets Uncover skip a window that was deleted while hidden.
        m_hidden.append(w);
        w->hide();
    }
}

void LockCover::Uncover()
{
    m_covering = false;
    // Works on a copy and clears the member first, so the list is empty whatever the shows lead
    // to.
    const QList<QPointer<QWidget>> hidden = m_hidden;
    m_hidden.clear();
    for (const QPointer<QWidget>& w : hidden) {
        if (w)
            w->show();
    }
}

void LockCover::Forget()
{
    m_covering = false;
    m_hidden.clear();
}
