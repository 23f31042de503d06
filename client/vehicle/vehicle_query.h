#pragma once

#include "alarm_query_records.h"

#include <QDateTime>
#include <QString>

// What the vehicle record pages compute apart from their widgets: the search condition from
// the filter's values and the range a page shows.
namespace VehicleQuery {

// The filter form's values at the moment of a search or an export.
struct Filter
{
    QDateTime start;
    QDateTime end;
    QString camera;
    QString province; // empty for "All"
    QString plate;
    int vehicleType = -1; // -1 "All"
    int plateColor = -1;
    int vehicleColor = -1;
    bool withCause = false; // alarm records only
    int cause = 5;          // 5 "ALL", still sent
    int pageSize = 20;
};

// A time as the library's unsigned seconds; a time before 1970 as 4294967295.
std::string Seconds(const QDateTime& time);
// The items in the order the library takes them: the range, camera, plate, codes, cause and
// the closing item; offset 0 and the page size.
void Build(const Filter& filter, CAlarmQueryCond& cond);
// The page's offset of a page number (from 1).
int Offset(int page, int pageSize);

} // namespace VehicleQuery
