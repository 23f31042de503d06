#pragma once

// A wall canvas on a wall of the demo site, with the limits a test gives the wall.
#include "device_records.h"
#include "wall/scene/wall_pane.h"
#include "wall/scene/wall_scene.h"
#include "wall/scene/wall_screen.h"
#include "../tree/panel_probe.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"

#include <QMouseEvent>
#include <QtTest>

#include <memory>

// Demo walls: 1 a DC wall of 2 × 2 whose screen 3 is unbound, with two windows; 3 a DX wall
// of 2 × 2 with three windows and two LEDs; 4 a DX wall of 4 × 2 without windows.
constexpr WALL_ID kSceneDcWall = 1;
constexpr WALL_ID kSceneDxWall = 3;
constexpr WALL_ID kSceneEmptyDx = 4;
constexpr int kSceneU = WALL_UNITS_PER_SCREEN;

inline CADUCapability SceneCap(int wndMode, int overlap, int panes, int leds = 4, int minSize = 0)
{
    CADUCapability cap;
    cap.maxWallNum = 4;
    cap.maxRows = 8;
    cap.maxColumns = 8;
    cap.ledSupport = 1;
    cap.outputFormats = {14, 20};
    cap.wndMode = wndMode;
    cap.wndControl = 1;
    cap.splitMode = 2;
    cap.overlap = overlap;
    cap.maxPaneNum = panes;
    cap.maxLedNum = leds;
    cap.maxSceneNum = 8;
    cap.ledMaxLines = 3;
    cap.ledTextLimit = 384;
    cap.minWndWidth = minSize ? 352 : 0;
    cap.minWndHeight = minSize ? 288 : 0;
    return cap;
}

class SceneHarness
{
public:
    SceneHarness()
    {
        scene = std::make_unique<WallScene>(true, nullptr);
        scene->resize(800, 450);
        scene->show();
    }

    // Shows the wall's current scene as the operation page does.
    void load(WALL_ID wallId, int mode = WallScene::ModeOperate)
    {
        auto* svc = CServiceManager::GetInstance();
        CVideoWallInfo wall;
        CADUCapability cap;
        CVideoWallScene current;
        svc->VideoWallGetWall(wallId, wall);
        svc->VideoWallGetCap(wall, cap);
        svc->VideoWallGetCurScene(wallId, static_cast<tagVideoWallType>(wall.kind), current);
        scene->setMode(mode);
        scene->setWallInfo(wall, cap);
        scene->setScene(current);
    }

    QPoint at(int wallX, int wallY) const
    {
        return QPoint(scene->pos2ScreenX(wallX), scene->pos2ScreenY(wallY));
    }

    // A right-button drag from one canvas point to another.
    void draw(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(scene.get(), Qt::RightButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(scene.get(), &move);
        QTest::mouseRelease(scene.get(), Qt::RightButton, Qt::NoModifier, to);
    }

    WallScreen* window(int index) const { return scene->screens().value(index); }
    int calls(const char* op) const { return SvcTest::CountCalls(op); }

    std::unique_ptr<WallScene> scene;
    MessageProbe messages;
};

// Sets a wall's limits and lets their event pass.
inline void SceneSetCap(WALL_ID wallId, const CADUCapability& cap)
{
    QVERIFY(SvcTest::SetWallCapability(wallId, cap));
    SvcTest::FlushEvents();
}
