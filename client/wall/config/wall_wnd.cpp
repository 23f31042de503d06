/*
 * Shows and edits one video wall as a fixed 36×36 array of screen cells in a grid layout; only the
 * wall's rows and columns, capped at 36, are filled. setWallInfo comes first: it fetches the
 * device capability and creates, reuses or deletes cells, each wired to this widget's selection,
 * drag and unsplice slots. A click or drag selects cells; a drag either selects a rectangle of
 * bound cells or, in swap mode, exchanges two cells. spliceScreens merges a full selected
 * rectangle into one spanning anchor cell. The bind map, output-mode map and scene windows are
 * read back from the cells, and saveSpliceWnds sends window changes through the service manager.
 */
#include "wall/config/wall_wnd.h"

#include "ui_wall_wnd.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "common/wall_pane_status.h"
#include "wall/config/wall_cfg_pane.h"
#include "wall/wall_log.h"
#include "wall/config/wall_screen_axis.h"
#include "wall/config/wall_splice_wnds.h"

#include "service_manager.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {
const char kWallWndLogSource[] = "wall_wnd";
// Set as the "type" property of the drag's mime data in mouseMoveEvent.
constexpr int kWallWndDragCell = 1001;
// The event type on which Update triggers a caption refresh.
constexpr int kWallWndEventOutputs = 41;

// A stretch of 0 or less on the last row or column becomes 1, so that line still gets a share of
// space; other values pass unchanged. Example: lastRowHeight 0 gives 1.
int wallWndStretch(int size, bool last)
{
    return last && size <= 0 ? 1 : size;
}
} // namespace

WallWnd::WallWnd(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::WallWnd)
{
    ui->setupUi(this);
    // Installed on itself so eventFilter sees this widget's own key presses.
    installEventFilter(this);
    // Queued, so the refresh emitted from the service thread in Update runs on this widget's
    // thread.
    connect(this, &WallWnd::report_event, this, &WallWnd::OnReportEvent, Qt::QueuedConnection);
    // One subscription for all cells: a wall has up to 1296.
    CServiceManager::GetInstance()->AttachServiceEvent(this, 2);
}

WallWnd::~WallWnd()
{
    // Detached before the cells go, so Update is no longer called on this object.
    CServiceManager::GetInstance()->DetachServiceEvent(this, 2);
    // Cleared before the cells are deleted, since it holds pointers to them.
    m_selection.clear();
    clearCells();
    delete ui;
}

bool WallWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses aimed at this widget are consumed and never reach its handlers.
    if (watched == this && event->type() == QEvent::KeyPress)
        return true;
    return WaitTaskWidget::eventFilter(watched, event);
}

void WallWnd::Update(CEventBean* event)
{
    // The payload is not read: any change of the outputs may change a caption.
    if (event && event->eventType == kWallWndEventOutputs)
        emit report_event();
}

QString WallWnd::outputCaption(CHN_ID channel) const
{
    // With caching off, every call asks WallCfgPane. With it on, the first lookup of a channel is
    // stored and reused until the caller clears the cache.
    if (!m_cacheCaptions)
        return WallCfgPane::lookUpCaption(channel);
    const auto it = m_captionCache.constFind(channel);
    if (it != m_captionCache.constEnd())
        return *it;
    const QString caption = WallCfgPane::lookUpCaption(channel);
    m_captionCache.insert(channel, caption);
    return caption;
}

void WallWnd::OnReportEvent()
{
    // Caching is on only for this loop, so the cells share one lookup per output. Clearing
    // afterwards lets the next refresh see new captions.
    m_cacheCaptions = true;
    for (const auto& line : m_cells)
        for (WallCfgPane* c : line)
            if (c)
                c->OnReportEvent();
    m_cacheCaptions = false;
    m_captionCache.clear();
}

WallCfgPane* WallWnd::cell(int row, int col) const
{
    // Bounds use the wall's size capped at 36. Negative positions, such as the -1 drag markers,
    // give null.
    if (row < 0 || col < 0 || row >= std::min(m_wall.rows, kMaxCells) || col >= std::min(m_wall.columns, kMaxCells))
        return nullptr;
    return m_cells[row][col];
}

