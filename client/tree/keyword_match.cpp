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
    Name kept;
    return In(name, kept);
}

bool KeywordMatch::In(const QString& name, Name& kept) const
{
    if (m_lowerLatin.isNull())
        return name.contains(m_keyword, Qt::CaseInsensitive);
    prepare(name, kept);
    if (kept.m_lowerLatin.isNull())
        return name.contains(m_keyword, Qt::CaseInsensitive);
    return kept.m_lowerLatin.contains(m_lowerLatin);
}

bool KeywordMatch::AppendLowerAscii(const QString& name, QByteArray& text)
{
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

void KeywordMatch::prepare(const QString& name, Name& kept)
{
    // The same shared text is the same name: a shared text is never changed in place. The
    // headers are not read, so a keystroke touches no memory beyond the kept forms.
    if (kept.m_of.data_ptr() == const_cast<QString&>(name).data_ptr() && !kept.m_of.isNull())
        return;
    kept.m_of = name;
    kept.m_lowerLatin = QString();
    QString lower(name.size(), Qt::Uninitialized);
    QChar* out = lower.data();
    for (const QChar c : name) {
        const ushort u = c.unicode();
        // A letter that may fold to a Latin one, or a surrogate: only full folding answers.
        if (u >= 0x80 && !keywordCaselessIdeograph(u))
            return;
        *out++ = QChar(keywordLowerAscii(u));
    }
    kept.m_lowerLatin = lower;
}
