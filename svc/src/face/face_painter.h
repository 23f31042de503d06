#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace omnilo::svc {

// Draws a person's face, the same for the same seed: skin, hair, eyes and clothes chosen by
// it. Library photos and the captures of the face cameras come from here.
QImage DrawFace(unsigned int seed, const QSize& size = QSize(200, 240));
// The same person seen again: the photo turned, moved and lit a little differently, the
// change chosen by the seed.
QImage VaryFace(const QImage& photo, unsigned int seed);
// The face as a JPEG file's bytes.
QByteArray DrawFaceJpeg(unsigned int seed, const QSize& size = QSize(200, 240));

} // namespace omnilo::svc
