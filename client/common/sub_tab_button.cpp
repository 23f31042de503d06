#include "common/sub_tab_button.h"

namespace {

const int kMinHeight = 25;
const int kMinWidth = 79;

} // namespace

CSubTabButton::CSubTabButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    setMinimumHeight(kMinHeight);
    setMinimumWidth(kMinWidth);
}

void CSubTabButton::SetTabText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

void CSubTabButton::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    emit clicked(m_index);
}

// Past QPushButton's own hover handling: the style sheet alone gives the hover look.
void CSubTabButton::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
}

void CSubTabButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}
