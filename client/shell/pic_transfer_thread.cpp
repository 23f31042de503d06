#include "shell/pic_transfer_thread.h"

#include "common_util.h"

#include <QFile>
#include <QImage>
#include <QMutexLocker>

#include <list>
#include <string>

namespace {

const int kThumbWidth = 174;
const int kThumbHeight = 120;

void MakeThumbnail(const QString& picture, const QString& thumbnail)
{
    QImage image;
    if (!image.load(picture))
        return; // not an image: no thumbnail
    image.scaled(kThumbWidth, kThumbHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(thumbnail);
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
