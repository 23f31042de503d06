#pragma once

#include <QList>

#include <vector>

class QGridLayout;
class QWidget;

// One pane's place in a grid layout.
struct LayoutCell
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;

    bool operator==(const LayoutCell& o) const
    {
        return row == o.row && column == o.column && rowSpan == o.rowSpan &&
               columnSpan == o.columnSpan;
    }
};

// The cells of a layout, pane i in cells[i]; rows and columns below `stretch` share the
// space, the others take none.
struct LayoutArrangement
{
    int stretch = 0;
    std::vector<LayoutCell> cells;
};

// Places pane widgets into a grid layout by layout id (0 to 20), shows one pane alone,
// restores the arrangement and exchanges two panes' cells. It knows nothing of video; the
// pane grids and the view editor each own one.
class LayoutManager
{
public:
    static constexpr int kNoLayout = 27;
    static constexpr int kMaxSide = 8;

    explicit LayoutManager(QGridLayout* grid);

    // The arrangement of a layout id; ids without one of their own get the 2 x 2.
    static const LayoutArrangement& Arrangement(int layout);
    // The smallest regular arrangement for a number of channels; 27 for none.
    static int LayoutForCount(int count);

    void SetPanes(const QList<QWidget*>& panes) { m_panes = panes; }
    const QList<QWidget*>& Panes() const { return m_panes; }
    void SetLayout(int layout, bool force);
    void Relayout();
    void MaximisePane(int pane);
    void SwapPanes(QWidget* a, QWidget* b);

    int CurrentLayout() const { return m_layout; }
    int VisibleCount() const { return m_visible; }
    bool IsMaximised() const { return m_layout != 0 && m_visible == 1; }

private:
    void TakeOut(int count);
    void SetStretch(int stretch);

    QGridLayout* m_grid; // not owned
    QList<QWidget*> m_panes; // not owned
    int m_layout = kNoLayout;
    int m_visible = 0;
};
