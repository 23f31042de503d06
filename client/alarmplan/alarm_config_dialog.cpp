#include "alarmplan/alarm_config_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

AlarmConfigDialog::AlarmConfigDialog(int planId, QWidget* parent)
    : DialogEx(parent)
    , m_planId(planId)
{
    setWindowTitle(tr("Alarm Plan"));
    resize(480, 160);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 50, 20, 20);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
