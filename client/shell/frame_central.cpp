/*
 * Lays out the central page area as a margin-free horizontal layout whose only content is the page
 * stack.
 */
#include "shell/frame_central.h"

#include <QHBoxLayout>
#include <QStackedLayout>

FrameCentral::FrameCentral(QWidget* parent)
    : QWidget(parent)
    , m_stack(new QStackedLayout)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_stack);
}
