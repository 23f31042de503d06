#pragma once

#include "common/prompt_line_edit.h"

// The borderless keyword edit inside a SearchEdit.
class SearchEditBox : public PromptLineEdit
{
    Q_OBJECT

public:
    explicit SearchEditBox(QWidget* parent = nullptr);

    // Shows the prompt and gives up the focus.
    void ShowPlaceholder();

protected:
    QString PromptText() const override;
    QString PromptStyle() const override;
    QString TypingStyle() const override;
};
