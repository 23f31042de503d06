#pragma once

#include "svc_types.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

namespace omnilo::svc {

// What one generated picture shows.
struct FrameDesc
{
    QSize size; // device pixels
    qreal pixelRatio = 1.0;
    CHN_ID channel = 0; // colours the background
    QString title;      // camera or file name
    QString stream;     // "Main 1280x720"
    QString clock;      // live: local time; playback: play time
    QString speed;      // "x2", "x-4"; empty at normal speed
    bool paused = false;
    long long frame = 0;   // moves the bar
    int coveredBottom = 0; // logical pixels the overlays cover at the bottom
    QImage source;         // a file's picture at the frame's size; null for generated video
    QByteArray smartCells; // the marked cells of a smart-search area being drawn; empty: none
    // Live PTZ cameras show their panorama where they look; grey while infrared is on.
    bool ptz = false;
    double pan = 0;
    double tilt = 0;
    double zoom = 1;
    bool infrared = false;
    // Picture settings; 128 each leaves the picture as it is.
    int brightness = 128;
    int contrast = 128;
    int saturation = 128;
    // A fisheye camera's display mode (tagFisheyePlayerPtzMode); -1 for other cameras.
    int fisheyeMode = -1;
    // The stream's size when its proportions are kept inside the area; empty stretches it.
    QSize keepAspect;
};

// Draws the picture. Runs on the render pool, the writer threads and for snapshots, never
// on the GUI thread.
QImage PaintFrame(const FrameDesc& desc);
// The part of a picture given in fractions of it (digital zoom), scaled back to the whole
// picture's size; an empty part leaves the picture as it is.
QImage ZoomedFrame(const QImage& picture, const QRectF& part);

} // namespace omnilo::svc
