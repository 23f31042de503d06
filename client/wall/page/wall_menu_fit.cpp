/*
 * Keeps two ordered lists of wall ids, the buttons shown in the strip and those moved to its
 * overflow menu, and shifts ids between them by button width. add puts a new id at the front of
 * the visible list. fit sheds ids from the back of the visible list into the front of the overflow
 * list until the row (less kReserved) holds them, then pulls overflow ids back from the front
 * while they still fit. pick swaps a menu entry with the first visible button, and menuEntries
 * offers the first kMaxMenuEntries overflow ids.
 */
#include "wall_menu_fit.h"

#include <algorithm>
#include <iterator>

namespace {
// An id with no recorded width counts as 0, so a button not yet laid out never pushes another into
// overflow.
int wallMenuWidthOf(const std::map<WALL_ID, int>& widths, WALL_ID id)
{
    const auto it = widths.find(id);
    return it == widths.end() ? 0 : it->second;
}
} // namespace

void WallMenuFit::add(WALL_ID id)
{
    m_visible.push_front(id);
}

bool WallMenuFit::remove(WALL_ID id)
{
    const auto v = std::find(m_visible.begin(), m_visible.end(), id);
    if (v != m_visible.end()) {
        m_visible.erase(v);
        return true;
    }
    const auto o = std::find(m_overflow.begin(), m_overflow.end(), id);
    if (o != m_overflow.end()) {
        m_overflow.erase(o);
        return true;
    }
    return false;
}

void WallMenuFit::clear()
{
    m_visible.clear();
    m_overflow.clear();
}

void WallMenuFit::fit(int rowWidth, const std::map<WALL_ID, int>& widths, WALL_ID current)
{
    // Example: rowWidth 500 leaves room 400; visible widths 150, 150, 150 sum to 450, so the last
    // non-current id moves to overflow, leaving 300; bringing it back would make 450 again, so the
    // loop returns.
    const int room = rowWidth - kReserved;
    for (;;) {
        int sum = 0;
        for (WALL_ID id : m_visible)
            sum += wallMenuWidthOf(widths, id);
        if (!m_visible.empty() && sum > room) {
            // From the end towards the second button, the first that is not the current wall;
            // else the first button.
            auto chosen = m_visible.begin();
            // The loop stops before begin, so the first button is taken only when every later one
            // is the current wall or it is the only button.
            for (auto it = std::prev(m_visible.end()); it != m_visible.begin(); --it) {
                if (*it != current) {
                    chosen = it;
                    break;
                }
            }
            m_overflow.push_front(*chosen);
            m_visible.erase(chosen);
            continue;
        }
        if (m_overflow.empty())
            return;
        const WALL_ID next = m_overflow.front();
        if (sum + wallMenuWidthOf(widths, next) > room)
            return;
        m_overflow.pop_front();
        m_visible.push_front(next);
    }
}

WALL_ID WallMenuFit::pick(int index)
{
    if (index < 0 || index >= std::min(int(m_overflow.size()), kMaxMenuEntries))
        return -1;
    const auto chosen = std::next(m_overflow.begin(), index);
    const WALL_ID id = *chosen;
    m_overflow.erase(chosen);
    // With no visible button there is nothing to displace: the chosen one shows alone.
    if (!m_visible.empty()) {
        m_overflow.push_front(m_visible.front());
        m_visible.pop_front();
    }
    m_visible.push_front(id);
    return id;
}

std::list<WALL_ID> WallMenuFit::menuEntries() const
{
    std::list<WALL_ID> entries;
    for (WALL_ID id : m_overflow) {
        if (int(entries.size()) == kMaxMenuEntries)
            break;
        entries.push_back(id);
    }
    return entries;
}
