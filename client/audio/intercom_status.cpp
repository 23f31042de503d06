/*
 * Shows the two-way audio page's channel name and status text in two labels, inside a frame named
 * for the style sheet.
 */
#include "audio/intercom_status.h"

#include "ui_intercom_status.h"

IntercomStatus::IntercomStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::IntercomStatus)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("IntercomStatus"));
}

IntercomStatus::~IntercomStatus()
{
    delete ui;
}

void IntercomStatus::SetTexts(const QString& name, const QString& status)
{
    ui->lblName->setText(name);
    ui->lblStatus->setText(status);
    // Draws at once, where update would wait for the event loop.
    repaint();
}

QLabel* IntercomStatus::NameLabel() const
{
    return ui->lblName;
}

QLabel* IntercomStatus::StatusLabel() const
{
    return ui->lblStatus;
}
