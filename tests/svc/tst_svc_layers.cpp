// The service library's folders stand in layers, and a folder includes only folders below it:
// core at the bottom; the site's devices; the streams a pane plays; recordings, PTZ, views and
// maps; alarms and walls on top. A domain folder not named here (a new one) stands above the
// named ones. Two folders on one layer never include each other.

#include "test_support.h"
#include "test_main.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

namespace svc_tst_svc_layers {

namespace {

int layerOf(const QString& folder)
{
    static const QHash<QString, int> layers = {
        {QStringLiteral("core"), 0},   {QStringLiteral("site"), 1},  {QStringLiteral("stream"), 2},
        {QStringLiteral("recplan"), 2},
        {QStringLiteral("record"), 3}, {QStringLiteral("ptz"), 3},   {QStringLiteral("view"), 3},
        {QStringLiteral("emap"), 3},   {QStringLiteral("alarm"), 4}, {QStringLiteral("wall"), 4},
        {QStringLiteral("count"), 2},
        {QStringLiteral("access"), 6},
        // The keyboard numbers cameras and walls.
        {QStringLiteral("netkb"), 5},
        // The operation log wraps the logged operations of every domain.
        {QStringLiteral("log"), 7},
    };
    return layers.value(folder, 5);
}

// Files that include upwards on purpose, relative to svc/src. Keep this list short: a lower
// module that needs a higher one gets it passed in.
const QSet<QString>& allowedFiles()
{
    static const QSet<QString> allowed = {
        // The library's state behind the facade holds one engine of each domain and makes
        // them on first use; the facade starts the walls' screen clock once the store is open.
        QStringLiteral("core/svc_core.h"),
        QStringLiteral("core/svc_core.cpp"),
        QStringLiteral("core/service_manager.cpp"),
        // A new or reset store is filled with the demo site, whose seed writes every domain's
        // tables.
        QStringLiteral("core/store.cpp"),
        QStringLiteral("site/seed.cpp"),
        // A pane that stops ends its two-way audio: the engine is handed the voice activity.
        QStringLiteral("stream/stream_engine_media.cpp"),
        // A store from before the recording schedules gets its plans in force since always.
        QStringLiteral("core/store_migration.cpp"),
        // The stored mail account refuses the addresses its sender would refuse.
        QStringLiteral("core/svc_config.cpp"),
    };
    return allowed;
}

// Every `#include "folder/..."` under srcDir that points to a library folder on its own layer
// or above, as "file:line: includes ..." relative to srcDir.
QStringList layerViolations(const QString& srcDir, const QSet<QString>& allowed)
{
    static const QRegularExpression include(
        // Not a raw string: moc reads the quotes inside one as the string's end.
        QStringLiteral("^\\s*#\\s*include\\s*\"([A-Za-z0-9_]+)/([^\"]+)\""));
    const QDir root(srcDir);
    const QStringList folderList = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const QSet<QString> folders(folderList.begin(), folderList.end());

    QStringList violations;
    QDirIterator it(srcDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = root.relativeFilePath(path);
        if (allowed.contains(relative))
            continue;
        const QString from = relative.section(QLatin1Char('/'), 0, 0);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            violations.append(relative + QStringLiteral(": cannot be read"));
            continue;
        }
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const auto match = include.match(QString::fromUtf8(file.readLine()));
            if (!match.hasMatch())
                continue;
            const QString to = match.captured(1);
            if (to == from || !folders.contains(to) || layerOf(to) < layerOf(from))
                continue;
            violations.append(QStringLiteral("%1:%2: includes \"%3/%4\" (%5)")
                                  .arg(relative)
                                  .arg(line)
                                  .arg(to, match.captured(2),
                                       layerOf(to) == layerOf(from)
                                           ? QStringLiteral("sideways")
                                           : QStringLiteral("upwards")));
        }
    }
    violations.sort();
    return violations;
}

void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class TstSvcLayers : public QObject
{
    Q_OBJECT

private slots:
    void theLibraryKeepsItsLayers()
    {
        const QString src = QDir::cleanPath(TestSupport::TestData(QStringLiteral("../../svc/src")));
        QVERIFY2(QFileInfo(src + QStringLiteral("/core/store.h")).isFile(), qPrintable(src));
        for (const QString& file : allowedFiles())
            QVERIFY2(QFileInfo(src + QLatin1Char('/') + file).isFile(), qPrintable(file));
        const QStringList violations = layerViolations(src, allowedFiles());
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
    }

    void plantedIncludesAreNamed()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString src = dir.path();
        writeFile(src + QStringLiteral("/core/store.h"),
                  "#pragma once\n#include \"svc_types.h\"\n#include \"site/rows.h\"\n");
        writeFile(src + QStringLiteral("/core/facade.cpp"), "#include \"wall/screens.h\"\n");
        writeFile(src + QStringLiteral("/site/rows.h"), "#pragma once\n#include \"core/store.h\"\n");
        writeFile(src + QStringLiteral("/stream/engine.cpp"),
                  "#include \"site/rows.h\"\n  #  include \"record/lists.h\"\n");
        writeFile(src + QStringLiteral("/record/lists.h"),
                  "#pragma once\n#include \"stream/engine.h\"\n#include \"ptz/sim.h\"\n");
        writeFile(src + QStringLiteral("/ptz/sim.h"), "#pragma once\n");
        writeFile(src + QStringLiteral("/wall/screens.h"),
                  "#pragma once\n#include \"alarm/link.h\"\n#include \"user/users.h\"\n");
        writeFile(src + QStringLiteral("/alarm/link.h"), "#pragma once\n#include \"wall/screens.h\"\n");
        // A new domain stands above the named ones; two new ones are on one layer.
        writeFile(src + QStringLiteral("/user/users.h"),
                  "#pragma once\n#include \"alarm/link.h\"\n#include \"note/notes.h\"\n");
        writeFile(src + QStringLiteral("/note/notes.h"), "#pragma once\n");

        const QStringList expected = {
            QStringLiteral("alarm/link.h:2: includes \"wall/screens.h\" (sideways)"),
            QStringLiteral("core/store.h:3: includes \"site/rows.h\" (upwards)"),
            QStringLiteral("record/lists.h:3: includes \"ptz/sim.h\" (sideways)"),
            QStringLiteral("stream/engine.cpp:2: includes \"record/lists.h\" (upwards)"),
            QStringLiteral("user/users.h:3: includes \"note/notes.h\" (sideways)"),
            QStringLiteral("wall/screens.h:2: includes \"alarm/link.h\" (sideways)"),
            QStringLiteral("wall/screens.h:3: includes \"user/users.h\" (upwards)"),
        };
        QCOMPARE(layerViolations(src, {QStringLiteral("core/facade.cpp")}), expected);
    }
};

} // namespace svc_tst_svc_layers

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_layers::TstSvcLayers)
#include "tst_svc_layers.moc"
