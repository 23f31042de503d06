#pragma once

#include <QColor>
#include <QString>

#include <iostream>
#include <sstream>
#include <string>

// Constants shared by the painting and control code of every subsystem.

// The characters that may not stand in a file name.
extern const char InvalidFileNameChars[10];

// Speed labels by slider position; users append "x" where they show one.
constexpr int kPlaybackSpeedCount = 12;
constexpr int kForwardSpeedCount = 5;
extern const QString PlaybackSpeedText[kPlaybackSpeedCount];
extern const QString ForwardSpeedText[kForwardSpeedCount];
extern const QString (&SyncPlaybackSpeedText)[kPlaybackSpeedCount];
extern const QString (&WallPlaybackSpeedText)[kPlaybackSpeedCount];

// The dark theme's colours for everything painted by hand, by fixed index.
constexpr int kThemeColorCount = 109;
extern const QColor ThemeColors[kThemeColorCount];

// A number as the decimal text of a query condition. The text is also echoed to
// standard output, one line a call.
template<class T>
std::string NumberToString(const T& value)
{
    std::ostringstream out;
    out << value;
    std::cout << out.str() << std::endl;
    return out.str();
}

extern template std::string NumberToString<long long>(const long long&);
extern template std::string NumberToString<int>(const int&);
extern template std::string NumberToString<unsigned int>(const unsigned int&);
