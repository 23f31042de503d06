#pragma once

#include <QString>

#include <functional>

class QWidget;

// The file and folder choosers and the questions that the panes and their dialogs put to
// the operator. Each one waits for an answer, so tests put their own answers in place.
class PanePrompts
{
public:
    using FolderChooser =
        std::function<QString(QWidget* parent, const QString& caption, const QString& start)>;
    using FileChooser = std::function<QString(
        QWidget* parent, const QString& caption, const QString& start, const QString& filter)>;
    // Type 1 "Yes"/"No", 2 "OK" alone; 1 for "Yes" or "OK".
    using Question = std::function<int(int type, const QString& text)>;

    // An existing folder, or an empty text when the operator cancels.
    static QString ChooseFolder(QWidget* parent, const QString& caption, const QString& start);
    static QString ChooseFile(QWidget* parent,
                              const QString& caption,
                              const QString& start,
                              const QString& filter);
    // A file name to write, or an empty text when the operator cancels. A bare suggested name
    // starts in the folder last saved into; the filter's extension is added (SaveFileName).
    static QString ChooseSaveFile(QWidget* parent,
                                  const QString& caption,
                                  const QString& start,
                                  const QString& filter);
    static int Ask(int type, const QString& text);

    // An empty function puts the client's own dialog back.
    static void SetFolderChooser(FolderChooser chooser);
    static void SetFileChooser(FileChooser chooser);
    static void SetSaveFileChooser(FileChooser chooser);
    static void SetQuestion(Question question);
};
