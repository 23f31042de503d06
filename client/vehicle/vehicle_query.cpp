/*
 * Turns the filter form's values into a CAlarmQueryCond. Each set field becomes one item of key,
 * operator and UTF-8 text value, appended in a fixed order. Offset maps a page number to the index
 * of its first record.
 */
#include "vehicle/vehicle_query.h"

namespace {

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

void add(CAlarmQueryCond& cond, int key, int op, const std::string& value)
{
    CAlarmQueryCondItem item;
    item.key = key;
    item.op = op;
    item.value = value;
    cond.items.push_back(item);
}

void addCode(CAlarmQueryCond& cond, int key, int code)
{
    // -1 is the boxes' "All", so no item is sent for it.
    if (code != -1)
        add(cond, key, 0, std::to_string(code));
}

} // namespace

namespace VehicleQuery {

std::string Seconds(const QDateTime& time)
{
    const qint64 secs = time.toSecsSinceEpoch();
    return std::to_string(secs < 0 ? 4294967295u : unsigned(quint32(secs)));
}

void Build(const Filter& filter, CAlarmQueryCond& cond)
{
    // Cleared first, so a reused condition does not collect items from an earlier build.
    cond.items.clear();
    add(cond, 1, 3, Seconds(filter.start));
    add(cond, 1, 4, Seconds(filter.end));
    if (!filter.camera.isEmpty())
        add(cond, 0, 5, utf8(filter.camera));
    const QString plate = filter.province + filter.plate;
    if (!plate.isEmpty())
        add(cond, 15, 5, utf8(plate));
    addCode(cond, 16, filter.vehicleType);
    addCode(cond, 17, filter.plateColor);
    addCode(cond, 18, filter.vehicleColor);
    if (filter.withCause)
        add(cond, 19, 0, std::to_string(filter.cause));
    add(cond, 1, 7, std::string());
    cond.offset = 0;
    cond.count = filter.pageSize;
}

int Offset(int page, int pageSize)
{
    // Page 3 at 20 a page gives 40; a page below 1 gives 0.
    return page < 1 ? 0 : (page - 1) * pageSize;
}

} // namespace VehicleQuery
