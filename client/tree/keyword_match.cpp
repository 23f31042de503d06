/*
 * Implements the quick keyword test. An all-ASCII keyword is lower-cased once, at construction.
 * Each name is then lower-cased at one byte per character and searched with a byte match, and any
 * keyword or name outside that range falls back to Qt's case-insensitive contains.
 */
#include "tree/keyword_match.h"

namespace {

ushort keywordLowerAscii(ushort c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// CJK ideographs (the extension A block and the unified block) have no case: folded they
// stay themselves and never equal an ASCII character.
bool keywordCaselessIdeograph(ushort c)
{
    return c >= 0x3400 && c <= 0x9FFF;
}

} // namespace

KeywordMatch::KeywordMatch(const QString& keyword)
    : m_keyword(keyword)
{
    // A keyword with any non-ASCII character leaves m_lowerLatin null, and so does an empty one,
    // so In takes the slow path for every name.
    for (const QChar c : keyword) {
        if (c.unicode() >= 0x80)
            return;
    }
    if (keyword.isEmpty())
        return;
    m_lowerLatin = keyword;
    for (QChar& c : m_lowerLatin)
        c = QChar(keywordLowerAscii(c.unicode()));
}

bool KeywordMatch::In(const QString& name) const
{
    if (m_lowerLatin.isNull())
        return name.contains(m_keyword, Qt::CaseInsensitive);
    QByteArray lower;
    if (!AppendLowerAscii(name, lower))
        return name.contains(m_keyword, Qt::CaseInsensitive);
    return lower.contains(m_lowerLatin.toLatin1());
}

bool KeywordMatch::AppendLowerAscii(const QString& name, QByteArray& text)
{
    // Writing starts after what text already holds, so several names can share one buffer. A name
    // that fails is cut back off.
    const int start = text.size();
    text.resize(start + name.size());
    char* out = text.data() + start;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u >= 0x80 && !keywordCaselessIdeograph(u)) {
            text.truncate(start);
            return false;
        }
        *out++ = u < 0x80 ? char(keywordLowerAscii(u)) : char(0x80);
    }
    return true;
}
