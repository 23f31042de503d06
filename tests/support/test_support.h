#pragma once

#include "svc_test_control.h"

#include <QString>

namespace TestSupport {

// The test's data folder (OMNILO_DATA_DIR), emptied, with a fresh store seeded.
void FreshSite(SvcTest::Site site = SvcTest::Site::Demo);
QString DataDir();
// A fixture file under tests/data.
QString TestData(const QString& relativePath);

} // namespace TestSupport
