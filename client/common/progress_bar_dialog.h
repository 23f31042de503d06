#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class ProgressBarDialog;
}

// Modal progress of a long job on a worker, with "Stop". The job reports steps and its
// end; the dialog asks the job to stop, once, when the user stops or closes it early.
class ProgressBarDialog : public DialogEx
{
    Q_OBJECT

public:
    ProgressBarDialog(QWidget* parent, int maximum);
    ~ProgressBarDialog() override;

    // Connected to the form's button.
    void on_btnStopSearch_clicked();

signals:
    void close_dialog(bool finished);

public slots:
    // A step: the bar grows by n (any n, 100 included).
    void OnChangeProgress(int n);
    // The job is done: the bar fills and the dialog closes without asking it to stop.
    void OnFinish();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void RequestStop();

    Ui::ProgressBarDialog* ui; // owned
    bool m_finished = false;
    bool m_stopRequested = false;
};
