/*
 * Converts an I420 frame into packed RGB888 with 16.16 fixed-point lookup tables that are built
 * once, on first use. YuvTables holds one term per sample value for each coefficient, plus a clamp
 * table that turns a shifted sum into a byte. Tables() hands out the single instance. The
 * FrameTables functions expose single terms and the clamp to other callers. ConvertFrame checks
 * the plane sizes, then works through each row, looking up the chroma terms once for every two
 * columns and adding each pixel's own luma term.
 */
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
            // Each entry is the sample's offset from its video-range zero times a 16.16 factor, so
            // y[16] and every chroma entry at 128 are 0, and grey chroma adds nothing.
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
    // Built on the first call; C++11 runs this initialisation once, even with concurrent first
    // callers.
    static const YuvTables tables;
    return tables;
}

} // namespace

namespace FrameTables {

int LumaTerm(int y)
{
    // The & 0xff keeps any int inside the table by wrapping it, e.g. 256 reads entry 0.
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
    // Sums of the tables stay within it, from 1.164 * -16 + 2.017 * -128 to
    // 1.164 * 239 + 2.017 * 127 (indexes 107 to 918); the guard is for other callers.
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
    // Rounds up so an odd size keeps its last chroma sample, e.g. width 5 gives 3.
    const qint64 chromaWidth = (width + 1) / 2;
    const qint64 chromaHeight = (height + 1) / 2;
    // The products are taken in qint64 so that a large size cannot overflow the check.
    if (frame.y.size() < qint64(width) * height || frame.u.size() < chromaWidth * chromaHeight ||
        frame.v.size() < chromaWidth * chromaHeight)
        return false;

    const YuvTables& t = Tables();
    // Resized only after every check has passed, so a rejected frame leaves rgb untouched.
    rgb.resize(width * height * 3);
    // Every sum of the tables lands inside the clamp table (see Clamp), so the loop indexes
    // it directly; one chroma pair serves the pixels of its 2 x 2 block.
    const unsigned char* clamp = t.clamp.data() + 384;
    const auto* yPlane = reinterpret_cast<const unsigned char*>(frame.y.constData());
    const auto* uPlane = reinterpret_cast<const unsigned char*>(frame.u.constData());
    const auto* vPlane = reinterpret_cast<const unsigned char*>(frame.v.constData());
    auto* out = reinterpret_cast<unsigned char*>(rgb.data());
    for (int row = 0; row < height; ++row) {
        const unsigned char* yRow = yPlane + qint64(row) * width;
        // Two luma rows share one chroma row, e.g. rows 2 and 3 both read chroma row 1.
        const unsigned char* uRow = uPlane + (row / 2) * chromaWidth;
        const unsigned char* vRow = vPlane + (row / 2) * chromaWidth;
        unsigned char* pixel = out + qint64(row) * width * 3;
        for (int col = 0; col < width; col += 2) {
            const int red = t.crRed[vRow[col / 2]];
            // Both green terms are stored positive and subtracted below.
            const int green = t.crGreen[vRow[col / 2]] + t.cbGreen[uRow[col / 2]];
            const int blue = t.cbBlue[uRow[col / 2]];
            // E.g. width 5 at col 4 gives pairEnd 5, so only one pixel uses that chroma pair.
            const int pairEnd = col + 1 < width ? col + 2 : col + 1; // an odd last column
            for (int c = col; c < pairEnd; ++c) {
                const int y = t.y[yRow[c]];
                *pixel++ = clamp[(y + red) >> 16];
                *pixel++ = clamp[(y - green) >> 16];
                *pixel++ = clamp[(y + blue) >> 16];
            }
        }
    }
    return true;
}
