/*
 * Reads and writes the six user keys as plain texts, and turns the lists inside them into texts
 * and back. Read and Write each open the file on their own, so the two can be called in any order.
 */
#include "shell/user_state.h"

#include <QSet>
#include <QSettings>
#include <QStringList>

namespace {

const char kLastOpenPage[] = "LastOpenPage";
const char kCurrentPage[] = "CurrentPage";
const char kDetectorAlarm[] = "DetectorAlarm";
const char kAccessCtrlAlarm[] = "AccessCtrlAlarm";
const char kHistoryId[] = "HistoryId";
const char kSidePanelWidth[] = "SidePanelWidth";

} // namespace

namespace UserState {

Keys Read(const QString& path, const QString& group)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(group);
    // A missing key reads as an empty text.
    const auto text = [&settings](const char* key) {
        return settings.value(QLatin1String(key), QString()).toString();
    };
    Keys keys;
    keys.lastOpenPage = text(kLastOpenPage);
    keys.currentPage = text(kCurrentPage);
    keys.detectorAlarm = text(kDetectorAlarm);
    keys.accessCtrlAlarm = text(kAccessCtrlAlarm);
    keys.historyId = text(kHistoryId);
    keys.sidePanelWidth = text(kSidePanelWidth);
    settings.endGroup();
    return keys;
}

void Write(const QString& path, const QString& group, const Keys& keys)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(group);
    settings.setValue(QLatin1String(kLastOpenPage), keys.lastOpenPage);
    settings.setValue(QLatin1String(kCurrentPage), keys.currentPage);
    settings.setValue(QLatin1String(kDetectorAlarm), keys.detectorAlarm);
    settings.setValue(QLatin1String(kAccessCtrlAlarm), keys.accessCtrlAlarm);
    settings.setValue(QLatin1String(kHistoryId), keys.historyId);
    settings.setValue(QLatin1String(kSidePanelWidth), keys.sidePanelWidth);
    settings.endGroup();
}

// For example, pages 1 and 3 give "1_3"; an empty list gives "".
QString JoinPages(const QList<TAB_PAGE_E>& pages)
{
    QStringList parts;
    for (TAB_PAGE_E page : pages)
        parts << QString::number(page);
    return parts.join(QLatin1Char('_'));
}

QList<WindowPages> ParseWindows(const QString& lastOpenPage,
                                const QString& currentPage,
                                const std::function<bool(TAB_PAGE_E)>& allowed)
{
    // For example, "1_2%3" with current pages "2%3", where pages 1, 2 and 3 are allowed and in
    // range, gives window 0 with pages 1 and 2 and current page 2, and window 1 with page 3 and
    // current page 3.
    const QStringList currents = currentPage.split(QLatin1Char('%'));
    const QStringList windows = lastOpenPage.split(QLatin1Char('%'));
    // A page is one widget: placed once, so a file that lists a page in thousands of windows
    // opens one window for it, not thousands.
    QSet<int> placed;
    QList<WindowPages> result;
    // Only as many windows are read as both texts list.
    for (int w = 0; w < windows.size() && w < currents.size(); ++w) {
        WindowPages window;
        window.window = w;
        const QStringList parts = windows.at(w).split(QLatin1Char('_'));
        for (const QString& part : parts) {
            const int value = part.toInt(); // no number: the home page
            // A page that is out of range or already placed in an earlier window is dropped here.
            if (value < 0 || value >= TAB_PAGE_END || placed.contains(value))
                continue;
            const auto page = static_cast<TAB_PAGE_E>(value);
            // A page that is not allowed is never marked as placed.
            if (allowed(page)) {
                window.pages.append(page);
                placed.insert(value);
            }
        }
        if (window.pages.isEmpty())
            continue;
        // A current part that is no number reads as 0, which counts only if page 0 is kept in this
        // window.
        const int current = currents.at(w).toInt();
        window.current = window.pages.first();
        // Pages are unique, so at most one page matches; if none does, the first page stays
        // current.
        for (TAB_PAGE_E page : qAsConst(window.pages)) {
            if (page == current)
                window.current = page;
        }
        result.append(window);
    }
    return result;
}

QString JoinIds(const std::list<long long>& ids, QChar separator)
{
    QStringList parts;
    for (long long id : ids)
        parts << QString::number(id);
    return parts.join(separator);
}

std::list<long long> ParseHistory(const QString& text)
{
    std::list<long long> ids;
    const QStringList parts = text.split(QLatin1Char('_'));
    for (const QString& part : parts) {
        // Parsing stops at the first empty part: "5__6" gives only 5, and an empty text gives an
        // empty list.
        if (part.isEmpty())
            break;
        // A part that is no number gives 0.
        ids.push_back(part.toLongLong());
    }
    return ids;
}

std::list<long long> ParseAlarmTypes(const QString& text)
{
    std::list<long long> types;
    // This check is needed because splitting an empty text would give one part and so a 0.
    if (text.isEmpty())
        return types;
    const QStringList parts = text.split(QLatin1Char('%'));
    for (const QString& part : parts)
        types.push_back(part.toLongLong());
    return types;
}

} // namespace UserState
