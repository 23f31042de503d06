/*
 * Builds, from an edit type and length bounds, the edit's tooltip and a regular-expression
 * validator, and clamps a finished Number edit into [m_minValue, m_maxValue]. SetNumberRange
 * stores the range before it calls SetEditType, because the Number tooltip reads that range.
 * OnEditEnd is wired to editingFinished and does the clamping. For Password edits, focusInEvent
 * turns input methods off and focusOutEvent turns them back on; m_inputMethodsSuspended pairs the
 * two calls.
 */
#include "common/custom_edit.h"

#include <QLabel>
#include <QRegularExpressionValidator>

namespace {

// Characters a name may not hold, in the order the tooltip lists them.
const char kNameExcluded[] = "/\\:*?'\"<>|%&";

// Exactly the characters the identifier tooltips name: the hyphen stands last in the class,
// so it is not read as a range.
const char kIdentifierClass[] = "0-9a-zA-Z_+.-";

// Gives one character class repeated minLen to maxLen times, e.g. ("0-9", 1, 5) gives
// "[0-9]{1,5}". The validator matches the whole text, so this limits both the characters and the
// length.
QString lengthPattern(const QString& charClass, int minLen, int maxLen)
{
    return QStringLiteral("[%1]{%2,%3}").arg(charClass).arg(minLen).arg(maxLen);
}

// Counts decimal digits, never fewer than 1: 0 and 9 give 1, 10 gives 2, and the largest quint64
// gives 20.
int decimalDigits(quint64 value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

CustomEdit::CustomEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &CustomEdit::OnEditEnd);
}

void CustomEdit::SetEditType(int type, int maxLen, int minLen)
{
    m_editType = type;
    switch (type) {
    case Number:
        // Reads the stored range, so m_minValue and m_maxValue must be set before this call, as
        // SetNumberRange does.
        setToolTip(tr("%1 to %2").arg(m_minValue).arg(m_maxValue));
        ReplaceValidator(lengthPattern(QStringLiteral("0-9"), minLen, maxLen));
        break;
    case Text:
        setToolTip(tr("%1 to %2 characters").arg(minLen).arg(maxLen));
        // Text has no validator, so any character is accepted; setMaxLength caps the length, and
        // minLen appears only in the tooltip.
        ReplaceValidator(QString());
        setMaxLength(maxLen);
        break;
    case Name: {
        const QString excluded = QString::fromLatin1(kNameExcluded);
        setToolTip(tr("%1 to %2 characters, excluding %3").arg(minLen).arg(maxLen).arg(excluded));
        // The leading ^ negates the class and escape keeps each listed character literal, so every
        // character except those is allowed, minLen to maxLen times.
        ReplaceValidator(lengthPattern(QLatin1Char('^') + QRegularExpression::escape(excluded),
                                       minLen, maxLen));
        break;
    }
    case Identifier:
        setToolTip(tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), "
                      "underscores (_), hyphens (-), plus signs (+) and dots (.).")
                       .arg(minLen)
                       .arg(maxLen));
        ReplaceValidator(lengthPattern(QLatin1String(kIdentifierClass), minLen, maxLen));
        break;
    case Password:
        setToolTip(QString());
        ReplaceValidator(QString());
        // Password also has no validator; only the length is capped, and the echo mode hides what
        // is typed.
        setEchoMode(QLineEdit::Password);
        setInputMethodHints(Qt::ImhHiddenText);
        setMaxLength(maxLen);
        break;
    case IdentifierWithSpaces:
        setToolTip(tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), "
                      "underscores (_), hyphens (-), plus signs (+), dots (.) and spaces.")
                       .arg(minLen)
                       .arg(maxLen));
        // The space goes in front of the identifier class, so the hyphen stays last and is not
        // read as a range.
        ReplaceValidator(lengthPattern(QStringLiteral(" ") + QLatin1String(kIdentifierClass), minLen,
                                       maxLen));
        break;
    case MailAddress:
        setToolTip(tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), "
                      "underscores (_), hyphens (-), plus signs (+), dots (.) and at signs (@).")
                       .arg(minLen)
                       .arg(maxLen));
        ReplaceValidator(lengthPattern(QStringLiteral("@") + QLatin1String(kIdentifierClass), minLen,
                                       maxLen));
        break;
    default:
        setToolTip(QString());
        ReplaceValidator(QString());
        break;
    }
}

// An empty pattern removes the validator.
void CustomEdit::ReplaceValidator(const QString& pattern)
{
    QValidator* old = m_validator;
    // The new validator is set before the old one is deleted, so the edit never points at a
    // deleted validator.
    m_validator = pattern.isEmpty()
                      ? nullptr
                      : new QRegularExpressionValidator(QRegularExpression(pattern), this);
    setValidator(m_validator);
    delete old;
}

void CustomEdit::SetNumberRange(quint64 max, quint64 min, QLabel* hint)
{
    m_minValue = min;
    m_maxValue = max;
    // The digit count is bounded by the width of max, e.g. max 9999 allows 1 to 4 digits; min is
    // enforced only by OnEditEnd.
    SetEditType(Number, decimalDigits(max), 1);
    if (hint)
        hint->setText(QStringLiteral("[%1-%2]").arg(min).arg(max));
}

void CustomEdit::OnEditEnd()
{
    // Empty text stays empty rather than being clamped to the minimum.
    if (text().isEmpty() || m_editType != Number)
        return;
    bool ok = false;
    quint64 value = text().toULongLong(&ok, 10);
    if (!ok) // more than 64 bits of digits
        value = m_maxValue;
    // With min 10 and max 500, "7" becomes 10, "0600" becomes 500 and "042" becomes 42.
    if (value < m_minValue)
        value = m_minValue;
    else if (value > m_maxValue)
        value = m_maxValue;
    setText(QString::number(value)); // also drops leading zeros
}

void CustomEdit::focusInEvent(QFocusEvent* event)
{
    // Input methods are off while a Password edit has focus; the flag makes the switch happen once
    // and lets focusOutEvent undo only what this did.
    if (m_editType == Password && !m_inputMethodsSuspended) {
        setAttribute(Qt::WA_InputMethodEnabled, false);
        m_inputMethodsSuspended = true;
    }
    QLineEdit::focusInEvent(event);
    // Selects the whole text on each focus gain, so typing replaces the old value.
    selectAll();
}

void CustomEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_editType == Password && m_inputMethodsSuspended) {
        setAttribute(Qt::WA_InputMethodEnabled, true);
        m_inputMethodsSuspended = false;
    }
    QLineEdit::focusOutEvent(event);
}
