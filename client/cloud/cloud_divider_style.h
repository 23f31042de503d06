#pragma once

#include <QString>

// The fold button between a page's two lists: arrows down while the lower table shows.
inline QString CloudDividerStyle(bool lowerShown)
{
    const QString dir = lowerShown ? QStringLiteral("down") : QStringLiteral("up");
    return QStringLiteral("QPushButton{background-image: url(:/pic/widget/divider_%1_normal.png);"
                          "border:0px;}"
                          "QPushButton:hover{background-image: "
                          "url(:/pic/widget/divider_%1_active.png);}"
                          "QPushButton:pressed{background-image: "
                          "url(:/pic/widget/divider_%1_pressed.png);}")
        .arg(dir);
}
