#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>

// The status of a device as its lists show it: online (0, 2014, 5095) in white, anything
// else as offline with the code's text, in grey.
class DevStatusText
{
    Q_DECLARE_TR_FUNCTIONS(DevStatusText)

public:
    static QString Text(int status);
    static QColor Color(int status);
};
