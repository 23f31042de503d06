#pragma once

#include "shell/client_startup.h"

#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Runs the registered benchmarks against the small fixture site in a data folder of its own.
inline int RunBenchmarksOnFixtureSite(int argc, char** argv)
{
    QTemporaryDir dataDir;
    qputenv("OMNILO_DATA_DIR", dataDir.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    SvcTest::ResetStore(SvcTest::Site::Fixture);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CServiceManager::DelInstance();
    return 0;
}

// Runs the registered benchmarks on widgets under the client's style sheet, against the demo
// site in a data folder of its own, its video clock running or standing.
inline int RunStyledBenchmarksOnDemoSite(int argc, char** argv, bool videoClock)
{
    QTemporaryDir dataDir;
    qputenv("OMNILO_DATA_DIR", dataDir.path().toLocal8Bit());
    QApplication app(argc, argv);
    QString sheet;
    if (ClientStartup::ReadStyleSheet(ClientStartup::StyleSheetPath(), sheet))
        app.setStyleSheet(sheet);
    SvcTest::ResetStore(SvcTest::Site::Demo);
    SvcTest::SetVideoClock(videoClock);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CServiceManager::DelInstance();
    return 0;
}
