/*
 * Computes 1-based screen numbers from grid positions. It also tests whether a selection forms a
 * complete rectangle: addToAxis groups the selection as sorted lists per row or per column, and
 * isFullMatrix checks those lists.
 */
#include "wall_screen_axis.h"

long long WallScreenAxis::screenNo(int row, int column, int columns)
{
    // Example: row 1, column 2 in a 4-column grid gives 1×4+2+1 = 7. The product is already
    // computed in long long.
    return static_cast<long long>(row) * columns + column + 1;
}

void WallScreenAxis::addToAxis(QMap<int, QList<int>>& axis, int key, int value)
{
    QList<int>& list = axis[key];
    int at = 0;
    while (at < list.size() && list.at(at) <= value)
        ++at;
    list.insert(at, value);
}

bool WallScreenAxis::isFullMatrix(const QMap<int, QList<int>>& axis, int& count)
{
    if (axis.isEmpty())
        return false;
    const QList<int>& reference = axis.first();
    // A duplicate value fails this run test, since it does not exceed its predecessor by one. An
    // empty map returns false and leaves count as it was.
    for (int i = 1; i < reference.size(); ++i) {
        if (reference.at(i) != reference.at(i - 1) + 1)
            return false;
    }
    for (auto it = axis.cbegin(); it != axis.cend(); ++it) {
        if (it.value() != reference)
            return false;
    }
    count = reference.size();
    return true;
}