void WallWnd::clearCells()
{
    // Each cell leaves the layout before deletion and its slot is nulled, so later loops that skip
    // null slots stay valid.
    for (auto& line : m_cells) {
        for (WallCfgPane*& c : line) {
            if (!c)
                continue;
            ui->gridLayout->removeWidget(c);
            delete c;
            c = nullptr;
        }
    }
}

void WallWnd::restyle(WallCfgPane* c)
{
    // Caption, then the bound flag from the channel (-1 means unbound), then refreshStyle once
    // both are set.
    c->setCaption(c->makeCaption());
    c->m_bound = c->m_channel != -1;
    c->refreshStyle();
}

void WallWnd::setWallInfo(const CVideoWallInfo& wall)
{
    // Dropped first, since it may point at cells deleted below.
    m_selection.clear();
    m_wall = wall;
    // Reset so that nothing of the former wall's capability carries over into the query.
    m_cap = CADUCapability();
    CServiceManager::GetInstance()->VideoWallGetCap(m_wall, m_cap);
    const int rows = std::min(m_wall.rows, kMaxCells);
    const int columns = std::min(m_wall.columns, kMaxCells);
    // Cells of the former wall are reused where the new one has them: deleting and making
    // up to 1296 cells again costs most of a rebuild.
    for (int r = 0; r < kMaxCells; ++r) {
        for (int c = 0; c < kMaxCells; ++c) {
            WallCfgPane*& pane = m_cells[r][c];
            // Only cells outside the new size are deleted. Example: going from 4×4 to 3×5 deletes
            // row 3's four cells, keeps the other twelve and creates column 4's three.
            if (pane && (r >= rows || c >= columns)) {
                ui->gridLayout->removeWidget(pane);
                delete pane;
                pane = nullptr;
            }
        }
    }
    // Captions are cached during the build, so each channel is looked up once across up to 1296
    // cells.
    m_cacheCaptions = true;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Numbered with the wall's column count as given, not the capped one.
            const long long no = WallScreenAxis::screenNo(r, c, m_wall.columns);
            const auto bind = m_wall.bindMap.find(no);
            const auto mode = m_wall.outputModeMap.find(no);
            WallCfgPane* pane = m_cells[r][c];
            if (pane)
                resetCell(pane, r, c);
            else
                pane = newCell(r, c);
            pane->m_screenNo = no;
            pane->m_channel = bind == m_wall.bindMap.end() ? -1 : bind->second.chnId;
            // A screen without an output-mode entry gets 27, the value getOutputModeMap leaves out
            // again.
            pane->m_resolution = mode == m_wall.outputModeMap.end() ? 27 : mode->second;
            restyle(pane);
            // Stored back, because a newly made cell exists only in the local pointer until here.
            m_cells[r][c] = pane;
        }
    }
    m_cacheCaptions = false;
    m_captionCache.clear();
    applyStretch();
}

WallCfgPane* WallWnd::newCell(int row, int col)
{
    // Parented to this widget. pane_selected feeds both the selection update and select_changed.
    auto* pane = new WallCfgPane(row, col, this);
    connect(pane, &WallCfgPane::pane_selected, this, &WallWnd::OnCfgPaneSelected);
    connect(pane, &WallCfgPane::pane_selected, this, &WallWnd::select_changed);
    connect(pane, &WallCfgPane::bind_status_changed, this, &WallWnd::bind_status_changed);
    connect(pane, &WallCfgPane::unsplice_window, this, &WallWnd::RestoreSplicedScreen);
    connect(pane, &WallCfgPane::sig_startpos, this, &WallWnd::OnStartPos);
    connect(pane, &WallCfgPane::sig_endpos, this, &WallWnd::OnEndPos);
    ui->gridLayout->addWidget(pane, row, col);
    return pane;
}

