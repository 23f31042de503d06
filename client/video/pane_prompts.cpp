/*
 * Each prompt first calls a replacement function from one shared hook set and otherwise opens a
 * non-native Qt dialog or the client's message box; the setters replace one hook each. A save-file
 * answer, from a hook or the dialog, always passes through SaveFileName::Finish.
 */
#include "video/pane_prompts.h"

#include "common/my_messag_box.h"
#include "common/save_file_name.h"

#include <QFileDialog>

namespace {

// One optional replacement per prompt; an empty std::function means the built-in dialog is used.
struct PanePromptHooks
{
    PanePrompts::FolderChooser folder;
    PanePrompts::FileChooser file;
    PanePrompts::FileChooser saveFile;
    PanePrompts::Question question;
};

// A function-local static, created on first use and shared by every caller in the process.
PanePromptHooks& PromptHooks()
{
    static PanePromptHooks hooks;
    return hooks;
}

} // namespace

QString PanePrompts::ChooseFolder(QWidget* parent, const QString& caption, const QString& start)
{
    if (PromptHooks().folder)
        return PromptHooks().folder(parent, caption, start);
    return QFileDialog::getExistingDirectory(
        parent, caption, start, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

QString PanePrompts::ChooseFile(QWidget* parent,
                                const QString& caption,
                                const QString& start,
                                const QString& filter)
{
    if (PromptHooks().file)
        return PromptHooks().file(parent, caption, start, filter);
    return QFileDialog::getOpenFileName(
        parent, caption, start, filter, nullptr, QFileDialog::DontUseNativeDialog);
}

QString PanePrompts::ChooseSaveFile(QWidget* parent,
                                    const QString& caption,
                                    const QString& start,
                                    const QString& filter)
{
    // Only the built-in dialog gets its start path through SaveFileName::StartPath; a hook
    // receives start unchanged, yet both answers go through Finish.
    const QString chosen =
        PromptHooks().saveFile
            ? PromptHooks().saveFile(parent, caption, start, filter)
            : QFileDialog::getSaveFileName(parent, caption, SaveFileName::StartPath(start), filter,
                                           nullptr, QFileDialog::DontUseNativeDialog);
    return SaveFileName::Finish(chosen, filter);
}

int PanePrompts::Ask(int type, const QString& text)
{
    if (PromptHooks().question)
        return PromptHooks().question(type, text);
    // Without a hook the type goes to MyMessagBox::ShowMessage and its result is returned
    // unchanged.
    return MyMessagBox::ShowMessage(type, text);
}

void PanePrompts::SetFolderChooser(FolderChooser chooser)
{
    // Moved into the shared hooks; an empty function brings the built-in dialog back from the next
    // call on.
    PromptHooks().folder = std::move(chooser);
}

void PanePrompts::SetFileChooser(FileChooser chooser)
{
    PromptHooks().file = std::move(chooser);
}

void PanePrompts::SetSaveFileChooser(FileChooser chooser)
{
    PromptHooks().saveFile = std::move(chooser);
}

void PanePrompts::SetQuestion(Question question)
{
    PromptHooks().question = std::move(question);
}
