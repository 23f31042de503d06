#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The streams a keyboard call can open: their texts, and the items an editor offers for a
// device's stream count (an item's index is its stream type).
class KeyboardStreams
{
    Q_DECLARE_TR_FUNCTIONS(KeyboardStreams)

public:
    // Empty for a type outside 0 to 2.
    static QString Text(int streamType);
    // Main always; sub with two or three streams, third with three.
    static QStringList Items(int streamCount);
};
