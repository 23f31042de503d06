#include "test_support.h"

#include "common_util.h"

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
    QDir dir(DataDir());
    const QStringList entries = dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    for (const QString& e : entries) {
        QFileInfo fi(dir.filePath(e));
        if (fi.isDir())
            QDir(fi.filePath()).removeRecursively();
        else
            QFile::remove(fi.filePath());
    }
    QVERIFY(SvcTest::ResetStore(site));
}

QString TestData(const QString& relativePath)
{
    return QString::fromLocal8Bit(qgetenv("OMNILO_TEST_DATA")) + QLatin1Char('/') + relativePath;
}

} // namespace TestSupport
