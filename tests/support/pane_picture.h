#pragma once

// Whether a playing pane still shows its picture in a window: the library draws into the
// handle the pane started with, which must still be its picture area's native window, in that
// window, and new frames keep being painted. Fails the running test otherwise.
#include "video/video_play.h"

#include "svc_test_control.h"

#include <QWidget>
#include <QtTest>

namespace PanePicture {

inline void VerifyShown(WId handle, QWidget* area, QWidget* window)
{
    QCOMPARE(QWidget::find(handle), area);
    QCOMPARE(area->internalWinId(), handle);
    QCOMPARE(area->window(), window);
    // A grab paints the area as its window would.
    SvcTest::ResetFrameStats();
    QTRY_VERIFY((area->grab(), SvcTest::VideoFrameStats().shown >= 3));
}

inline void VerifyShown(VideoPlay* pane, QWidget* area, QWidget* window)
{
    VerifyShown(WId(pane->GetPlayHwnd()), area, window);
}

} // namespace PanePicture
