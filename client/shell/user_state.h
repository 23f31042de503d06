#pragma once

#include "base/page_types.h"

#include <QList>
#include <QString>

#include <functional>
#include <list>

// The main window's keys in the logged-in user's group of "config.ini": the pages open in
// each window, the chosen alarm sub types and the live play history, kept as texts.
namespace UserState {

struct Keys
{
    QString lastOpenPage;    // pages joined by "_", windows by "%"
    QString currentPage;     // windows joined by "%"
    QString detectorAlarm;   // joined by "%"
    QString accessCtrlAlarm; // joined by "%"
    QString historyId;       // joined by "_"
    QString sidePanelWidth;  // the live pages' side panels in pixels, joined by "_"; 0 unknown
};

// A missing file or group reads as empty texts. Writing always sets all six keys.
Keys Read(const QString& path, const QString& group);
void Write(const QString& path, const QString& group, const Keys& keys);

// The pages of one window to rebuild: window 0 is the main window.
struct WindowPages
{
    int window = 0;
    QList<TAB_PAGE_E> pages;
    TAB_PAGE_E current = TAB_PAGE_HOME;
};

QString JoinPages(const QList<TAB_PAGE_E>& pages);
// The windows to rebuild, keeping only allowed pages, each page in the first window that
// lists it. Windows stop at the first without a current page; a window left without pages is
// skipped; a current page that the window does not keep gives way to its first page.
QList<WindowPages> ParseWindows(const QString& lastOpenPage,
                                const QString& currentPage,
                                const std::function<bool(TAB_PAGE_E)>& allowed);

QString JoinIds(const std::list<long long>& ids, QChar separator);
// The history ids up to the first empty part.
std::list<long long> ParseHistory(const QString& text);
// Alarm types; an empty text is an empty list, a part that is no number gives 0.
std::list<long long> ParseAlarmTypes(const QString& text);

} // namespace UserState
