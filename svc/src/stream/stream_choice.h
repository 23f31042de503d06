#pragma once

#include <QSize>
#include <QString>

namespace omnilo::svc {

// The picture size of a stream: main 1280 x 720, sub 704 x 576, third 352 x 288.
QSize StreamSize(int stream);
// The stream a request plays: 255 picks main for areas 640 wide or more, else sub; a stream
// the channel lacks falls back to its last one. -1 when the request is no stream.
int ChooseStream(int requested, int areaWidth, int streamCount);
// "Main", "Sub" or "Third", as the picture shows it.
QString StreamName(int stream);

} // namespace omnilo::svc
