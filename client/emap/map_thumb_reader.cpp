#include "emap/map_thumb_reader.h"

#include <QFile>
#include <QImageReader>

#include <png.h>

#include <csetjmp>
#include <vector>

namespace {

// The libpng state of one read; freed whatever way the read ends.
struct MapPngRead
{
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~MapPngRead()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file)
            fclose(file);
    }
};

void mapPngError(png_structp png, png_const_charp)
{
    longjmp(png_jmpbuf(png), 1);
}

void mapPngWarning(png_structp, png_const_charp)
{
}

// libpng reports errors by a long jump: everything with a destructor lives in the caller.
// Returns false when the file is no readable PNG; sets interlaced (and reads nothing more)
// for a picture whose rows come in passes.
bool readMapPngRows(MapPngRead& r, std::vector<png_byte>& row, std::vector<int>& columns,
                    QImage& out, const QSize& size, bool& interlaced)
{
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    png_init_io(r.png, r.file);
    png_read_info(r.png, r.info);
    if (png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE) {
        interlaced = true;
        return false;
    }
    const png_byte colour = png_get_color_type(r.png, r.info);
    const bool alpha = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(r.png, r.info, PNG_INFO_tRNS);
    // Every kind of PNG as 32-bit pixels in the order QImage keeps them.
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    if (!alpha)
        png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(r.png);
    png_read_update_info(r.png, r.info);
    const qint64 width = png_get_image_width(r.png, r.info);
    const qint64 height = png_get_image_height(r.png, r.info);
    if (width <= 0 || height <= 0 || png_get_rowbytes(r.png, r.info) < size_t(width) * 4)
        return false;
    row.resize(png_get_rowbytes(r.png, r.info));
    out = QImage(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull())
        return false;
    // The pixel under the centre of each thumbnail pixel, as a fast scaling takes it.
    columns.resize(size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        columns[size_t(x)] = int((2 * x + 1) * width / (2 * size.width()));
    int next = 0;
    for (qint64 y = 0; y < height; ++y) {
        png_read_row(r.png, row.data(), nullptr);
        while (next < size.height() && (2 * next + 1) * height / (2 * size.height()) == y) {
            const auto* source = reinterpret_cast<const quint32*>(row.data());
            auto* line = reinterpret_cast<quint32*>(out.scanLine(next));
            for (int x = 0; x < size.width(); ++x)
                line[x] = source[columns[size_t(x)]];
            ++next;
        }
    }
    // The rest of the file, with its checksums, as a full decode would read it.
    png_read_end(r.png, nullptr);
    return true;
}

QImage readMapPngThumb(const QString& path, const QSize& size, bool& interlaced)
{
    MapPngRead r;
    r.file = fopen(QFile::encodeName(path).constData(), "rb");
    if (!r.file)
        return QImage();
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, mapPngError, mapPngWarning);
    if (!r.png)
        return QImage();
    r.info = png_create_info_struct(r.png);
    if (!r.info)
        return QImage();
    std::vector<png_byte> row;
    std::vector<int> columns;
    QImage out;
    if (!readMapPngRows(r, row, columns, out, size, interlaced))
        return QImage();
    return out;
}

} // namespace

namespace MapThumbReader {

QImage Read(const QString& path, const QSize& size)
{
    if (size.isEmpty())
        return QImage();
    QImageReader reader(path);
    const QByteArray format = reader.format();
    if (format == "png") {
        bool interlaced = false;
        const QImage thumb = readMapPngThumb(path, size, interlaced);
        if (!interlaced)
            return thumb;
    } else if (format == "jpeg" || format == "jpg") {
        // The decoder scales while it decodes.
        reader.setScaledSize(size);
    }
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image.size() == size ? image
                                : image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace MapThumbReader
