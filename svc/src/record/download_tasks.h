#pragma once

#include "batch_records.h"

#include <optional>

namespace omnilo::svc {

class Dispatcher;
class Store;

// The site's download tasks, kept in the store's download_task table.
std::optional<CDownloadTaskBean> ReadDownloadTask(Store& store, int taskId);
// Adds the task or replaces the one with its id.
bool WriteDownloadTask(Store& store, const CDownloadTaskBean& task);
// False when the store holds no such task.
bool DeleteDownloadTask(Store& store, int taskId);
// Tasks a library that ended left waiting become stopped; those it left downloading fail
// with 8010 and their unfinished files are removed.
bool StopLeftDownloadTasks(Store& store);
// Event 69 of group 15, kind 1, carrying the task's record.
void RaiseDownloadTaskEvent(Dispatcher& dispatcher, const CDownloadTaskBean& task);

} // namespace omnilo::svc
