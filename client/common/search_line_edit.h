#pragma once

#include "common/prompt_line_edit.h"

// A plain keyword edit with the prompt behaviour of SearchEdit. It stays empty until the
// owner shows the prompt or the edit loses the focus.
class SearchLineEdit : public PromptLineEdit
{
    Q_OBJECT

public:
    explicit SearchLineEdit(QWidget* parent = nullptr);

    // Shows the prompt; the focus is left alone.
    void ShowPlaceholder();

signals:
    // The keyword after every change; empty while the prompt is shown.
    void input_changed(const QString& keyword);

public slots:
    void onEditChanged(const QString& text);

protected:
    QString PromptText() const override;
    QString PromptStyle() const override;
    QString TypingStyle() const override;
};
