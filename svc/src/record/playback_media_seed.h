#pragma once

#include <QDateTime>

namespace omnilo::svc {

// The demo site's local recordings and snapshots, written into the default record and
// snapshot folders at first start: two short recordings and six pictures of two cameras,
// yesterday and today before now, so that the local searches find something. Left out
// without a GUI application, as the pictures need its fonts.
bool SeedDemoPlaybackMedia(const QDateTime& now);

} // namespace omnilo::svc
