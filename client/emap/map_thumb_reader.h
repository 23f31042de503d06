#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Reads a map picture straight to the size of its thumbnail: a PNG row by row, keeping only
// the rows and pixels the thumbnail takes, a JPEG by the decoder's own scaling. A picture of
// tens of megapixels then costs neither its full size in memory nor the copies into it.
// The whole file is still read and checked, so a picture that cannot be decoded gives a null
// image. Safe on any thread.
namespace MapThumbReader {

QImage Read(const QString& path, const QSize& size);

} // namespace MapThumbReader
