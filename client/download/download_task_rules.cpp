/*
 * Decides what a download task row shows for its state: the state text, whether a progress bar is
 * drawn and its percentage text, and the picture button of each action column. Every visible
 * string is translated under the RecordDownloadDelegate context. That is why each one is marked
 * with QT_TRANSLATE_NOOP in that context and then passed through DelegateText.
 */
#include "download/download_task_rules.h"

#include "batch_records.h"

#include <QCoreApplication>

namespace DownloadTaskRules {

namespace {

// translate looks the text up by context and source text, so it must be a literal marked for this
// context.
QString DelegateText(const char* text)
{
    return QCoreApplication::translate("RecordDownloadDelegate", text);
}

const char* const kPlayNormal = ":/pic/bigbtn/download_play_normal.png";
const char* const kPlayActive = ":/pic/bigbtn/download_play_active.png";

} // namespace

bool IsUnfinished(int state)
{
    return state == TASK_STATE_RUNNING || state == TASK_STATE_WAITING;
}

QString StateText(int state)
{
    switch (state) {
    case TASK_STATE_RUNNING: return DelegateText(QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Downloading"));
    case TASK_STATE_FINISHED: return DelegateText(QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Finished"));
    case TASK_STATE_STOPPED: return DelegateText(QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Stopped"));
    case TASK_STATE_WAITING: return DelegateText(QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Waiting"));
    case TASK_STATE_NO_RECORD:
        return DelegateText(QT_TRANSLATE_NOOP("RecordDownloadDelegate", "No Recording"));
    default: return QString();
    }
}

QString ProgressText(int progress)
{
    return QString::number(progress) + QLatin1Char('%');
}

bool HasProgressBar(int state)
{
    // The bounds rest on the TASK_STATE_* values: every state numerically between RUNNING and
    // WAITING draws a bar.
    return state >= TASK_STATE_RUNNING && state <= TASK_STATE_WAITING;
}

// Column 4 offers Play only for a stopped task. Column 5 offers Play when finished, Resume when
// stopped and Stop while unfinished. Columns 6 and 7 offer Open Folder and Delete in every state.
// Any other column, or a state with no case, returns an empty button whose isValid is false.
CellButton Button(int column, int state)
{
    const QString play = DelegateText(QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Play"));
    switch (column) {
    case 4:
        if (state == TASK_STATE_STOPPED)
            return {QLatin1String(kPlayNormal), QLatin1String(kPlayActive), play};
        return {};
    case 5:
        if (state == TASK_STATE_FINISHED)
            return {QLatin1String(kPlayNormal), QLatin1String(kPlayActive), play};
        if (state == TASK_STATE_STOPPED)
            return {QStringLiteral(":/pic/bigbtn/reload.png"),
                    QStringLiteral(":/pic/bigbtn/reload_hover.png"),
                    DelegateText(QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Resume"))};
        if (IsUnfinished(state))
            return {QStringLiteral(":/pic/bigbtn/download_stop_normal.png"),
                    QStringLiteral(":/pic/bigbtn/download_stop_active.png"),
                    DelegateText(QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Stop"))};
        return {};
    case 6:
        return {QStringLiteral(":/pic/bigbtn/open_folder_normal.png"),
                QStringLiteral(":/pic/bigbtn/open_folder_active.png"),
                DelegateText(QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Open Folder"))};
    case 7:
        return {QStringLiteral(":/pic/bigbtn/download_del_normal.png"),
                QStringLiteral(":/pic/bigbtn/download_del_active.png"),
                DelegateText(QT_TRANSLATE_NOOP("RecordDownloadDelegate", "Delete"))};
    default: return {};
    }
}

// Only a dot after the last slash counts: "/d/a.mp4.tmp" gives "/d/a.mp4", while "/d.x/a" has its
// dot at 2, before the slash at 4, and is returned unchanged. A path with no dot is returned
// unchanged too. Backslashes are not treated as separators.
QString PathWithoutSuffix(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? path.left(dot) : path;
}

} // namespace DownloadTaskRules
