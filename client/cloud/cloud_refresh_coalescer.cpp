/*
 * Gives one delayed fire signal per burst of requests. The pending flag is cleared just before the
 * signal, so a request made during it arms a new shot.
 */
#include "cloud/cloud_refresh_coalescer.h"

CloudRefreshCoalescer::CloudRefreshCoalescer(int delayMs, QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_pending = false;
        emit fire();
    });
}

bool CloudRefreshCoalescer::request()
{
    if (m_pending)
        return false;
    m_pending = true;
    m_timer.start();
    return true;
}