void WallWnd::resetCell(WallCfgPane* pane, int row, int col)
{
    // A spliced or covered cell goes back to its own place, as a new cell would be.
    if (pane->m_spanColumns != 1 || pane->m_spanRows != 1 || pane->m_underSplice) {
        ui->gridLayout->removeWidget(pane);
        ui->gridLayout->addWidget(pane, row, col);
    }
    // Only a covered cell was hidden; the others are shown by the layout, or will be.
    if (pane->m_underSplice)
        pane->show();
    // Every field a splice, selection or close-button state may have changed is reset.
    pane->m_row = row;
    pane->m_col = col;
    pane->m_selected = false;
    pane->m_spanColumns = 1;
    pane->m_spanRows = 1;
    pane->m_covered.clear();
    pane->m_underSplice = false;
    pane->m_closeHidden = false;
    if (pane->m_status) {
        pane->m_status->hide();
        pane->m_status->closeButton()->show();
    }
}

void WallWnd::applyStretch()
{
    // Stretches of the previous wall are zeroed first; a smaller wall would otherwise leave
    // stretch on rows and columns it no longer uses.
    for (int i = 0; i < m_laidRows; ++i)
        ui->gridLayout->setRowStretch(i, 0);
    for (int i = 0; i < m_laidColumns; ++i)
        ui->gridLayout->setColumnStretch(i, 0);
    // With an irregular edge, the stretch follows the screen sizes, and the last line uses the
    // last row's height or last column's width; otherwise every line gets 1. Example: screenHeight
    // 1080 and lastRowHeight 540 make the last row half as tall.
    const bool led = m_wall.irregularEdge != 0;
    for (int i = 0; i < std::min(m_wall.rows, kMaxCells); ++i) {
        const bool last = i == m_wall.rows - 1;
        ui->gridLayout->setRowStretch(
            i, led ? wallWndStretch(last ? m_wall.lastRowHeight : m_wall.screenHeight, last) : 1);
    }
    for (int i = 0; i < std::min(m_wall.columns, kMaxCells); ++i) {
        const bool last = i == m_wall.columns - 1;
        ui->gridLayout->setColumnStretch(
            i, led ? wallWndStretch(last ? m_wall.lastColWidth : m_wall.screenWidth, last) : 1);
    }
    // Remembered as given but never negative, so the next call can zero these lines.
    m_laidRows = std::max(m_wall.rows, 0);
    m_laidColumns = std::max(m_wall.columns, 0);
}

void WallWnd::getBindMap(std::map<long long, CVideoWallBindInfo>& map) const
{
    // Only bound cells enter, keyed by screen number; covered cells add their own screens as well.
    map.clear();
    for (const auto& line : m_cells) {
        for (const WallCfgPane* c : line) {
            if (!c || c->m_channel == -1)
                continue;
            CVideoWallBindInfo info;
            info.chnId = c->m_channel;
            map[c->m_screenNo] = info;
        }
    }
}

void WallWnd::getOutputModeMap(std::map<long long, int>& map) const
{
    map.clear();
    for (const auto& line : m_cells) {
        for (const WallCfgPane* c : line) {
            // Unbound screens, the default 27 and a mode equal to the wall's format are all left
            // out, so only per-screen overrides remain.
            if (!c || c->m_channel == -1 || c->m_resolution == 27 || c->m_resolution == m_wall.videoFmt)
                continue;
            map[c->m_screenNo] = c->m_resolution;
        }
    }
}

void WallWnd::bindChannel(bool bind, CHN_ID channel)
{
    // Unbinding passes the channel to every cell. Binding needs exactly one selected cell; an
    // empty selection does nothing.
    if (!bind) {
        for (const auto& line : m_cells)
            for (WallCfgPane* c : line)
                if (c)
                    c->bindChannel(false, channel);
        return;
    }
    if (m_selection.size() == 1)
        m_selection.first()->bindChannel(true, channel);
    else if (m_selection.size() > 1)
        PopInfo::Show(0, tr("Please select one screen."));
}

