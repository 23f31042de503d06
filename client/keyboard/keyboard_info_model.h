#pragma once

#include "common/id_check_model.h"

#include <QList>

#include <functional>

// Base of the keyboard's two tables: entries ticked by keyboard number, ticks kept over
// reloads, the entry list changed only inside a model reset.
class KeyboardInfoModel : public IdCheckModel
{
    Q_OBJECT

public:
    KeyboardInfoModel(QTableView* view, QObject* parent);

    // The keyboard numbers of the entries, in list order.
    QList<int> Numbers() const;
    // The header toggle: every shown row, or none when every entry is ticked.
    void ToggleCheckAll() { CheckAll(); }
    // Runs the change of the entry list inside a reset, then filters and sorts again; the
    // ticks stay.
    void ChangeEntries(const std::function<void()>& change);
    // Forgets the ticks and repaints them cleared.
    void UncheckAllEntries();
};
