#pragma once

#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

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

// Runs the registered benchmarks with widgets (offscreen unless a platform is named) in a data
// folder of its own, on the site `seed` prepares; `teardown` runs before the library goes.
inline int RunWidgetBenchmarks(int argc, char** argv, const std::function<bool()>& seed,
                               const std::function<void()>& teardown = {})
{
    QTemporaryDir dataDir;
    qputenv("OMNILO_DATA_DIR", dataDir.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!seed())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (teardown)
        teardown();
    CServiceManager::DelInstance();
    return 0;
}
