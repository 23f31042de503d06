#pragma once

#include <QImage>

#include <array>

namespace omnilo::svc {

// What the simulated recognition compares: the centre half of a picture scaled to 16 x 16
// grey levels, its mean removed and its length made 1. An empty feature (all zero) stands
// for a picture that could not be read, and matches nothing.
class FaceFeature
{
public:
    static constexpr int kSide = 16;

    FaceFeature() { m_values.fill(0.0f); }
    static FaceFeature Of(const QImage& picture);

    bool isEmpty() const { return m_empty; }
    // The cosine of the two features in percent, 0 to 100; 0 when either is empty.
    int similarity(const FaceFeature& other) const;

private:
    std::array<float, kSide * kSide> m_values;
    bool m_empty = true;
};

} // namespace omnilo::svc
