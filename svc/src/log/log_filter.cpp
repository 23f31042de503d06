/*
 * Turns a typed log filter into a SQL WHERE text whose values go only into binds. LogFilterLexer
 * cuts the text into words, numbers, quoted texts and signs. LogFilterParser reads clauses joined
 * by AND, and each clause must name one of a fixed set of columns and use an operator allowed for
 * that column. When a Values callback is given, a "!=" or LIKE clause on a listed column can be
 * replaced by an IN list of the values it matches. LogFilter::Parse changes its outputs only when
 * the whole text parses.
 */
#include "log/log_filter.h"

#include <QStringList>

namespace omnilo::svc {

namespace {

// End marks the end of the text; Bad marks a character or quoted text that no rule accepts, and it
// makes the parse fail.
enum class LogTok { End, Word, Number, Text, Eq, NotEq, Open, Close, Comma, Bad };

struct LogToken
{
    LogTok kind = LogTok::End;
    QString text;
};

// The lexer holds a reference to the text, so the text must outlive it; m_pos only moves forward.
class LogFilterLexer
{
public:
    explicit LogFilterLexer(const QString& text)
        : m_text(text)
    {
    }

    LogToken next()
    {
        // Blanks between tokens are skipped and never part of a token.
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
        if (m_pos >= m_text.size())
            return {LogTok::End, {}};
        const QChar c = m_text.at(m_pos);
        // Words start with a letter or underscore and continue with letters, digits or
        // underscores; both keywords and column names come out as Word.
        if (c.isLetter() || c == QLatin1Char('_')) {
            const int start = m_pos;
            while (m_pos < m_text.size()
                   && (m_text.at(m_pos).isLetterOrNumber() || m_text.at(m_pos) == QLatin1Char('_')))
                ++m_pos;
            return {LogTok::Word, m_text.mid(start, m_pos - start)};
        }
        // A minus starts a number only when a digit follows, so "-5" is one Number token; the
        // token holds only an optional sign and digits.
        if (c.isDigit() || (c == QLatin1Char('-') && m_pos + 1 < m_text.size()
                            && m_text.at(m_pos + 1).isDigit())) {
            const int start = m_pos++;
            while (m_pos < m_text.size() && m_text.at(m_pos).isDigit())
                ++m_pos;
            return {LogTok::Number, m_text.mid(start, m_pos - start)};
        }
        // Quoted texts end at a single quote, and a doubled quote stands for one quote: 'it''s'
        // gives it's. A text with no closing quote gives Bad.
        if (c == QLatin1Char('\'')) {
            QString value;
            ++m_pos;
            for (;;) {
                if (m_pos >= m_text.size())
                    return {LogTok::Bad, {}};
                const QChar d = m_text.at(m_pos++);
                if (d != QLatin1Char('\'')) {
                    value += d;
                    continue;
                }
                if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\'')) {
                    value += d;
                    ++m_pos;
                    continue;
                }
                return {LogTok::Text, value};
            }
        }
        // Any other character is consumed as one token; only =, (, ), , and != are known.
        ++m_pos;
        switch (c.unicode()) {
        case '=': return {LogTok::Eq, {}};
        case '(': return {LogTok::Open, {}};
        case ')': return {LogTok::Close, {}};
        case ',': return {LogTok::Comma, {}};
        case '!':
            if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('=')) {
                ++m_pos;
                return {LogTok::NotEq, {}};
            }
            // A "!" not followed by "=" is refused.
            return {LogTok::Bad, {}};
        default: return {LogTok::Bad, {}};
        }
    }

private:
    const QString& m_text;
    int m_pos = 0;
};

