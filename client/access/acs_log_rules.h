#pragma once

#include "access_records.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// What the entry/exit record tab computes apart from its widgets: the search conditions, the
// quick ranges, and the texts of a door event in the table and the export.
namespace AcsLogRules {

// The widgets' values at the moment of a search or a page fetch.
struct Conditions
{
    QDateTime start;
    QDateTime end;
    QString door;
    QString person;
    QString card;
};

enum QuickRange { Last7Days, Last30Days, Last3Months };

// Count = the page size, start 0; (2, 3, start) and (2, 4, end) for valid times, in whole
// seconds; then (1, 5, door), (0, 5, person), (3, 5, card) for texts not empty, as typed.
void FillQuery(const Conditions& conditions, int pageSize, CAcsLogQueryInfo& query);

// "Now" of the tab: the library's clock in local time, so tests pin the day.
QDateTime Now();
// The start of a quick range at 00:00:00: 7 or 30 days back, or 3 calendar months back
// with the day limited to the month's length.
QDateTime QuickRangeStart(const QDateTime& now, QuickRange range);
// Today 23:59:59.
QDateTime DayEnd(const QDateTime& now);

// "--" when both are empty, else "Period:" period, two spaces, "Locks:" locks.
QString AuthorizationText(const std::string& period, const std::string& locks);
// Local time "yyyy-MM-dd HH:mm:ss" of seconds since the epoch, taken as 64-bit milliseconds.
QString EventTimeText(int seconds);
// Door name, door number, person, alarm type, time, card, telephone, company, department,
// authorization: the table's columns 1 to 10 and the fields of an exported line.
QStringList RecordFields(const CAcsLog& log);
// The authorization among those fields: the program's own text, "--" or its captions first.
constexpr int kAuthorizationField = 9;
// The header line of the export.
QStringList ExportCaptions();

} // namespace AcsLogRules
