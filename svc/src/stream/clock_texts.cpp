/*
 * Caches each second's local-time text under a mutex so frames in one second share it; formatting
 * runs unlocked, between two lock scopes.
 */
#include "stream/clock_texts.h"

#include "core/local_time_text.h"

#include <QMutexLocker>

namespace omnilo::svc {

QString ClockTexts::text(qint64 msecsSinceEpoch)
{
    // The second the instant falls in, also before 1970.
    const qint64 second =
        msecsSinceEpoch >= 0 ? msecsSinceEpoch / 1000 : -((-msecsSinceEpoch + 999) / 1000);
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_texts.find(second);
        if (found != m_texts.end())
            return found->second;
    }
    const QString text = QString::fromStdString(LocalTimeText(second));
    QMutexLocker lock(&m_mutex);
    if (m_texts.size() >= kMaxTexts)
        m_texts.clear(); // seconds long past
    m_texts.emplace(second, text);
    return text;
}

} // namespace omnilo::svc
