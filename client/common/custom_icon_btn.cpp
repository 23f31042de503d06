/*
 * Switches a push button's icon among a normal, a hover and a disabled picture, according to the
 * enabled state and whether the pointer is over it. SetIcons loads the pictures; enterEvent,
 * leaveEvent and changeEvent pick among them. An empty file name leaves a null icon, which the
 * hover and disabled paths skip, so the current picture stays.
 */
#include "common/custom_icon_btn.h"

#include <QEvent>

namespace {
const QSize kIconSize(24, 24);

// Each icon holds one file at 24 by 24 in the given mode; an empty name gives a null QIcon.
QIcon iconFrom(const QString& file, QIcon::Mode mode)
{
    QIcon icon;
    if (!file.isEmpty())
        icon.addFile(file, kIconSize, mode, QIcon::Off);
    return icon;
}
} // namespace

CustomIconBtn::CustomIconBtn(QWidget* parent)
    : QPushButton(parent)
{
}

void CustomIconBtn::SetIcons(const QString& normal, const QString& hover, const QString& disabled)
{
    m_normalIcon = iconFrom(normal, QIcon::Normal);
    m_hoverIcon = iconFrom(hover, QIcon::Active);
    m_disabledIcon = iconFrom(disabled, QIcon::Disabled);
    // Shows the matching picture at once, without waiting for a pointer or enable event.
    setIcon(isEnabled() ? m_normalIcon : m_disabledIcon);
}

// Without a disabled picture a disabled button keeps whatever it shows.
void CustomIconBtn::ShowDisabledIcon()
{
    if (!m_disabledIcon.isNull())
        setIcon(m_disabledIcon);
}

void CustomIconBtn::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    if (!isEnabled())
        ShowDisabledIcon();
    else if (!m_hoverIcon.isNull())
        setIcon(m_hoverIcon);
}

void CustomIconBtn::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    if (isEnabled())
        setIcon(m_normalIcon);
    else
        ShowDisabledIcon();
}

void CustomIconBtn::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // Only enable changes matter here; other state changes keep the current picture.
    if (event->type() != QEvent::EnabledChange)
        return;
    if (isEnabled())
        setIcon(m_normalIcon);
    else
        ShowDisabledIcon();
}
