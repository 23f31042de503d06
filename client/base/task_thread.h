#pragma once

#include <QThread>

// A worker thread that runs one blocking task body and keeps its int result.
// Subclasses hold the task's inputs and outputs as members; DoTask must not touch widgets.
class TaskThread : public QThread
{
    Q_OBJECT
public:
    TaskThread() = default;

    int result() const { return m_result; }
    virtual int DoTask() = 0;

protected:
    void run() override;

private:
    int m_result = 0;
};
