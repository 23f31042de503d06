/*
 * A centred, word-wrapped placeholder label, with a helper that lays it into a host widget.
 */
#include "base/not_available_label.h"

#include <QVBoxLayout>

NotAvailableLabel::NotAvailableLabel(QWidget* parent)
    : QLabel(tr("This page is not available yet."), parent)
{
    setObjectName(QStringLiteral("NotAvailable"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

NotAvailableLabel* NotAvailableLabel::Fill(QWidget* host, int topMargin)
{
    auto* label = new NotAvailableLabel(host);
    auto* layout = new QVBoxLayout(host);
    // An 8-pixel margin all round, with topMargin added on top.
    layout->setContentsMargins(8, topMargin + 8, 8, 8);
    layout->addWidget(label);
    return label;
}
