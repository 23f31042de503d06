// Export dialogs: where they start, and the extension a typed name gets.
#include "common/save_file_name.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TstSaveFileName : public QObject
{
    Q_OBJECT
private slots:
    void init() { SaveFileName::ResetLastFolder(); }

    void finish_data();
    void finish();
    void startsInDocumentsThenInTheLastFolder();
};

void TstSaveFileName::finish_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("path");
    QTest::newRow("typed without extension") << "/tmp/x/Log File" << "Log(*.csv)"
                                             << "/tmp/x/Log File.csv";
    QTest::newRow("already there") << "/tmp/x/a.csv" << "Log(*.csv)" << "/tmp/x/a.csv";
    QTest::newRow("upper case kept") << "/tmp/x/a.CSV" << "Log(*.csv)" << "/tmp/x/a.CSV";
    QTest::newRow("another extension") << "/tmp/x/a.txt" << "csv Files(*.csv)"
                                       << "/tmp/x/a.txt.csv";
    QTest::newRow("bare pattern") << "/tmp/x/config_data" << "*.zip" << "/tmp/x/config_data.zip";
    QTest::newRow("several patterns left alone") << "/tmp/x/a" << "Pictures(*.png *.jpg)"
                                                 << "/tmp/x/a";
    QTest::newRow("cancelled") << "" << "Log(*.csv)" << "";
}

void TstSaveFileName::finish()
{
    QFETCH(QString, chosen);
    QFETCH(QString, filter);
    QFETCH(QString, path);
    QCOMPARE(SaveFileName::Finish(chosen, filter), path);
}

void TstSaveFileName::startsInDocumentsThenInTheLastFolder()
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir())
        documents = QDir::homePath();
    // Never the executable's folder.
    QCOMPARE(SaveFileName::StartPath(QStringLiteral("Log File")),
             QDir(documents).filePath(QStringLiteral("Log File")));
    QCOMPARE(SaveFileName::StartPath(QStringLiteral("/abs/name.csv")),
             QStringLiteral("/abs/name.csv"));

    QTemporaryDir other;
    SaveFileName::Finish(other.filePath(QStringLiteral("records")), QStringLiteral("(*.csv)"));
    QCOMPARE(SaveFileName::StartPath(QStringLiteral("Alarm File")),
             other.filePath(QStringLiteral("Alarm File")));
    // A folder chosen as the file stays as it is, for the caller to refuse.
    QCOMPARE(SaveFileName::Finish(other.path(), QStringLiteral("(*.csv)")), other.path());
}

QTEST_MAIN(TstSaveFileName)
#include "tst_save_file_name.moc"
