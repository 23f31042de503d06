#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM into a signal of the UI thread. Every signal stays blocked on every thread;
// a descriptor reads the pending SIGTERM instead, so nothing runs inside a signal handler.
class TermSignal : public QObject
{
    Q_OBJECT

public:
    explicit TermSignal(QObject* parent = nullptr);
    ~TermSignal() override;

    bool IsListening() const { return m_fd >= 0; }

signals:
    void received();

private:
    void OnReadable();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr; // child
};
