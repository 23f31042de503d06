#pragma once

#include "base/wait_task_widget.h"

#include "event_records.h"
#include "observer.h"
#include "wall_records.h"

#include <QHash>

#include <QList>

#include <list>
#include <map>

class WallCfgPane;

namespace Ui {
class WallWnd;
}

// One video wall as a grid of screen cells: outputs are bound to screens, swapped, selected
// and spliced into windows, and read back as the wall's maps and scene windows.
class WallWnd : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    static constexpr int kMaxCells = 36;

    explicit WallWnd(QWidget* parent);
    ~WallWnd() override;

    void setWallInfo(const CVideoWallInfo& wall);
    CVideoWallInfo getWallInfo() const { return m_wall; }
    // The owner may choose another output format without rebuilding the cells.
    void setWallResolution(int format) { m_wall.videoFmt = format; }
    int wallResolution() const { return m_wall.videoFmt; }
    void getBindMap(std::map<long long, CVideoWallBindInfo>& map) const;
    void getOutputModeMap(std::map<long long, int>& map) const;

    void bindChannel(bool bind, CHN_ID channel);
    void bindAll(const std::list<CHN_ID>& channels);
    void unbindAll();

    void spliceScreens();
    void unspliceScreen();
    void getSpliceState(bool& spliceMode, bool& unspliceable, bool& actionable) const;
    void setSpliceEditable(bool on);

    void loadSpliceWnds();
    void setSpliceWnds(const std::list<CVideoWallSceneWndBean>& wnds);
    void saveSpliceWnds(WALL_ID wall, int mode);
    void reloadSceneWnds();
    void readSceneWnds(WALL_ID wall);
    std::list<CVideoWallSceneWndInfo> getSpliceWnds() const;

    // The cell at a position within the wall, else null.
    WallCfgPane* cell(int row, int col) const;
    const QList<WallCfgPane*>& selection() const { return m_selection; }
    bool dragging() const { return m_dragging; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Called on the service library's thread: only the event type is read.
    void Update(CEventBean* event) override;
    // An output's caption; while the grid builds or refreshes all its cells, each output is
    // looked up once.
    QString outputCaption(CHN_ID channel) const;

signals:
    void select_changed();
    void report_event();
    void bind_status_changed();

public slots:
    void GetChannelStatus(CHN_ID channel, qint32& status);
    void OnCfgPaneSelected(WallCfgPane* cell, bool add);
    void OnStartPos(int row, int col);
    void OnEndPos(int row, int col);
    void RestoreSplicedScreen(WallCfgPane* cell);
    // The output event: every cell reads its caption again.
    void OnReportEvent();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void applyStretch();
    void finishDrag(int endRow, int endCol);
    void swapCells(int r1, int c1, int r2, int c2);
    void spliceCells(int row, int col, int spanColumns, int spanRows);
    void spliceFromWnds();
    void clearCells();
    WallCfgPane* newCell(int row, int col);
    void resetCell(WallCfgPane* cell, int row, int col);
    void restyle(WallCfgPane* cell);
    void logDragParams(int line);

    Ui::WallWnd* ui; // owned
    WallCfgPane* m_cells[kMaxCells][kMaxCells] = {}; // children
    QList<WallCfgPane*> m_selection;
    CVideoWallInfo m_wall;
    CADUCapability m_cap;
    std::list<CVideoWallSceneWndBean> m_sceneWnds;
    std::list<CVideoWallSceneWndInfo> m_savedWnds;
    int m_laidRows = 1;
    int m_laidColumns = 1;
    bool m_dragging = false;
    bool m_swapMode = false;
    int m_startRow = -1;
    int m_startCol = -1;
    int m_endRow = -1;
    int m_endCol = -1;
    // Captions by output while a whole grid is captioned; empty otherwise.
    mutable QHash<CHN_ID, QString> m_captionCache;
    bool m_cacheCaptions = false;
};
