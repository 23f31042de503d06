/*
 * Writes a fixed member-import CSV, and the photos its rows name, into a folder. Most photos are
 * faces drawn from fixed seeds. One is a large, noisy JPEG obtained through DrawnOnce, one holds
 * plain text instead of image bytes, and one file that a row names is never written. The writes
 * run in sequence and stop at the first failure.
 */
#include "face/face_import_sample.h"

#include "core/drawn_once.h"
#include "face/face_painter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

namespace omnilo::svc {

namespace {

// Overwrites any earlier file. Returns false when the file will not open or the write is short.
bool writeSampleFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A face with grain all over it: a JPEG that stays well above 512 KB.
QByteArray drawGrainyFaceJpeg()
{
    // A seeded face at 900 x 1080, converted to RGB32 so that each scan line can be read as QRgb
    // values.
    QImage image = DrawFace(4242, QSize(900, 1080)).convertToFormat(QImage::Format_RGB32);
    unsigned int state = 12345u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A linear congruential step from a fixed start, so the grain is the same on every
            // run. The bits from 16 up give the noise.
            state = state * 1103515245u + 12345u;
            // grain ranges from -48 to 48.
            const int grain = int((state >> 16) % 97) - 48;
            const QRgb c = line[x];
            // Red and blue move one way and green the other, with blue moving half as far. Each
            // channel is clamped to 0-255. Noise of this kind compresses poorly, which keeps the
            // JPEG large.
            line[x] = qRgb(qBound(0, qRed(c) + grain, 255),
                           qBound(0, qGreen(c) - grain, 255),
                           qBound(0, qBlue(c) + grain / 2, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

QByteArray grainyFaceJpeg()
{
    return DrawnOnce(QStringLiteral("grainy face"), drawGrainyFaceJpeg);
}

// A header followed by nine rows. "Beside The File" names a photo with no folder and has ID type
// 3, outside the header's 0-2. "Missing Photo" names a file that is never written, and the last
// row repeats IMP-0001.
const char kSampleCsv[] =
    "Name,Gender (0-Male 1-Female),Date of Birth (yyyy/M/d),Country,Province,City,"
    "ID Type (0-ID 1-Passport 2-Driver's License),ID No.,Height,Department 部门,Car,Image Path\n"
    "Li Wei 李伟,0,1985/4/12,China,Beijing,Haidian,0,IMP-0001,175 cm,Sales 销售,,"
    "photos/face_01.jpg\n"
    "Emma Brown,1,1990/8/3,UK,England,Leeds,1,IMP-0002,,,,photos/face_02.jpg\n"
    "周杰,0,1978/1/30,中国,广东,深圳,2,IMP-0003,180 cm,R&D 研发,粤B12345,photos/face_03.jpg\n"
    "No ID Number,1,1995/5/5,China,Hubei,Wuhan,0,,,,,photos/face_04.jpg\n"
    "Large Photo,0,1980/2/2,China,Hunan,Changsha,0,IMP-0005,,,,photos/large_photo.jpg\n"
    "Missing Photo,1,1992/6/6,China,Jiangsu,Suzhou,1,IMP-0006,,,,photos/not_there.jpg\n"
    "Beside The File,0,1988/9/9,China,Zhejiang,Hangzhou,3,IMP-0007,168 cm,,,face_07.jpg\n"
    "Broken Photo,1,1979/3/3,China,Fujian,Xiamen,0,IMP-0008,,,,photos/broken.jpg\n"
    "Li Wei Again,0,1985/4/12,China,Beijing,Haidian,0,IMP-0001,,,,photos/face_02.jpg\n";

} // namespace

bool WriteFaceImportSample(const QString& folder)
{
    // folder is joined without a separator, so it needs a trailing slash.
    const QString photos = folder + QStringLiteral("photos/");
    if (!QDir().mkpath(photos))
        return false;
    // The && stops at the first failed write, and the files after it are not written.
    return writeSampleFile(folder + QStringLiteral("members.csv"), QByteArray(kSampleCsv)) &&
           writeSampleFile(photos + QStringLiteral("face_01.jpg"), DrawFaceJpeg(6001)) &&
           writeSampleFile(photos + QStringLiteral("face_02.jpg"), DrawFaceJpeg(6002)) &&
           writeSampleFile(photos + QStringLiteral("face_03.jpg"), DrawFaceJpeg(6003)) &&
           writeSampleFile(photos + QStringLiteral("face_04.jpg"), DrawFaceJpeg(6004)) &&
           writeSampleFile(photos + QStringLiteral("large_photo.jpg"), grainyFaceJpeg()) &&
           writeSampleFile(photos + QStringLiteral("broken.jpg"),
                           QByteArrayLiteral("These bytes are no picture.\n")) &&
           writeSampleFile(folder + QStringLiteral("face_07.jpg"), DrawFaceJpeg(6007));
}

} // namespace omnilo::svc
