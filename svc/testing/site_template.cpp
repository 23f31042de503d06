// A fresh site without seeding it again: the files a seeding left, put back.

#include "svc_test_control.h"

#include "control_core.h"
#include "core/data_paths.h"
#include "core/password_cipher.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QSaveFile>

#include <map>

using namespace omnilo::svc;

namespace SvcTest {

namespace {

// Long enough for a test executable's cases to share a seeding, short enough that the
// seeded times (alarms, captures, recordings of the last hours) stay near the clock.
constexpr qint64 kSiteLifeMs = 60 * 1000;

struct SiteFiles
{
    qint64 madeMs = 0; // when it was seeded, since the epoch
    QDate day;         // the seeding's "today"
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

// A site seeded before midnight has its "today" on the day before.
bool fresh(const SiteFiles& site)
{
    const qint64 age = QDateTime::currentMSecsSinceEpoch() - site.madeMs;
    return age >= 0 && age < kSiteLifeMs && site.day == QDate::currentDate();
}

// The tests of a build share their seedings through OMNILO_SITE_CACHE (the build's test run
// sets it): each test process would otherwise seed at least once. The time zone is part of
// the name, since the seeding's days follow it, and so is a GUI application, without which
// the demo site's first start leaves out its recordings and pictures.
QString sharedFile(Site site)
{
    const QString dir = qEnvironmentVariable("OMNILO_SITE_CACHE");
    if (dir.isEmpty())
        return {};
    const QByteArray zone =
        QCryptographicHash::hash(qgetenv("TZ"), QCryptographicHash::Md5).toHex().left(12);
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    return QStringLiteral("%1/site-%2-v%3-%4-%5.bin")
        .arg(dir)
        .arg(static_cast<int>(site))
        .arg(LatestStoreVersion())
        .arg(QString::fromLatin1(zone), gui ? QStringLiteral("gui") : QStringLiteral("core"));
}

constexpr quint32 kSharedMagic = 0x53495445; // "SITE"

bool readShared(const QString& path, SiteFiles& site)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    qint32 count = 0;
    in >> magic >> site.madeMs >> site.day >> site.folders >> count;
    if (magic != kSharedMagic || count < 0 || in.status() != QDataStream::Ok)
        return false;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        SiteFiles::File f;
        qint32 permissions = 0;
        in >> f.path >> f.bytes >> permissions >> f.modified;
        f.permissions = QFileDevice::Permissions(permissions);
        site.files.append(f);
    }
    return in.status() == QDataStream::Ok;
}

// Written whole under another name and then renamed: a test that reads it meanwhile reads
// the previous seeding or none.
void writeShared(const QString& path, const SiteFiles& site)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path()))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_15);
    out << kSharedMagic << site.madeMs << site.day << site.folders
        << static_cast<qint32>(site.files.size());
    for (const SiteFiles::File& f : site.files)
        out << f.path << f.bytes << static_cast<qint32>(f.permissions) << f.modified;
    file.commit();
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
    auto kept = sites().find(site);
    if (kept == sites().end() || !fresh(kept->second)) {
        SiteFiles shared;
        if (readShared(sharedFile(site), shared) && fresh(shared))
            kept = sites().insert_or_assign(site, std::move(shared)).first;
    }
    const bool reuse = kept != sites().end() && fresh(kept->second);
    // A store never opened in this folder would seed the demo site at its first use below;
    // the files put back first spare that seeding.
    if (reuse && !QFile::exists(dir + QLatin1String("omnilo.db")) &&
        !(QDir().mkpath(dir) && writeFolder(dir, kept->second)))
        return false;
    ResetRuntime();
    Store& store = core().store();
    // Held throughout: a thread that finds the store closed would open it, seeding the
    // emptied folder.
    QMutexLocker lock(&store.mutex());
    if (reuse) {
        store.close();
        emptyFolder(dir);
        const bool written = writeFolder(dir, kept->second);
        // The folder's key came with its files, from the process that seeded them.
        PasswordCipher::ForgetKey();
        return written && store.reopen(seed);
    }
    emptyFolder(dir);
    PasswordCipher::ForgetKey();
    if (!store.reset(seed))
        return false;
    store.close();
    SiteFiles files;
    if (readFolder(dir, files)) {
        files.madeMs = QDateTime::currentMSecsSinceEpoch();
        files.day = QDate::currentDate();
        writeShared(sharedFile(site), files);
        sites()[site] = std::move(files);
    } else {
        sites().erase(site);
    }
    return store.reopen(seed);
}

} // namespace SvcTest
