#pragma once

#include <QByteArray>
#include <QString>

// Whether a name contains the filter keyword, ignoring case exactly as
// QString::contains(keyword, Qt::CaseInsensitive) does. A filter keystroke asks this of every
// node of a tree: names of Latin letters, digits, signs and Chinese characters against a
// Latin keyword are compared in lower case, without folding each character through the
// Unicode tables.
class KeywordMatch
{
public:
    explicit KeywordMatch(const QString& keyword);

    bool IsEmpty() const { return m_keyword.isEmpty(); }
    bool In(const QString& name) const;
    // The keyword in lower case when a lower-case name answers for it (see AppendLowerAscii);
    // null when only full case folding does.
    const QString& LowerKeyword() const { return m_lowerLatin; }
    // Appends the name to text in lower case, a byte a character, when it is of the quick
    // kind, where containing LowerKeyword() answers; characters past ASCII, which no such
    // keyword holds, become 0x80. False, leaving text as it was, when it is not.
    static bool AppendLowerAscii(const QString& name, QByteArray& text);

private:
    QString m_keyword;
    QString m_lowerLatin; // the keyword in lower case when it is all ASCII; else null
};
