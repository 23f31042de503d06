/*
 * Turns a picture into a fixed-length grey vector with zero mean and unit length, and scores two
 * such vectors by their dot product. Of fills the values and marks the feature non-empty only when
 * the picture had usable contrast, and similarity scores any empty feature as 0.
 */
#include "face/face_feature.h"

#include <cmath>

namespace omnilo::svc {

FaceFeature FaceFeature::Of(const QImage& picture)
{
    FaceFeature f;
    // Pictures under 4 pixels on a side are left as the empty feature.
    if (picture.isNull() || picture.width() < 4 || picture.height() < 4)
        return f;
    // The middle half in each direction: for a 640 x 360 picture this is the 320 x 180 rectangle
    // whose corner is at (160, 90).
    const QRect centre(picture.width() / 4, picture.height() / 4, picture.width() / 2,
                       picture.height() / 2);
    const QImage grey = picture.copy(centre)
                            .scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < kSide; ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < kSide; ++x) {
            f.m_values[size_t(y * kSide + x)] = line[x];
            sum += line[x];
        }
    }
    // Removing the mean makes the score ignore overall brightness, so a lighter copy of the same
    // picture gives the same vector.
    const float mean = float(sum / (kSide * kSide));
    double length = 0;
    for (float& v : f.m_values) {
        v -= mean;
        length += double(v) * v;
    }
    // A flat picture has no direction to compare.
    if (length < 1e-6)
        return f;
    // After this scaling the vector has length 1, so the dot product in similarity is the cosine
    // of the angle between the two features.
    const float scale = float(1.0 / std::sqrt(length));
    for (float& v : f.m_values)
        v *= scale;
    f.m_empty = false;
    return f;
}

int FaceFeature::similarity(const FaceFeature& other) const
{
    if (m_empty || other.m_empty)
        return 0;
    double dot = 0;
    for (size_t i = 0; i < m_values.size(); ++i)
        dot += double(m_values[i]) * other.m_values[i];
    // A cosine of 0.873 becomes 87, and any negative cosine is clamped to 0.
    const int percent = int(std::lround(dot * 100));
    return percent < 0 ? 0 : (percent > 100 ? 100 : percent);
}

} // namespace omnilo::svc