void WallWnd::bindAll(const std::list<CHN_ID>& channels)
{
    // Only channels for which the service call succeeds with status 0 for this wall are used. They
    // fill cells in row order until the list runs out, covered cells included.
    std::list<CHN_ID> free;
    for (CHN_ID channel : channels) {
        int status = 0;
        if (CServiceManager::GetInstance()->DevGetChannelStatus(channel, m_wall.wallId, status) == 0 && status == 0)
            free.push_back(channel);
    }
    for (const auto& line : m_cells) {
        for (WallCfgPane* c : line) {
            if (!c)
                continue;
            if (free.empty())
                return;
            c->bindChannel(true, free.front());
            free.pop_front();
        }
    }
}

void WallWnd::unbindAll()
{
    for (const auto& line : m_cells) {
        for (WallCfgPane* c : line) {
            if (!c || c->m_channel == -1)
                continue;
            // A spliced anchor is restored first, so its covered cells are shown and return to
            // their own places.
            if (c->coversOthers())
                RestoreSplicedScreen(c);
            c->bindChannel(false, c->m_channel);
        }
    }
}

void WallWnd::GetChannelStatus(CHN_ID channel, qint32& status)
{
    // Status is 1 if the service reports 1 for this wall, or if any cell here holds the channel;
    // otherwise it is 0. A failed call leaves reported at 0, so then only the cells decide.
    int reported = 0;
    CServiceManager::GetInstance()->DevGetChannelStatus(channel, m_wall.wallId, reported);
    if (reported == 1) {
        status = 1;
        return;
    }
    status = 0;
    for (const auto& line : m_cells)
        for (const WallCfgPane* c : line)
            if (c && c->m_channel == channel)
                status = 1;
}

void WallWnd::OnCfgPaneSelected(WallCfgPane* pane, bool add)
{
    // Adding a selected cell toggles it off, except during a drag, where the rectangle may reach
    // it twice. Only during a drag does this method set a newly added cell's selected flag.
    if (add) {
        if (m_selection.contains(pane)) {
            if (m_dragging)
                return;
            m_selection.removeAll(pane);
            pane->m_selected = false;
            pane->refreshStyle();
            return;
        }
        if (!pane)
            return;
        if (m_dragging) {
            pane->m_selected = true;
            pane->refreshStyle();
        }
        m_selection.append(pane);
        return;
    }
    // Without add the selection is replaced: every other cell is unmarked, and the given cell, if
    // any, becomes the only one. A null pane just clears.
    for (WallCfgPane* c : qAsConst(m_selection)) {
        if (c == pane)
            continue;
        c->m_selected = false;
        c->refreshStyle();
    }
    m_selection.clear();
    if (pane)
        m_selection.append(pane);
}

void WallWnd::OnStartPos(int row, int col)
{
    // A start outside the 36×36 array is logged and ignored, leaving the previous start in place.
    if (row < 0 || row >= kMaxCells || col < 0 || col >= kMaxCells) {
        WallLog(3, kWallWndLogSource, __LINE__,
                QStringLiteral("Invalid param (row: %1, col: %2)").arg(row).arg(col));
        return;
    }
    m_startRow = row;
    m_startCol = col;
    // A press resets dragging; the first mouse move starts it.
    m_dragging = false;
}

void WallWnd::mouseMoveEvent(QMouseEvent* event)
{
    // Only the first move after a press starts a drag. exec blocks until the drop, and m_dragging
    // stays true until OnEndPos.
    if (!m_dragging) {
        m_dragging = true;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setProperty("type", kWallWndDragCell);
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction);
    }
    WaitTaskWidget::mouseMoveEvent(event);
}

void WallWnd::OnEndPos(int row, int col)
{
    // A release without a drag does nothing. The drag acts only when it ends on a bound cell, and
    // the start is reset either way.
    if (!m_dragging)
        return;
    const WallCfgPane* end = cell(row, col);
    if (end && end->m_channel != -1)
        finishDrag(row, col);
    m_startRow = -1;
    m_startCol = -1;
    m_dragging = false;
}

