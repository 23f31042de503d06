/*
 * Turns ticked keyboard numbers into entry positions for the tables' edit and delete actions.
 */
#include "keyboard/keyboard_checks.h"

namespace KeyboardChecks {

int EditTarget(const QList<int>& checked, const QList<int>& numbers)
{
    if (checked.size() != 1)
        return -1;
    // Gives -1 when no entry still carries the number. With duplicates the last one is chosen:
    // numbers {4, 7, 4} with 4 ticked give 2.
    return numbers.lastIndexOf(checked.first());
}

QList<int> DeletionOrder(const QList<int>& checked, const QList<int>& numbers)
{
    QList<int> positions;
    for (int number : checked) {
        for (int pos = 0; pos < numbers.size(); ++pos) {
            // The contains test keeps each position listed only once, even when the same number is
            // ticked twice.
            if (numbers.at(pos) == number && !positions.contains(pos))
                positions << pos;
        }
    }
    return positions;
}

} // namespace KeyboardChecks
