// The thumbnail folder brought in step with the temporary pictures.
#include "shell/pic_transfer_thread.h"
#include "test_support.h"
#include "test_main.h"

#include "common_util.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QtTest>

#include <sys/resource.h>

namespace shell_tst_pic_transfer_thread {

namespace {

// Callers append file names directly, so the returned folder is expected to end with a separator.
QString PicDir()
{
    return QString::fromUtf8(CCommonUtil::GetPicTempDir().c_str());
}

QString ThumbDir()
{
    return QString::fromUtf8(CCommonUtil::GetLitPicTempDir().c_str());
}

// A failing QVERIFY2 returns from this helper only; the calling test keeps running but is marked
// failed.
void SaveImage(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY2(image.save(path), qPrintable(path));
}

// QImageReader::size reads the header without decoding the pixels and gives an invalid size for a
// file it cannot read, so a missing thumbnail compares unequal.
QSize ImageSize(const QString& path)
{
    return QImageReader(path).size();
}

// A small JPEG whose header declares 20,000 x 20,000 pixels: decoded whole it takes 1.6 GB,
// the missing data decoding grey.
void SaveHugeJpeg(const QString& path)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    QVERIFY(small.save(&buffer, "JPG"));
    const int frame = data.indexOf(QByteArray("\xff\xc0", 2)); // baseline frame header
    QVERIFY(frame > 0);
    for (int at : {frame + 5, frame + 7}) { // height, then width, big-endian
        // 20000 >> 8 is 78 and 20000 & 0xff is 32, and 78 * 256 + 32 gives back 20000.
        data[at] = char(20000 >> 8);
        data[at + 1] = char(20000 & 0xff);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// On Linux ru_maxrss is the peak resident size in kilobytes, so dividing by 1024 gives megabytes.
// Being a peak it never falls, so a difference shows only growth beyond the highest point already
// reached.
qint64 PeakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The thread takes the shared mutex; the wait allows it 30 seconds to finish before the object
// goes out of scope.
void RunOnce(QMutex* mutex)
{
    PicTransferThread thread(mutex, nullptr);
    thread.start();
    QVERIFY(thread.wait(30000));
}

} // namespace

class TstPicTransferThread : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void thumbnailsFollowPictures();
    void runsOneAfterAnother();
    void hugePictureDecodedAtThumbnailSize();
};

void TstPicTransferThread::init()
{
    TestSupport::FreshSite();
}

void TstPicTransferThread::thumbnailsFollowPictures()
{
    // The pictures cover wide, tall and tiny sizes, a name with a space and non-ASCII characters,
    // and three formats. kept.png already has a 10 x 10 thumbnail that must stay, gone.jpg and
    // WIDE.png match no picture, and fake.jpg cannot be decoded.
    SaveImage(PicDir() + QStringLiteral("wide.png"), 800, 100);
    SaveImage(PicDir() + QStringLiteral("tall 高.jpg"), 90, 700);
    SaveImage(PicDir() + QStringLiteral("small.bmp"), 20, 10);
    SaveImage(PicDir() + QStringLiteral("kept.png"), 400, 300);
    SaveImage(ThumbDir() + QStringLiteral("kept.png"), 10, 10); // not made again
    SaveImage(ThumbDir() + QStringLiteral("gone.jpg"), 174, 120);
    // Names differ only in case: the thumbnail is not the picture's.
    SaveImage(ThumbDir() + QStringLiteral("WIDE.png"), 174, 120);
    QFile fake(PicDir() + QStringLiteral("fake.jpg"));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("not an image");
    fake.close();

    QMutex mutex(QMutex::Recursive);
    RunOnce(&mutex);

    // Every thumbnail is 174 x 120 whatever the shape of its source, so the 20 x 10 picture is
    // scaled up.
    const QSize thumb(174, 120);
    QCOMPARE(ImageSize(ThumbDir() + QStringLiteral("wide.png")), thumb);
    QCOMPARE(ImageSize(ThumbDir() + QStringLiteral("tall 高.jpg")), thumb);
    QCOMPARE(ImageSize(ThumbDir() + QStringLiteral("small.bmp")), thumb);
    // The thumbnail is written in the format its file name's extension names.
    QCOMPARE(QImageReader(ThumbDir() + QStringLiteral("tall 高.jpg")).format(), QByteArray("jpeg"));
    QCOMPARE(ImageSize(ThumbDir() + QStringLiteral("kept.png")), QSize(10, 10));
    QVERIFY(!QFile::exists(ThumbDir() + QStringLiteral("gone.jpg")));
    QVERIFY(!QFile::exists(ThumbDir() + QStringLiteral("WIDE.png")));
    QVERIFY(!QFile::exists(ThumbDir() + QStringLiteral("fake.jpg")));
    // The undecodable picture gets no thumbnail and is left where it is.
    QVERIFY(QFile::exists(PicDir() + QStringLiteral("fake.jpg")));

    // A second run finds everything in step and changes nothing.
    const QStringList before = QDir(ThumbDir()).entryList(QDir::Files, QDir::Name);
    RunOnce(&mutex);
    QCOMPARE(QDir(ThumbDir()).entryList(QDir::Files, QDir::Name), before);
}

void TstPicTransferThread::runsOneAfterAnother()
{
    SaveImage(PicDir() + QStringLiteral("a.png"), 300, 200);
    QMutex mutex(QMutex::Recursive);
    PicTransferThread first(&mutex, nullptr);
    PicTransferThread second(&mutex, nullptr);
    mutex.lock(); // as if a thread of an earlier login still ran
    first.start();
    second.start();
    // wait(100) timing out shows the first thread is held at the locked mutex, and the second has
    // not finished either.
    QVERIFY(!first.wait(100));
    QVERIFY(!second.isFinished());
    QVERIFY(!QFile::exists(ThumbDir() + QStringLiteral("a.png")));
    mutex.unlock();
    QVERIFY(first.wait(30000));
    QVERIFY(second.wait(30000));
    QCOMPARE(ImageSize(ThumbDir() + QStringLiteral("a.png")), QSize(174, 120));
}

void TstPicTransferThread::hugePictureDecodedAtThumbnailSize()
{
    SaveHugeJpeg(PicDir() + QStringLiteral("huge.jpg"));
    // The reader reports the declared size, which confirms the header edit took effect.
    QCOMPARE(ImageSize(PicDir() + QStringLiteral("huge.jpg")), QSize(20000, 20000));
    const qint64 before = PeakMemoryMb();
    QMutex mutex(QMutex::Recursive);
    RunOnce(&mutex);
    QCOMPARE(ImageSize(ThumbDir() + QStringLiteral("huge.jpg")), QSize(174, 120));
    // A whole decode would need about 1.6 GB, so staying under 300 MB of peak growth shows the
    // picture was read at thumbnail size.
    QVERIFY2(PeakMemoryMb() - before < 300,
             qPrintable(QStringLiteral("peak grew by %1 MB").arg(PeakMemoryMb() - before)));
}

} // namespace shell_tst_pic_transfer_thread

OMNILO_TEST_MAIN(shell_tst_pic_transfer_thread::TstPicTransferThread)
#include "tst_pic_transfer_thread.moc"
