/*
 * Places pane widgets into a QGridLayout from a table of arrangements keyed by layout id, built
 * once on first use. SetLayout takes every pane out of the grid, adds the first panes into the
 * cells of the new arrangement and sets the stretch. MaximisePane shows a single pane across the
 * grid, and SwapPanes exchanges two panes' cells and their order in the list. The owner must call
 * SetPanes before placing anything, and pane i always goes into cells[i].
 */
#include "video/layout_manager.h"

#include "base/sys_log.h"

#include <QGridLayout>
#include <QWidget>

#include <map>

namespace {

// Fills cells in row order; e.g. side 3 puts cell 4 at row 1, column 1.
LayoutArrangement RegularGrid(int side)
{
    LayoutArrangement a;
    a.stretch = side;
    for (int k = 0; k < side * side; ++k)
        a.cells.push_back({k / side, k % side, 1, 1});
    return a;
}

// Appends single cells along a row from a column on.
void AlongRow(LayoutArrangement& a, int row, int fromColumn, int count)
{
    for (int c = 0; c < count; ++c)
        a.cells.push_back({row, fromColumn + c, 1, 1});
}

std::map<int, LayoutArrangement> BuildLayoutTable()
{
    std::map<int, LayoutArrangement> t;
    t[0] = RegularGrid(1);
    // Cells are {row, column, rowSpan, columnSpan}; here there are three columns, each three rows
    // tall.
    t[2] = {3, {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2, 3, 1}}};
    t[3] = RegularGrid(2);
    t[4] = {3, {{0, 0, 3, 1}, {0, 1, 2, 2}, {2, 1, 1, 1}, {2, 2, 1, 1}}};
    t[7] = {3, {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 2, 1, 1}}};
    t[8] = {3, {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}}};
    AlongRow(t[8], 2, 0, 3);
    t[9] = {3, {{0, 0, 3, 1}}};
    for (int r = 0; r < 3; ++r)
        AlongRow(t[9], r, 1, 2);
    t[10] = {4, {{0, 0, 3, 3}, {0, 3, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}}};
    AlongRow(t[10], 3, 0, 4);
    t[11] = RegularGrid(3);
    t[12] = {5, {{0, 0, 4, 4}}};
    for (int r = 0; r < 4; ++r)
        t[12].cells.push_back({r, 4, 1, 1});
    AlongRow(t[12], 4, 0, 5);
    t[13] = {4, {{0, 0, 2, 2}, {0, 2, 2, 2}}};
    AlongRow(t[13], 2, 0, 4);
    AlongRow(t[13], 3, 0, 4);
    t[14] = {4, {}};
    AlongRow(t[14], 0, 0, 4);
    t[14].cells.insert(t[14].cells.end(),
                       {{1, 0, 1, 1}, {1, 1, 2, 2}, {1, 3, 1, 1}, {2, 0, 1, 1}, {2, 3, 1, 1}});
    AlongRow(t[14], 3, 0, 4);
    t[15] = RegularGrid(4);
    t[16] = {5, {}};
    AlongRow(t[16], 0, 0, 5);
    t[16].cells.insert(t[16].cells.end(),
                       {{1, 0, 1, 1},
                        {1, 1, 3, 3},
                        {1, 4, 1, 1},
                        {2, 0, 1, 1},
                        {2, 4, 1, 1},
                        {3, 0, 1, 1},
                        {3, 4, 1, 1}});
    AlongRow(t[16], 4, 0, 5);
    t[17] = RegularGrid(5);
    t[18] = {7, {{0, 0, 2, 2}, {0, 2, 2, 2}}};
    AlongRow(t[18], 0, 4, 3);
    AlongRow(t[18], 1, 4, 3);
    t[18].cells.insert(t[18].cells.end(), {{2, 0, 2, 2}, {2, 2, 3, 3}});
    AlongRow(t[18], 2, 5, 2);
    AlongRow(t[18], 3, 5, 2);
    AlongRow(t[18], 4, 0, 2);
    AlongRow(t[18], 4, 5, 2);
    AlongRow(t[18], 5, 0, 7);
    AlongRow(t[18], 6, 0, 7);
    t[19] = RegularGrid(6);
    t[20] = RegularGrid(8);
    return t;
}

} // namespace

LayoutManager::LayoutManager(QGridLayout* grid)
    : m_grid(grid)
{
}

const LayoutArrangement& LayoutManager::Arrangement(int layout)
{
    static const std::map<int, LayoutArrangement> table = BuildLayoutTable();
    const auto it = table.find(layout);
    // Unknown ids, kNoLayout among them, fall back to layout 3.
    return it == table.end() ? table.at(3) : it->second;
}

