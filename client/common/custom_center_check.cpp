/*
 * Centres a single check box in its own widget: a margin-free horizontal layout aligns the box in
 * both directions, and each accessor passes straight to the box. The box and this widget are
 * passed to ForwardCheckBoxSignals. The size hints are the box's own, so a table cell is asked for
 * no more room than the box needs.
 */
#include "common/custom_center_check.h"

#include "common/check_box_signals.h"

#include <QHBoxLayout>

namespace {
const int kMinimumBoxSize = 20;
}

CustomCenterCheck::CustomCenterCheck(QWidget* parent)
    : QWidget(parent)
    , m_box(new QCheckBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A default of 20 by 20 pixels; setCheckMinimumSize replaces it.
    m_box->setMinimumSize(kMinimumBoxSize, kMinimumBoxSize);
    layout->addWidget(m_box, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    ForwardCheckBoxSignals(m_box, this);
}

void CustomCenterCheck::setChecked(bool on)
{
    m_box->setChecked(on);
}

bool CustomCenterCheck::isChecked() const
{
    return m_box->isChecked();
}

void CustomCenterCheck::setTristate(bool on)
{
    m_box->setTristate(on);
}

bool CustomCenterCheck::isTristate() const
{
    return m_box->isTristate();
}

Qt::CheckState CustomCenterCheck::checkState() const
{
    return m_box->checkState();
}

void CustomCenterCheck::setCheckState(Qt::CheckState state)
{
    m_box->setCheckState(state);
}

void CustomCenterCheck::setCheckMinimumSize(int width, int height)
{
    m_box->setMinimumSize(width, height);
}

void CustomCenterCheck::setCheckMaximumSize(int width, int height)
{
    m_box->setMaximumSize(width, height);
}

QSize CustomCenterCheck::sizeHint() const
{
    return m_box->sizeHint();
}

QSize CustomCenterCheck::minimumSizeHint() const
{
    return m_box->minimumSizeHint();
}