// Keywords match regardless of case, so "and", "And" and "AND" are all the same.
bool logKeyword(const LogToken& t, const char* word)
{
    return t.kind == LogTok::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// A digit string too large for qint64 fails here, and that fails the clause.
bool logNumber(const QString& text, qint64& value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok;
}

class LogFilterParser
{
public:
    LogFilterParser(const QString& text, const LogFilter::Values& values)
        : m_lexer(text)
        , m_values(values)
    {
        // The first token is read up front, so m_tok always holds the token not yet consumed.
        m_tok = m_lexer.next();
    }

    // Clauses are collected and joined only at the end. An empty text returns true with where left
    // as it came in; anything other than AND or the end after a clause fails.
    bool parse(QString& where, QVariantList& binds)
    {
        QStringList clauses;
        if (m_tok.kind == LogTok::End)
            return true;
        for (;;) {
            QString clause;
            if (!parseClause(clause, binds))
                return false;
            clauses << clause;
            if (m_tok.kind == LogTok::End)
                break;
            if (!logKeyword(m_tok, "AND"))
                return false;
            advance();
        }
        where = clauses.join(QStringLiteral(" AND "));
        return true;
    }

private:
    void advance() { m_tok = m_lexer.next(); }

    // The clause as "column IN (...)" of the values that pass the test, when they are few: an
    // index gives those rows at once where LIKE or "!=" reads every row.
    bool asValueList(const QString& column, const QString& test, const QVariant& value,
                     QString& clause, QVariantList& binds)
    {
        // Only these columns are ever turned into value lists; any other column keeps its test in
        // SQL.
        static const QStringList listed{QStringLiteral("fl_log_user"),
                                        QStringLiteral("fl_log_devname"),
                                        QStringLiteral("fl_log_result")};
        QVariantList matches;
        // Without a callback, for an unlisted column, or when the callback reports too many
        // values, the caller writes the clause itself.
        if (!m_values || !listed.contains(column) || !m_values(column, test, value, matches))
            return false;
        // No value passes, so the clause "0" matches no row and needs no binds.
        if (matches.isEmpty()) {
            clause = QStringLiteral("0");
            return true;
        }
        // For three matches, "?," repeated three times is "?,?,?,", and chopped(1) turns it into
        // "?,?,?".
        clause = column + QStringLiteral(" IN (")
                 + QStringLiteral("?,").repeated(matches.size()).chopped(1) + QLatin1Char(')');
        binds << matches;
        return true;
    }

    // The token is consumed only when it has the expected kind; otherwise the parser stays on it
    // and the caller decides what to do.
    bool take(LogTok kind, QString* text = nullptr)
    {
        if (m_tok.kind != kind)
            return false;
        if (text)
            *text = m_tok.text;
        advance();
        return true;
    }

    // The column must come first and must be one of the known columns. Which operator is allowed
    // depends on the column's kind.
    bool parseClause(QString& clause, QVariantList& binds)
    {
        static const QStringList intColumns{QStringLiteral("fl_log_type"),
                                            QStringLiteral("fl_log_module"),
                                            QStringLiteral("fl_log_result")};
        static const QStringList textColumns{QStringLiteral("fl_log_user"),
                                             QStringLiteral("fl_log_devname")};
        static const QString timeColumn = QStringLiteral("fl_log_time");
        QString column;
        if (!take(LogTok::Word, &column))
            return false;
        const bool isInt = intColumns.contains(column);
        const bool isText = textColumns.contains(column);
        // fl_log_result is both an int column and a listed column, so "fl_log_result != 0" can
        // become an IN list.
        if (!isInt && !isText && column != timeColumn)
            return false;
        if (m_tok.kind == LogTok::Eq || m_tok.kind == LogTok::NotEq) {
            const bool equal = m_tok.kind == LogTok::Eq;
            advance();
            QString text;
            QVariant value;
            if (isInt) {
                qint64 n = 0;
                if (!take(LogTok::Number, &text) || !logNumber(text, n))
                    return false;
                value = n;
            } else if (isText) {
                if (!take(LogTok::Text, &text))
                    return false;
                value = text;
            } else {
                return false;
            }
            // Only "!=" is tried as a list; "=" already names one value.
            if (!equal && asValueList(column, QStringLiteral("%1 != ?"), value, clause, binds))
                return true;
            binds << value;
            clause = column + (equal ? QStringLiteral(" = ?") : QStringLiteral(" != ?"));
            return true;
        }
        if (logKeyword(m_tok, "LIKE")) {
            advance();
            QString pattern;
            QString escape;
            // LIKE is for text columns only, and it must be followed by ESCAPE '\'. Any other
            // escape text is refused, so the SQL always carries the same fixed escape.
            if (!isText || !take(LogTok::Text, &pattern) || !logKeyword(m_tok, "ESCAPE"))
                return false;
            advance();
            if (!take(LogTok::Text, &escape) || escape != QStringLiteral("\\"))
                return false;
            if (asValueList(column, QStringLiteral("%1 LIKE ? ESCAPE '\\'"), pattern, clause, binds))
                return true;
            binds << pattern;
            clause = column + QStringLiteral(" LIKE ? ESCAPE '\\'");
            return true;
        }
        if (logKeyword(m_tok, "BETWEEN")) {
            advance();
            QString from;
            QString to;
            qint64 a = 0;
            qint64 b = 0;
            // The bounds are quoted texts that must read as whole numbers: "fl_log_time BETWEEN
            // '100' AND '200'" binds 100 and 200. This AND is consumed here, so the clause loop in
            // parse never sees it.
            if (column != timeColumn || !take(LogTok::Text, &from) || !logKeyword(m_tok, "AND"))
                return false;
            advance();
            if (!take(LogTok::Text, &to) || !logNumber(from, a) || !logNumber(to, b))
                return false;
            binds << a << b;
            clause = column + QStringLiteral(" BETWEEN ? AND ?");
            return true;
        }
        if (logKeyword(m_tok, "IN")) {
            advance();
            // IN is accepted only for fl_log_user, with one or more quoted names. Each name adds
            // one "?" and one bind, and an empty "()" fails.
            if (column != QStringLiteral("fl_log_user") || !take(LogTok::Open))
                return false;
            QStringList marks;
            for (;;) {
                QString name;
                if (!take(LogTok::Text, &name))
                    return false;
                binds << name;
                marks << QStringLiteral("?");
                if (take(LogTok::Close))
                    break;
                if (!take(LogTok::Comma))
                    return false;
            }
            clause = column + QStringLiteral(" IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
            return true;
        }
        return false;
    }

    LogFilterLexer m_lexer;
    LogToken m_tok;
    // A reference to the caller's callback, so the callback must outlive the parser.
    const LogFilter::Values& m_values;
};

} // namespace

bool LogFilter::Parse(const QString& text, QString& where, QVariantList& binds,
                      const Values& listValues)
{
    QString parsed;
    QVariantList values;
    // The parse writes into local lists, so a failure partway, after some binds were already
    // added, leaves the caller's where and binds as they were.
    if (!LogFilterParser(text, listValues).parse(parsed, values))
        return false;
    where = parsed;
    binds = values;
    return true;
}

} // namespace omnilo::svc
