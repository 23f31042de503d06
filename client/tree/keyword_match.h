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
    // A name as the match reads it, kept beside the name: made once, and again only when
    // the name is no longer the text it was made from.
    class Name
    {
    private:
        friend class KeywordMatch;
        QString m_of;         // shares the name's text, so a changed name has another
        QString m_lowerLatin; // the name in lower case when it is of the quick kind; else null
    };

    explicit KeywordMatch(const QString& keyword);

    bool IsEmpty() const { return m_keyword.isEmpty(); }
    // Asks for the memory of a kept form before it is read, without reading it.
    static void Prefetch(const Name& kept)
    {
        __builtin_prefetch(const_cast<QString&>(kept.m_lowerLatin).data_ptr());
    }
    bool In(const QString& name) const;
    // The keyword in lower case when a lower-case name answers for it (see AppendLower);
    // null when only full case folding does.
    const QString& LowerKeyword() const { return m_lowerLatin; }
    // Appends the name to text in lower case, a byte a character, when it is of the quick
    // kind, where containing LowerKeyword() answers; characters past ASCII, which no such
    // keyword holds, become 0x80. False, leaving text as it was, when it is not.
    static bool AppendLowerAscii(const QString& name, QByteArray& text);
    // The same, with the name's kept form.
    bool In(const QString& name, Name& kept) const;

private:
    static void prepare(const QString& name, Name& kept);

    QString m_keyword;
    QString m_lowerLatin; // the keyword in lower case when it is all ASCII; else null
};
