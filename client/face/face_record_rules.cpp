/*
 * Turns the record pages' filter values into the item list of an alarm query, and formats their
 * paging and tile texts. Each condition is built as its optional filters, then its fixed items,
 * then the shared ending with offset 0 and the page size.
 */
#include "face/face_record_rules.h"

#include "face/face_libform.h"

#include <QCoreApplication>

#include <algorithm>

namespace FaceRecordRules {

namespace {

// Each item is a key, an op and the value as UTF-8 bytes; items keep the order they are added in.
void addItem(CAlarmQueryCond& cond, int key, int op, const QString& value)
{
    cond.items.push_back({key, op, value.toUtf8().toStdString()});
}

void addText(CAlarmQueryCond& cond, int key, const TextFilter& filter)
{
    if (filter.on && !filter.text.isEmpty())
        addItem(cond, key, 5, filter.text);
}

void addTimes(CAlarmQueryCond& cond, const QDateTime& start, const QDateTime& end)
{
    // Key 1 carries the range as seconds since the epoch, the start with op 3 and the end with op
    // 4.
    addItem(cond, 1, 3, QString::number(start.toSecsSinceEpoch()));
    addItem(cond, 1, 4, QString::number(end.toSecsSinceEpoch()));
}

void finish(CAlarmQueryCond& cond, int perPage)
{
    // Every condition ends with this key-1, op-7 item with an empty value, and starts at the first
    // record.
    addItem(cond, 1, 7, QString());
    cond.offset = 0;
    cond.count = perPage;
}

} // namespace

CAlarmQueryCond BlackCond(const BlackFilters& f, int perPage)
{
    CAlarmQueryCond cond;
    if (f.time)
        addTimes(cond, f.start, f.end);
    addText(cond, 11, f.name);
    addText(cond, 3, f.source);
    if (f.birth)
        addItem(cond, 14, 5, f.birthDate.toString(QStringLiteral("yyyy/M/d")));
    if (f.gender)
        addItem(cond, 13, 0, f.male ? QStringLiteral("1") : QStringLiteral("0"));
    addText(cond, 12, f.id);
    addItem(cond, 2, 0, QString::number(kBlackAlarmType));
    finish(cond, perPage);
    return cond;
}

CAlarmQueryCond WhiteCond(bool time, const QDateTime& start, const QDateTime& end,
                          const TextFilter& source, int perPage)
{
    CAlarmQueryCond cond;
    if (time)
        addTimes(cond, start, end);
    addText(cond, 3, source);
    addItem(cond, 2, 0, QString::number(kWhiteAlarmType));
    finish(cond, perPage);
    return cond;
}

CAlarmQueryCond PassingCond(const QDateTime& start, const QDateTime& end, const QString& source,
                            int perPage)
{
    CAlarmQueryCond cond;
    // The pass-through page always sends its time range; its source is added only when the text is
    // not empty, as the filter is always on.
    addTimes(cond, start, end);
    addText(cond, 3, {true, source});
    finish(cond, perPage);
    return cond;
}

int TilesPerRow(int gridWidth)
{
    // Integer division drops a partial column: a 1000-pixel grid holds 4 tiles of 246 pixels, and
    // a 200-pixel one still holds 1.
    return std::max(1, gridWidth / kPassingColumn);
}

QString TotalText(int offset, int received, int total)
{
    // With offset 20, 10 received and 57 in all, the text reads "21 - 30 Total 57".
    if (received <= 0)
        return QCoreApplication::translate("FaceRecordPassing", "Total 0");
    return QCoreApplication::translate("FaceRecordPassing", "%1 - %2 Total %3")
        .arg(offset + 1)
        .arg(offset + received)
        .arg(total);
}

QString Caption(const QString& name, bool male, unsigned int similarity)
{
    return QStringLiteral("%1 (%2) %3%")
        .arg(name, FaceLibForm::getGenderText(male), QString::number(similarity));
}


} // namespace FaceRecordRules
