/*
 * Keeps a day's recording periods as start and end time texts and edits them in seconds. addRange
 * and eraseRange change the periods in place, then call normalizePeriods to sort used periods by
 * start, merge overlaps and push empty ones to the back. A period with both times at or below zero
 * counts as empty and is free for a new range. rowPeriods maps a table row to a day or holiday
 * entry; copyTo and the delegate reach rows through it.
 */
#include "recplan/plan_math.h"

#include "common_util.h"

#include <QTime>

#include <algorithm>

namespace PlanMath {

int seconds(const std::string& time)
{
    return CCommonUtil::TimeStringToSecCount2(time.c_str());
}

std::string timeText(int value)
{
    return CCommonUtil::SecCountToString2(value);
}

bool isEmpty(const CTimePeriodBean& period)
{
    return seconds(period.startTime) <= 0 && seconds(period.endTime) <= 0;
}

int slotAt(int x, int left, int width)
{
    if (width <= 0)
        return -1;
    // Example: x 150, left 50 and width 400 give 100 / 400 * 96 = 24, the slot starting at 21600
    // seconds.
    return int(double(x - left) / width * kSlots);
}

int secondAt(int x, int left, int width)
{
    if (width <= 0)
        return -1;
    return int(double(x - left) / width * kDaySeconds);
}

namespace {

void setPeriod(CTimePeriodBean& p, int start, int end)
{
    p.startTime = timeText(start);
    p.endTime = timeText(end);
}

} // namespace

bool addRange(int start, int end, CTimePeriods& periods, const LimitHandler& onLimit)
{
    for (CTimePeriodBean& p : periods) {
        const int s = seconds(p.startTime);
        const int e = seconds(p.endTime);
        if (s <= start && e >= end)
            return true;
        bool changed = false;
        if (s <= start && start <= e && e < end) {
            p.endTime = timeText(end);
            changed = true;
        } else if (start < s && s <= end && e > end) {
            p.startTime = timeText(start);
            changed = true;
        } else if (s > start && e < end) {
            setPeriod(p, start, end);
            changed = true;
        }
        if (changed) {
            normalizePeriods(periods);
            return true;
        }
    }
    // No period meets the range, so every empty period takes it; normalizing then folds those
    // copies back into a single period.
    bool placed = false;
    for (CTimePeriodBean& p : periods) {
        if (isEmpty(p)) {
            setPeriod(p, start, end);
            placed = true;
        }
    }
    if (placed) {
        normalizePeriods(periods);
        return true;
    }
    if (onLimit)
        onLimit();
    return false;
}

bool eraseRange(int start, int end, CTimePeriods& periods, const LimitHandler& onLimit)
{
    for (CTimePeriodBean& p : periods) {
        const int s = seconds(p.startTime);
        const int e = seconds(p.endTime);
        if (isEmpty(p))
            continue;
        if (s >= start && e <= end) {
            setPeriod(p, 0, 0);
        } else if (start <= s && s <= end) {
            p.startTime = timeText(end);
        } else if (start <= e && e <= end) {
            p.endTime = timeText(start);
        } else if (s < start && e > end) {
            auto free = std::find_if(periods.begin(), periods.end(), isEmpty);
            if (free == periods.end()) {
                if (onLimit)
                    onLimit();
                continue;
            }
            setPeriod(*free, end, e);
            p.endTime = timeText(start);
        }
    }
    normalizePeriods(periods);
    return true;
}

void normalizePeriods(CTimePeriods& periods)
{
    // Bubble passes repeat until one changes nothing, since a swap or merge can expose a new
    // out-of-order pair.
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i + 1 < periods.size(); ++i) {
            CTimePeriodBean& p = periods[i];
            CTimePeriodBean& q = periods[i + 1];
            const int ps = seconds(p.startTime);
            const int pe = seconds(p.endTime);
            const int qs = seconds(q.startTime);
            const int qe = seconds(q.endTime);
            if (pe == kDaySeconds)
                p.endTime = timeText(kDaySeconds);
            if (qe == kDaySeconds)
                q.endTime = timeText(kDaySeconds);
            if (isEmpty(q))
                continue;
            if (ps > qs || isEmpty(p)) {
                std::swap(p.startTime, q.startTime);
                std::swap(p.endTime, q.endTime);
                changed = true;
            } else if (qs <= pe) {
                p.endTime = timeText(std::max(pe, qe));
                setPeriod(q, 0, 0);
                changed = true;
            }
        }
    }
}

bool isFree(int second, const CTimePeriods& periods)
{
    for (const CTimePeriodBean& p : periods) {
        if (seconds(p.startTime) <= second && second < seconds(p.endTime))
            return false;
    }
    return true;
}

CTimePeriods* rowPeriods(CPlanBean& plan, int row)
{
    if (row < 0)
        return nullptr;
    // Rows 0 to 6 land on entries 1 to 7, and row 7 wraps to entry 0; for example, row 3 gives
    // entry 4.
    if (row < kDayRows)
        return &plan.dayPlans[size_t((row + 1) % kDayRows)].periods;
    const int k = row - kDayRows;
    if (k >= int(plan.holidayPlans.size()))
        return nullptr;
    return &std::next(plan.holidayPlans.begin(), k)->periods;
}

