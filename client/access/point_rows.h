#pragma once

#include <QList>
#include <QString>
#include <QVector>

// What a row of a door, zone or partition table shows, worked out apart from the widgets.
namespace PointRows {

// The two states that each hide one of a row's two action buttons, with their texts
// (untranslated, in the "PointCtrlForm" context).
struct StateTexts
{
    int firstDone; // shown with the open icon; hides the first action's button
    const char* firstText;
    int secondDone; // shown with the close icon; hides the second action's button
    const char* secondText;
};

struct Look
{
    QString statusText; // column 3
    QString statusIcon;
    bool online = false; // columns 4 and 5 are filled only when online
    QString stateText;   // column 4
    QString stateIcon;   // empty: no icon
    bool firstVisible = true;
    bool secondVisible = true;
};

bool IsOnline(int channelState);
// The row of a channel in this channel state and door or alarm-point state.
Look LookOf(const StateTexts& texts, int channelState, int state);

// One row as the tick walk sees it.
struct Tick
{
    bool checked = false;
    bool hasKey = false;
    qint64 id = 0;
};
// The ids of the ticked rows that have a key, in row order.
QList<qint64> CheckedIds(const QVector<Tick>& rows);

} // namespace PointRows
