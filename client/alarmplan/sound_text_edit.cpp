/*
 * Line edit for the alarm sound text that hands every decision to SoundTextRules. Keys go through
 * ApplyKey and its outcome is applied here, and a click selects a whole "${...}" field. The paste
 * paths that never pass through keys are shut: the middle button, drops, input methods and the
 * context menu.
 */
#include "alarmplan/sound_text_edit.h"

#include "alarmplan/sound_text_rules.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

SoundTextEdit::SoundTextEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(SoundTextRules::kMaxLength);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setToolTip(tr("%1 to %2 characters, excluding %3")
                   .arg(0)
                   .arg(SoundTextRules::kMaxLength)
                   .arg(SoundTextRules::ExcludedChars()));
}

void SoundTextEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void SoundTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection clipboard on release.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    int dollar = 0;
    int brace = 0;
    // Example: in "a${3}b", a release with the cursor at 3 finds the field from 1 to 4 and selects
    // all four characters of "${3}".
    if (SoundTextRules::FieldAround(text(), cursorPosition(), dollar, brace)) {
        setSelection(dollar, brace - dollar + 1);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SoundTextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    // If a double click splits a field, picking up only its "$" or only its "}", the selection
    // widens to the whole text.
    if (SoundTextRules::SelectAllAfterDoubleClick(selectedText()))
        selectAll();
}

void SoundTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging neither selects nor starts a drag.
    event->accept();
}

void SoundTextEdit::keyPressEvent(QKeyEvent* event)
{
    using SoundTextRules::KeyOutcome;
    // Keypad keys count as plain keys, and controlOnly holds only when Ctrl is the sole modifier
    // left.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const KeyOutcome outcome = SoundTextRules::ApplyKey(
        event->key(), event->text(), mods == Qt::ControlModifier,
        (mods & Qt::ShiftModifier) != 0, text(), cursorPosition());
    switch (outcome.kind) {
    case KeyOutcome::Dropped:
        event->accept();
        return;
    case KeyOutcome::Edited:
        setText(outcome.text);
        setCursorPosition(outcome.cursor);
        event->accept();
        return;
    case KeyOutcome::Moved:
        deselect();
        // Any selection is dropped, so the jump is a plain cursor move and does not extend a
        // selection.
        setCursorPosition(outcome.cursor);
        event->accept();
        return;
    case KeyOutcome::Plain:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void SoundTextEdit::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void SoundTextEdit::dropEvent(QDropEvent* event)
{
    event->ignore();
}

void SoundTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // A commit that holds any excluded character is refused whole, not filtered.
    if (SoundTextRules::HasExcluded(event->commitString())) {
        event->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}
