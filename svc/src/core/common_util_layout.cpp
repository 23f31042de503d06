/*
 * Maps a decoder output format code to its picture size through a fixed table, picks a row and
 * column grid for a number of wall screens, and turns the automatic stream choice into stream 0 or
 * 1 by the layout's window count.
 */
#include "common_util.h"

#include <algorithm>
#include <array>

namespace {

struct OutputPixels
{
    int width;
    int height;
};

// The picture sizes of the decoder output formats, by code.
constexpr std::array<OutputPixels, 27> kOutputPixels = {{
    {720, 486},   {720, 576},   {1024, 768},  {1280, 720},  {1280, 720},  {1280, 720},
    {1280, 720},  {1280, 720},  {1280, 1024}, {1360, 768},  {1400, 1050}, {1440, 900},
    {1600, 1200}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080},
    {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1200}, {2048, 1536}, {2560, 1600},
    {2560, 1440}, {3840, 2160}, {3840, 2160},
}};

const int kAutoStream = 255;

} // namespace

// Codes outside 0 to 26 leave width and height untouched and return false.
bool CCommonUtil::GetRealPixel(int videoFmt, int& width, int& height)
{
    if (videoFmt < 0 || videoFmt >= static_cast<int>(kOutputPixels.size()))
        return false;
    width = kOutputPixels[videoFmt].width;
    height = kOutputPixels[videoFmt].height;
    return true;
}

// Tries each row count r while r*(r-1) ≤ screens, taking the fewest columns that hold all screens:
// 9 gives 3x3, 6 gives 2x3, and 5 keeps 1x5 because 2x3 has more cells. An n of 0 counts as 1.
void CCommonUtil::GetDefaultWallLayout(int n, int& rows, int& columns)
{
    const int screens = std::max(n, 1);
    rows = 1;
    columns = screens;
    for (int r = 2; r * r <= screens + r; ++r) {
        const int c = (screens + r - 1) / r;
        if (c < r)
            break;
        const int area = r * c;
        // Fewer screens wins; at the same count the squarer, which the later row gives.
        if (area <= rows * columns) {
            rows = r;
            columns = c;
        }
    }
}

int CCommonUtil::SwitchStreamId(int layout, int stream)
{
    if (stream != kAutoStream)
        return stream;
    return GetWndCountByViewLayout(layout) <= 4 ? 0 : 1;
}

int CCommonUtil::SwitchWallStreamId(int layout, int stream)
{
    if (stream != kAutoStream)
        return stream;
    return GetWndCountByViewLayout(layout) <= 1 ? 0 : 1;
}
