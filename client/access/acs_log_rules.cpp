/*
 * Turns the tab's conditions into a service query and a door event into the texts it shows.
 * FillQuery appends one (field, op, value) condition for each value that is set and keeps
 * condCount equal to the number appended. The quick ranges and DayEnd work from a "now" taken from
 * the library's clock. RecordFields and ExportCaptions return ten entries in the same order, so
 * table columns, export lines and the header line up. Record texts are read as UTF-8.
 */
#include "access/acs_log_rules.h"

#include "common/alarm_texts.h"

#include "common_util.h"

#include <QCoreApplication>

namespace AcsLogRules {

namespace {

// Door access control: the events' codes are its sub types.
const int kDoorAlarmType = 801;

QString acsLogRuleText(const std::string& text)
{
    // Passing the length keeps an embedded NUL byte from cutting the text short.
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

void addAcsLogCond(CAcsLogQueryInfo& query, int field, int op, const QString& value)
{
    CAcsLogQueryCond cond;
    cond.field = field;
    cond.op = op;
    // The value is stored as UTF-8 bytes in the service's string type.
    cond.value = value.toUtf8().toStdString();
    query.conds.push_back(cond);
}

QString acsLogTr(const char* text)
{
    return QCoreApplication::translate("AccessCtrlRcdForm", text);
}

} // namespace

void FillQuery(const Conditions& c, int pageSize, CAcsLogQueryInfo& query)
{
    // Resetting first drops the conditions of any earlier fill, so the same query object can be
    // filled again.
    query = CAcsLogQueryInfo();
    query.count = pageSize;
    query.start = 0;
    if (c.start.isValid())
        addAcsLogCond(query, 2, 3, QString::number(c.start.toMSecsSinceEpoch() / 1000));
    if (c.end.isValid())
        addAcsLogCond(query, 2, 4, QString::number(c.end.toMSecsSinceEpoch() / 1000));
    if (!c.door.isEmpty())
        addAcsLogCond(query, 1, 5, c.door);
    if (!c.person.isEmpty())
        addAcsLogCond(query, 0, 5, c.person);
    if (!c.card.isEmpty())
        addAcsLogCond(query, 3, 5, c.card);
    query.condCount = static_cast<int>(query.conds.size());
}

QDateTime Now()
{
    // GetCurTime is taken as seconds; widening to qint64 before multiplying keeps the milliseconds
    // from overflowing an int.
    return QDateTime::fromMSecsSinceEpoch(qint64(CCommonUtil::GetCurTime()) * 1000);
}

QDateTime QuickRangeStart(const QDateTime& now, QuickRange range)
{
    QDate day = now.date();
    switch (range) {
    case Last7Days:
        day = day.addDays(-7);
        break;
    case Last30Days:
        day = day.addDays(-30);
        break;
    case Last3Months:
        // For example, the 31st of a month five months into the year, taken back three months,
        // lands on the last day of February.
        day = day.addMonths(-3); // QDate limits the day to the month's length
        break;
    }
    // The range starts at midnight: with now on the 20th at 15:00, Last7Days starts on the 13th at
    // 00:00:00.
    return QDateTime(day, QTime(0, 0, 0));
}

QDateTime DayEnd(const QDateTime& now)
{
    return QDateTime(now.date(), QTime(23, 59, 59));
}

QString AuthorizationText(const std::string& period, const std::string& locks)
{
    // If only one of the two is set, the full text is still built, with the other left blank after
    // its caption.
    if (period.empty() && locks.empty())
        return QStringLiteral("--");
    return acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Period:")) + acsLogRuleText(period)
           + QStringLiteral("  ") + acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Locks:"))
           + acsLogRuleText(locks);
}

QString EventTimeText(int seconds)
{
    // Milliseconds held in an int would overflow after about 24.8 days, so the seconds are widened
    // before multiplying.
    return QDateTime::fromMSecsSinceEpoch(qint64(seconds) * 1000)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QStringList RecordFields(const CAcsLog& log)
{
    // The alarm type is the text for door access type 801, with the event code as its sub type.
    return {acsLogRuleText(log.doorName),
            acsLogRuleText(log.doorNo),
            acsLogRuleText(log.personName),
            AlarmTexts::TypeText(false, kDoorAlarmType, qint64(log.eventCode)),
            EventTimeText(log.eventTime),
            acsLogRuleText(log.cardNo),
            acsLogRuleText(log.telephone),
            acsLogRuleText(log.company),
            acsLogRuleText(log.department),
            AuthorizationText(log.authPeriod, log.authLocks)};
}

QStringList ExportCaptions()
{
    // One caption per entry of RecordFields, in the same order.
    return {acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Door Name")),
            acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Door No.")),
            acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Person Name")),
            acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Alarm Type")),
            acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Event Time")),
            acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Card Number")),
            acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Telephone")),
            acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Company")),
            acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Department")),
            acsLogTr(QT_TRANSLATE_NOOP("AccessCtrlRcdForm", "Authorization"))};
}

} // namespace AcsLogRules
