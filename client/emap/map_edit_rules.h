#pragma once

#include "emap_records.h"

#include <QSize>
#include <QString>

#include <string>

// The rules of editing maps and of the picture library, apart from any widget.
namespace MapEditRules {

constexpr double kDropStep = 50;
constexpr double kDropEdgeInset = 100;
constexpr long long kMaxPictureBytes = 20971520;

// A drop counts only strictly inside the picture (origin at its centre).
bool DropOnPicture(double x, double y, double picW, double picH);
// The step between the spots of one dropped group: towards the farther edge of the scene.
double DropStep(double x, double sceneLeft, double sceneRight);
// x past an edge of the scene lands 100 pixels inside it.
double ClampDropX(double x, double sceneLeft, double sceneRight);
// Whether the element stands for the channel of a device with this serial text.
bool SameChannel(const CEmapPointBean& element, long long channel, const std::string& serial);
// The picture's name: the file name without folder and without its last suffix.
QString PictureName(const QString& path);
bool PictureSizeAccepted(long long bytes);
// A decoded picture takes four bytes a pixel: at most 64 megapixels are decoded.
bool PicturePixelsAccepted(const QSize& size);
// The thumbnail file of a picture: its file name's last part, made safe, in the folder.
QString ThumbnailName(const QString& fileName);
QString ThumbnailPath(const QString& folder, const QString& fileName);

} // namespace MapEditRules
