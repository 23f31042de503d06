#pragma once

#include <QFrame>

// A frame that can draw dashed split lines over itself, in rows and columns, or the
// boundaries of a pane layout. Built with the
// lines off, it paints as a plain frame; style sheets address it as "WallGrid".
class WallGrid : public QFrame
{
    Q_OBJECT
public:
    explicit WallGrid(QWidget* parent = nullptr);

    // Dashed lines between rows and columns; off when either is below 2.
    void setSplitLines(bool on, int rows = 0, int columns = 0);
    bool splitLines() const { return m_splitLines; }
    // Dotted boundaries of a pane layout (a window sequence's panes), drawn over the frame.
    void setLayoutShown(bool on, int layout);
    bool layoutShown() const { return m_bShowLayout; }
    int shownLayout() const { return m_nLayout; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_splitLines = false;
    int m_rows = 0;
    int m_columns = 0;
    int m_nLayout = 0;
    bool m_bShowLayout = false;
};
