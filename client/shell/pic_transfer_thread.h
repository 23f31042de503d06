#pragma once

#include <QThread>

class QMutex;

// Brings the thumbnail folder in step with the service library's temporary pictures:
// a thumbnail for every new picture, none left for a picture that is gone. Runs of
// several threads follow one another on the shared mutex.
class PicTransferThread : public QThread
{
    Q_OBJECT
public:
    PicTransferThread(QMutex* mutex, QObject* parent);

protected:
    void run() override;

private:
    QMutex* m_mutex; // not owned
};
