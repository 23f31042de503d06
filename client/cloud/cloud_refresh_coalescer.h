#pragma once

#include <QObject>
#include <QTimer>

// Turns a burst of requests into one: the first arms a single shot, later ones before it
// fires are absorbed.
class CloudRefreshCoalescer : public QObject
{
    Q_OBJECT

public:
    explicit CloudRefreshCoalescer(int delayMs, QObject* parent = nullptr);

    // True when this request armed the shot.
    bool request();
    bool pending() const { return m_pending; }

signals:
    void fire();

private:
    QTimer m_timer;
    bool m_pending = false;
};
