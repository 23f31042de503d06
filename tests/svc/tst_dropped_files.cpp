#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"

#include "test_support.h"
#include "test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace svc_tst_dropped_files {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

const unsigned int kRed = 0xd02020;

bool NearRed(QRgb pixel)
{
    // MPEG-2 and the colour conversions shift a colour by a few steps.
    return qAbs(qRed(pixel) - 0xd0) < 24 && qGreen(pixel) < 56 && qBlue(pixel) < 56;
}

} // namespace

class TestDroppedFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void oddWidthsConvertInsideTheirPicture_data();
    void oddWidthsConvertInsideTheirPicture();
    void longNamesAreShortenedByBytes();
};

void TestDroppedFiles::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TestDroppedFiles::oddWidthsConvertInsideTheirPicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("2x2") << QSize(2, 2);
    QTest::newRow("14x64") << QSize(14, 64);
    QTest::newRow("1912x1080") << QSize(1912, 1080);
    QTest::newRow("1918x1080") << QSize(1918, 1080);
}

// libswscale writes past a row of these widths; the picture buffer must leave it room.
void TestDroppedFiles::oddWidthsConvertInsideTheirPicture()
{
    QFETCH(QSize, size);
    const QString path = TestSupport::DataDir() + QStringLiteral("odd.ts");
    QVERIFY(SvcTest::WriteVideoFile(path.toStdString(), size.width(), size.height(), 50, kRed));

    CSnapshotParam param;
    QCOMPARE(svc()->GetSysConfig(CFG_SNAPSHOT, param), 0);
    param.snapFormat = 0; // bmp: no lossy step between the conversion and the check
    QCOMPARE(svc()->SetSysConfig(CFG_SNAPSHOT, param), 0);

    const N_HWND handle = 0x5001;
    QCOMPARE(svc()->AvFilePlay(handle, QFile::encodeName(path).constData()), 0);
    for (int i = 0; i < 3; ++i) {
        std::string saved;
        QCOMPARE(svc()->AvSnapshot(handle, 0, saved), 0);
        const QImage picture(QString::fromStdString(saved));
        QCOMPARE(picture.size(), size);
        // The last row, the one an overrun runs past, holds the file's colour (the title
        // drawn over a tiny picture covers some of it).
        const int last = size.height() - 1;
        int red = 0;
        for (int x = 0; x < size.width(); ++x)
            red += NearRed(picture.pixel(x, last)) ? 1 : 0;
        QVERIFY2(red * 2 >= size.width(), qPrintable(QString::number(red)));
    }
    QCOMPARE(svc()->AvStopPlay(handle), 0);
}

// A file named with 83 CJK characters (252 bytes with ".ts"): its snapshot and recording
// names add a time and would pass the 255 bytes a file name may have.
void TestDroppedFiles::longNamesAreShortenedByBytes()
{
    const QString name = QString(83, QChar(0x76d1)) + QStringLiteral(".ts");
    QCOMPARE(name.toUtf8().size(), 252);
    const QString path = TestSupport::DataDir() + name;
    QVERIFY(SvcTest::WriteVideoFile(QFile::encodeName(path).toStdString(), 64, 48, 50, kRed));
    const N_HWND handle = 0x5002;
    QCOMPARE(svc()->AvFilePlay(handle, QFile::encodeName(path).constData()), 0);
    std::string first;
    std::string second;
    QCOMPARE(svc()->AvSnapshot(handle, 0, first), 0);
    QCOMPARE(svc()->AvSnapshot(handle, 0, second), 0);
    QVERIFY(first != second);
    for (const std::string& saved : {first, second}) {
        const QFileInfo info(QString::fromStdString(saved));
        QVERIFY(info.isFile());
        QVERIFY(info.fileName().toUtf8().size() <= 255);
        QVERIFY(info.fileName().startsWith(QString(10, QChar(0x76d1))));
        // The time that tells the pictures apart is kept whole.
        QVERIFY2(info.completeBaseName().contains(
                     QRegularExpression(QStringLiteral("_\\d{17}(\\(\\d+\\))?$"))),
                 qPrintable(info.fileName()));
    }
    QCOMPARE(svc()->AvStartRecord(handle), 0);
    CPlayStatusBean status;
    QCOMPARE(svc()->AvPlayGetStatus(handle, status), 0);
    QCOMPARE(status.localRecording, 1);
    QCOMPARE(svc()->AvStopPlay(handle), 0);
}

} // namespace svc_tst_dropped_files

OMNILO_TEST_MAIN(svc_tst_dropped_files::TestDroppedFiles)
#include "tst_dropped_files.moc"
