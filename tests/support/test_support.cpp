#include "test_support.h"

#include "common_util.h"
#include "service_manager.h"

#include <QDir>
#include <QtTest>

namespace TestSupport {

QString DataDir()
{
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath());
}

void FreshSite(SvcTest::Site site)
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("OMNILO_DATA_DIR"),
             "tests run with a data folder of their own");
    // The data folder emptied and the site seeded, or put back as a recent seeding left it.
    QVERIFY(SvcTest::ResetSite(site));
}

const char* PasswordOf(const char* user)
{
    static const char* const passwords[][2] = {
        {"admin", "admin123"}, {"operator", "operator123"}, {"张伟", "zhangwei123"},
        {"guard", "guard123"}, {"mgr1", "mgr1pass"},        {"mgr2", "mgr2pass"},
        {"op1", "op1pass"},    {"op2", "op2pass"},
    };
    for (const auto& p : passwords) {
        if (qstrcmp(p[0], user) == 0)
            return p[1];
    }
    return "";
}

int LogIn(const char* user)
{
    return CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, user,
                                                        PasswordOf(user));
}

QString TestData(const QString& relativePath)
{
    // The build names the source tree's fixtures, so that a test run by hand finds them too.
    const QString root = qEnvironmentVariableIsEmpty("OMNILO_TEST_DATA")
                             ? QStringLiteral(OMNILO_TEST_DATA_DIR)
                             : QString::fromLocal8Bit(qgetenv("OMNILO_TEST_DATA"));
    const QString path = root + QLatin1Char('/') + relativePath;
    if (!QFileInfo::exists(path))
        qFatal("Missing test fixture: %s", qPrintable(QDir::cleanPath(path)));
    return path;
}

} // namespace TestSupport
