#pragma once

#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <unordered_map>

namespace omnilo::svc {

// The local time "yyyy-MM-dd hh:mm:ss" of an instant, formatted once a second: every frame of
// every pane shows a clock. Any thread.
class ClockTexts
{
public:
    QString text(qint64 msecsSinceEpoch);

private:
    static const size_t kMaxTexts = 256;

    QMutex m_mutex;                              // guards m_texts
    std::unordered_map<qint64, QString> m_texts; // by second since the epoch
};

} // namespace omnilo::svc
