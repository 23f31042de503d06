/*
 * Opens or selects downloaded files through a replaceable handler kept in one function-local
 * static; while it is set, both calls go to it instead of the desktop.
 */
#include "download/task_file_opener.h"

#include "common_util.h"

#include <QDesktopServices>
#include <QUrl>

namespace TaskFileOpener {

namespace {

Handler& CurrentHandler()
{
    static Handler handler;
    return handler;
}

} // namespace

bool Open(const QString& path)
{
    if (CurrentHandler())
        return CurrentHandler()(Action::Open, path);
    // fromLocalFile: "#", "?" and "%" in a name stay part of the path.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Select(const QString& path)
{
    if (CurrentHandler())
        return CurrentHandler()(Action::Select, path);
    // Success here means the helper returned 0.
    return CCommonUtil::SelectAssignedFile(path.toUtf8().toStdString()) == 0;
}

void SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}

} // namespace TaskFileOpener
