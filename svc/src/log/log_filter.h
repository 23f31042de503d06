#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

namespace omnilo::svc {

// The filter texts of the operation-log searches, parsed into SQL with bound values.
// Exactly the clauses of docs/service-operations.md, "Log-store filter texts", joined by
// AND, plus "fl_log_user IN ('a','b')"; anything else is refused, so that no typed text
// ever reaches SQLite as SQL.
class LogFilter
{
public:
    // The distinct values of the column that pass the test ("%1 LIKE ? ESCAPE '\\'" or
    // "%1 != ?", %1 the column's value); false when they are too many to list.
    using Values = std::function<bool(const QString& column, const QString& test,
                                      const QVariant& value, QVariantList& matches)>;

    // False for a text outside the clauses; where then stays empty. An empty text gives an
    // empty where. With `values`, a LIKE or "!=" clause of the user, device name or result
    // becomes a list of the values it matches where they are few.
    static bool Parse(const QString& text, QString& where, QVariantList& binds,
                      const Values& values = {});
};

} // namespace omnilo::svc
