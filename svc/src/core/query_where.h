#pragma once

#include <QString>
#include <QVariantList>

#include <string>
#include <vector>

namespace omnilo::svc {

// How a search key's values compare with its column.
enum class QueryKeyKind {
    Number, // decimal values
    Text,   // UTF-8 values
    Time,   // decimal seconds since the epoch; the column holds local "yyyy-MM-dd HH:mm:ss"
    Seconds, // decimal seconds since the epoch; the column holds them as an integer
};

// One key of a search's key table: the searches name their keys by number, the table maps
// each to its column. A search adds its keys here, one row each.
struct QueryKey
{
    int key;
    const char* column;
    QueryKeyKind kind;
    bool foldCase = false; // op 5 ignores the case of Latin letters
};

// One condition as the records carry it.
struct QueryTerm
{
    int key = 0;
    int op = 0;
    std::string value;
};

// The text for a LIKE pattern with ESCAPE '\' that matches it literally.
QString QueryLikeLiteral(const QString& text);

// The conditions as a WHERE clause with bound values, all joined with AND ("1" for none).
// Operators: 0 equal, 3 at least, 4 at most, 5 a text key contains the value (taken
// literally, "%" and "_" included), 9 one of the comma-separated values (an empty list
// matches nothing), 7 on a time or seconds key with an empty value the order, which adds nothing.
// False for a key not in the table, an operator it cannot take or a value that is no number.
bool QueryWhere(const std::vector<QueryKey>& keys,
                const std::vector<QueryTerm>& terms,
                QString& where,
                QVariantList& binds);

} // namespace omnilo::svc
