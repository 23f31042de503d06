/*
 * A path that fails to load is kept as a null pixmap, so it is not tried again.
 */
#include "common/resource_pixmap.h"

#include <QHash>

const QPixmap& ResourcePixmap(const QString& path)
{
    static QHash<QString, QPixmap> pixmaps; // resources never change
    auto it = pixmaps.find(path);
    if (it == pixmaps.end())
        it = pixmaps.insert(path, QPixmap(path));
    return it.value();
}
