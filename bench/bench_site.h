#pragma once

#include "service_manager.h"
#include "svc_test_control.h"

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