void WallWnd::logDragParams(int line)
{
    WallLog(3, kWallWndLogSource, line,
            QStringLiteral("Invalid param (start row: %1, start col: %2, end row: %3, end col: %4)")
                .arg(m_startRow)
                .arg(m_startCol)
                .arg(m_endRow)
                .arg(m_endCol));
}

void WallWnd::finishDrag(int endRow, int endCol)
{
    m_endRow = endRow;
    m_endCol = endCol;
    // A -1 means no start or end was recorded, so it is logged instead of used.
    if (m_startRow == -1 || m_startCol == -1 || m_endRow == -1 || m_endCol == -1) {
        logDragParams(__LINE__);
        return;
    }
    // In swap mode the drag exchanges its two end cells; dropping back on the start cell does
    // nothing.
    if (m_swapMode) {
        if (m_startRow != m_endRow || m_startCol != m_endCol)
            swapCells(m_startRow, m_startCol, m_endRow, m_endCol);
        return;
    }
    // Otherwise every bound cell in the rectangle is added, whichever way the drag ran. Example:
    // start (2,3) and end (0,1) cover rows 0 to 2 and columns 1 to 3.
    for (int r = std::min(m_startRow, m_endRow); r <= std::max(m_startRow, m_endRow); ++r) {
        for (int c = std::min(m_startCol, m_endCol); c <= std::max(m_startCol, m_endCol); ++c) {
            WallCfgPane* pane = cell(r, c);
            // A cell hidden under a splice would become the anchor of a later one.
            if (pane && pane->m_channel != -1 && !pane->m_underSplice)
                OnCfgPaneSelected(pane, true);
        }
    }
    emit select_changed();
}

void WallWnd::swapCells(int r1, int c1, int r2, int c2)
{
    // finishDrag has already rejected -1; this checks the array's upper bound.
    if (r1 >= kMaxCells || c1 >= kMaxCells || r2 >= kMaxCells || c2 >= kMaxCells) {
        logDragParams(__LINE__);
        return;
    }
    WallCfgPane* a = m_cells[r1][c1];
    WallCfgPane* b = m_cells[r2][c2];
    if (!a || !b)
        return;
    // Slots and layout places are exchanged, then the screen numbers. Each screen number thus
    // stays with its position, while channel and mode move with the cell.
    std::swap(m_cells[r1][c1], m_cells[r2][c2]);
    ui->gridLayout->removeWidget(a);
    ui->gridLayout->removeWidget(b);
    ui->gridLayout->addWidget(m_cells[r1][c1], r1, c1);
    ui->gridLayout->addWidget(m_cells[r2][c2], r2, c2);
    restyle(a);
    restyle(b);
    std::swap(a->m_screenNo, b->m_screenNo);
    a->m_row = r2;
    a->m_col = c2;
    b->m_row = r1;
    b->m_col = c1;
}

void WallWnd::spliceScreens()
{
    // Splicing needs at least two selected cells, all bound and none already covering others; the
    // first is checked here, each later one inside the loop.
    if (m_selection.size() < 2) {
        PopInfo::Show(0, tr("Please select more than one screen to splice."));
        return;
    }
    if (m_selection.first()->coversOthers()) {
        PopInfo::Show(0, tr("Please select screen which is not spliced."));
        return;
    }
    // rowMap lists each selected row's columns and colMap each column's rows. Example: cells
    // (1,2), (1,3), (2,2) and (2,3) give rowMap {1:[2,3], 2:[2,3]} with width 2, colMap {2:[1,2],
    // 3:[1,2]} with height 2, and anchor (1,2).
    QMap<int, QList<int>> rowMap;
    QMap<int, QList<int>> colMap;
    // Starts at 36 so the first cell lowers both minima.
    int minRow = kMaxCells;
    int minCol = kMaxCells;
    for (int i = 0; i < m_selection.size(); ++i) {
        const WallCfgPane* c = m_selection.at(i);
        if (!c) {
            WallLog(3, kWallWndLogSource, __LINE__, QStringLiteral("pScreen is null"));
            return;
        }
        if (c->m_channel == -1) {
            PopInfo::Show(0, tr("Please select screens bound to channels of same DC."));
            return;
        }
        WallScreenAxis::addToAxis(rowMap, c->m_row, c->m_col);
        WallScreenAxis::addToAxis(colMap, c->m_col, c->m_row);
        minRow = std::min(minRow, c->m_row);
        minCol = std::min(minCol, c->m_col);
        if (i + 1 < m_selection.size() && m_selection.at(i + 1) && m_selection.at(i + 1)->coversOthers()) {
            PopInfo::Show(0, tr("Please select screen which is not spliced."));
            return;
        }
    }
    int width = 0;
    int height = 0;
    if (!WallScreenAxis::isFullMatrix(rowMap, width) || !WallScreenAxis::isFullMatrix(colMap, height)) {
        PopInfo::Show(0, tr("Please select matrix of screen to splice."));
        return;
    }
    spliceCells(minRow, minCol, width, height);
    // Selection flags are reset and the selection emptied after splicing, covered cells included.
    for (WallCfgPane* c : qAsConst(m_selection)) {
        c->m_selected = false;
        c->refreshStyle();
    }
    m_selection.clear();
}

