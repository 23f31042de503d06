/*
 * Keeps the sound text's "${...}" fields whole and its excluded characters out. While editing, a
 * field shows as "${name}"; it is stored as "${key}". Convert swaps between the two forms, and
 * MissingFields lists shown fields absent from the text. FieldAround finds the field enclosing a
 * position, and the cursor, Backspace and click rules build on it. ApplyKey only decides; the edit
 * widget applies its outcome.
 */
#include "alarmplan/sound_text_rules.h"

#include <qnamespace.h>

namespace SoundTextRules {

const QString& ExcludedChars()
{
    static const QString chars = QStringLiteral("/\\*<>|&${}");
    return chars;
}

bool HasExcluded(const QString& text)
{
    for (const QChar c : text) {
        if (ExcludedChars().contains(c))
            return true;
    }
    return false;
}

namespace {

QString ShownField(const QString& name)
{
    return QStringLiteral("${%1}").arg(name);
}

QString StoredField(int key)
{
    return QStringLiteral("${%1}").arg(key);
}

bool IsExcludedKey(int key)
{
    // The key codes of the same ten characters as ExcludedChars.
    switch (key) {
    case Qt::Key_Dollar:
    case Qt::Key_Ampersand:
    case Qt::Key_Asterisk:
    case Qt::Key_Slash:
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Backslash:
    case Qt::Key_BraceLeft:
    case Qt::Key_Bar:
    case Qt::Key_BraceRight:
        return true;
    default:
        return false;
    }
}

} // namespace

QString Convert(bool toStored, const QString& text, const QMap<int, QString>& names)
{
    QString out = text;
    // Each map entry is replaced everywhere, in ascending key order; with {3: "Time"}, "at
    // ${Time}" is stored as "at ${3}" and converts back the same way.
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const QString shown = ShownField(it.value());
        const QString stored = StoredField(it.key());
        if (toStored)
            out.replace(shown, stored, Qt::CaseSensitive);
        else
            out.replace(stored, shown, Qt::CaseSensitive);
    }
    return out;
}

QStringList MissingFields(const QString& text, const QMap<int, QString>& names)
{
    QStringList out;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const QString shown = ShownField(it.value());
        // Matching is case sensitive, so "${time}" does not count for the name "Time".
        if (!text.contains(shown, Qt::CaseSensitive))
            out << shown;
    }
    return out;
}

bool FieldAround(const QString& text, int p, int& dollar, int& brace)
{
    if (p < 0)
        return false;
    int right = -1;
    // The scan right stops at a "$": meeting one before any "}" means p sits before a field's
    // start, not inside one.
    for (int i = p; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('$'))
            return false;
        if (text.at(i) == QLatin1Char('}')) {
            right = i;
            break;
        }
    }
    // Example: "a${3}b" with p 4 finds "}" at 4, then scans left past it to "$" at 1, giving
    // dollar 1 and brace 4.
    if (right < 0)
        return false;
    // A "}" at p itself closes this field, it does not end an earlier one.
    for (int i = qMin(p, text.size() - 1); i >= 0; --i) {
        if (text.at(i) == QLatin1Char('$')) {
            dollar = i;
            brace = right;
            return true;
        }
        if (text.at(i) == QLatin1Char('}') && i != p)
            return false;
    }
    return false;
}

QString InsertField(const QString& text, int cursor, const QString& field)
{
    // An insertion that would pass the limit is refused whole, not cut short; the cursor is
    // clamped into the text.
    if (text.size() + field.size() > kMaxLength)
        return text;
    const int at = qBound(0, cursor, text.size());
    return text.left(at) + field + text.mid(at);
}

KeyOutcome ApplyKey(int key, const QString& keyText, bool controlOnly, bool shift,
                    const QString& text, int cursor)
{
    KeyOutcome out;
    out.text = text;
    out.cursor = cursor;
    // The excluded characters by key code, and by the text a layout gives other keys.
    if (IsExcludedKey(key) || HasExcluded(keyText)) {
        out.kind = KeyOutcome::Dropped;
        return out;
    }
    if (key == Qt::Key_Delete) {
        out.kind = KeyOutcome::Dropped;
        return out;
    }
    // No paste by keyboard: Ctrl+V, Shift+Insert, and the paste key.
    if ((key == Qt::Key_V && controlOnly) || (key == Qt::Key_Insert && shift)
        || key == Qt::Key_Paste) {
        out.kind = KeyOutcome::Dropped;
        return out;
    }
    if (key == Qt::Key_Backspace && cursor > 0 && cursor <= text.size()
        && text.at(cursor - 1) == QLatin1Char('}')) {
        // Example: "ab${3}" with the cursor at 6 finds "$" at 2, which leaves "ab" with the cursor
        // at 2; when there is no "$", everything before the cursor goes.
        const int dollar = text.lastIndexOf(QLatin1Char('$'), cursor - 1);
        const int from = dollar < 0 ? 0 : dollar;
        out.kind = KeyOutcome::Edited;
        out.text = text.left(from) + text.mid(cursor);
        out.cursor = from;
        return out;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // The position checked is the character the cursor would cross. So in "a${3}b", Left from
        // 5 jumps to 1, just before the field, and Right from 1 jumps to 5, just after it.
        const int p = key == Qt::Key_Left ? cursor - 1 : cursor + 1;
        int dollar = 0;
        int brace = 0;
        if (FieldAround(text, p, dollar, brace)) {
            out.kind = KeyOutcome::Moved;
            out.cursor = key == Qt::Key_Left ? dollar : brace + 1;
            return out;
        }
    }
    // Every other key, including normal typing, goes to the line edit's own handling.
    out.kind = KeyOutcome::Plain;
    return out;
}

bool SelectAllAfterDoubleClick(const QString& selected)
{
    const bool dollar = selected.contains(QLatin1Char('$'));
    const bool brace = selected.contains(QLatin1Char('}'));
    // Example: "${3" gives true, while "${3}" and "abc" give false.
    return dollar != brace;
}

} // namespace SoundTextRules
