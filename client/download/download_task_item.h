#pragma once

#include "batch_records.h"

#include <QString>

// One row of the task window's download table: the library's task record and the name of
// its channel when the row was made.
struct DownloadTaskItem
{
    CDownloadTaskBean task;
    QString chnName; // UTF-8 decoded
};
