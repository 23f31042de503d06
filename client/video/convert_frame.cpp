#include "video/convert_frame.h"

#include <array>

namespace {

struct YuvTables
{
    std::array<int, 256> y{};
    std::array<int, 256> crRed{};
    std::array<int, 256> crGreen{};
    std::array<int, 256> cbGreen{};
    std::array<int, 256> cbBlue{};
    // 384 zeros, 0 to 255, 384 bytes of 255: a sum s is clamp[(s >> 16) + 384].
    std::array<unsigned char, 1024> clamp{};

    YuvTables()
    {
        for (int i = 0; i < 256; ++i) {
            y[i] = 76309 * (i - 16);
            crRed[i] = 104597 * (i - 128);
            crGreen[i] = 53279 * (i - 128);
            cbGreen[i] = 25675 * (i - 128);
            cbBlue[i] = 132201 * (i - 128);
        }
        for (int i = 0; i < 1024; ++i)
            clamp[i] = (unsigned char)(i < 384 ? 0 : i < 640 ? i - 384 : 255);
    }
};

const YuvTables& Tables()
{
    static const YuvTables tables;
    return tables;
}

} // namespace

namespace FrameTables {

int LumaTerm(int y)
{
    return Tables().y[y & 0xff];
}
int CrToRed(int v)
{
    return Tables().crRed[v & 0xff];
}
int CrToGreen(int v)
{
    return Tables().crGreen[v & 0xff];
}
int CbToGreen(int u)
{
    return Tables().cbGreen[u & 0xff];
}
int CbToBlue(int u)
{
    return Tables().cbBlue[u & 0xff];
}

unsigned char Clamp(int sum)
{
    // The largest sums stay within the table: (255 - 16) * 1.164 + 2.017 * 127 < 640.
    int index = (sum >> 16) + 384;
    if (index < 0)
        index = 0;
    else if (index > 1023)
        index = 1023;
    return Tables().clamp[size_t(index)];
}

} // namespace FrameTables

bool ConvertFrame(const CVideoData& frame, QByteArray& rgb)
{
    const int width = frame.width;
    const int height = frame.height;
    if (!frame.valid || width <= 0 || height <= 0)
        return false;
    const qint64 chromaWidth = (width + 1) / 2;
    const qint64 chromaHeight = (height + 1) / 2;
    if (frame.y.size() < qint64(width) * height || frame.u.size() < chromaWidth * chromaHeight ||
        frame.v.size() < chromaWidth * chromaHeight)
        return false;

    const YuvTables& t = Tables();
    rgb.resize(width * height * 3);
    const auto* yPlane = reinterpret_cast<const unsigned char*>(frame.y.constData());
    const auto* uPlane = reinterpret_cast<const unsigned char*>(frame.u.constData());
    const auto* vPlane = reinterpret_cast<const unsigned char*>(frame.v.constData());
    auto* out = reinterpret_cast<unsigned char*>(rgb.data());
    for (int row = 0; row < height; ++row) {
        const unsigned char* yRow = yPlane + qint64(row) * width;
        const unsigned char* uRow = uPlane + (row / 2) * chromaWidth;
        const unsigned char* vRow = vPlane + (row / 2) * chromaWidth;
        unsigned char* pixel = out + qint64(row) * width * 3;
        for (int col = 0; col < width; ++col) {
            const int u = uRow[col / 2];
            const int v = vRow[col / 2];
            const int y = t.y[yRow[col]];
            *pixel++ = FrameTables::Clamp(y + t.crRed[v]);
            *pixel++ = FrameTables::Clamp(y - t.crGreen[v] - t.cbGreen[u]);
            *pixel++ = FrameTables::Clamp(y + t.cbBlue[u]);
        }
    }
    return true;
}
