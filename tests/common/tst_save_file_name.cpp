// Export dialogs: where they start, and the extension a typed name gets.
#include "common/save_file_name.h"
#include "test_main.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace common_tst_save_file_name {

class TstSaveFileName : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function, so a folder remembered from an earlier Finish call cannot
    // change where StartPath begins.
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
    // Finish adds the filter's single extension when the typed name lacks it, comparing without
    // case, so "a.CSV" stays as it is while "a.txt" gets ".csv" added as a second extension.
    QTest::newRow("typed without extension") << "/no/such/folder/Log File" << "Log(*.csv)"
                                             << "/no/such/folder/Log File.csv";
    QTest::newRow("already there") << "/no/such/folder/a.csv" << "Log(*.csv)" << "/no/such/folder/a.csv";
    QTest::newRow("upper case kept") << "/no/such/folder/a.CSV" << "Log(*.csv)" << "/no/such/folder/a.CSV";
    QTest::newRow("another extension") << "/no/such/folder/a.txt" << "csv Files(*.csv)"
                                       << "/no/such/folder/a.txt.csv";
    // A bare pattern with no label or brackets still gives its extension; a filter with two
    // patterns gives none, so that path stays exactly as typed.
    QTest::newRow("bare pattern") << "/no/such/folder/config_data" << "*.zip" << "/no/such/folder/config_data.zip";
    QTest::newRow("several patterns left alone") << "/no/such/folder/a" << "Pictures(*.png *.jpg)"
                                                 << "/no/such/folder/a";
    // An empty choice, as from a cancelled dialog, stays empty rather than becoming ".csv".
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
    // HOME is pointed at an empty temporary folder, and the expected start is worked out from
    // there in the same way: the Documents location if it is a folder, otherwise home itself.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir())
        documents = QDir::homePath();
    // Never the executable's folder.
    QCOMPARE(SaveFileName::StartPath(QStringLiteral("Log File")),
             QDir(documents).filePath(QStringLiteral("Log File")));
    // A name that is already an absolute path is returned unchanged rather than joined to a start
    // folder.
    QCOMPARE(SaveFileName::StartPath(QStringLiteral("/abs/name.csv")),
             QStringLiteral("/abs/name.csv"));

    QTemporaryDir other;
    // Finishing a path in another folder makes that folder the start for the next StartPath call,
    // even though no file named records is ever written.
    SaveFileName::Finish(other.filePath(QStringLiteral("records")), QStringLiteral("(*.csv)"));
    QCOMPARE(SaveFileName::StartPath(QStringLiteral("Alarm File")),
             other.filePath(QStringLiteral("Alarm File")));
    // A folder, or a file that is there already, stays as chosen.
    QCOMPARE(SaveFileName::Finish(other.path(), QStringLiteral("(*.csv)")), other.path());
    QCOMPARE(SaveFileName::Finish(QStringLiteral("/dev/null"), QStringLiteral("(*.csv)")),
             QStringLiteral("/dev/null"));
}

} // namespace common_tst_save_file_name

OMNILO_TEST_MAIN(common_tst_save_file_name::TstSaveFileName)
#include "tst_save_file_name.moc"
