#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The rules of the alarm sound text, apart from any widget. A field is a run that begins
// with "$" and ends with the next "}"; the shown form of expression k is "${name}", its
// stored form "${k}".
namespace SoundTextRules {

const int kMaxLength = 128;

// The characters the text never takes from the keyboard, a paste or a drop.
const QString& ExcludedChars();
bool HasExcluded(const QString& text);

// Each name's shown field replaced by its stored field (toStored) or back, keys ascending.
QString Convert(bool toStored, const QString& text, const QMap<int, QString>& names);
// The shown fields of the expressions the text does not hold yet, keys ascending.
QStringList MissingFields(const QString& text, const QMap<int, QString>& names);
// The field around position p: false when a walk gives up.
bool FieldAround(const QString& text, int p, int& dollar, int& brace);
// The text with field inserted at cursor; the text unchanged when the result would pass
// kMaxLength, so that no field is ever cut.
QString InsertField(const QString& text, int cursor, const QString& field);

// What a key press does to the text.
struct KeyOutcome
{
    enum Kind {
        Plain,   // the line edit's own handling
        Dropped, // nothing happens
        Edited,  // text and cursor replaced
        Moved,   // cursor moved, selection dropped
    };
    Kind kind = Plain;
    QString text;
    int cursor = 0;
};

// key and text as the key event carries them; control is the paste modifier alone.
KeyOutcome ApplyKey(int key, const QString& keyText, bool controlOnly, bool shift,
                    const QString& text, int cursor);

// A double click's selection: the whole text when the word selected holds one brace of a
// field but not the other.
bool SelectAllAfterDoubleClick(const QString& selected);

} // namespace SoundTextRules
