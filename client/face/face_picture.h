#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QRect>

// The picture rules of the face live views: decoding record pictures, the face box given in
// ten-thousandths of the scene, cutting the face out of the scene and the scaled sizes.
namespace FacePicture {

// The image shown for a missing or undecodable picture.
QPixmap Replacement();

// The picture of the bytes, its format read from them; null when the bytes are empty, do
// not decode, or give a picture without width or height.
QPixmap Decode(const QByteArray& bytes);

// The face box on a picture of the size: corners (left x W / 10000, top x H / 10000) and
// (W x right / 10000, H x bottom / 10000), both included, in unsigned 32-bit arithmetic.
// Kept inside the picture, so that a damaged record never reaches past it.
QRect FaceRect(int width, int height, int left, int top, int right, int bottom);

// The part of the scene inside the face box; null for a null scene or an empty box.
QPixmap CutFace(const QPixmap& scene, int left, int top, int right, int bottom);

// The height of a picture of the size scaled to the width; 0 for a picture without width.
int ScaledHeight(int width, int height, int targetWidth);

// A record's face picture: its own, else cut from its scene, else null.
template<class Record>
QPixmap FaceOf(const Record& record, const QPixmap& scene)
{
    const QPixmap face = Decode(record.byFacePic);
    if (!face.isNull() || scene.isNull())
        return face;
    return CutFace(scene, record.nFaceLeft, record.nFaceTop, record.nFaceRight,
                   record.nFaceBottom);
}

// The picture scaled to exactly the size, aspect ratio ignored, fast transformation; the
// replacement image for a null picture.
QPixmap Fit(const QPixmap& picture, int width, int height);

} // namespace FacePicture
