/*
 * Switches wall screens on and off by serial frames built from each wall's stored control record
 * (protocol, port, address). switchPower reads the record, builds the frame and writes it to the
 * path bound to the port, or only logs it when no path is bound; it then records the wall's state.
 * Delays and daily timing are run by one thread, which startDelay and startClock start on demand.
 * The thread sleeps on m_wake for the time ScreenPowerRest gives, then ends expired delays and
 * runs the daily table once per new minute, with m_mutex released. m_threadMutex is always taken
 * before m_mutex, and m_lineMutex lets one frame at a time reach the lines.
 */
#include "wall/screen_power.h"

#include "stream/screen_frames.h"
#include "site/site_rows.h"
#include "core/store.h"
#include "svc_errors.h"

#include <QSerialPort>
#include <QSqlQuery>
#include <QTime>
#include <QVariant>

#include <vector>

namespace omnilo::svc {

// found starts from the record's defaults, so a wall without a row yields them. If several rows
// match, the last one wins. info is written only when the read succeeds.
bool ReadScreenCtrl(Store& store, WALL_ID wallId, CVideoWallScreenCtrlInfo& info)
{
    CVideoWallScreenCtrlInfo found;
    const bool ok = SelectRows(store,
                               QStringLiteral("SELECT protocol, port_id, address FROM"
                                              " video_wall_screen_ctrl WHERE wall_id = ?"),
                               {wallId},
                               [&found](const QSqlQuery& q) {
                                   found.protocol = q.value(0).toInt();
                                   found.portId = q.value(1).toUInt();
                                   found.address = q.value(2).toInt();
                               });
    if (ok)
        info = found;
    return ok;
}

ScreenPower::ScreenPower(Store& store, LogFn log)
    : m_store(store)
    , m_log(std::move(log))
{}

// Joins the thread before the members it uses are destroyed.
ScreenPower::~ScreenPower()
{
    stop();
}

// Started on demand, not by the constructor: a program that ends without taking the library
// down must not leave it running past the application object.
void ScreenPower::ensureRunning()
{
    // m_threadMutex makes concurrent starts and stops see one thread. m_quit is cleared so that a
    // thread started after stop() does not exit at once.
    std::lock_guard<std::mutex> guard(m_threadMutex);
    if (m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = false;
    }
    m_thread = std::thread([this] { run(); });
}

// m_quit is set under m_mutex before the notify, so run() cannot check it and then wait past the
// wake-up. The join happens while m_threadMutex is held, so an ensureRunning call waits until the
// old thread has ended.
void ScreenPower::stop()
{
    std::lock_guard<std::mutex> guard(m_threadMutex);
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool ScreenPower::running() const
{
    std::lock_guard<std::mutex> guard(m_threadMutex);
    return m_thread.joinable();
}

void ScreenPower::bindPort(unsigned int portId, const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (path.isEmpty())
        m_paths.erase(portId);
    else
        m_paths[portId] = path;
}

// Returns SVC_ERR_DB_OPERATE when the record cannot be read, SVC_ERR_NOT_SUPPORTED when
// ScreenPowerFrame gives no bytes, or writeFrame's error. The state is recorded only after
// writeFrame returns 0, and that includes a frame that is only logged for an unbound port.
int ScreenPower::switchPower(WALL_ID wallId, bool on)
{
    CVideoWallScreenCtrlInfo ctrl;
    if (!ReadScreenCtrl(m_store, wallId, ctrl))
        return SVC_ERR_DB_OPERATE;
    const QByteArray frame = ScreenPowerFrame(ctrl.protocol, ctrl.address, on);
    if (frame.isEmpty())
        return SVC_ERR_NOT_SUPPORTED;
    if (const int rc = writeFrame(ctrl.portId, frame))
        return rc;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_states[wallId] = on ? 1 : 0;
    return 0;
}

// The path is copied under m_mutex so that lock is not held during serial I/O. The port is opened
// at 9600 baud, 8 data bits, no parity, 1 stop bit and no flow control, used for one frame, then
// closed.
int ScreenPower::writeFrame(unsigned int portId, const QByteArray& frame)
{
    QString path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_paths.find(portId);
        if (it != m_paths.end())
            path = it->second;
    }
    const QString hex = QString::fromLatin1(frame.toHex(' '));
    if (path.isEmpty()) {
        m_log(3,
              __LINE__,
              QStringLiteral("Screen frame for port %1 (no line): %2").arg(portId).arg(hex));
        return 0;
    }
    std::lock_guard<std::mutex> line(m_lineMutex);
    QSerialPort port;
    port.setPortName(path);
    if (!port.open(QIODevice::ReadWrite) || !port.setBaudRate(QSerialPort::Baud9600) ||
        !port.setDataBits(QSerialPort::Data8) || !port.setParity(QSerialPort::NoParity) ||
        !port.setStopBits(QSerialPort::OneStop) ||
        !port.setFlowControl(QSerialPort::NoFlowControl)) {
        m_log(4,
              __LINE__,
              QStringLiteral("Cannot open serial line %1: %2").arg(path, port.errorString()));
        return SVC_ERR_IO;
    }
    // The write succeeds only when every byte is accepted and nothing is left pending, or the rest
    // drains within 1000 ms.
    const bool written = port.write(frame) == frame.size() &&
                         (port.bytesToWrite() == 0 || port.waitForBytesWritten(1000));
    port.close();
    if (!written) {
        m_log(4, __LINE__, QStringLiteral("Cannot write serial line %1").arg(path));
        return SVC_ERR_IO;
    }
    m_log(1, __LINE__, QStringLiteral("Screen frame on %1: %2").arg(path, hex));
    return 0;
}

// A new deadline replaces any pending one for the wall. It is measured on the steady clock, so
// clock changes do not move it. The notify makes the thread recompute its rest. With zero or
// negative minutes, ScreenPowerRest clamps the rest to 0 and the delay ends on the next pass.
void ScreenPower::startDelay(WALL_ID wallId, int minutes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_delays[wallId] = Clock::now() + std::chrono::minutes(minutes);
    }
    ensureRunning();
    m_wake.notify_all();
}