void copyTo(CPlanBean& plan, int sourceRow, int index)
{
    const CTimePeriods* source = rowPeriods(plan, sourceRow);
    if (!source)
        return;
    // Taken by value before writing, because the source row is itself among the targets when index
    // is 0.
    const CTimePeriods copy = *source;
    for (int i = 0; i < kDayRows; ++i) {
        // Index 1 to 7 matches the entry of that number, 8 wraps to entry 0 (the holiday day), and
        // 9 and above match no day entry.
        if (index == 0 || (index <= kDayRows && index % kDayRows == i))
            plan.dayPlans[size_t(i)].periods = copy;
    }
    for (CExPlanBean& holiday : plan.holidayPlans) {
        // Holiday entries match by number, not position: index 10 targets the entry numbered 2.
        if (index == 0 || holiday.holidayNo + kDayRows == index)
            holiday.periods = copy;
    }
}

bool deleteHolidayRow(CPlanBean& plan, int row)
{
    const int k = row - kDayRows;
    if (k < 0 || k >= int(plan.holidayPlans.size()))
        return false;
    plan.holidayPlans.erase(std::next(plan.holidayPlans.begin(), k));
    return true;
}

PeriodCheck checkPeriods(const int starts[8], const int ends[8])
{
    PeriodCheck result;
    const auto empty = [&](int k) { return starts[k] == 0 && ends[k] == 0; };
    for (int k = 0; k < 8; ++k) {
        if (!empty(k) && !(starts[k] < ends[k])) {
            result.failed = k;
            return result;
        }
    }
    for (int i = 0; i < 8; ++i) {
        // Every ordered pair is tried, so a period enclosing another is caught when the inner one
        // is i. Ends are inclusive, so 1:00-2:00 and 2:00-3:00 fail as an overlap.
        for (int j = 0; j < 8; ++j) {
            if (i == j || empty(i) || empty(j))
                continue;
            if ((starts[j] <= starts[i] && starts[i] <= ends[j])
                || (starts[j] <= ends[i] && ends[i] <= ends[j])) {
                result.failed = i;
                result.other = j;
                return result;
            }
        }
    }
    return result;
}

QString twoDigits(const QString& text)
{
    // Example: "5" gives "05", "0" or non-numeric text gives "00", and values from 10 up keep the
    // text as typed.
    const int value = text.toInt();
    if (value < 1)
        return QStringLiteral("00");
    if (value < 10)
        return QStringLiteral("0%1").arg(value);
    return text;
}

std::string storedTime(const QString& hour, const QString& minute)
{
    // Hour 24 ignores the minute; otherwise "09" and "30" give "09:30:00".
    if (hour == QLatin1String("24"))
        return "24:00:00";
    return QStringLiteral("%1:%2:00").arg(hour, minute).toStdString();
}

void shownTime(const std::string& stored, QString& hour, QString& minute)
{
    const QStringList parts = QString::fromUtf8(stored.c_str()).split(QLatin1Char(':'));
    if (parts.size() < 2) {
        hour = QStringLiteral("00");
        minute = QStringLiteral("00");
    } else if (stored == "23:59:59" || stored == "24:00:00") {
        hour = QStringLiteral("24");
        minute = QStringLiteral("00");
    } else {
        hour = parts.at(0);
        minute = parts.at(1);
    }
}

int typedMs(const QString& hour, const QString& minute)
{
    // Hour 24 maps to 23:59:59, which is 86399000 ms; an hour such as 25 makes QTime invalid and
    // gives -1.
    const QTime t = hour == QLatin1String("24") ? QTime(23, 59, 59)
                                                 : QTime(hour.toInt(), minute.toInt(), 0);
    return t.isValid() ? t.msecsSinceStartOfDay() : -1;
}

QString templateLabel(long long listedId, const std::string& name,
                      const QString& allDay, const QString& workDay, const QString& numbered)
{
    // Ids 1 and 2 get fixed labels whatever their name; an unnamed id 5 fills numbered with 3.
    if (listedId == 2)
        return workDay;
    if (listedId == 1)
        return allDay;
    if (!name.empty())
        return QString::fromUtf8(name.c_str());
    return numbered.arg(listedId - 2);
}

bool insertHoliday(std::list<CExPlanBean>& holidays, const std::string& date)
{
    auto it = holidays.begin();
    while (it != holidays.end() && it->holidayDate < date)
        ++it;
    if (it != holidays.end() && it->holidayDate == date)
        return false;
    CExPlanBean entry;
    // Numbered by the count before insertion, not by position: with two entries the new one is 3,
    // wherever it lands.
    entry.holidayNo = int(holidays.size()) + 1;
    entry.holidayDate = date;
    holidays.insert(it, entry);
    return true;
}

QString holidayDateText(int year, int month, int day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

} // namespace PlanMath
