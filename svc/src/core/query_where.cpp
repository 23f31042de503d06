/*
 * Turns numbered search terms into a parameterised WHERE text. Each term's key is looked up in the
 * caller's key table, its operator picks the clause's shape, and its value goes into binds in the
 * same order as the clause's "?" marks. Values are never spliced into the text, and LIKE patterns
 * are escaped so that they match literally. On false, where is left as it was, but binds may
 * already hold values of earlier terms.
 */
#include "core/query_where.h"

#include <QDateTime>
#include <QStringList>

namespace omnilo::svc {

namespace {

QString queryWhereText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

// Trims first, so " 42 " gives 42; an empty text or a partly numeric one such as "4x" fails.
bool queryWhereNumber(const QString& text, qint64& out)
{
    bool ok = false;
    out = text.trimmed().toLongLong(&ok);
    return ok;
}

// A linear scan; if the table repeats a key number, the first row wins.
const QueryKey* queryWhereKey(const std::vector<QueryKey>& keys, int key)
{
    for (const QueryKey& k : keys) {
        if (k.key == key)
            return &k;
    }
    return nullptr;
}

// One value of a key, bound as its column holds it.
bool queryWhereValue(const QueryKey& key, const QString& text, QVariantList& binds)
{
    if (key.kind == QueryKeyKind::Text) {
        binds << text;
        return true;
    }
    qint64 n = 0;
    if (!queryWhereNumber(text, n))
        return false;
    // Converted in the local time zone to match the column's text; e.g. 86400 in a UTC zone gives
    // "1970-01-02 00:00:00".
    if (key.kind == QueryKeyKind::Time)
        binds << QDateTime::fromSecsSinceEpoch(n).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    else
        binds << n;
    return true;
}

} // namespace

QString QueryLikeLiteral(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

bool QueryWhere(const std::vector<QueryKey>& keys,
                const std::vector<QueryTerm>& terms,
                QString& where,
                QVariantList& binds)
{
    QStringList clauses;
    for (const QueryTerm& term : terms) {
        const QueryKey* key = queryWhereKey(keys, term.key);
        if (!key)
            return false;
        const QString col = QLatin1String(key->column);
        const bool text = key->kind == QueryKeyKind::Text;
        // Operator 7 only sets the order for a time or seconds key, so it adds no clause; on any
        // other kind it reaches the comparison below and fails there.
        if (term.op == 7
            && (key->kind == QueryKeyKind::Time || key->kind == QueryKeyKind::Seconds)) {
            if (!term.value.empty())
                return false;
            continue;
        }
        // Empty parts are skipped: "1,,3" binds 1 and 3, while "" or "," binds nothing and gives
        // the clause "0".
        if (term.op == 9) {
            QStringList marks;
            for (const QString& part :
                 queryWhereText(term.value).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                // The list's numbers stay numbers, also for a time key.
                qint64 n = 0;
                if (text) {
                    binds << part;
                } else if (queryWhereNumber(part, n)) {
                    binds << n;
                } else {
                    return false;
                }
                marks << QStringLiteral("?");
            }
            clauses << (marks.isEmpty() ? QStringLiteral("0")
                                        : col + QStringLiteral(" IN (") + marks.join(',') + ')');
            continue;
        }
        // Containment is refused on number, time and seconds keys.
        if (term.op == 5) {
            if (!text)
                return false;
            // LIKE folds only Latin letters, which is all the case there is in the names
            // searched, and unlike lower() copies no text a row; instr() is literal.
            if (key->foldCase) {
                clauses << col + QStringLiteral(" LIKE ? ESCAPE '\\'");
                // E.g. the value a_b on a case-folding key binds %a\_b%.
                binds << QString(QLatin1Char('%') + QueryLikeLiteral(queryWhereText(term.value))
                                 + QLatin1Char('%'));
            } else {
                // instr compares exactly, so this branch is case-sensitive and needs no escaping.
                clauses << QStringLiteral("instr(%1, ?) > 0").arg(col);
                binds << queryWhereText(term.value);
            }
            continue;
        }
        // Operators other than 0, 3 and 4 are refused here, as is a value that is no number on a
        // non-text key.
        const char* cmp = term.op == 0 ? "=" : term.op == 3 ? ">=" : term.op == 4 ? "<=" : nullptr;
        if (!cmp || !queryWhereValue(*key, queryWhereText(term.value), binds))
            return false;
        clauses << col + QLatin1Char(' ') + QLatin1String(cmp) + QStringLiteral(" ?");
    }
    where = clauses.isEmpty() ? QStringLiteral("1") : clauses.join(QStringLiteral(" AND "));
    return true;
}

} // namespace omnilo::svc