void WallWnd::spliceCells(int row, int col, int spanColumns, int spanRows)
{
    // The top-left cell becomes the anchor and keeps its slot. The others in the span leave the
    // layout, are hidden, flagged as covered and recorded on the anchor, which is then placed
    // across the whole span.
    WallCfgPane* anchor = cell(row, col);
    if (!anchor)
        return;
    anchor->m_spanColumns = spanColumns;
    anchor->m_spanRows = spanRows;
    for (int r = row; r < row + spanRows; ++r) {
        for (int c = col; c < col + spanColumns; ++c) {
            WallCfgPane* pane = cell(r, c);
            if (!pane)
                continue;
            ui->gridLayout->removeWidget(pane);
            if (pane == anchor)
                continue;
            pane->hide();
            pane->m_underSplice = true;
            anchor->m_covered.append(pane);
        }
    }
    ui->gridLayout->addWidget(anchor, row, col, spanRows, spanColumns);
    restyle(anchor);
}

void WallWnd::RestoreSplicedScreen(WallCfgPane* pane)
{
    // Only a cell found at its own recorded slot is restored; null does nothing.
    if (!pane || cell(pane->m_row, pane->m_col) != pane)
        return;
    ui->gridLayout->removeWidget(pane);
    // Every cell of the span, the anchor included, goes back to its own position and is shown.
    // Span and covered list are reset only afterwards, because this loop reads them.
    for (int r = pane->m_row; r < pane->m_row + pane->m_spanRows; ++r) {
        for (int c = pane->m_col; c < pane->m_col + pane->m_spanColumns; ++c) {
            WallCfgPane* each = cell(r, c);
            if (!each)
                continue;
            ui->gridLayout->removeWidget(each);
            ui->gridLayout->addWidget(each, r, c);
            each->m_underSplice = false;
            each->show();
        }
    }
    pane->m_spanColumns = 1;
    pane->m_spanRows = 1;
    pane->m_covered.clear();
    restyle(pane);
}

void WallWnd::unspliceScreen()
{
    // Exactly one selected cell is required; otherwise nothing happens.
    if (m_selection.size() != 1)
        return;
    RestoreSplicedScreen(m_selection.first());
    for (WallCfgPane* c : qAsConst(m_selection)) {
        c->m_selected = false;
        c->refreshStyle();
    }
    m_selection.clear();
}

void WallWnd::getSpliceState(bool& spliceMode, bool& unspliceable, bool& actionable) const
{
    // The first selected cell decides, as in spliceState's one-cell case.
    const bool firstCovers = !m_selection.isEmpty() && m_selection.first()->coversOthers();
    WallSpliceWnds::spliceState(m_cap.wndMode, m_selection.size(), firstCovers, spliceMode, unspliceable,
                                actionable);
}

