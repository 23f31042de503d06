#pragma once

#include <QMap>
#include <QString>

#include <cstddef>

// A source text of a table keyed by number, marked with QT_TRANSLATE_NOOP in the
// context of the class that owns the table.
struct TextEntry
{
    int key;
    const char* text;
};

// The table translated in the context under the translator installed now.
QMap<int, QString> TranslateTexts(const char* context, const TextEntry* entries, std::size_t count);

template<std::size_t N>
QMap<int, QString> TranslateTexts(const char* context, const TextEntry (&entries)[N])
{
    return TranslateTexts(context, entries, N);
}
