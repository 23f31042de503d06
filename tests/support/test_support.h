#pragma once

#include "svc_test_control.h"

#include <QString>

namespace TestSupport {

// The test's data folder (OMNILO_DATA_DIR), emptied, with a fresh store seeded.
void FreshSite(SvcTest::Site site = SvcTest::Site::Demo);
QString DataDir();
// Logs in to the simulated server as one of the seeded users ("admin", "operator", "张伟",
// "guard"; on the fixture also "mgr1", "mgr2", "op1", "op2"); the session's result code.
int LogIn(const char* user = "admin");
// A seeded user's login password.
const char* PasswordOf(const char* user);
// A fixture file or folder under tests/data (OMNILO_TEST_DATA names another root). A missing one
// ends the test at once, naming its path.
QString TestData(const QString& relativePath);

} // namespace TestSupport
