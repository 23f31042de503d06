#pragma once

#include <QList>
#include <QMap>

// The arithmetic of screen positions on a wall grid: screen numbers and the test that a
// selection of screens forms a full rectangle.
class WallScreenAxis
{
public:
    // The most rows or columns a grid holds.
    static constexpr int kMaxCells = 36;

    // Row by row from 1: row × columns + column + 1.
    static long long screenNo(int row, int column, int columns);

    // Adds value to key's list, kept ascending (a new value before the first larger one).
    static void addToAxis(QMap<int, QList<int>>& axis, int key, int value);
    // True when every key holds the same unbroken run of values; count is the run's length.
    static bool isFullMatrix(const QMap<int, QList<int>>& axis, int& count);
};
