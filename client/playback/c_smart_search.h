#pragma once

#include "video/smart_area_grid.h"

#include "record_records.h"

#include <QObject>
#include <QRect>

// The area of a motion search: 18 rows of 22 cells over the searched pane's picture, each in
// or out. Clicks flip a cell, drags paint a block; every change goes to the renderer, which
// draws the area over the video.
class CSmartSearch : public QObject, public SmartAreaGrid
{
    Q_OBJECT

public:
    static constexpr int kCells = kSmartGridRows * kSmartGridColumns;

    // The size of a cell for a pane length divided into `count`, rounded half up; never 0,
    // so that small panes cannot divide by it.
    static int CellSize(int length, int count);
    // The cell of a point: (row, column), each clamped into the grid.
    static QPoint CellOf(const QPoint& p, int cellWidth, int cellHeight);
    // Sets the block of cells between two cells (both included) to a value.
    static void PaintBlock(int (&grid)[kCells], const QPoint& a, const QPoint& b, int value);

    CSmartSearch();

    void setPlayWindow(VideoPlayStatusBean* status, N_HWND handle) override;
    void setSmartAreaMode(bool on) override;
    bool smartAreaMode() const override { return m_drawMode; }
    void setPaneRect(const QPoint& topLeft, const QPoint& bottomRight) override;
    void openSmartAreaDraw(bool on) override;
    void mousePress(const QPoint& p) override;
    void mouseMove(const QPoint& p) override;
    void mouseRelease(const QPoint& p) override;

    void setAllArea(bool value);
    N_BOOL* getSmartArea() { return m_grid; }
    void pushSmartArea();
    void resendPaneRect();
    QRect paneRect() const { return m_paneRect; }
    void setDrawRect(const QPoint& p);
    bool isAreaEmpty() const;
    static void boundPoint(const QPoint& bound, QPoint& p);
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }

signals:
    void smartarea_draw(bool on);

private:
    bool paneHasPlayingChannel() const;

    bool m_drawMode = false;
    QRect m_paneRect;
    int m_cellWidth = 1;
    int m_cellHeight = 1;
    QPoint m_press;
    QPoint m_lastMove;
    int m_grid[kCells];
    N_HWND m_handle = 0;
    VideoPlayStatusBean* m_status = nullptr; // not owned: the pane's
};
