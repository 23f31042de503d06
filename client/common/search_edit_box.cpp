#include "common/search_edit_box.h"

// Borderless keyword edit that shows its prompt from construction on. Showing the prompt also
// drops the focus.
SearchEditBox::SearchEditBox(QWidget* parent)
    : PromptLineEdit(parent)
{
    ShowPlaceholder();
}

void SearchEditBox::ShowPlaceholder()
{
    PutPrompt();
    // Without the focus the prompt stays visible instead of giving way to typing.
    clearFocus();
}

QString SearchEditBox::PromptText() const
{
    return tr("Enter Keywords");
}

QString SearchEditBox::PromptStyle() const
{
    return QStringLiteral("QLineEdit{color: #4d5766; font: italic;border-style:outset;border-width:0;}");
}

QString SearchEditBox::TypingStyle() const
{
    return QStringLiteral("QLineEdit{border-style:outset;border-width:0;}");
}
