#pragma once

#include "wall_records.h"

#include <list>
#include <map>

// Which wall buttons of the menu strip show and which overflow into its menu, by wall id and
// button width; the strip applies the lists to its widgets.
class WallMenuFit
{
public:
    // Room kept for the add and overflow buttons.
    static constexpr int kReserved = 100;
    // Entries the overflow menu offers at most.
    static constexpr int kMaxMenuEntries = 20;

    // A new button goes to the front of the visible list.
    void add(WALL_ID id);
    // True when the removed button was visible or overflowed.
    bool remove(WALL_ID id);
    void clear();

    // Hides buttons from the end (sparing the current wall's) until the row fits, then shows
    // overflowed ones again while they fit. Widths are the buttons' last laid-out widths.
    void fit(int rowWidth, const std::map<WALL_ID, int>& widths, WALL_ID current);
    // The overflow entry at index replaces the first visible button; with none visible it
    // becomes the only one. Returns the chosen id, or -1 for an index out of the menu.
    WALL_ID pick(int index);

    const std::list<WALL_ID>& visible() const { return m_visible; }
    const std::list<WALL_ID>& overflow() const { return m_overflow; }
    // The overflow menu's entries: the first of the overflow list, at most kMaxMenuEntries.
    std::list<WALL_ID> menuEntries() const;

private:
    std::list<WALL_ID> m_visible;
    std::list<WALL_ID> m_overflow;
};
