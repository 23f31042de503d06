/*
 * Stacks a button over a horizontally centred caption with no margins or spacing; the button's
 * object name lets the style sheet choose its picture.
 */
#include "video/layout_item_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LayoutItemWidget::LayoutItemWidget(const QString& caption, const QString& objectName,
                                   QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_button(new QPushButton(this))
    , m_label(new QLabel(caption, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_button->setObjectName(objectName);
    m_layout->addWidget(m_button);
    m_layout->addWidget(m_label, 0, Qt::AlignHCenter);
}
