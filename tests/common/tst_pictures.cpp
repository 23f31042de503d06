// Every picture the client names must have a picture behind it: the paths written in code,
// forms and the style sheet, and the ones the code puts together at run time.

#include "common/txt_rc.h"
#include "shell/maintabbutton.h"
#include "tree/tree_node_records.h"
#include "device_records.h"
#include "test_support.h"
#include "test_main.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

namespace common_tst_pictures {

namespace {

QString sourceRoot()
{
    // The source tree is taken to be two folders above the test data folder.
    return QDir::cleanPath(TestSupport::TestData(QStringLiteral("../..")));
}

// Picture paths written out in full: resource paths with a picture suffix, and the window
// icon file the forms name beside the program.
QStringList writtenPaths(QStringList* scanned)
{
    // Matches resource paths under :/pic/ or :/picomnilo/ that end in a picture suffix.
    static const QRegularExpression resource(
        QStringLiteral(R"((:/pic(?:omnilo)?/[A-Za-z0-9_./-]+\.(?:png|gif|ico|svg|jpg)))"));
    // Takes a form's normaloff text only when it contains no ':', so only plain file names are
    // taken, not resource paths.
    static const QRegularExpression iconFile(QStringLiteral(R"(<normaloff>([^<:]+)</normaloff>)"));
    QStringList paths;
    const QString root = sourceRoot();
    for (const char* dir : {"client", "res"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(dir),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"),
                         QStringLiteral("*.qss")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // Files that cannot be opened are skipped and not counted as scanned.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            scanned->append(it.filePath());
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpression* re : {&resource, &iconFile}) {
                auto match = re->globalMatch(text);
                while (match.hasNext())
                    paths.append(match.next().captured(1));
            }
        }
    }
    paths.removeDuplicates();
    return paths;
}

QString urlIn(const QString& style)
{
    static const QRegularExpression url(QStringLiteral(R"(url\(([^)]+)\))"));
    // Returns the text inside the first url(...) of a style, or an empty string when there is
    // none.
    return url.match(style).captured(1);
}

bool loads(const QString& path)
{
    QImageReader reader(path); // relative files are found in the program's folder, the tests' working folder
    // A path counts only if the reader recognises the format and decodes a non-null image.
    return reader.canRead() && !reader.read().isNull();
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void writtenPicturesExist();
    void builtPicturesExist_data();
    void builtPicturesExist();
    void animationsMove();
};

void TestPictures::writtenPicturesExist()
{
    QStringList scanned;
    const QStringList paths = writtenPaths(&scanned);
    // More than 50 scanned files shows the source root was found; otherwise an empty scan would
    // pass with nothing checked. The root is printed on failure.
    QVERIFY2(scanned.size() > 50, qPrintable(sourceRoot()));
    // A known path must be among the results, which shows the patterns still match the sources.
    QVERIFY(paths.contains(QStringLiteral(":/pic/gif/loading.gif")));
    QStringList missing;
    for (const QString& path : paths) {
        if (!loads(path))
            missing.append(path);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void TestPictures::builtPicturesExist_data()
{
    QTest::addColumn<QString>("path");
    for (int state : {0, 1}) { // online, offline
        for (int type = CHN_VIDEO; type <= CHN_RING; ++type) {
            for (int variant = 0; variant < 4; ++variant) {
                CChannelBean channel;
                channel.chnType = type;
                channel.state = state;
                // Bit 0 of the variant sets both ptz and audioKind, and bit 1 is passed to
                // GetChannelIcon, so the four variants cover every mix; variant 3, for example,
                // sets both fields and passes true.
                channel.ptz = variant & 1;
                channel.audioKind = variant & 1;
                const QString icon = TxtRc::GetChannelIcon(channel, variant & 2);
                // Combinations without a channel icon give an empty path and are skipped.
                if (!icon.isEmpty())
                    QTest::newRow(qPrintable(icon)) << icon;
            }
        }
        for (int type : {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 36868, 36869}) {
            for (int update : {0, 1}) {
                CDeviceBean device;
                device.deviceType = type;
                device.status = state;
                device.updateFlag = update;
                const QString icon = TreeNodeRecords::DeviceIcon(device);
                // The type number is added to the row name because several types can share one
                // icon. Unlike channel icons, an empty device icon is still added, so it fails its
                // row.
                QTest::newRow(qPrintable(icon + QString::number(type))) << icon;
            }
        }
    }
    for (int left = MainTabButton::StateNone; left <= MainTabButton::StateUnselected; ++left) {
        for (int right = MainTabButton::StateNone; right <= MainTabButton::StateUnselected; ++right) {
            // Each pair of neighbouring tab states yields a joint style, and its url, when there
            // is one, must load.
            const QString icon = urlIn(MainTabButton::GetJointStyle(left, right));
            if (!icon.isEmpty())
                QTest::newRow(qPrintable(icon)) << icon;
        }
    }
    QTest::newRow("tab close, selected") << QStringLiteral(":/pic/tab/maintab_close_sel.png");
    QTest::newRow("tab close, unselected") << QStringLiteral(":/pic/tab/maintab_close_unsel.png");
}

void TestPictures::builtPicturesExist()
{
    QFETCH(QString, path);
    QVERIFY2(loads(path), qPrintable(path));
}

void TestPictures::animationsMove()
{
    for (const char* path : {":/pic/gif/loading.gif", ":/pic/gif/loading_s.gif", ":/pic/gif/celebrate.gif"}) {
        QImageReader reader(QString::fromLatin1(path));
        QVERIFY2(reader.supportsAnimation(), path);
        const QImage first = reader.read(); // each read gives the next frame
        const QImage second = reader.read();
        // Two reads giving different frames shows the picture really animates, not only that its
        // format could.
        QVERIFY2(!first.isNull() && !second.isNull() && first != second, path);
        QCOMPARE(reader.loopCount(), -1); // for ever
    }
}

} // namespace common_tst_pictures

OMNILO_TEST_MAIN(common_tst_pictures::TestPictures)
#include "tst_pictures.moc"
