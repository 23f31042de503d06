/*
 * Works out what a door or alarm-point row shows, and which ticked rows to send, from plain values
 * and with no widgets; the form copies the results into its cells.
 */
#include "access/point_rows.h"

#include <QCoreApplication>

namespace PointRows {

// Exactly three connection-state codes count as online; any other value, e.g. 1, is offline.
bool IsOnline(int channelState)
{
    return channelState == 0 || channelState == 2014 || channelState == 5095;
}

Look LookOf(const StateTexts& texts, int channelState, int state)
{
    Look look;
    look.online = IsOnline(channelState);
    if (!look.online) {
        look.statusText = QCoreApplication::translate("PointCtrlForm", "Offline");
        look.statusIcon = QStringLiteral(":/pic/status/status_offline.png");
        return look;
    }
    look.statusText = QCoreApplication::translate("PointCtrlForm", "Online");
    look.statusIcon = QStringLiteral(":/pic/status/status_online.png");
    // firstDone is tested before secondDone, so if both hold the same value the first branch wins.
    // Any other state shows "--" with no icon and keeps both buttons visible.
    if (state == texts.firstDone) {
        look.stateText = QCoreApplication::translate("PointCtrlForm", texts.firstText);
        look.stateIcon = QStringLiteral(":/pic/status/status_open.png");
        look.firstVisible = false;
    } else if (state == texts.secondDone) {
        look.stateText = QCoreApplication::translate("PointCtrlForm", texts.secondText);
        look.stateIcon = QStringLiteral(":/pic/status/status_close.png");
        look.secondVisible = false;
    } else {
        look.stateText = QStringLiteral("--");
    }
    return look;
}

QList<qint64> CheckedIds(const QVector<Tick>& rows)
{
    QList<qint64> ids;
    for (const Tick& row : rows) {
        if (row.checked && row.hasKey)
            ids << row.id;
    }
    return ids;
}

} // namespace PointRows
