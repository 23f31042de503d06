/*
 * Helpers that the keyboard's pickers and editors share: dressing a dialog, a checkable tree model
 * bound to a view, and the OK step that gathers checked ids and passes them to a library setter.
 */
#include "keyboard/keyboard_dialogs.h"

#include "base/dialog_ex.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "keyboard/keyboard_picks.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include <QPushButton>

namespace KeyboardDialogs {

void Dress(DialogEx* dialog, const QString& title, QPushButton* ok, QPushButton* cancel)
{
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setWindowTitle(title);
    // Renamed after the form connected its slots by name.
    ok->setObjectName(QStringLiteral("btnPublic"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
}

TreeModel* NewPickerModel(TreeViewEx* view)
{
    auto* model = new TreeModel(view, true, false, false, false, 0, nullptr);
    view->setModel(model);
    return model;
}

bool HandOver(TreeModel* model, int nodeType, bool lastFirst, const QString& emptyText,
              const std::function<int(std::list<long long>&)>& set)
{
    QList<qlonglong> all;
    // This first query takes nodes of every type (-1) and serves only to test whether anything is
    // checked; the second query keeps only the ids of nodeType.
    model->GetCheckedIds(all, -1, false, false);
    if (all.isEmpty()) {
        PopInfo::Show(1, emptyText);
        return false;
    }
    QList<qlonglong> checked;
    model->GetCheckedIds(checked, nodeType, false, true);
    const QList<qint64> ids = KeyboardPicks::HandOverOrder(checked, lastFirst);
    // The checks are cleared before set runs, so they are gone even when the library refuses the
    // ids.
    model->UncheckAll();
    std::list<long long> list(ids.begin(), ids.end());
    const int rc = set(list);
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    return true;
}

} // namespace KeyboardDialogs
