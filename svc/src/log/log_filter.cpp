#include "log/log_filter.h"

#include <QStringList>

namespace omnilo::svc {

namespace {

enum class LogTok { End, Word, Number, Text, Eq, NotEq, Open, Close, Comma, Bad };

struct LogToken
{
    LogTok kind = LogTok::End;
    QString text;
};

class LogFilterLexer
{
public:
    explicit LogFilterLexer(const QString& text)
        : m_text(text)
    {
    }

    LogToken next()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
        if (m_pos >= m_text.size())
            return {LogTok::End, {}};
        const QChar c = m_text.at(m_pos);
        if (c.isLetter() || c == QLatin1Char('_')) {
            const int start = m_pos;
            while (m_pos < m_text.size()
                   && (m_text.at(m_pos).isLetterOrNumber() || m_text.at(m_pos) == QLatin1Char('_')))
                ++m_pos;
            return {LogTok::Word, m_text.mid(start, m_pos - start)};
        }
        if (c.isDigit() || (c == QLatin1Char('-') && m_pos + 1 < m_text.size()
                            && m_text.at(m_pos + 1).isDigit())) {
            const int start = m_pos++;
            while (m_pos < m_text.size() && m_text.at(m_pos).isDigit())
                ++m_pos;
            return {LogTok::Number, m_text.mid(start, m_pos - start)};
        }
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
            return {LogTok::Bad, {}};
        default: return {LogTok::Bad, {}};
        }
    }

private:
    const QString& m_text;
    int m_pos = 0;
};

bool logKeyword(const LogToken& t, const char* word)
{
    return t.kind == LogTok::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool logNumber(const QString& text, qint64& value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok;
}

class LogFilterParser
{
public:
    explicit LogFilterParser(const QString& text)
        : m_lexer(text)
    {
        m_tok = m_lexer.next();
    }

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

    bool take(LogTok kind, QString* text = nullptr)
    {
        if (m_tok.kind != kind)
            return false;
        if (text)
            *text = m_tok.text;
        advance();
        return true;
    }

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
        if (!isInt && !isText && column != timeColumn)
            return false;
        if (m_tok.kind == LogTok::Eq || m_tok.kind == LogTok::NotEq) {
            const QString op = m_tok.kind == LogTok::Eq ? QStringLiteral(" = ?")
                                                         : QStringLiteral(" != ?");
            advance();
            QString value;
            if (isInt) {
                qint64 n = 0;
                if (!take(LogTok::Number, &value) || !logNumber(value, n))
                    return false;
                binds << n;
            } else if (isText) {
                if (!take(LogTok::Text, &value))
                    return false;
                binds << value;
            } else {
                return false;
            }
            clause = column + op;
            return true;
        }
        if (logKeyword(m_tok, "LIKE")) {
            advance();
            QString pattern;
            QString escape;
            if (!isText || !take(LogTok::Text, &pattern) || !logKeyword(m_tok, "ESCAPE"))
                return false;
            advance();
            if (!take(LogTok::Text, &escape) || escape != QStringLiteral("\\"))
                return false;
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
};

} // namespace

bool LogFilter::Parse(const QString& text, QString& where, QVariantList& binds)
{
    QString parsed;
    QVariantList values;
    if (!LogFilterParser(text).parse(parsed, values))
        return false;
    where = parsed;
    binds = values;
    return true;
}

} // namespace omnilo::svc
