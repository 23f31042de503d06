/*
 * Maps stream types 0 to 2 to translated names and builds an editor's item list whose index equals
 * the stream type.
 */
#include "keyboard/keyboard_streams.h"

QString KeyboardStreams::Text(int streamType)
{
    switch (streamType) {
    case 0:
        return tr("Main Stream");
    case 1:
        return tr("Sub Stream");
    case 2:
        return tr("Third Stream");
    default:
        return QString();
    }
}

QStringList KeyboardStreams::Items(int streamCount)
{
    QStringList items{Text(0)};
    // A count of 0, 1, a negative value or one above 3 yields the main stream only, while 3 gives
    // main, sub and third.
    if (streamCount == 2 || streamCount == 3)
        items << Text(1);
    if (streamCount == 3)
        items << Text(2);
    return items;
}
