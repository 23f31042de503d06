#pragma once

// A wall canvas stand-in for windows and panes: it answers the conversions from the wall's
// geometry, as the scene canvas will, and builds windows of the demo's DX wall D1.
#include "wall/scene/c_alarm_dx_wall_ini.h"
#include "wall/scene/wall_geometry.h"
#include "wall/scene/wall_pane.h"
#include "wall/scene/wall_screen.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"

#include <QGridLayout>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Wall 3 of the demo: window 1 has four panes (0 and 1 live), window 2 plays back, window 3
// runs sequence 1.
constexpr WALL_ID kFixtureWall = 3;

class WallCanvasStandIn
{
public:
    WallCanvasStandIn()
    {
        CServiceManager::GetInstance()->VideoWallGetWall(kFixtureWall, m_wall);
        CServiceManager::GetInstance()->VideoWallGetCap(m_wall, m_cap);
        m_geometry.setWall(m_wall);
        m_geometry.setWidgetSize(QSize(640, 360));
        m_canvas = std::make_unique<QWidget>();
        m_canvas->resize(640, 360);
        m_canvas->show();
    }

    // A window of the wall's stored record (or the given one), in the mode.
    WallScreen* window(CVideoWallSceneWndBean wnd, int mode = 1)
    {
        auto* w = new WallScreen(m_geometry.maxXPos(), m_geometry.maxYPos(), kFixtureWall, wnd,
                                 &m_cap, m_wall.kind, mode, m_canvas.get());
        const WallGeometry* g = &m_geometry;
        QObject::connect(w, &WallPaneBase::convert_pos_2_screen, w,
                         [g](const QRect& r, QRect& out) { out = g->pos2Screen(r); });
        QObject::connect(w, &WallPaneBase::convert_pos_2_pixel, w,
                         [g](const QRect& r, QRect& out) { out = g->pos2Pixel(r); });
        QObject::connect(w, &WallPaneBase::convert_screen_2_pos_x, w,
                         [g](const int& p, qint32& out) { out = g->screen2PosX(p); });
        QObject::connect(w, &WallPaneBase::convert_screen_2_pos_y, w,
                         [g](const int& p, qint32& out) { out = g->screen2PosY(p); });
        w->setWndRect(wnd.area, true);
        w->show();
        return w;
    }
    WallScreen* stored(int wndId, int mode = 1)
    {
        CVideoWallSceneWndBean wnd;
        CServiceManager::GetInstance()->VideoWallGetSceneWnd(kFixtureWall, wndId, wnd);
        return window(wnd, mode);
    }

    CADUCapability m_cap;
    CVideoWallInfo m_wall;
    WallGeometry m_geometry;
    std::unique_ptr<QWidget> m_canvas;
};

// Where a pane sits in its window's grid: row, column, row span, column span.
inline QVector<int> WallGridPosition(WallScreen* w, WallPane* pane)
{
    auto* grid = w->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    const int index = grid->indexOf(pane);
    if (index < 0)
        return {};
    int r = 0, c = 0, rs = 0, cs = 0;
    grid->getItemPosition(index, &r, &c, &rs, &cs);
    return {r, c, rs, cs};
}

// A tree drag of one node, or of several channels.
inline QMimeData* WallNodeDrag(int nodeType, qint64 id)
{
    auto* data = new QMimeData;
    data->setProperty("type", 1002);
    data->setProperty("lNodeType", nodeType);
    data->setProperty("id", id);
    return data;
}

inline QMimeData* WallChannelsDrag(const QList<qint64>& ids)
{
    auto* data = new QMimeData;
    data->setProperty("type", 1004);
    data->setProperty("id", 0);
    QVariantList list;
    for (qint64 id : ids)
        list << id;
    data->setProperty("chnList", list);
    data->setProperty("nCount", ids.size());
    return data;
}

// Drops the data on the widget, as the application delivers it after the drag entered.
inline void WallDrop(QWidget* target, QMimeData* data)
{
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    delete data;
}

inline int WallCalls(const char* op)
{
    return SvcTest::CountCalls(op);
}
