#pragma once

#include <QString>
#include <QVariantList>

namespace omnilo::svc {

// The filter texts of the operation-log searches, parsed into SQL with bound values.
// Exactly the clauses of docs/service-operations.md, "Log-store filter texts", joined by
// AND, plus "fl_log_user IN ('a','b')"; anything else is refused, so that no typed text
// ever reaches SQLite as SQL.
class LogFilter
{
public:
    // False for a text outside the clauses; where then stays empty. An empty text gives an
    // empty where.
    static bool Parse(const QString& text, QString& where, QVariantList& binds);
};

} // namespace omnilo::svc
