#pragma once

#include <QString>

#include <functional>
#include <list>

class DialogEx;
class QPushButton;
class TreeModel;
class TreeViewEx;

// What the keyboard's pickers and editors share.
namespace KeyboardDialogs {

// No help button, the title, and the buttons' names in the style sheet.
void Dress(DialogEx* dialog, const QString& title, QPushButton* ok, QPushButton* cancel);

// A checkable tree on the view, without scroll bar, lines or always shown buttons.
TreeModel* NewPickerModel(TreeViewEx* view);

// A picker's OK: emptyText when nothing is checked; else the ids of the checked nodes of the
// type (in checking order, or the last checked first) go to set, every check is cleared, and
// a refusal shows its text. True when set accepted them.
bool HandOver(TreeModel* model, int nodeType, bool lastFirst, const QString& emptyText,
              const std::function<int(std::list<long long>&)>& set);

} // namespace KeyboardDialogs
