/*
 * Lets the user pick a folder for an edit field and writes it there only when
 * SysConfigRules::ChooseFolder accepts the choice.
 */
#include "config/sys_config_folder.h"

#include "common/pop_info.h"
#include "config/sys_config_rules.h"
#include "video/pane_prompts.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace SysConfigFolder {

void Browse(QWidget* parent, const QString& caption, QLineEdit* edit)
{
    const QString chosen = PanePrompts::ChooseFolder(parent, caption, edit->text());
    QString shown;
    // A cancel changes nothing, a path that is too long is refused with a pop-up, and an accepted
    // path is shown in the form ChooseFolder returns through shown.
    switch (SysConfigRules::ChooseFolder(chosen, shown)) {
    case SysConfigRules::FolderOutcome::Cancelled:
        return;
    case SysConfigRules::FolderOutcome::TooLong:
        PopInfo::Show(1, QCoreApplication::translate(
                             "SysConfigFolder", "The path is too long. Please select a valid one."));
        return;
    case SysConfigRules::FolderOutcome::Accepted:
        edit->setText(shown);
        return;
    }
}

} // namespace SysConfigFolder
