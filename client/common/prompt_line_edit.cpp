/*
 * Swaps the prompt in when the edit loses focus with an empty text, and out when it gains focus.
 * The flag tells the prompt apart from typed text.
 */
#include "common/prompt_line_edit.h"

PromptLineEdit::PromptLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void PromptLineEdit::PutPrompt()
{
    m_promptShown = true;
    setText(PromptText());
    setStyleSheet(PromptStyle());
}

void PromptLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_promptShown) {
        // The flag drops before clear(), so the textChanged that clear raises is read with the
        // prompt already gone.
        m_promptShown = false;
        clear();
        setStyleSheet(TypingStyle());
    }
    QLineEdit::focusInEvent(event);
}

void PromptLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (text().isEmpty())
        PutPrompt();
    else
        m_promptShown = false;
    QLineEdit::focusOutEvent(event);
}