bool ScreenPower::cancelDelay(WALL_ID wallId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_delays.erase(wallId) > 0;
}

// Removing the delay first means that when the thread and a caller end the same delay, only the
// one whose cancel succeeds switches the wall off.
bool ScreenPower::endDelayNow(WALL_ID wallId)
{
    if (!cancelDelay(wallId))
        return false;
    if (const int rc = switchPower(wallId, false))
        m_log(4,
              __LINE__,
              QStringLiteral("Delayed switch-off of wall %1 failed: %2").arg(wallId).arg(rc));
    return true;
}

// A time matches when the first five characters of the stored on_time or off_time equal t's
// "hh:mm". The walls are collected first and switched afterwards, because switchPower queries the
// store itself. A wall with both times in the same minute is switched on, then off.
void ScreenPower::runDaily(const QTime& t)
{
    const QString minute = t.toString(QStringLiteral("hh:mm"));
    std::vector<std::pair<WALL_ID, bool>> due;
    SelectRows(m_store,
               QStringLiteral("SELECT wall_id, on_enable, off_enable, on_time, off_time FROM"
                              " video_wall_timing ORDER BY wall_id"),
               {},
               [&](const QSqlQuery& q) {
                   if (q.value(1).toInt() != 0 && q.value(3).toString().left(5) == minute)
                       due.emplace_back(q.value(0).toLongLong(), true);
                   if (q.value(2).toInt() != 0 && q.value(4).toString().left(5) == minute)
                       due.emplace_back(q.value(0).toLongLong(), false);
               });
    for (const auto& [wallId, on] : due) {
        if (const int rc = switchPower(wallId, on))
            m_log(4,
                  __LINE__,
                  QStringLiteral("Daily switch of wall %1 failed: %2").arg(wallId).arg(rc));
    }
}

// A wall with no recorded state reads 1.
int ScreenPower::powerState(WALL_ID wallId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_states.find(wallId);
    return it == m_states.end() ? 1 : it->second;
}

// m_lastMinute is set to the current minute, so the thread skips that minute and acts first when
// the next one begins.
void ScreenPower::startClock()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clock = true;
        m_lastMinute = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    }
    ensureRunning();
    m_wake.notify_all();
}

// The thread keeps running. With no delays and no clock it waits with no timeout until a new
// delay, a clock start or stop() wakes it.
void ScreenPower::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = false;
    m_delays.clear();
    m_paths.clear();
    m_states.clear();
}

// Example: with 3,725,300 ms of the day, 3,725,300 % 60000 = 5,300, so toMinute = 60000 − 5300 +
// 20 = 54,720 ms. A delay ending sooner than that wins. A delay already past clamps to 0.
std::optional<std::chrono::milliseconds> ScreenPowerRest(
    std::optional<std::chrono::milliseconds> toFirstDelay, bool clock, int msecsOfDay)
{
    using std::chrono::milliseconds;
    std::optional<milliseconds> rest = toFirstDelay;
    if (rest && *rest < milliseconds(0))
        rest = milliseconds(0);
    if (clock) {
        // Just past the minute's turn, so that the clock reads the new minute.
        const milliseconds toMinute(60000 - msecsOfDay % 60000 + 20);
        if (!rest || toMinute < *rest)
            rest = toMinute;
    }
    return rest;
}

void ScreenPower::run()
{
    using std::chrono::milliseconds;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit) {
        // Asleep until the next minute the clock acts on or the first delay's end; a new delay
        // or the clock's start wakes it.
        std::optional<milliseconds> toFirstDelay;
        const auto before = Clock::now();
        for (const auto& entry : m_delays) {
            // The extra millisecond keeps the truncating cast from waking the thread just before
            // the deadline, when end <= now would still fail.
            const auto left = std::chrono::duration_cast<milliseconds>(entry.second - before)
                              + milliseconds(1);
            if (!toFirstDelay || left < *toFirstDelay)
                toFirstDelay = left;
        }
        const auto rest =
            ScreenPowerRest(toFirstDelay, m_clock, QTime::currentTime().msecsSinceStartOfDay());
        // An early wake-up, from a notify or a spurious one, just runs the checks below; nothing
        // due is skipped or done twice.
        if (rest)
            m_wake.wait_for(lock, *rest);
        else
            m_wake.wait(lock);
        if (m_quit)
            break;
        std::vector<WALL_ID> ended;
        const auto now = Clock::now();
        for (const auto& [wallId, end] : m_delays) {
            if (end <= now)
                ended.push_back(wallId);
        }
        QTime daily;
        if (m_clock) {
            const QTime t = QTime::currentTime();
            const QString minute = t.toString(QStringLiteral("hh:mm"));
            // Comparing with the last minute handled means several wake-ups within one minute run
            // the daily table only once.
            if (minute != m_lastMinute) {
                m_lastMinute = minute;
                daily = t;
            }
        }
        // endDelayNow and runDaily take m_mutex themselves and do store and serial I/O, so the
        // lock is released around them.
        lock.unlock();
        for (WALL_ID wallId : ended)
            endDelayNow(wallId);
        if (daily.isValid())
            runDaily(daily);
        lock.lock();
    }
}

} // namespace omnilo::svc
