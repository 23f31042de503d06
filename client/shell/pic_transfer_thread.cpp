#include "shell/pic_transfer_thread.h"

#include "common_util.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMutexLocker>

#include <list>
#include <string>

namespace {

const int kThumbWidth = 174;
const int kThumbHeight = 120;
// A sane number of pixels to hold at once for one thumbnail: 128 MB in 32 bits.
const qint64 kMaxDecodedPixels = qint64(1) << 25;

// The pixels the reader holds while it makes a thumbnail of this size: a JPEG is decoded at
// the largest fraction of 1/2, 1/4 or 1/8 of each side that still covers the thumbnail,
// any other format whole.
qint64 DecodedPixels(const QImageReader& reader, const QSize& size)
{
    qint64 shrink = 1;
    if (reader.format() == "jpeg") {
        while (shrink < 8 && size.width() / (shrink * 2) >= kThumbWidth &&
               size.height() / (shrink * 2) >= kThumbHeight)
            shrink *= 2;
    }
    return qint64(size.width()) * size.height() / (shrink * shrink);
}

void MakeThumbnail(const QString& picture, const QString& thumbnail)
{
    QImageReader reader(picture);
    const QSize size = reader.size();
    if (!size.isValid() || DecodedPixels(reader, size) > kMaxDecodedPixels)
        return; // not an image, or too large to decode: no thumbnail
    reader.setScaledSize(QSize(kThumbWidth, kThumbHeight));
    const QImage image = reader.read();
    if (!image.isNull())
        image.save(thumbnail);
}

} // namespace

PicTransferThread::PicTransferThread(QMutex* mutex, QObject* parent)
    : QThread(parent)
    , m_mutex(mutex)
{
}

void PicTransferThread::run()
{
    QMutexLocker lock(m_mutex);
    const std::string picDir = CCommonUtil::GetPicTempDir();
    const std::string thumbDir = CCommonUtil::GetLitPicTempDir();
    std::list<std::string> pictures;
    std::list<std::string> thumbnails;
    CCommonUtil::FindPicFilesInDir(picDir, pictures);
    CCommonUtil::FindPicFilesInDir(thumbDir, thumbnails);

    for (const std::string& name : pictures) {
        const auto had = thumbnails.size();
        thumbnails.remove(name);
        if (thumbnails.size() != had)
            continue;
        MakeThumbnail(QString::fromUtf8((picDir + name).c_str()),
                      QString::fromUtf8((thumbDir + name).c_str()));
    }
    // What is left has lost its picture.
    for (const std::string& name : thumbnails)
        QFile::remove(QString::fromUtf8((thumbDir + name).c_str()));
}
