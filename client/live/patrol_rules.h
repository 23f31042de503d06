#pragma once

#include <QList>
#include <QPair>

// Widget-free rules of the sequence channel list, so that tests reach them directly.
namespace PatrolRules {

// The stream selector of a row: its item values in order and the index made current
// (-1 when no item has the value).
struct StreamChoice
{
    QList<int> values;
    int current = -1;
};

// A sequence entry or wall mode offers no "Auto": 255 becomes sub on a channel of two or
// more streams in a sequence, else main. A single binding outside wall mode offers it first.
StreamChoice ChooseStream(int stream, int streamCount, bool boundToSequence, bool wallMode);

enum class Move { Top, Up, Down, Bottom };

// The row exchanges that move the selected row; each pair swaps two neighbouring rows.
QList<QPair<int, int>> MoveSwaps(Move move, int row, int rowCount);

// Check-all on the list: rows are 1 checked, 0 unchecked, -1 without a check box. True
// when every row is to be checked, false when all are to be unchecked.
bool CheckAllTarget(const QList<int>& rowStates);

} // namespace PatrolRules
