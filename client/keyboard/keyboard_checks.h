#pragma once

#include <QList>

// The keyboard tables tick entries by keyboard number, so ticks outlive reloads; a ticked
// number may have lost its entry. These answer which entries a ticked list means.
namespace KeyboardChecks {

// The position of the one entry an edit changes: the last entry carrying the one ticked
// number; -1 unless exactly one number is ticked and an entry still carries it.
int EditTarget(const QList<int>& checked, const QList<int>& numbers);

// The positions a delete removes, in ticking order: for each ticked number every entry
// carrying it, in list order.
QList<int> DeletionOrder(const QList<int>& checked, const QList<int>& numbers);

} // namespace KeyboardChecks