// E.g. 10 channels give 15, the 4 x 4 grid.
int LayoutManager::LayoutForCount(int count)
{
    if (count <= 0) {
        OMNILO_LOG(3, QStringLiteral("Invalid num [%1]").arg(count));
        return kNoLayout;
    }
    if (count == 1)
        return 0;
    if (count <= 4)
        return 3;
    if (count <= 9)
        return 11;
    if (count <= 16)
        return 15;
    if (count <= 25)
        return 17;
    if (count <= 32)
        return 18;
    if (count <= 36)
        return 19;
    return 20;
}

void LayoutManager::SetLayout(int layout, bool force)
{
    if (!m_grid) {
        OMNILO_LOG(4, QStringLiteral("pContainer is null"));
        return;
    }
    if (layout == m_layout && !force)
        return;
    // Every pane is taken out, not only the visible ones, so a pane left from a maximised or
    // swapped state is removed too.
    TakeOut(m_panes.size());
    m_layout = layout;
    const LayoutArrangement& arrangement = Arrangement(layout);
    // The owner creates the panes first; a short list is logged, never read past its end.
    const int placed = int(arrangement.cells.size());
    if (placed > m_panes.size())
        OMNILO_LOG(3,
                   QStringLiteral("Invalid pane [%1]").arg(m_panes.size()) +
                       QStringLiteral(" (layout %1 needs %2)").arg(layout).arg(placed));
    m_visible = 0;
    for (int i = 0; i < placed && i < m_panes.size(); ++i) {
        const LayoutCell& c = arrangement.cells[size_t(i)];
        if (m_panes[i])
            m_grid->addWidget(m_panes[i], c.row, c.column, c.rowSpan, c.columnSpan);
        // Counts cells with a null pane as well, so m_visible equals the cells filled.
        m_visible = i + 1;
    }
    SetStretch(arrangement.stretch);
    for (int i = 0; i < m_visible; ++i) {
        if (m_panes[i])
            m_panes[i]->show();
    }
}

void LayoutManager::Relayout()
{
    SetLayout(m_layout, true);
}

void LayoutManager::MaximisePane(int pane)
{
    // Layout 0 already shows a single pane.
    if (m_layout == 0)
        return;
    if (pane < 0 || pane >= m_panes.size() || !m_panes[pane]) {
        OMNILO_LOG(3, QStringLiteral("Invalid pane [%1]").arg(pane));
        return;
    }
    if (!m_grid) {
        OMNILO_LOG(4, QStringLiteral("pContainer is null"));
        return;
    }
    // Only the visible panes are in the grid at this point.
    TakeOut(m_visible);
    m_grid->addWidget(m_panes[pane], 0, 0);
    m_visible = 1;
    SetStretch(1);
    m_panes[pane]->show();
}

void LayoutManager::SwapPanes(QWidget* a, QWidget* b)
{
    if (!m_grid) {
        OMNILO_LOG(4, QStringLiteral("pContainer is null"));
        return;
    }
    const int ia = a ? m_grid->indexOf(a) : -1;
    const int ib = b ? m_grid->indexOf(b) : -1;
    // A pane that is not in the grid gets -1 from indexOf; the whole layout is then rebuilt
    // instead.
    if (ia == -1 || ib == -1) {
        SetLayout(m_layout, true);
        OMNILO_LOG(3, QStringLiteral("Invalid param (src: %1, des: %2)").arg(ia).arg(ib));
        return;
    }
    LayoutCell ca;
    LayoutCell cb;
    m_grid->getItemPosition(ia, &ca.row, &ca.column, &ca.rowSpan, &ca.columnSpan);
    m_grid->getItemPosition(ib, &cb.row, &cb.column, &cb.rowSpan, &cb.columnSpan);
    // Both positions are read before any removal, since removing a widget shifts the grid's item
    // indexes.
    m_grid->removeWidget(a);
    m_grid->removeWidget(b);
    m_grid->addWidget(b, ca.row, ca.column, ca.rowSpan, ca.columnSpan);
    m_grid->addWidget(a, cb.row, cb.column, cb.rowSpan, cb.columnSpan);
    const int la = m_panes.indexOf(a);
    const int lb = m_panes.indexOf(b);
    // Swapping the list as well keeps the exchange when Relayout runs later.
    if (la >= 0 && lb >= 0)
        m_panes.swapItemsAt(la, lb);
}

// Removes the first `count` panes from the grid and hides them.
void LayoutManager::TakeOut(int count)
{
    for (int i = 0; i < count && i < m_panes.size(); ++i) {
        if (!m_panes[i])
            continue;
        m_grid->removeWidget(m_panes[i]);
        m_panes[i]->hide();
    }
}

void LayoutManager::SetStretch(int stretch)
{
    // kMaxSide covers the largest grid, 8 x 8; rows and columns past the stretch get 0, so
    // leftovers from a bigger layout take no space.
    for (int i = 0; i < kMaxSide; ++i) {
        m_grid->setRowStretch(i, i < stretch ? 1 : 0);
        m_grid->setColumnStretch(i, i < stretch ? 1 : 0);
    }
}
