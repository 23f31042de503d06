#pragma once

#include <QString>
#include <QtGlobal>

// One element of a name's pinyin: the reading of a Chinese character, or the character itself.
struct PinyinToken
{
    bool found = false; // text is a reading from the table
    QString text;

    bool operator==(const PinyinToken& other) const
    {
        return found == other.found && text == other.text;
    }
    bool operator!=(const PinyinToken& other) const { return !(*this == other); }
};
Q_DECLARE_TYPEINFO(PinyinToken, Q_MOVABLE_TYPE);
