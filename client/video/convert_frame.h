#pragma once

#include "record_records.h"

#include <QByteArray>

// Converts an I420 frame (BT.601, video range) into RGB888 rows of width * 3 bytes, the
// buffer sized from the frame. False, and the buffer left as it was, for a frame that is not
// valid, has no size, or whose planes are shorter than its size needs; odd sizes are fine.
bool ConvertFrame(const CVideoData& frame, QByteArray& rgb);

namespace FrameTables {
// The 16.16 fixed-point terms of the conversion for a sample value.
int LumaTerm(int y);
int CrToRed(int v);
int CrToGreen(int v);
int CbToGreen(int u);
int CbToBlue(int u);
// A 16.16 sum clamped to a byte.
unsigned char Clamp(int sum);
} // namespace FrameTables
