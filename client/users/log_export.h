#pragma once

#include "base/task_thread.h"

#include "log_records.h"

#include <QString>

#include <list>

// The operation log's CSV export: a header line, then one line per entry (time, user, the
// export description), UTF-8 and quoted where a field needs it.
class LogExport
{
public:
    // Results of a file that could not be opened or written, apart from the service codes.
    static const int kOpenFailed = -100000;
    static const int kWriteFailed = -100001;

    // Writes the file whole: 0, kOpenFailed, or kWriteFailed after which the file is removed.
    static int Write(const QString& path, const std::list<CLogBean>& logs);
};

// Reads every entry of the last query and writes the file, off the UI thread.
class LogExportTask : public TaskThread
{
    Q_OBJECT
public:
    explicit LogExportTask(const QString& path)
        : m_path(path)
    {}

    // 0, the code of LogGetElement, or a failure of LogExport::Write.
    int DoTask() override;

private:
    QString m_path;
};
