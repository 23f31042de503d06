#pragma once

#include "alarm_query_records.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The face record pages' rules that need no widget: their search conditions, the tiles a
// row holds and the texts of the paging bar and the tiles.
namespace FaceRecordRules {

// The alarm types the blacklist and whitelist pages ask for.
constexpr int kBlackAlarmType = 909;
constexpr int kWhiteAlarmType = 911;
// A pass-through tile's column, in pixels: the tile and its spacing.
constexpr int kPassingColumn = 246;

// A filter as its check box and text stand; a checked filter with an empty text adds nothing.
struct TextFilter
{
    bool on = false;
    QString text;
};

struct BlackFilters
{
    bool time = false;
    QDateTime start;
    QDateTime end;
    TextFilter name;
    TextFilter source;
    bool birth = false;
    QDate birthDate;
    bool gender = false;
    bool male = true;
    TextFilter id;
};

// The items in the order the pages send them; the page size is the per-page choice.
CAlarmQueryCond BlackCond(const BlackFilters& f, int perPage);
CAlarmQueryCond WhiteCond(bool time, const QDateTime& start, const QDateTime& end,
                          const TextFilter& source, int perPage);
CAlarmQueryCond PassingCond(const QDateTime& start, const QDateTime& end, const QString& source,
                            int perPage);

// Pass-through tiles in a row of a grid that wide: at least one, so a narrow grid still
// shows its records.
int TilesPerRow(int gridWidth);

// "Total 0" without records, else "<first> - <last> Total <total>".
QString TotalText(int offset, int received, int total);

// A blacklist tile's caption: "<name> (<gender>) <similarity>%".
QString Caption(const QString& name, bool male, unsigned int similarity);

} // namespace FaceRecordRules
