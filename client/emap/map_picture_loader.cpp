#include "map_picture_loader.h"

#include "emap/map_edit_rules.h"

#include <QFutureWatcher>
#include <QImageReader>
#include <QtConcurrent>

namespace {

// About 25 ms of decoding on the UI thread.
const qint64 kMapDecodeAheadPixels = 1000000;

} // namespace

MapPictureLoader::MapPictureLoader(QObject* parent)
    : QObject(parent)
{
}

bool MapPictureLoader::DecodesAhead(const QString& path)
{
    // Reads the header only; a file without a readable size is left to the UI thread,
    // which reports it at once.
    const QSize size = QImageReader(path).size();
    return size.isValid() && qint64(size.width()) * size.height() > kMapDecodeAheadPixels;
}

QImage MapPictureLoader::Decode(const QString& path)
{
    // A picture stored before sizes were checked is not decoded into gigabytes.
    QImageReader reader(path);
    if (!MapEditRules::PicturePixelsAccepted(reader.size()))
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    // The pixmap made from it on the UI thread then takes the pixels without converting.
    const QImage::Format wanted =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != wanted)
        image = image.convertToFormat(wanted);
    return image;
}

void MapPictureLoader::Start(const QString& path)
{
    const int generation = ++m_generation;
    m_busy = true;
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        m_busy = false;
        emit decoded(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&MapPictureLoader::Decode, path));
}

void MapPictureLoader::Cancel()
{
    ++m_generation;
    m_busy = false;
}
