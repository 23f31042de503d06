#include "video/pane_prompts.h"

#include "common/my_messag_box.h"

#include <QFileDialog>

namespace {

PanePrompts::FolderChooser& PromptFolderChooser()
{
    static PanePrompts::FolderChooser chooser;
    return chooser;
}

PanePrompts::FileChooser& PromptFileChooser()
{
    static PanePrompts::FileChooser chooser;
    return chooser;
}

PanePrompts::Question& PromptQuestion()
{
    static PanePrompts::Question question;
    return question;
}

} // namespace

QString PanePrompts::ChooseFolder(QWidget* parent, const QString& caption, const QString& start)
{
    if (PromptFolderChooser())
        return PromptFolderChooser()(parent, caption, start);
    return QFileDialog::getExistingDirectory(
        parent, caption, start, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

QString PanePrompts::ChooseFile(QWidget* parent,
                                const QString& caption,
                                const QString& start,
                                const QString& filter)
{
    if (PromptFileChooser())
        return PromptFileChooser()(parent, caption, start, filter);
    return QFileDialog::getOpenFileName(
        parent, caption, start, filter, nullptr, QFileDialog::DontUseNativeDialog);
}

int PanePrompts::Ask(int type, const QString& text)
{
    if (PromptQuestion())
        return PromptQuestion()(type, text);
    return MyMessagBox::ShowMessage(type, text);
}

void PanePrompts::SetFolderChooser(FolderChooser chooser)
{
    PromptFolderChooser() = std::move(chooser);
}

void PanePrompts::SetFileChooser(FileChooser chooser)
{
    PromptFileChooser() = std::move(chooser);
}

void PanePrompts::SetQuestion(Question question)
{
    PromptQuestion() = std::move(question);
}
