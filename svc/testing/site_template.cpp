// A fresh site without seeding it again: the files a seeding left, put back.

#include "svc_test_control.h"

#include "control_core.h"
#include "core/data_paths.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>

#include <map>

using namespace omnilo::svc;

namespace SvcTest {

namespace {

// Long enough for a test executable's cases to share a seeding, short enough that the
// seeded times (alarms, captures, recordings of the last hours) stay near the clock.
constexpr qint64 kSiteLifeMs = 60 * 1000;

struct SiteFiles
{
    QElapsedTimer made;
    QDate day; // the seeding's "today"
    QStringList folders;
    struct File
    {
        QString path;
        QByteArray bytes;
        QFileDevice::Permissions permissions;
        QDateTime modified; // a recording's end is read from it
    };
    QList<File> files;
};

std::map<Site, SiteFiles>& sites()
{
    static std::map<Site, SiteFiles> kept;
    return kept;
}

void emptyFolder(const QString& dir)
{
    QDir folder(dir);
    const QFileInfoList entries =
        folder.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QFileInfo& e : entries) {
        if (e.isDir() && !e.isSymLink())
            QDir(e.filePath()).removeRecursively();
        else
            QFile::remove(e.filePath());
    }
}

// The store closed, its file holds the whole site; the shared-memory index is rebuilt at
// opening and is left out.
bool readFolder(const QString& dir, SiteFiles& site)
{
    const QDir root(dir);
    QDirIterator it(dir, QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = root.relativeFilePath(path);
        if (info.isDir()) {
            site.folders << relative;
            continue;
        }
        if (relative.endsWith(QLatin1String("-shm")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        site.files.append({relative, file.readAll(), info.permissions(), info.lastModified()});
    }
    return true;
}

bool writeFolder(const QString& dir, const SiteFiles& site)
{
    for (const QString& folder : site.folders) {
        if (!QDir(dir).mkpath(folder))
            return false;
    }
    for (const SiteFiles::File& f : site.files) {
        QFile file(dir + f.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(f.bytes) != f.bytes.size() || !file.flush() ||
            !file.setFileTime(f.modified, QFileDevice::FileModificationTime))
            return false;
        file.close();
        file.setPermissions(f.permissions);
    }
    return true;
}

} // namespace

bool ResetSite(Site site)
{
    const Store::Seed seed = site == Site::Demo ? Store::DemoSite : Store::Fixture;
    const QString dir = DataDir();
    ResetRuntime();
    Store& store = core().store();
    // Held throughout: a thread that finds the store closed would open it, seeding the
    // emptied folder.
    QMutexLocker lock(&store.mutex());
    auto kept = sites().find(site);
    // A site seeded before midnight has its "today" on the day before.
    if (kept != sites().end() && kept->second.made.elapsed() < kSiteLifeMs &&
        kept->second.day == QDate::currentDate()) {
        store.close();
        emptyFolder(dir);
        return writeFolder(dir, kept->second) && store.reopen(seed);
    }
    emptyFolder(dir);
    if (!store.reset(seed))
        return false;
    store.close();
    SiteFiles files;
    if (readFolder(dir, files)) {
        files.made.start();
        files.day = QDate::currentDate();
        sites()[site] = std::move(files);
    } else {
        sites().erase(site);
    }
    return store.reopen(seed);
}

} // namespace SvcTest
