/*
 * Plain functions for the e-map's drop placement, element matching and picture file checks; none
 * keeps state, so they may be called in any order.
 */
#include "map_edit_rules.h"

#include "common/safe_file_name.h"

namespace MapEditRules {

bool DropOnPicture(double x, double y, double picW, double picH)
{
    return -picW / 2 < x && x < picW / 2 && -picH / 2 < y && y < picH / 2;
}

double DropStep(double x, double sceneLeft, double sceneRight)
{
    // Steps towards the side with more room: in a scene from -500 to 500, x = 100 leaves 400 on
    // the right and 600 on the left, so the step is -50; equal room also gives -50.
    return sceneRight - x > x - sceneLeft ? kDropStep : -kDropStep;
}

double ClampDropX(double x, double sceneLeft, double sceneRight)
{
    if (x > sceneRight)
        return sceneRight - kDropEdgeInset;
    if (x < sceneLeft)
        return sceneLeft + kDropEdgeInset;
    return x;
}

bool SameChannel(const CEmapPointBean& element, long long channel, const std::string& serial)
{
    if (!element.devSerial.empty())
        return element.devSerial == serial;
    return element.kind == 0 && element.targetId == channel;
}

QString PictureName(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // With no dot after the last slash, as in "maps/floor", the whole last part is the name.
    if (dot <= slash)
        return path.mid(slash + 1);
    return path.mid(slash + 1, dot - slash - 1);
}

bool PictureSizeAccepted(long long bytes)
{
    return bytes <= kMaxPictureBytes;
}

bool PicturePixelsAccepted(const QSize& size)
{
    const qint64 kMaxPicturePixels = 64LL * 1000 * 1000;
    return size.isValid() && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

QString ThumbnailName(const QString& fileName)
{
    const int cut = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    return SafeFileName(fileName.mid(cut + 1));
}

QString ThumbnailPath(const QString& folder, const QString& fileName)
{
    return folder + ThumbnailName(fileName);
}

} // namespace MapEditRules
