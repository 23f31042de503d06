#pragma once

#include <QPixmap>
#include <QString>

// A picture of the client's resources, loaded once and kept: painting code that draws the same
// few pictures for every row or repaint would otherwise have QPixmap(path) look up the file's
// time (and the time zone) each time. UI thread only.
const QPixmap& ResourcePixmap(const QString& path);
