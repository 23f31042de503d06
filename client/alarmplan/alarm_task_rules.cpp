/*
 * Widget-free helpers that shape a task's starting scene, its capability and its window order, and
 * read the play time field.
 */
#include "alarmplan/alarm_task_rules.h"

#include <algorithm>

namespace AlarmTaskRules {

void StartingLayout(CVideoWallScene& scene, const CADUCapability& cap)
{
    scene.leds.clear();
    if (cap.freeWnd != 0) {
        scene.wnds.clear();
        return;
    }
    for (CVideoWallSceneWndBean& w : scene.wnds) {
        // Each kept window loses its layout, panes and sequence state but keeps its place.
        w.layout = 0;
        w.panes.clear();
        w.seqId = 0;
        w.seqPaused = 0;
    }
}

void UseOwnLayouts(int wallKind, CADUCapability& cap)
{
    if (wallKind == WALL_KIND_DX && cap.freeWnd == 0)
        cap.layoutSource = 0;
}

void OrderWndsByNumber(std::list<CVideoWallSceneWndBean>& wnds)
{
    // std::list::sort is stable.
    wnds.sort([](const CVideoWallSceneWndBean& a, const CVideoWallSceneWndBean& b) {
        return a.wndNo < b.wndNo;
    });
}

int PlayTimeOf(const QString& text)
{
    bool ok = false;
    const qlonglong seconds = text.trimmed().toLongLong(&ok);
    // Examples: "45" gives 45, "10" or "x" gives 30, "5000" gives 3600, and a number too large for
    // qlonglong fails to parse and gives 30.
    if (!ok || seconds < kPlayTimeMin)
        return kPlayTimeMin;
    return int(std::min<qlonglong>(seconds, kPlayTimeMax));
}

} // namespace AlarmTaskRules
