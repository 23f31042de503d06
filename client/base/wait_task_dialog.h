#pragma once

#include <QDialog>

class TaskThread;
class WaitWidget;

// A plain dialog that runs one blocking task at a time behind its waiting overlay.
class WaitTaskDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WaitTaskDialog(QWidget* parent);
    ~WaitTaskDialog() override;

    void StartTask(TaskThread* task);
    bool IsBusy() const { return m_task != nullptr; }
    virtual void OnTaskFinished(int result, TaskThread* task);

public slots:
    // Escape or a close button while a task runs would lose what the task brings back.
    void reject() override;
    void OnTaskFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TaskThread* m_task = nullptr;    // owned
    WaitWidget* m_overlay = nullptr; // child
};
