#pragma once

// Panes over the small fixture site: its cameras, and waiting for what the library reports.
#include "video/video_play.h"

#include "test_support.h"

#include <QCoreApplication>
#include <QtTest>

#include <string>
#include <vector>

namespace PaneFixture {

// "Camera-Camera 1", online, PTZ.
constexpr CHN_ID kCamera = 1;
// The recorder's cameras 1 to 3 are online, camera 4 is offline.
inline CHN_ID RecorderCamera(int index)
{
    return MakeChannelId(2, index);
}
inline CHN_ID OfflineCamera()
{
    return RecorderCamera(3);
}

// A fresh fixture site with the video clock standing still, the administrator logged in.
inline void FreshSite()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    SvcTest::SetVideoClock(false);
    QCOMPARE(TestSupport::LogIn(), 0);
}

// Delivers the library's pending events and what they queued on the UI thread.
inline void Deliver()
{
    SvcTest::FlushEvents();
    QCoreApplication::sendPostedEvents();
}

// The argument texts of every call of an operation, in call order.
inline std::vector<std::string> ArgsOf(const std::string& op)
{
    std::vector<std::string> args;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == op)
            args.push_back(call.args);
    }
    return args;
}

inline std::string Hwnd(const VideoPlay& pane)
{
    return std::to_string(pane.GetPlayHwnd());
}

} // namespace PaneFixture
