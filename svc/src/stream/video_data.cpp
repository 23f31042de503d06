/*
 * Turns a QImage into planar I420 buffers using integer BT.601 video-range coefficients: a
 * full-size Y plane and U and V planes at half width and half height, each sampled from the
 * top-left pixel of its 2 x 2 block. A null picture returns a default CVideoData, and valid is set
 * only after the conversion finishes.
 */
#include "stream/video_data.h"

#include <QImage>

#include <algorithm>

namespace omnilo::svc {

namespace {

// Values above 127 keep their bit pattern but read negative where char is signed.
char clampByte(int v)
{
    return static_cast<char>(std::clamp(v, 0, 255));
}

} // namespace

CVideoData ToVideoData(const QImage& picture)
{
    CVideoData data;
    if (picture.isNull())
        return data;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    // Rounds up, so for w = 5, cw is 3 and the odd last column gets its own sample.
    const int cw = (w + 1) / 2;
    const int ch = (h + 1) / 2;
    data.width = w;
    data.height = h;
    data.y.resize(w * h);
    data.u.resize(cw * ch);
    data.v.resize(cw * ch);
    for (int row = 0; row < h; ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(row));
        char* y = data.y.data() + row * w;
        for (int col = 0; col < w; ++col) {
            const QRgb p = line[col];
            // Tracing the formula: white (255,255,255) gives (56100+128)>>8 = 219, plus 16 = 235;
            // black gives 16.
            y[col] = clampByte(((66 * qRed(p) + 129 * qGreen(p) + 25 * qBlue(p) + 128) >> 8) + 16);
        }
    }
    // One chroma sample for each 2 x 2 block, from its top-left pixel.
    for (int row = 0; row < ch; ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(row * 2));
        for (int col = 0; col < cw; ++col) {
            const QRgb p = line[col * 2];
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // For white, the weights sum to zero, so U is (128>>8)+128 = 128, the neutral value.
            data.u[row * cw + col] = clampByte(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
            data.v[row * cw + col] = clampByte(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
        }
    }
    data.valid = 1;
    return data;
}

} // namespace omnilo::svc