void WallWnd::setSpliceEditable(bool on)
{
    // Turning editing off also hides every cell's close button.
    m_swapMode = on;
    if (on)
        return;
    for (const auto& line : m_cells)
        for (WallCfgPane* c : line)
            if (c)
                c->hideCloseButton();
}

void WallWnd::spliceFromWnds()
{
    // Each stored window larger than one screen and within the wall splices its screens;
    // one-screen windows leave cells as they are.
    for (const CVideoWallSceneWndBean& w : m_sceneWnds) {
        WallWndSpan span;
        // Windows reaching past the wall would touch cells that do not exist.
        if (WallSpliceWnds::splicedSpan(w.area, m_wall.rows, m_wall.columns, span))
            spliceCells(span.row, span.column, span.columns, span.rows);
    }
}

void WallWnd::loadSpliceWnds()
{
    // A nonzero freeWnd capability turns off scene-window handling in load, set and save.
    if (m_cap.freeWnd != 0)
        return;
    // Read first, because spliceFromWnds works from m_sceneWnds.
    readSceneWnds(m_wall.wallId);
    spliceFromWnds();
}

void WallWnd::setSpliceWnds(const std::list<CVideoWallSceneWndBean>& wnds)
{
    if (m_cap.freeWnd != 0)
        return;
    m_sceneWnds = wnds;
    spliceFromWnds();
}

void WallWnd::saveSpliceWnds(WALL_ID wall, int mode)
{
    if (m_cap.freeWnd != 0)
        return;
    // Every existing cell, covered ones included, is described; fromCells itself skips covered and
    // unbound ones.
    std::vector<WallCellSpan> cells;
    for (const auto& line : m_cells) {
        for (const WallCfgPane* c : line) {
            if (!c)
                continue;
            WallCellSpan span;
            span.row = c->m_row;
            span.column = c->m_col;
            span.spanColumns = c->m_spanColumns;
            span.spanRows = c->m_spanRows;
            span.channel = c->m_channel;
            span.covered = c->m_underSplice;
            cells.push_back(span);
        }
    }
    const WallSpliceWnds::Diff diff =
        WallSpliceWnds::diff(WallSpliceWnds::fromCells(cells, m_wall.kind, m_wall.decoderId), m_sceneWnds);
    // Kept even in mode 2, which computes the list but sends nothing; getSpliceWnds then returns
    // it.
    m_savedWnds = diff.saved;
    if (mode == 2)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    int result = 0;
    // Deletions go first, and additions are sent only if no deletion failed; result stays 0 when
    // there is nothing to delete. Any failure shows its error text.
    if (!diff.toDelete.empty()) {
        std::list<CBatchTaskResult> items = diff.toDelete;
        result = svc->VideoWallDelSceneWnd(wall, items);
    }
    if (result == 0 && !diff.toAdd.empty()) {
        std::list<CVideoWallSceneWndInfo> added = diff.toAdd;
        result = svc->VideoWallAddSceneWnds(wall, added);
    }
    if (result != 0)
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(result));
}

void WallWnd::reloadSceneWnds()
{
    readSceneWnds(m_wall.wallId);
}

void WallWnd::readSceneWnds(WALL_ID wall)
{
    std::list<CVideoWallSceneWndBean> wnds;
    if (CServiceManager::GetInstance()->VideoWallGetSceneWndList(wall, wnds) != 0)
        return;
    // Except on a DC wall, windows with a nonzero marker are dropped. A failed read keeps the
    // former list.
    if (m_wall.kind != WALL_KIND_DC)
        wnds.remove_if([](const CVideoWallSceneWndBean& w) { return w.marker != 0; });
    m_sceneWnds = wnds;
}

std::list<CVideoWallSceneWndInfo> WallWnd::getSpliceWnds() const
{
    // Windows from the last save come first; otherwise the stored windows are returned as info
    // records.
    if (!m_savedWnds.empty())
        return m_savedWnds;
    std::list<CVideoWallSceneWndInfo> wnds;
    for (const CVideoWallSceneWndBean& w : m_sceneWnds)
        wnds.push_back(w);
    return wnds;
}
