#include "core/drawn_once.h"

#include <QCache>
#include <QMutex>
#include <QMutexLocker>

namespace omnilo::svc {

namespace {

// In kilobytes: the demo's pictures take some 4 MB.
constexpr int kDrawnOnceKb = 16 * 1024;

struct DrawnPictures
{
    QMutex mutex;
    QCache<QString, QByteArray> bytes{kDrawnOnceKb};
};

DrawnPictures& drawnPictures()
{
    static DrawnPictures pictures;
    return pictures;
}

} // namespace

QByteArray DrawnOnce(const QString& key, const std::function<QByteArray()>& draw)
{
    DrawnPictures& pictures = drawnPictures();
    {
        QMutexLocker lock(&pictures.mutex);
        if (const QByteArray* kept = pictures.bytes.object(key))
            return *kept;
    }
    // Drawn outside the lock: two threads drawing the same picture at once both get it right.
    const QByteArray drawn = draw();
    QMutexLocker lock(&pictures.mutex);
    pictures.bytes.insert(key, new QByteArray(drawn), qMax(1, int(drawn.size() / 1024)));
    return drawn;
}

} // namespace omnilo::svc
