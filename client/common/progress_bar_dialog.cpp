/*
 * Shows a job's progress and asks the job to stop at most once. The Stop button and any early hide
 * both call RequestStop, whose flag suppresses a second close_dialog(false). OnFinish marks the
 * job done before closing, so the hide it causes asks nothing.
 */
#include "common/progress_bar_dialog.h"
#include "ui_progress_bar_dialog.h"

ProgressBarDialog::ProgressBarDialog(QWidget* parent, int maximum)
    : DialogEx(parent)
    , ui(new Ui::ProgressBarDialog)
{
    ui->setupUi(this);
    ui->progressBar->setRange(0, maximum);
    ui->progressBar->setValue(0);
    setWindowTitle(tr("Progress"));
    connect(ui->btnOk, &QPushButton::clicked, this, &ProgressBarDialog::on_btnStopSearch_clicked);
}

ProgressBarDialog::~ProgressBarDialog()
{
    delete ui;
}

void ProgressBarDialog::OnChangeProgress(int n)
{
    // Out of range values are ignored by the bar.
    ui->progressBar->setValue(ui->progressBar->value() + n);
}

void ProgressBarDialog::OnFinish()
{
    m_finished = true;
    ui->progressBar->setValue(ui->progressBar->maximum());
    reject();
}

void ProgressBarDialog::on_btnStopSearch_clicked()
{
    RequestStop();
    reject();
}

void ProgressBarDialog::RequestStop()
{
    if (m_stopRequested)
        return;
    m_stopRequested = true;
    emit close_dialog(false);
}

// Closing early by any way (title bar, Escape) stops the job too.
void ProgressBarDialog::hideEvent(QHideEvent*)
{
    // A bar already full counts as finished too, so closing it then asks nothing.
    if (!m_finished && ui->progressBar->value() != ui->progressBar->maximum())
        RequestStop();
}
