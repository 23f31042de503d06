/*
 * Checks CCommonUtil::SelectAssignedFile on a real empty file whose name holds non-ASCII text. An
 * existing path returns 0, a missing one SVC_ERR_FILE_NOT_EXIST, and a failure forced by
 * SvcTest::FailNext comes back unchanged. Each call is logged, the first with the UTF-8 path as
 * its argument.
 */
#include "common_util.h"
#include "svc_errors.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace svc_tst_select_assigned_file {

class TstSelectAssignedFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::FreshSite(); }
    void showsExistingFilesOnly();
};

void TstSelectAssignedFile::showsExistingFilesOnly()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("clip 名.mp4"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const std::string path = file.toUtf8().toStdString();

    // Clearing the log makes the count of three and front() refer to these calls alone.
    SvcTest::ClearCalls();
    QCOMPARE(CCommonUtil::SelectAssignedFile(path), 0);
    QCOMPARE(CCommonUtil::SelectAssignedFile(path + ".gone"), int(SVC_ERR_FILE_NOT_EXIST));
    SvcTest::FailNext("SelectAssignedFile", SVC_ERR_FAILED);
    QCOMPARE(CCommonUtil::SelectAssignedFile(path), int(SVC_ERR_FAILED));
    QCOMPARE(SvcTest::CountCalls("SelectAssignedFile"), 3);
    QCOMPARE(QString::fromUtf8(SvcTest::Calls().front().args.c_str()), file);
}

} // namespace svc_tst_select_assigned_file

OMNILO_TEST_MAIN(svc_tst_select_assigned_file::TstSelectAssignedFile)
#include "tst_select_assigned_file.moc"
