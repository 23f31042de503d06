#pragma once

#include <QFontMetrics>
#include <QString>

// The line an offline or failed pane shows: "name:error". The camera's name stays whole
// where it fits, because its end (the camera's number) tells the panes apart; the error is
// cut first, at its end, and a name too long for the pane loses its middle.
inline QString PaneErrorLine(const QString& name, const QString& error, const QFontMetrics& metrics,
                             int width)
{
    const QString head = name + QLatin1Char(':');
    const QString whole = head + error;
    if (width <= 0 || metrics.horizontalAdvance(whole) <= width)
        return whole;
    const int rest = width - metrics.horizontalAdvance(head);
    if (rest >= metrics.horizontalAdvance(QStringLiteral("M…")))
        return head + metrics.elidedText(error, Qt::ElideRight, rest);
    return metrics.elidedText(name, Qt::ElideMiddle, width);
}
