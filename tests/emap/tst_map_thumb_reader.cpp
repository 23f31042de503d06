// Map thumbnails read straight to their size: the same pixels a full decode sampled at the
// thumbnail's pixel centres would give, for every kind of PNG the library takes, and no
// thumbnail from a damaged file.
#include "emap/map_thumb_reader.h"
#include "test_main.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace emap_tst_map_thumb_reader {

namespace {

const QSize kThumb(174, 120);

// A picture with a different colour in every 7 x 5 block, so a wrong row or column shows.
QImage blocks(const QSize& size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int b = (x / 7) * 31 + (y / 5) * 17;
            image.setPixel(x, y, qRgba(b % 256, (b * 3) % 256, (b * 7) % 256, 40 + (x + y) % 200));
        }
    }
    return image.convertToFormat(format);
}

// The full decode, and of it the pixel under the centre of each thumbnail pixel.
QImage fullThenSampled(const QString& path)
{
    QImage image(path);
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                          : QImage::Format_RGB32);
    QImage thumb(kThumb, image.format());
    for (int y = 0; y < kThumb.height(); ++y) {
        for (int x = 0; x < kThumb.width(); ++x) {
            thumb.setPixel(x, y, image.pixel(int((2 * x + 1) * qint64(image.width()) / (2 * kThumb.width())),
                                             int((2 * y + 1) * qint64(image.height()) / (2 * kThumb.height()))));
        }
    }
    return thumb;
}

} // namespace

class TestMapThumbReader : public QObject
{
    Q_OBJECT

private slots:
    void pngGivesTheSampledPixels_data();
    void pngGivesTheSampledPixels();
    void jpegAndBmpGiveTheThumbnailSize();
    void damagedOrMissingFileGivesNothing();

private:
    QTemporaryDir m_dir;
};

void TestMapThumbReader::pngGivesTheSampledPixels_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("grey") << QImage::Format_Grayscale8 << QSize(1913, 1081);
    QTest::newRow("rgb") << QImage::Format_RGB32 << QSize(700, 500);
    QTest::newRow("rgba") << QImage::Format_ARGB32 << QSize(700, 500);
    QTest::newRow("palette") << QImage::Format_Indexed8 << QSize(640, 480);
    QTest::newRow("16-bit") << QImage::Format_RGBA64 << QSize(400, 300);
    QTest::newRow("smaller than the thumbnail") << QImage::Format_RGB32 << QSize(50, 30);
    QTest::newRow("one row") << QImage::Format_RGB32 << QSize(3000, 1);
}

void TestMapThumbReader::pngGivesTheSampledPixels()
{
    QFETCH(QImage::Format, format);
    QFETCH(QSize, size);
    const QString path = m_dir.filePath(QStringLiteral("map.png"));
    QVERIFY(blocks(size, format).save(path, "PNG"));
    const QImage thumb = MapThumbReader::Read(path, kThumb);
    QCOMPARE(thumb.size(), kThumb);
    const QImage expected = fullThenSampled(path);
    QCOMPARE(thumb.hasAlphaChannel(), expected.hasAlphaChannel());
    QCOMPARE(thumb.convertToFormat(expected.format()), expected);
}

void TestMapThumbReader::jpegAndBmpGiveTheThumbnailSize()
{
    for (const char* kind : {"JPG", "BMP"}) {
        const QString path = m_dir.filePath(QStringLiteral("map.") + QString::fromLatin1(kind).toLower());
        QVERIFY(blocks(QSize(1600, 1200), QImage::Format_RGB32).save(path, kind));
        const QImage thumb = MapThumbReader::Read(path, kThumb);
        QCOMPARE(thumb.size(), kThumb);
        // Scaled by the decoder, the colours are near those of the full picture.
        const QColor got = thumb.pixelColor(87, 60);
        const QColor want = fullThenSampled(path).pixelColor(87, 60);
        QVERIFY2(qAbs(got.red() - want.red()) < 64 && qAbs(got.green() - want.green()) < 64,
                 kind);
    }
}

void TestMapThumbReader::damagedOrMissingFileGivesNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("cut.png"));
    QVERIFY(blocks(QSize(800, 600), QImage::Format_RGB32).save(path, "PNG"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    // Cut in its pixel data, and then with a byte of the pixel data changed.
    QVERIFY(file.resize(bytes.size() / 2));
    file.close();
    QVERIFY(MapThumbReader::Read(path, kThumb).isNull());
    QByteArray changed = bytes;
    changed[bytes.size() / 2] = char(changed[bytes.size() / 2] ^ 0x5a);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(changed);
    file.close();
    QVERIFY(MapThumbReader::Read(path, kThumb).isNull());
    QVERIFY(MapThumbReader::Read(m_dir.filePath(QStringLiteral("none.png")), kThumb).isNull());
    QVERIFY(MapThumbReader::Read(path, QSize()).isNull());
}

} // namespace emap_tst_map_thumb_reader

OMNILO_TEST_MAIN(emap_tst_map_thumb_reader::TestMapThumbReader)
#include "tst_map_thumb_reader.moc"
