/*
 * Translates each entry's text in the given context and keys it by its number; a repeated key
 * keeps the later text.
 */
#include "common/text_table.h"

#include <QCoreApplication>

QMap<int, QString> TranslateTexts(const char* context, const TextEntry* entries, std::size_t count)
{
    QMap<int, QString> texts;
    for (std::size_t i = 0; i < count; ++i)
        texts.insert(entries[i].key, QCoreApplication::translate(context, entries[i].text));
    return texts;
}
