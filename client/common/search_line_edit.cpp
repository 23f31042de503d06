#include "common/search_line_edit.h"

// Emits the keyword on each change. Unlike SearchEditBox it applies only the prompt style at
// construction and does not put the prompt in, nor does ShowPlaceholder take the focus away.
SearchLineEdit::SearchLineEdit(QWidget* parent)
    : PromptLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &SearchLineEdit::onEditChanged);
    // Set directly, since the constructor does not call PutPrompt.
    setStyleSheet(PromptStyle());
}

void SearchLineEdit::ShowPlaceholder()
{
    PutPrompt();
}

void SearchLineEdit::onEditChanged(const QString& text)
{
    // KeywordOf maps the prompt text to an empty keyword, as in SearchEdit.
    emit input_changed(KeywordOf(text));
}

QString SearchLineEdit::PromptText() const
{
    return tr("Enter Keywords");
}

QString SearchLineEdit::PromptStyle() const
{
    return QStringLiteral("QLineEdit{font: italic;}");
}

QString SearchLineEdit::TypingStyle() const
{
    return QStringLiteral("QLineEdit{font: 微软雅黑;}");
}
