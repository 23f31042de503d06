#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace omnilo::svc {

// The demo site's pictures are the same at every seeding (maps, faces, photos): each is drawn
// and encoded once a process and its bytes kept, up to a bound, so that seeding the site again
// writes them without drawing. The key names everything the drawing depends on.
QByteArray DrawnOnce(const QString& key, const std::function<QByteArray()>& draw);

} // namespace omnilo::svc
