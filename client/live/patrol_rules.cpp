/*
 * Pure rules behind the sequence channel list's stream selector, row moves and check-all, computed
 * from plain values so that no widget is needed.
 */
#include "live/patrol_rules.h"

namespace PatrolRules {

namespace {
const int kMain = 0;
const int kSub = 1;
const int kThird = 2;
const int kAuto = 255;
} // namespace

StreamChoice ChooseStream(int stream, int streamCount, bool boundToSequence, bool wallMode)
{
    StreamChoice choice;
    if (wallMode || boundToSequence) {
        if (stream == kAuto)
            stream = boundToSequence && streamCount >= 2 ? kSub : kMain;
    } else {
        choice.values << kAuto;
    }
    choice.values << kMain;
    if (streamCount >= 2)
        choice.values << kSub;
    if (streamCount >= 3)
        choice.values << kThird;
    choice.current = choice.values.indexOf(stream);
    return choice;
}

QList<QPair<int, int>> MoveSwaps(Move move, int row, int rowCount)
{
    QList<QPair<int, int>> swaps;
    if (row < 0 || row >= rowCount)
        return swaps;
    switch (move) {
    case Move::Up:
        if (row > 0)
            swaps << qMakePair(row, row - 1);
        break;
    case Move::Down:
        if (row < rowCount - 1)
            swaps << qMakePair(row, row + 1);
        break;
    case Move::Top:
        // Top from row 3 yields (3,2), (2,1), (1,0); applied in order, these carry the row up one
        // step at a time.
        for (int r = row; r > 0; --r)
            swaps << qMakePair(r, r - 1);
        break;
    case Move::Bottom:
        for (int r = row; r < rowCount - 1; ++r)
            swaps << qMakePair(r, r + 1);
        break;
    }
    return swaps;
}

bool CheckAllTarget(const QList<int>& rowStates)
{
    for (int state : rowStates) {
        // A row without a box (-1) also counts as not checked; an empty list or all rows checked
        // gives false.
        if (state != 1)
            return true;
    }
    return false;
}

} // namespace PatrolRules
