#pragma once

#include <QCoreApplication>
#include <QColor>
#include <QString>

// The hot-spot colour scheme: names and paint colours of the colour ids 0 to 6; any other
// id counts as 0 (Green).
class MapPointEdit
{
    Q_DECLARE_TR_FUNCTIONS(MapPointEdit)
public:
    static QString GetColorName(int colour);
    static void GetColors(int colour, QColor& pen, QColor& brush, QColor& penSelected,
                          QColor& brushSelected);
};
