/*
 * Keeps a row-major grid of smart-search cells for one play window, 1 meaning selected, and
 * mirrors it to the service's renderer. setPlayWindow must come first because every call uses its
 * handle, and setPaneRect before any mouse call because the cell sizes come from it. A press flips
 * one cell. The release paints the press cell's value over the rectangle out to the release cell,
 * and each change is pushed through pushSmartArea.
 */
#include "playback/c_smart_search.h"

#include "base/svc.h"
#include "video/video_play_status_bean.h"

#include <QPointF>

#include <algorithm>

int CSmartSearch::CellSize(int length, int count)
{
    // Rounds to the nearest pixel and never returns 0: a length of 100 over 8 cells gives 13.
    return std::max(1, int(length / double(count) + 0.5));
}

QPoint CSmartSearch::CellOf(const QPoint& p, int cellWidth, int cellHeight)
{
    // Points outside the pane clamp to the edge cells. The QPoint carries the row in x and the
    // column in y, the way PaintBlock reads it.
    const int row = std::clamp(p.y() / cellHeight, 0, kSmartGridRows - 1);
    const int column = std::clamp(p.x() / cellWidth, 0, kSmartGridColumns - 1);
    return QPoint(row, column);
}

void CSmartSearch::PaintBlock(int (&grid)[kCells], const QPoint& a, const QPoint& b, int value)
{
    const int rowFrom = std::min(a.x(), b.x());
    const int rowTo = std::max(a.x(), b.x());
    const int columnFrom = std::min(a.y(), b.y());
    const int columnTo = std::max(a.y(), b.y());
    for (int row = rowFrom; row <= rowTo; ++row) {
        for (int column = columnFrom; column <= columnTo; ++column)
            grid[row * kSmartGridColumns + column] = value;
    }
}

CSmartSearch::CSmartSearch()
{
    // A new grid starts fully selected, so isAreaEmpty stays false until cells are cleared.
    std::fill(std::begin(m_grid), std::end(m_grid), 1);
}

void CSmartSearch::setPlayWindow(VideoPlayStatusBean* status, N_HWND handle)
{
    m_status = status;
    m_handle = handle;
}

void CSmartSearch::setSmartAreaMode(bool on)
{
    m_drawMode = on;
    // The mode is always sent together with the current cells.
    Svc()->AvSetSmartArea(m_handle, m_drawMode ? 1 : 0, m_grid);
}

void CSmartSearch::setPaneRect(const QPoint& topLeft, const QPoint& bottomRight)
{
    m_paneRect = QRect(topLeft, bottomRight);
    // Both corners are inclusive, so 0 to 99 is 100 pixels wide.
    m_cellWidth = CellSize(bottomRight.x() - topLeft.x() + 1, kSmartGridColumns);
    m_cellHeight = CellSize(bottomRight.y() - topLeft.y() + 1, kSmartGridRows);
    resendPaneRect();
}

void CSmartSearch::resendPaneRect()
{
    Svc()->AvCirSmartPaneCoord(m_handle, m_paneRect);
}

void CSmartSearch::openSmartAreaDraw(bool on)
{
    if (on)
        pushSmartArea();
    emit smartarea_draw(on);
}

void CSmartSearch::pushSmartArea()
{
    // The renderer reads the cells first and the draw mode with them second.
    Svc()->AvSetSmartPaneStatus(m_handle, m_grid);
    Svc()->AvSetSmartArea(m_handle, m_drawMode ? 1 : 0, m_grid);
}

bool CSmartSearch::paneHasPlayingChannel() const
{
    if (!m_status)
        return false;
    const CPlayStatusBean& s = m_status->playStatus;
    // Nothing counts as playing when no status is set, the channel is -1, or the play type is idle
    // or retrying.
    return s.channel != -1 && s.playType != PLAY_TYPE_IDLE && s.playType != PLAY_TYPE_RETRY;
}

void CSmartSearch::mousePress(const QPoint& p)
{
    // The press point is kept even when nothing plays, since mouseRelease still uses it.
    m_press = p;
    if (!paneHasPlayingChannel())
        return;
    Svc()->AvMouseLBtnDown(m_handle, QPointF(p));
    // A press outside the cells (right of or below them, or off the pane) flips nothing.
    if (p.x() < 0 || p.y() < 0)
        return;
    const int row = p.y() / m_cellHeight;
    const int column = p.x() / m_cellWidth;
    if (row < kSmartGridRows && column < kSmartGridColumns) {
        int& cell = m_grid[row * kSmartGridColumns + column];
        // The press toggles one cell, and the release then spreads that new value.
        cell = cell == 0 ? 1 : 0;
    }
}

void CSmartSearch::mouseMove(const QPoint& p)
{
    m_lastMove = p;
    // Moves are forwarded only while drawing, with a status, and with digital zoom off.
    if (m_drawMode && m_status && m_status->playStatus.digitalZoom == 0)
        Svc()->AvMouseMove(m_handle, QPointF(p));
}

void CSmartSearch::mouseRelease(const QPoint& p)
{
    Svc()->AvMouseLBtnUp(m_handle, QPointF(p));
    QPoint end = p;
    // The release point is clamped into the pane before its cell is found.
    boundPoint(m_paneRect.bottomRight(), end);
    const QPoint pressCell = CellOf(m_press, m_cellWidth, m_cellHeight);
    const QPoint releaseCell = CellOf(end, m_cellWidth, m_cellHeight);
    // The press cell's value, already flipped by mousePress when a channel plays, is painted
    // across the rectangle, so a drag from a freshly selected cell selects the whole block.
    const int value = m_grid[pressCell.x() * kSmartGridColumns + pressCell.y()];
    PaintBlock(m_grid, pressCell, releaseCell, value);
    pushSmartArea();
}

void CSmartSearch::setAllArea(bool value)
{
    std::fill(std::begin(m_grid), std::end(m_grid), value ? 1 : 0);
    pushSmartArea();
}

void CSmartSearch::setDrawRect(const QPoint& p)
{
    QRect unused(0, 0, -1, -1);
    // normalized() gives a positive width and height when the drag goes up or left.
    Svc()->AvSetDrawWndSize(m_handle, QRect(m_press, p).normalized(), unused);
}

bool CSmartSearch::isAreaEmpty() const
{
    // Empty means that no cell holds 1.
    return std::none_of(std::begin(m_grid), std::end(m_grid), [](int cell) { return cell == 1; });
}

void CSmartSearch::boundPoint(const QPoint& bound, QPoint& p)
{
    // A negative bound acts as 0, so each coordinate ends up between 0 and the bound.
    p.setX(std::clamp(p.x(), 0, std::max(0, bound.x())));
    p.setY(std::clamp(p.y(), 0, std::max(0, bound.y())));
}
