#pragma once

#include "traffic_records.h"

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <list>

// The counting report's rules, apart from its widgets: ranges and periods, slot texts,
// totals, table rows, the export title and the chart's geometry. Days and months are counted
// and stepped by date, so a day with a daylight-saving change keeps its 23 or 25 hours.
namespace PassengerReportRules {

constexpr int kMaxSlots = TRAFFIC_MAX_SLOTS;
constexpr int kVisibleSlots = 30;

enum class RangeVerdict { Ok, TooMany, NotEarlier, BadType };

struct Range
{
    RangeVerdict verdict = RangeVerdict::BadType;
    unsigned begin = 0;
    unsigned end = 0; // exclusive
    int periods = 0;    // 0 unless the range passes
};

// The periods between the two edits' times: minutes and hours in seconds, the end day and
// the end month included.
Range CheckRange(int periodType, const QDateTime& begin, const QDateTime& end);

// What a period type puts into the edits, from now.
void DefaultRange(int periodType, const QDateTime& now, QDateTime& begin, QDateTime& end);

enum class Quick { Today, LastSeven, LastThirty };

struct QuickRange
{
    int periodType = 0;
    unsigned begin = 0;
    unsigned end = 0;
    int periods = 0;
    QDateTime beginShown;
    QDateTime endShown;
};

QuickRange QuickSpan(Quick which, const QDateTime& now);

// The text of the slot with the 1-based index, counted from begin; empty for a period type
// outside 0 to 3.
QString SlotText(int periodType, unsigned begin, int index, bool shortForm);

// Per-period sums over the rows, each row over its own slot count; periods clamped to 60.
CTrafficStatisticsData SumTotals(const std::list<CTrafficStatisticsData>& rows, int periods);

// A period's "Statistics Time" text, from the period index 0.
using PeriodText = std::function<QString(int index)>;

struct ResultTexts
{
    QString succeeded;
    QString failed;
};

// One row a record and period: record by record, or period by period. Names come from the
// records.
QList<CPassengerInfo> RowsByChannel(const std::list<CTrafficStatisticsData>& rows,
                                    int periods,
                                    const PeriodText& periodText,
                                    const ResultTexts& results);
QList<CPassengerInfo> RowsByTime(const std::list<CTrafficStatisticsData>& rows,
                                 int periods,
                                 const PeriodText& periodText,
                                 const ResultTexts& results);

// "<type name>_<begin>_<last period>" with "/" and ":" made "-"; empty for a type outside
// 0 to 3.
QString ExportTitle(int periodType, unsigned begin, unsigned end, const QString& typeName);

// The chart's x range for a result of count periods.
double XUpper(unsigned count);
// The top of the y range for the largest value.
unsigned YTop(unsigned maximum);
// The x range the scroll bar's value shows, and the periods labelled.
void ScrollWindow(int value, double& lower, double& upper, int& first, int& last);
// Where a slot's bar of one series stands and how wide it is.
double BarKey(int slot, bool entered, bool bothShown);
double BarWidth(bool bothShown);
// The pixel row of a bar's top: at least 5 pixels above the zero row (rows grow downwards).
double MinBarPixel(double valuePixel, double zeroPixel);
// The slot under the pointer's x coordinate.
int TipSlot(double x);
// With both series shown, the left half of a slot (s - 0.5 < x <= s) is the entered bar's.
bool TipOnEntered(int slot, double x, bool enteredShown, bool leftShown);
// The note's top-left corner: beside the anchor, kept inside the chart.
QPoint NotePlace(double anchorX, double pointerY, QSize note, QSize chart);

} // namespace PassengerReportRules
