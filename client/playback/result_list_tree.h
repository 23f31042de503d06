#pragma once

#include "svc_types.h"

#include <QString>

class TreeItem;
class TreeModel;
class TreeViewEx;

// What the result lists of the playback page share: the look of their tree, the channel
// row and the texts of times.
class ResultListTree
{
public:
    // Buttons counted from the row's right edge and the style sheet's names.
    static void SetUpView(TreeViewEx* view);
    // Adds the channel's row at the top level, keyed by the whole channel id so that the
    // channels of one device keep their own expansion and selection; null when the service
    // library cannot read the channel.
    static TreeItem* AddChannelRow(TreeModel* model, CHN_ID channel, int nodeType);
    // The play button (id 0) of a result row, with its hover icon.
    static void SetPlayButton(TreeItem& row);
    // "yyyy/MM/dd  hh:mm:ss" in local time.
    static QString TimeText(N_TIME_T time);
};

// The local time texts of a list's rows, "yyyy/MM/dd  hh:mm:ss". Asking the time zone costs a
// system call a time, so a day's date and bounds are asked once for all its times; a day
// whose offset changes is asked time by time.
class ResultTimeText
{
public:
    QString Time(N_TIME_T time);
    // Start "~" end.
    QString Range(N_TIME_T begin, N_TIME_T end);

private:
    qint64 m_dayBegin = 1; // the cached day, [begin, end); empty at first
    qint64 m_dayEnd = 0;
    QString m_date;        // its "yyyy/MM/dd  "
};
