#pragma once

#include "record_records.h"

class QImage;

namespace omnilo::svc {

// The picture as I420 (BT.601, video range); an odd last column or row keeps its own
// chroma sample.
CVideoData ToVideoData(const QImage& picture);

} // namespace omnilo::svc
