#pragma once

#include "wall/config/wall_cfg_pane.h"
#include "wall/config/wall_wnd.h"

#include "svc_types.h"
#include "wall_records.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QtTest>

#include <map>

// The demo site's DC decoder: six outputs, 0, 3, 4 and 5 on no wall.
const DEV_ID kWallDc = 31;

inline CHN_ID WallDcOutput(int index)
{
    return MakeChannelId(kWallDc, index);
}

// The caption of a DC decoder output while it is online.
inline QString WallDcCaption(int index)
{
    return QStringLiteral("DC Decoder 解码器:DC Decoder 解码器-Output %1").arg(index + 1);
}

// A wall record not stored yet, its screens bound as given.
inline CVideoWallInfo WallRecord(int rows, int columns, const std::map<long long, CHN_ID>& binds,
                                 int kind = WALL_KIND_DC, int format = 0)
{
    CVideoWallInfo wall;
    wall.kind = kind;
    wall.name = "Test Wall";
    wall.rows = rows;
    wall.columns = columns;
    wall.videoFmt = format;
    for (const auto& b : binds)
        wall.bindMap[b.first].chnId = b.second;
    return wall;
}

inline void WallPress(QWidget* cell, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(cell, Qt::LeftButton, modifiers, QPoint(3, 3));
}

// The drag enters the cell first: the application delivers a drop only to the widget that
// accepted the drag's entry.
inline void WallDrop(QWidget* cell, QMimeData& data)
{
    QDragEnterEvent enter(QPoint(3, 3), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    QDropEvent drop(QPointF(3, 3), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &drop);
}

// A decoder tree node as the panel drags it.
inline void WallDropNode(QWidget* cell, int nodeType, qlonglong id)
{
    QMimeData data;
    data.setProperty("type", 1002);
    data.setProperty("lNodeType", nodeType);
    data.setProperty("id", id);
    WallDrop(cell, data);
}

// Press on one cell, move (the grid starts its drag), drop on another.
inline void WallDragCells(QWidget* from, QWidget* to)
{
    WallPress(from);
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(from, &move);
    QMimeData data;
    data.setProperty("type", 1001);
    WallDrop(to, data);
}

// The channel of every cell within the grid, row by row.
inline QList<CHN_ID> WallChannels(const WallWnd& grid, int rows, int columns)
{
    QList<CHN_ID> all;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            all << grid.cell(r, c)->channel();
    return all;
}
