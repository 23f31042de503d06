#pragma once

#include <QLineEdit>

// A keyword edit that shows a prompt in place of an empty text while it has no focus, and
// never reports the prompt as a keyword.
class PromptLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    bool IsPromptShown() const { return m_promptShown; }
    // The keyword a text of this edit stands for: empty while the prompt is shown.
    QString KeywordOf(const QString& text) const { return m_promptShown ? QString() : text; }

protected:
    explicit PromptLineEdit(QWidget* parent);

    // The flag changes before the text, so the textChanged it raises already sees it.
    void PutPrompt();

    virtual QString PromptText() const = 0;
    virtual QString PromptStyle() const = 0;
    virtual QString TypingStyle() const = 0;

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_promptShown = true;
};
