// The client's folders stand in layers, and a folder includes only folders below it, so a
// page never reaches into another page or the shell, and the kit never into a page.
//
// Bottom up: the window bases; the kit; the tree and the video window; the pages; the shell;
// the program. A folder not named here is a page; its sub-folders (wall/scene) are the page's.

#include "test_support.h"
#include "test_main.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace common_tst_layers {

namespace {

int layerOf(const QString& folder)
{
    static const QHash<QString, int> layers = {
        {QStringLiteral("base"), 1},  {QStringLiteral("common"), 2},
        {QStringLiteral("tree"), 3},  {QStringLiteral("video"), 3},
        {QStringLiteral("ptz"), 4},   {QStringLiteral("shell"), 5},
        {QStringLiteral("app"), 6},
        // The pages, each its own folder, among them the access control and alarm host pages.
        {QStringLiteral("access"), 4},
    };
    return layers.value(folder, 4);
}

// Sideways includes that stand on purpose, as "from>to". Keep this list short: where one page
// needs another's dialog, the lower layers offer it or the shell wires the two.
const QSet<QString>& allowedSideways()
{
    // The device management page hosts the cloud device and network keyboard pages; the map's
    // playback dialog hosts a playback page; the wall's recording search shows the playback page's timeline; the
    // multi-channel download window's channel tree is the playback page's, narrowed to the
    // channels that may be downloaded; the wall page lists and plays the live page's sequences
    // and floats the PTZ panel over a preview. The encoding device page opens a device's
    // remote configuration, and so do the cloud device lists. The alarm-to-wall task editor
    // lays a task out on the wall page's canvas, with its control bar and splice dialog.
    static const QSet<QString> allowed = {
        QStringLiteral("devices>cloud"), QStringLiteral("devices>keyboard"),
        QStringLiteral("devices>devcfg"), QStringLiteral("cloud>devcfg"),
        QStringLiteral("emap>playback"),
        QStringLiteral("wall>playback"), QStringLiteral("download>playback"),
        QStringLiteral("wall>live"), QStringLiteral("wall>ptz"),
        QStringLiteral("alarmplan>wall")};
    return allowed;
}

// Every `#include "folder/..."` under clientDir that points to a client folder on its own
// layer or above, as "file:line: includes ..." relative to clientDir.
QStringList layerViolations(const QString& clientDir, const QSet<QString>& allowed)
{
    static const QRegularExpression include(
        // Not a raw string: moc reads the quotes inside one as the string's end.
        QStringLiteral("^\\s*#\\s*include\\s*\"([A-Za-z0-9_]+)/([^\"]+)\""));
    const QDir root(clientDir);
    const QSet<QString> folders = [&] {
        const QStringList list = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return QSet<QString>(list.begin(), list.end());
    }();

    QStringList violations;
    QDirIterator it(clientDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = root.relativeFilePath(path);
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
            if (to == from || !folders.contains(to))
                continue;
            if (layerOf(to) < layerOf(from) || allowed.contains(from + QLatin1Char('>') + to))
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

class TstLayers : public QObject
{
    Q_OBJECT

private slots:
    void theClientKeepsItsLayers()
    {
        const QString client = QDir::cleanPath(TestSupport::TestData(QStringLiteral("../../client")));
        QVERIFY2(QFileInfo(client + QStringLiteral("/base")).isDir(), qPrintable(client));
        const QStringList violations = layerViolations(client, allowedSideways());
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
    }

    void plantedIncludesAreNamed()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString client = dir.path();
        writeFile(client + QStringLiteral("/base/dialog.h"), "#pragma once\n");
        writeFile(client + QStringLiteral("/common/box.h"),
                  "#pragma once\n#include \"base/dialog.h\"\n#include \"shell/frame.h\"\n");
        writeFile(client + QStringLiteral("/shell/frame.h"),
                  "#pragma once\n#include \"live/live.h\"\n#include \"common/box.h\"\n");
        writeFile(client + QStringLiteral("/live/live.h"),
                  "#pragma once\n  #  include \"playback/play.h\"\n#include \"download/dl.h\"\n"
                  "#include \"service_manager.h\"\n#include \"ui_live.h\"\n");
        writeFile(client + QStringLiteral("/playback/play.h"), "#pragma once\n");
        writeFile(client + QStringLiteral("/download/dl.h"), "#pragma once\n");
        writeFile(client + QStringLiteral("/tree/model.cpp"), "#include \"video/pane.h\"\n");
        writeFile(client + QStringLiteral("/video/pane.h"), "#pragma once\n");
        // A page's sub-folders are the page: they include each other freely, and what they
        // include elsewhere is judged as the page's.
        writeFile(client + QStringLiteral("/wall/scene/scene.h"),
                  "#pragma once\n#include \"wall/page/form.h\"\n#include \"wall/log.h\"\n"
                  "#include \"live/live.h\"\n#include \"common/box.h\"\n");
        writeFile(client + QStringLiteral("/wall/page/form.h"), "#pragma once\n");

        const QStringList expected = {
            QStringLiteral("common/box.h:3: includes \"shell/frame.h\" (upwards)"),
            QStringLiteral("live/live.h:2: includes \"playback/play.h\" (sideways)"),
            QStringLiteral("tree/model.cpp:1: includes \"video/pane.h\" (sideways)"),
            QStringLiteral("wall/scene/scene.h:4: includes \"live/live.h\" (sideways)"),
        };
        QCOMPARE(layerViolations(client, {QStringLiteral("live>download")}), expected);
    }
};

} // namespace common_tst_layers

OMNILO_TEST_GUILESS_MAIN(common_tst_layers::TstLayers)
#include "tst_layers.moc"
