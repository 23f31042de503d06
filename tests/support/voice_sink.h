#pragma once

// Takes the voice sound in place of the audio device: written on the library's sound
// thread, read by the test.
#include <QByteArray>
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>

class LockedSink : public QIODevice
{
public:
    LockedSink() { open(QIODevice::WriteOnly); }
    QByteArray taken()
    {
        QMutexLocker lock(&m_mutex);
        QByteArray out;
        out.swap(m_data);
        return out;
    }
    qint64 size() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_data.size();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        QMutexLocker lock(&m_mutex);
        m_data.append(data, int(len));
        return len;
    }

private:
    mutable QMutex m_mutex;
    QByteArray m_data;
};
